/*
 * Builds a verb's participle from its entry and sets the pronoun, auxiliary and reflexive before
 * it. Conjugate passes the result of BuildParticiple to ConjugateWithParticiple, which returns it
 * alone for the Partizip and otherwise takes the other words from CompoundFormWords. Those words
 * come untrimmed; the n-rule is applied only while joining, because whether a word keeps its final
 * n depends on the word that follows.
 */
#include "conjugate.h"

#include <string_view>

#include "sound_rules.h"
#include "text/utf8.h"
#include "word_tables.h"

namespace {

std::string BuildParticiple(const TVerb0& verb, bool noEnEndings) {
  const std::string& type = verb.ParticipleType;
  std::string_view prefix;
  std::string work = verb.Infinitive;
  const bool separable = IsCode(verb.PrefixType, 'S');
  const std::size_t hyphen = separable || IsCode(verb.PrefixType, 'I') ? verb.Infinitive.find('-') : std::string::npos;
  if (hyphen != std::string::npos) {
    // A view into the entry's infinitive, not into work, so it stays valid when work is replaced
    // below. A separable prefix is held back until the end; an inseparable one is joined now and
    // becomes part of the stem.
    prefix = std::string_view(verb.Infinitive).substr(0, hyphen);
    const std::string_view base = std::string_view(verb.Infinitive).substr(hyphen + 1);
    work = separable ? std::string(base)
                     : std::string(prefix.substr(0, prefix.size() - NRuleDroppedBytes(prefix, base))).append(base);
  }

  std::string participle;
  if (StoresParticiple(type)) {
    // A separable verb still gets its prefix at the end, so its stored participle must come
    // without it; an inseparable verb's must include it.
    participle = verb.Participle;
  } else {
    // The stem is the work infinitive without its last two characters; a single
    // character is a stem by itself.
    const std::size_t length = utf8::Length(work);
    std::string stem = length == 1 ? work : work.substr(0, utf8::TailOffset(work, 2));
    const bool ge = IsCode(type, 'T') || IsCode(type, 'N');
    std::string_view ending;
    if (IsCode(type, 'T') || IsCode(type, 't')) ending = "t";
    // With noEnEndings the ending stays empty but a "ge" is still added; stored participles are
    // not affected.
    if ((IsCode(type, 'N') || IsCode(type, 'n')) && !noEnEndings) ending = "en";

    if (ending == "t") {
      stem = AdjustStemOrthography(stem, "t");
      if (!stem.empty() && stem.back() == 't') ending = {};  // one t, never two
    }
    // After a stem in -ee the ending takes a diaeresis, which keeps three plain e from meeting.
    // The size test keeps the offset from wrapping below zero.
    if (ending == "en" && stem.size() >= 2 && stem.compare(stem.size() - 2, 2, "ee") == 0) ending = "ën";
    participle.reserve(2 + stem.size() + ending.size());
    participle.append(ge ? "ge" : "").append(stem).append(ending);
  }

  // The n-rule looks at the finished participle, since "ge" may now follow the prefix: op-ruffen
  // of type N has the stem ruff, builds geruffen and ends as opgeruffen.
  if (separable) participle.insert(0, prefix.substr(0, prefix.size() - NRuleDroppedBytes(prefix, participle)));
  return participle;
}

// Appends word, less what the n-rule drops before next.
void AppendBefore(std::string& out, std::string_view word, std::string_view next) {
  out.append(word.substr(0, word.size() - NRuleDroppedBytes(word, next)));
}

}  // namespace

bool IsImpersonal(const TVerb0& verb) { return IsCode(verb.Kind, 'I') || IsCode(verb.Kind, 'i'); }

std::optional<CompoundWords> CompoundFormWords(const TVerb0& Verb, const std::string& Tense, const std::string& Number,
                                               int Person, const std::string& Gender) {
  // The person must be checked before it indexes the tables below, which are read from 1 for
  // tense, number and person.
  if (Tense == Tenses[1] || Person < 1 || Person > Persons::Count) return std::nullopt;
  CompoundWords words;
  const int number = Number == Numbers[1] ? 1 : 2;
  words.Pronoun = Pronouns[number][Person];
  // Only this pronoun varies with gender, and an impersonal verb takes "ët" whatever the gender.
  if (words.Pronoun == "hien") {
    if (IsImpersonal(Verb)) words.Pronoun = "ët";
    else if (Gender == "f") words.Pronoun = "si";
    else if (Gender == "n") words.Pronoun = "hatt";
  }
  const int tense = Tense == Tenses[2] ? 1 : 2;
  words.Auxiliary = IsCode(Verb.Auxiliary, 'H') ? HunnForms[tense][number][Person] : SinnForms[tense][number][Person];
  if (IsCode(Verb.Kind, 'P')) {
    words.Reflexive = ReflexivePronouns[number][Person];
    if (IsCode(Verb.ReflexiveCase, 'D')) {  // only mech and dech have a dative of their own
      if (words.Reflexive == "mech") words.Reflexive = "mir";
      else if (words.Reflexive == "dech") words.Reflexive = "dir";
    }
  }
  return words;
}

std::string ConjugateWithParticiple(const TVerb0& Verb, const std::string& Tense, const std::string& Number, int Person,
                                    const std::string& Gender, const std::string& participle) {
  if (Tense == Tenses[1]) return participle;
  const std::optional<CompoundWords> words = CompoundFormWords(Verb, Tense, Number, Person, Gender);
  if (!words) return {};

  std::string form;
  form.reserve(words->Pronoun.size() + words->Auxiliary.size() + words->Reflexive.size() + participle.size() + 3);
  // Each word is trimmed against its right neighbour, so the reflexive, when there is one, decides
  // the auxiliary's ending in place of the participle: "hunn" before "kaaft" becomes "hu", giving
  // "ech hu kaaft".
  AppendBefore(form, words->Pronoun, words->Auxiliary);
  form += ' ';
  if (!words->Reflexive.empty()) {
    AppendBefore(form, words->Auxiliary, words->Reflexive);
    form += ' ';
    AppendBefore(form, words->Reflexive, participle);
  } else {
    AppendBefore(form, words->Auxiliary, participle);
  }
  form += ' ';
  form += participle;
  return form;
}

std::string Conjugate(const TVerb0& Verb, const std::string& Tense, const std::string& Number, int Person,
                      const std::string& Gender, bool noEnEndings) {
  return ConjugateWithParticiple(Verb, Tense, Number, Person, Gender, BuildParticiple(Verb, noEnEndings));
}
