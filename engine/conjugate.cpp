#include "conjugate.h"

#include "sound_rules.h"
#include "utf8.h"
#include "word_tables.h"

namespace {

std::string BuildParticiple(const TVerb0& verb, bool noEnEndings) {
  const std::string& type = verb.ParticipleType;
  std::string prefix;
  std::string work = verb.Infinitive;
  const bool prefixed = verb.PrefixType == "I" || verb.PrefixType == "S";
  const std::size_t hyphen = prefixed ? verb.Infinitive.find('-') : std::string::npos;
  if (hyphen != std::string::npos) {
    prefix = verb.Infinitive.substr(0, hyphen);
    const std::string base = verb.Infinitive.substr(hyphen + 1);
    work = verb.PrefixType == "I" ? ApplyNRule(prefix, base) + base : base;
  }

  std::string participle;
  if (type == "M" || type == "I") {
    participle = verb.Participle;
  } else {
    std::string stem = utf8::Copy(work, 1, static_cast<long long>(utf8::Length(work)) - 2);
    const std::string ge = type == "T" || type == "N" ? "ge" : "";
    std::string ending;
    if (type == "T" || type == "t") ending = "t";
    if ((type == "N" || type == "n") && !noEnEndings) ending = "en";

    if (ending == "t") {
      stem = AdjustStemOrthography(stem, ending);
      if (!stem.empty() && stem.back() == 't') ending.clear();  // one t, never two
    }
    if (ending == "en" && utf8::Length(stem) >= 2 && utf8::CopyFrom(stem, utf8::Length(stem) - 1) == "ee")
      ending = "ën";
    participle = ge + stem + ending;
  }

  if (verb.PrefixType == "S") participle = ApplyNRule(prefix, participle) + participle;
  return participle;
}

}  // namespace

bool IsImpersonal(const TVerb0& verb) { return verb.Kind == "I" || verb.Kind == "i"; }

std::string Conjugate(const TVerb0& Verb, const std::string& Tense, const std::string& Number,
                      int Person, const std::string& Gender, bool noEnEndings) {
  const std::string participle = BuildParticiple(Verb, noEnEndings);
  if (Tense == Tenses[1]) return participle;
  if (Person < 1 || Person > Persons::Count) return {};

  const int number = Number == Numbers[1] ? 1 : 2;
  std::string pronoun(Pronouns[number][Person]);
  std::string reflexive(ReflexivePronouns[number][Person]);
  if (Verb.ReflexiveCase == "D") {
    if (const auto at = reflexive.find("mech"); at != std::string::npos) reflexive.replace(at, 4, "mir");
    if (const auto at = reflexive.find("dech"); at != std::string::npos) reflexive.replace(at, 4, "dir");
  }
  if (pronoun == "hien") {
    if (IsImpersonal(Verb)) pronoun = "ët";
    else if (Gender == "f") pronoun = "si";
    else if (Gender == "n") pronoun = "hatt";
  }
  const int tense = Tense == Tenses[2] ? 1 : 2;
  const std::string auxiliary(Verb.Auxiliary == "H" ? HunnForms[tense][number][Person]
                                                    : SinnForms[tense][number][Person]);

  std::string phrase = ApplyNRule(pronoun, auxiliary) + " " + auxiliary;
  if (Verb.Kind == "P") phrase = ApplyNRule(phrase, reflexive) + " " + reflexive;
  return ApplyNRule(phrase, participle) + " " + participle;
}
