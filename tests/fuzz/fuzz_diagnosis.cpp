// A question and an answer from the input: an answer in an accepted form has no label,
// any other at least one, and the same call gives the same diagnosis again. The
// expected form is the one the question builds, or any text; the entry's second
// participles, other auxiliary and optional reflexive come from the input too. Then one
// known mistake made in the built form of a verb spelt in letters, or in its form with
// the optional reflexive the other way, must be named as exactly that mistake.
#include <cstdlib>

#include "engine/conjugate.h"
#include "engine/letters.h"
#include "engine/sound_rules.h"
#include "engine/word_tables.h"
#include "exercise/accepted_forms.h"
#include "exercise/answer_check.h"
#include "exercise/diagnosis.h"
#include "exercise/mistake_labels.h"
#include "exercise/text_folding.h"
#include "fuzz_input.h"
#include "text/utf8.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// The lower-case letters of the text, the accented ones of the language included, and
// its hyphens; every other byte is left out.
std::string LettersOf(const std::string& text) {
  std::string letters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= 'a' && c <= 'z') || c == '-') {
      letters += c;
    } else if (c == '\xC3' && i + 1 < text.size()) {
      for (const char second : {'\xA4', '\xA8', '\xA9', '\xAB', '\xB6', '\xBC'})  // ä è é ë ö ü
        if (text[i + 1] == second) letters.append({c, second});
    }
  }
  return letters;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

void RequireKind(const Question& q, const std::string& expected, const std::vector<std::string>& typedWords,
                 MistakeKind kind) {
  const std::string typed = Joined(typedWords);
  const Diagnosis diagnosis = DiagnoseAnswer(expected, typed, q, nullptr, kExpectedFormOnly);
  if (IsRightAnswer(typed, expected)) Require(diagnosis.Kinds.empty());
  else Require(diagnosis.Kinds == std::vector<MistakeKind>{kind});
}

// The word as the n-rule does not write it before next: with its n where the rule
// drops it, without where the rule keeps it. Empty when the rule cannot touch it.
std::string FlippedNRule(const std::string& word, const std::string& next) {
  if (NRuleDroppedBytes(word, next) > 0) return word;
  const std::size_t dropped = NRuleDroppedBytes(word, "b");
  return dropped > 0 ? word.substr(0, word.size() - dropped) : "";
}

// Each known mistake once, in the form built for the question; choice picks the word a
// capital goes to.
void CheckKnownMistakes(const Question& q, unsigned choice) {
  const std::string partizip(Tenses[1]);
  const std::string participle = Conjugate(q.Verb, partizip, "", 0, "", q.NoEnEndings);
  // Shorter participles could be taken for a pronoun or an auxiliary, which have at most five letters.
  if (utf8::Length(participle) < 6) return;
  const std::string expected = Conjugate(q.Verb, q.Tense, q.Number, q.Person, q.Gender, q.NoEnEndings);
  const std::optional<CompoundWords> words = CompoundFormWords(q.Verb, q.Tense, q.Number, q.Person, q.Gender);
  if (!words && q.Tense != partizip) return;
  std::vector<std::string> written;
  for (std::string_view word : SplitAtBlanks(expected)) written.emplace_back(word);

  std::vector<std::string> capital = written;
  std::string& word = capital[choice % capital.size()];
  word = CapitalizeFirst(word);
  RequireKind(q, expected, capital, MistakeKind::Capitals);
  RequireKind(q, expected, {WithoutAccents(expected)}, MistakeKind::Accents);

  // The n of a separable prefix the other way.
  const std::size_t hyphen = IsCode(q.Verb.PrefixType, 'S') ? q.Verb.Infinitive.find('-') : std::string::npos;
  if (hyphen != std::string::npos) {
    const std::string prefix = q.Verb.Infinitive.substr(0, hyphen);
    TVerb0 base = q.Verb;
    base.Infinitive = q.Verb.Infinitive.substr(hyphen + 1);
    base.PrefixType = "-";
    const std::string rest = Conjugate(base, partizip, "", 0, "", q.NoEnEndings);
    const std::string flipped = FlippedNRule(prefix, rest);
    if (!flipped.empty()) {
      std::vector<std::string> typed = written;
      typed.back() = flipped + rest;
      RequireKind(q, expected, typed, MistakeKind::NRule);
    }
  }
  if (!words) return;

  // The table words in the order of the form, each before the word that follows it.
  std::vector<std::string> table = {std::string(words->Pronoun), std::string(words->Auxiliary)};
  if (!words->Reflexive.empty()) table.emplace_back(words->Reflexive);
  table.push_back(participle);
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    const std::string flipped = FlippedNRule(table[i], table[i + 1]);
    if (flipped.empty()) continue;
    std::vector<std::string> typed = written;
    typed[i] = flipped;
    RequireKind(q, expected, typed, MistakeKind::NRule);
  }

  TVerb0 other = q.Verb;
  other.Auxiliary = IsCode(q.Verb.Auxiliary, 'H') ? "S" : "H";
  const std::string otherAuxiliary(CompoundFormWords(other, q.Tense, q.Number, q.Person, q.Gender)->Auxiliary);
  std::vector<std::string> typed = written;
  typed[1] = ApplyNRule(otherAuxiliary, table[2]);
  typed[0] = ApplyNRule(table[0], otherAuxiliary);  // the pronoun's n follows the auxiliary written
  RequireKind(q, expected, typed, MistakeKind::Auxiliary);

  if (!words->Reflexive.empty()) {
    typed = written;
    typed.erase(typed.begin() + 2);
    RequireKind(q, expected, typed, MistakeKind::Reflexive);
  }
}

