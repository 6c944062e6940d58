// An entry built from the input, conjugated in every tense, number, person and gender:
// each compound form is its words, taken from the tables here, joined by the n-rule
// with the participle; the -en setting changes only the participles in -en; a stored
// participle comes back as stored.
#include <cctype>
#include <cstdlib>

#include "engine/conjugate.h"
#include "engine/display_infinitive.h"
#include "engine/sound_rules.h"
#include "engine/word_tables.h"
#include "fuzz_input.h"

namespace {

// Aborting makes a failed check a crash that the fuzzer reports, and unlike assert it still works
// under NDEBUG.
void Require(bool condition) {
  if (!condition) std::abort();
}

// An empty reflexive means the form has none, and Joined then leaves out its blank as well.
struct Words {
  std::string pronoun, auxiliary, reflexive;
};

void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

// Pronoun, auxiliary and reflexive pronoun as the grammar chooses them (person 1..3).
Words ReferenceWords(const TVerb0& verb, const std::string& tense, const std::string& number, int person,
                     const std::string& gender) {
  // Any number but "singulier" reads the plural row, so the empty one the fuzzer passes is
  // expected to act as "pluriel".
  const int n = number == "singulier" ? 1 : 2;
  Words words{std::string(Pronouns[n][person]), "", ""};
  // The size test guards Kind[0], and the cast keeps toupper defined for bytes above 0x7F.
  const bool impersonal = verb.Kind.size() == 1 && std::toupper(static_cast<unsigned char>(verb.Kind[0])) == 'I';
  if (words.pronoun == "hien") {
    // Impersonal goes before gender: Kind "i" with gender "f" still gives "ët".
    if (impersonal) words.pronoun = "ët";
    else if (gender == "f") words.pronoun = "si";
    else if (gender == "n") words.pronoun = "hatt";
  }
  const int t = tense == "Perfekt" ? 1 : 2;
  // Any code but exactly "H", an empty one included, takes the forms of the other table.
  words.auxiliary = std::string(verb.Auxiliary == "H" ? HunnForms[t][n][person] : SinnForms[t][n][person]);
  if (verb.Kind == "P") {
    words.reflexive = std::string(ReflexivePronouns[n][person]);
    // The dative differs here only in mech and dech; ReplaceFirst leaves other pronouns as they
    // are.
    if (verb.ReflexiveCase == "D") {
      ReplaceFirst(words.reflexive, "mech", "mir");
      ReplaceFirst(words.reflexive, "dech", "dir");
    }
  }
  return words;
}

// The words joined with the n-rule at each join, as the phrase grows.
std::string Joined(const Words& words, const std::string& participle) {
  // Each word's n depends on the word after it, so the auxiliary is settled by the reflexive if
  // there is one, else by the participle.
  std::string phrase = ApplyNRule(words.pronoun, words.auxiliary) + " " + words.auxiliary;
  if (!words.reflexive.empty()) phrase = ApplyNRule(phrase, words.reflexive) + " " + words.reflexive;
  return ApplyNRule(phrase, participle) + " " + participle;
}

// A stored participle, with a separable prefix joined in front by the n-rule.
std::string StoredParticiple(const TVerb0& verb) {
  const std::size_t hyphen = verb.Infinitive.find('-');
  // Without both the code "S" and a hyphen nothing is joined; with them, "of-huelen" and a stored
  // "geholl" give "ofgeholl".
  if (verb.PrefixType != "S" || hyphen == std::string::npos) return verb.Participle;
  return ApplyNRule(verb.Infinitive.substr(0, hyphen), verb.Participle) + verb.Participle;
}

void CheckEnEnding(const TVerb0& verb) {
  const std::string withEn = Conjugate(verb, "Partizip", "", 0, "", false);
  const std::string withoutEn = Conjugate(verb, "Partizip", "", 0, "", true);
  if (verb.ParticipleType != "N" && verb.ParticipleType != "n") {
    Require(withEn == withoutEn);
    return;
  }
  // The longer form must begin with the shorter one, which also keeps the substr below in range.
  Require(withEn.size() > withoutEn.size() && withEn.compare(0, withoutEn.size(), withoutEn) == 0);
  const std::string ending = withEn.substr(withoutEn.size());
  // "ën" passes only after "ee": "gesee" against "geseeën" leaves "ën", while "en" passes after
  // any stem.
  const bool afterEe = withoutEn.size() >= 2 && withoutEn.compare(withoutEn.size() - 2, 2, "ee") == 0;
  Require(ending == "en" || (ending == "ën" && afterEe));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Texts the input doesn't reach stay empty, and substr(0, 1) of an empty text is an empty code,
  // so missing codes are tried too.
  const std::vector<std::string> texts = SplitFuzzInput(data, size, 8);
  TVerb0 verb;
  verb.Infinitive = texts[0];
  verb.Kind = texts[1].substr(0, 1);
  verb.ReflexiveCase = texts[2].substr(0, 1);
  verb.PrefixType = texts[3].substr(0, 1);
  verb.Auxiliary = texts[4].substr(0, 1);
  verb.ParticipleType = texts[5].substr(0, 1);
  verb.Participle = texts[6];
  const std::string& gender = texts[7];

  (void)DisplayInfinitive(verb.Infinitive, verb.Kind);
  CheckEnEnding(verb);
  for (bool noEn : {false, true}) {
    const std::string participle = Conjugate(verb, "Partizip", "", 0, "", noEn);
    if (StoresParticiple(verb.ParticipleType)) Require(participle == StoredParticiple(verb));
    // "?" stands for an unknown tense, which ReferenceWords treats as the Plusquamperfekt.
    for (const char* tense : {"Perfekt", "Plusquamperfekt", "?"})
      for (const char* number : {"singulier", "pluriel", ""})
        for (int person = -1; person <= 4; ++person) {
          const std::string form = Conjugate(verb, tense, number, person, gender, noEn);
          const std::optional<CompoundWords> words = CompoundFormWords(verb, tense, number, person, gender);
          // Leaving here also keeps ReferenceWords from indexing its tables with a person outside
          // 1 to 3.
          if (person < 1 || person > 3) {
            Require(form.empty() && !words);
            continue;
          }
          const Words expected = ReferenceWords(verb, tense, number, person, gender);
          // words is tested first, since reading through an empty optional is undefined.
          Require(words && words->Pronoun == expected.pronoun && words->Auxiliary == expected.auxiliary &&
                  words->Reflexive == expected.reflexive);
          Require(form == Joined(expected, participle));
        }
  }
  return 0;
}
