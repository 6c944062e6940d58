// The lexicon shipped in data/: its size, its forms, its agreement with the table of
// dictionary sources, and the facts about it that the help text tells the learner.

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "engine/display_infinitive.h"
#include "lexicon/verb_list.h"
#include "lookup/typed_forms.h"

namespace {

const TVerbs0& Lexicon() {
  static const TVerbs0 verbs = LoadVerbList(QUIRBEL_SHIPPED_LEXICON);
  return verbs;
}

// One row of data/verbes-sources.tsv.
struct Source {
  std::string infinitive, lemma, participle, otherForms, auxiliary, checkedIn;
};

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  for (;;) {
    const auto tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

const std::vector<Source>& Sources() {
  static const std::vector<Source> rows = [] {
    std::vector<Source> out;
    std::ifstream file(QUIRBEL_SHIPPED_SOURCES);
    std::string line;
    std::getline(file, line);  // header
    while (std::getline(file, line)) {
      const std::vector<std::string> f = SplitTabs(line);
      if (f.size() != 6) ADD_FAILURE() << "sources row with " << f.size() << " fields: " << line;
      else out.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
    }
    return out;
  }();
  return rows;
}

const TVerb0* FindTyped(const std::string& typed) {
  for (const TVerb0& verb : Lexicon())
    if (MatchesTypedVerb(typed, verb.Infinitive)) return &verb;
  return nullptr;
}

const TVerb0* FindExact(const std::string& infinitive) {
  for (const TVerb0& verb : Lexicon())
    if (verb.Infinitive == infinitive) return &verb;
  return nullptr;
}

std::string Participle(const TVerb0& verb) { return Conjugate(verb, "Partizip", "", 0, "", false); }

TEST(ShippedLexicon, HoldsFourHundredDistinctVerbs) {
  ASSERT_EQ(Lexicon().size(), 400u);
  std::set<std::string> seen;
  for (const TVerb0& verb : Lexicon()) EXPECT_TRUE(seen.insert(verb.Infinitive).second) << verb.Infinitive;
}

TEST(ShippedLexicon, EveryEntryGivesEveryForm) {
  const std::pair<const char*, int> persons[] = {{"singulier", 1}, {"singulier", 2}, {"singulier", 3},
                                                 {"pluriel", 1},   {"pluriel", 2},   {"pluriel", 3}};
  for (const TVerb0& verb : Lexicon()) {
    for (const bool noEn : {false, true}) {
      EXPECT_FALSE(Conjugate(verb, "Partizip", "", 0, "", noEn).empty()) << verb.Infinitive;
      for (const char* tense : {"Perfekt", "Plusquamperfekt"})
        for (const auto& [number, person] : persons)
          for (const char* gender : {"m", "f", "n"}) {
            const std::string form = Conjugate(verb, tense, number, person, gender, noEn);
            // pronoun, auxiliary and participle at the least, the last one not empty
            EXPECT_GE(std::count(form.begin(), form.end(), ' '), 2) << verb.Infinitive << ": " << form;
            EXPECT_NE(form.back(), ' ') << verb.Infinitive << ": " << form;
          }
    }
  }
}

TEST(ShippedLexicon, AgreesWithTheRecordedDictionaryForms) {
  ASSERT_EQ(Sources().size(), Lexicon().size());
  for (std::size_t i = 0; i < Lexicon().size(); ++i) {
    const TVerb0& verb = Lexicon()[i];
    const Source& row = Sources()[i];
    ASSERT_EQ(row.infinitive, verb.Infinitive) << "sources row " << i + 2 << " is out of order";
    EXPECT_FALSE(row.checkedIn.empty()) << verb.Infinitive;

    std::istringstream others(row.otherForms);
    std::set<std::string> forms{row.participle};
    for (std::string form; others >> form;) forms.insert(form);
    EXPECT_TRUE(forms.count(Participle(verb))) << verb.Infinitive << " builds " << Participle(verb);
    // Without the optional -en the participle must still be one the dictionary gives.
    const std::string shortened = Conjugate(verb, "Partizip", "", 0, "", true);
    EXPECT_TRUE(forms.count(shortened)) << verb.Infinitive << " builds " << shortened << " without -en";

    if (row.auxiliary.empty()) {
      EXPECT_NE(row.checkedIn.find("auxiliary not given"), std::string::npos)
          << verb.Infinitive << ": no auxiliary recorded and no reason given";
    } else {
      ASSERT_TRUE(row.auxiliary == "hunn" || row.auxiliary == "sinn") << row.auxiliary;
      EXPECT_EQ(verb.Auxiliary, row.auxiliary == "hunn" ? "H" : "S") << verb.Infinitive;
    }
  }
}

// The verbs the help text quotes with their forms, and the verbs it needs absent so
// that its examples of wrong guesses by the lookup stay true.
TEST(ShippedLexicon, KeepsTheHelpTextTrue) {
  struct Listed {
    const char* infinitive;
    const char* shown;
    const char* participle;
  };
  const Listed listed[] = {
      {"sträichen", "sträichen", "gestrach"}, {"un-sträichen", "usträichen", "ugestrach"},
      {"mierken", "mierken", "gemierkt"},     {"héieren", "héieren", "héieren"},
      {"briechen", "briechen", "gebrach"},
  };
  for (const Listed& want : listed) {
    const TVerb0* verb = FindExact(want.infinitive);
    ASSERT_NE(verb, nullptr) << want.infinitive;
    EXPECT_EQ(DisplayInfinitive(verb->Infinitive, verb->Kind), want.shown);
    EXPECT_EQ(Participle(*verb), want.participle);
  }
  EXPECT_EQ(Conjugate(*FindExact("héieren"), "Perfekt", "singulier", 1, "", false), "ech hunn héieren");

  // Over a listed base the lookup keeps the base's codes: mierken must be a "T" verb for
  // bemierkt, héieren keep a participle without ge for gehéieren, briechen take hunn for
  // the wrong "ech hunn ausgebrach".
  EXPECT_EQ(FindExact("mierken")->ParticipleType, "T");
  EXPECT_NE(Participle(*FindExact("héieren")).rfind("ge", 0), 0u);
  EXPECT_EQ(FindExact("briechen")->Auxiliary, "H");

  for (const char* typed : {"bemierken", "gehéieren", "rënnen", "fléiwen", "agestoen", "ausbriechen"})
    EXPECT_EQ(FindTyped(typed), nullptr) << typed << " must not be listed";
  // Base verbs the lookup would otherwise find: gestoen (after a + n-drop) and rënnen.
  for (const char* base : {"gestoen", "rënnen", "fléiwen"}) EXPECT_EQ(FindExact(base), nullptr) << base;
}

}  // namespace