// Where the reflexive is optional, the form with it the other way is right, and an
// n-rule mistake in it is that mistake alone.
void CheckOtherReflexive(const Question& q, unsigned choice) {
  if (utf8::Length(Conjugate(q.Verb, std::string(Tenses[1]), "", 0, "", q.NoEnEndings)) < 6) return;
  TVerbExtras extras;
  extras.OptionalReflexive = choice % 2 == 0 ? "A" : "D";
  const std::optional<TVerb0> other = WithOtherReflexive(q.Verb, &extras, q.Number, q.Person);
  if (!other) return;
  AnswerAllowances allowances = kExpectedFormOnly;
  allowances.OptionalReflexive = true;
  const std::string expected = Conjugate(q.Verb, q.Tense, q.Number, q.Person, q.Gender, q.NoEnEndings);
  const std::string form = Conjugate(*other, q.Tense, q.Number, q.Person, q.Gender, q.NoEnEndings);
  const std::optional<CompoundWords> words = CompoundFormWords(*other, q.Tense, q.Number, q.Person, q.Gender);
  if (!words) return;
  // A reflexive pronoun is added with hunn alone.
  const bool taken = !(IsCode(other->Kind, 'P') && !IsCode(other->Auxiliary, 'H'));
  Require(DiagnoseAnswer(expected, form, q, &extras, allowances).Kinds.empty() == taken);
  if (!taken) return;

  std::vector<std::string> written;
  for (std::string_view word : SplitAtBlanks(form)) written.emplace_back(word);
  std::vector<std::string> table = {std::string(words->Pronoun), std::string(words->Auxiliary)};
  if (!words->Reflexive.empty()) table.emplace_back(words->Reflexive);
  table.push_back(written.back());
  if (table.size() != written.size()) return;
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    const std::string flipped = FlippedNRule(table[i], table[i + 1]);
    if (flipped.empty()) continue;
    std::vector<std::string> typed = written;
    typed[i] = flipped;
    const Diagnosis diagnosis = DiagnoseAnswer(expected, Joined(typed), q, &extras, allowances);
    if (!IsRightAnswer(Joined(typed), expected))
      Require(diagnosis.Kinds == std::vector<MistakeKind>{MistakeKind::NRule});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> texts = SplitFuzzInput(data, size, 12);
  Question q;
  q.Verb.Infinitive = texts[0];
  q.Verb.Kind = texts[1].substr(0, 1);
  q.Verb.ReflexiveCase = texts[2].substr(0, 1);
  q.Verb.PrefixType = texts[3].substr(0, 1);
  q.Verb.Auxiliary = texts[4].substr(0, 1);
  q.Verb.ParticipleType = texts[5].substr(0, 1);
  q.Verb.Participle = texts[6];
  // One byte each for the tense, the number, the person, the -en setting, whether the
  // expected form is the built one, the allowances, the word a known mistake puts a
  // capital on, the other auxiliary, the optional reflexive and its persons.
  const std::string& choices = texts[7];
  const auto choice = [&](std::size_t i) { return i < choices.size() ? static_cast<unsigned char>(choices[i]) : 0u; };
  q.Tense = choice(0) % 4 < 3 ? std::string(Tenses[1 + choice(0) % 4]) : "?";
  q.Number = choice(1) % 3 < 2 ? std::string(Numbers[1 + choice(1) % 3]) : "";
  q.Person = static_cast<int>(choice(2) % 5);
  q.Gender = texts[8];
  q.NoEnEndings = choice(3) % 2 == 1;
  const std::string& typed = texts[9];
  const std::string expected =
      choice(4) % 2 == 0 ? Conjugate(q.Verb, q.Tense, q.Number, q.Person, q.Gender, q.NoEnEndings) : texts[10];

  TVerbExtras extras;
  if (!texts[11].empty()) extras.Participles = {texts[11]};
  extras.OtherAuxiliary = choice(8) % 3 == 0 ? "H" : choice(8) % 3 == 1 ? "S" : "";
  extras.OptionalReflexive = choice(10) % 3 == 0 ? "A" : choice(10) % 3 == 1 ? "D" : "";
  extras.OptionalReflexivePersons = choice(11) & kEveryPerson;
  const AnswerAllowances allowances{choice(5) % 2 == 0, choice(6) % 2 == 0, false, choice(9) % 2 == 0,
                                    choice(12) % 2 == 0};
  Question asked = q;
  asked.ExpectedAnswer = expected;
  const std::vector<AcceptedForm> forms = AcceptedForms(asked, &extras, allowances);

  const Diagnosis diagnosis = DiagnoseAnswer(expected, typed, q, &extras, allowances);
  if (diagnosis.Kinds.empty() != (AcceptedFormOf(typed, forms) != nullptr)) std::abort();
  if (!(DiagnoseAnswer(expected, typed, q, &extras, allowances) == diagnosis)) std::abort();
  for (const AcceptedForm& form : forms)
    if (!DiagnoseAnswer(expected, form.Text, q, &extras, allowances).Kinds.empty()) std::abort();
  // Without other forms, right is what the plain comparison says.
  if (DiagnoseAnswer(expected, typed, q, nullptr, kExpectedFormOnly).Kinds.empty() != IsRightAnswer(typed, expected))
    std::abort();

  // Each kind once, in order, and a label for each.
  for (std::size_t i = 1; i < diagnosis.Kinds.size(); ++i)
    if (diagnosis.Kinds[i - 1] >= diagnosis.Kinds[i]) std::abort();
  const std::vector<std::string> labels = MistakeLabels(diagnosis);
  if (labels.size() != diagnosis.Kinds.size()) std::abort();
  for (const std::string& label : labels)
    if (label.empty()) std::abort();
  bool participle = false;
  for (MistakeKind kind : diagnosis.Kinds) participle |= kind == MistakeKind::Participle;
  if (participle == diagnosis.ExpectedParticiple.empty()) std::abort();
  if (!participle && !diagnosis.TypedParticiple.empty()) std::abort();

  Question spelt = q;
  spelt.Verb.Infinitive = LettersOf(q.Verb.Infinitive);
  spelt.Verb.Participle = LettersOf(q.Verb.Participle);
  CheckKnownMistakes(spelt, choice(7));
  CheckOtherReflexive(spelt, choice(10));
  return 0;
}
