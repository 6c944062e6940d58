// The lexicons shipped in data/, verbes.txt and the second list verbes-mei.txt: their
// sizes, their forms, their agreement with the table of dictionary sources, their side
// files of second participles and English glosses, and the facts about them that the help
// text tells the learner.

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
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

// The two lists, in the order of their rows in the table of sources.
struct ShippedList {
  const char* name;
  const char* lexicon;
  const char* extras;
};
const ShippedList kLists[] = {{"verbes.txt", QUIRBEL_SHIPPED_LEXICON, QUIRBEL_SHIPPED_EXTRAS},
                              {"verbes-mei.txt", QUIRBEL_SHIPPED_SECOND_LIST, QUIRBEL_SHIPPED_SECOND_EXTRAS}};
constexpr std::size_t kListCount = std::size(kLists);

const TVerbs0& Lexicon(std::size_t list = 0) {
  static const std::vector<TVerbs0> lists = [] {
    std::vector<TVerbs0> out;
    for (const ShippedList& shipped : kLists) out.push_back(LoadVerbList(shipped.lexicon));
    return out;
  }();
  return lists.at(list);
}

// One row of data/verbes-sources.tsv: the entry of the Lëtzebuerger Online Dictionnaire
// (LOD) that the verb was checked in, where to find it, and what it gives.
struct Source {
  std::string infinitive, lemma, entryId, file, offset, participle, otherForms, auxiliary, senseUsed, note;
};
constexpr std::size_t kSourceFields = 10;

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
      if (f.size() != kSourceFields) ADD_FAILURE() << "sources row with " << f.size() << " fields: " << line;
      else out.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]});
    }
    return out;
  }();
  return rows;
}

// The rows of one list: those of verbes.txt come first, then those of verbes-mei.txt.
std::vector<Source> SourcesOf(std::size_t list) {
  std::size_t first = 0;
  for (std::size_t earlier = 0; earlier < list; ++earlier) first += Lexicon(earlier).size();
  const std::vector<Source>& all = Sources();
  if (first >= all.size()) return {};
  return std::vector<Source>(
      all.begin() + static_cast<std::ptrdiff_t>(first),
      all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), first + Lexicon(list).size())));
}

// The LOD spells an entry id as its lemma in capitals without diacritics, blanks or
// hyphens, followed by a homograph number; its letter files are named after the first
// letter, with lod-Ae, lod-Eacute, lod-Euml, lod-Oe and lod-Ue for the accented ones.
// Returns "" for a character the ids are not known to contain.
std::string IdStem(const std::string& lemma) {
  static const std::map<std::string, char> accented = {{"ä", 'A'}, {"ë", 'E'}, {"é", 'E'}, {"ö", 'O'}, {"ü", 'U'}};
  std::string stem;
  for (std::size_t i = 0; i < lemma.size();) {
    const unsigned char c = static_cast<unsigned char>(lemma[i]);
    if (c < 0x80) {
      if (c >= 'a' && c <= 'z') stem += static_cast<char>(c - 'a' + 'A');
      else if (c != ' ' && c != '-') return "";
      ++i;
      continue;
    }
    const auto found = accented.find(lemma.substr(i, 2));
    if (found == accented.end()) return "";
    stem += found->second;
    i += 2;
  }
  return stem;
}

std::string LetterFile(const std::string& lemma) {
  static const std::map<std::string, std::string> accented = {
      {"ä", "Ae"}, {"é", "Eacute"}, {"ë", "Euml"}, {"ö", "Oe"}, {"ü", "Ue"}};
  const unsigned char c = lemma.empty() ? 0 : static_cast<unsigned char>(lemma[0]);
  if (c >= 'a' && c <= 'z') return "lod-" + std::string(1, static_cast<char>(c - 'a' + 'A')) + ".json";
  const auto found = accented.find(lemma.substr(0, 2));
  return found == accented.end() ? "" : "lod-" + found->second + ".json";
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// In either list, since the help holds with the second list ticked too.
const TVerb0* FindTyped(const std::string& typed) {
  for (std::size_t list = 0; list < kListCount; ++list)
    for (const TVerb0& verb : Lexicon(list))
      if (MatchesTypedVerb(typed, verb.Infinitive)) return &verb;
  return nullptr;
}

const TVerb0* FindExact(const std::string& infinitive) {
  for (std::size_t list = 0; list < kListCount; ++list)
    for (const TVerb0& verb : Lexicon(list))
      if (verb.Infinitive == infinitive) return &verb;
  return nullptr;
}

std::string Participle(const TVerb0& verb) { return Conjugate(verb, "Partizip", "", 0, "", false); }

TEST(ShippedLexicon, HoldsFourHundredDistinctVerbs) {
  ASSERT_EQ(Lexicon().size(), 400u);
  // with the second list ticked the drill knows at least 800 verbs
  ASSERT_GE(Lexicon(1).size(), 400u);
  std::set<std::string> seen;
  for (std::size_t list = 0; list < kListCount; ++list)
    for (const TVerb0& verb : Lexicon(list))
      EXPECT_TRUE(seen.insert(verb.Infinitive).second) << kLists[list].name << ": " << verb.Infinitive;
}

// With both lists the lookup finds each entry by its own infinitive, not one of the other
// list that the same typed text matches (of-huelen, then ofhuelen).
TEST(ShippedLexicon, TheListsHideNoEntryOfEachOther) {
  for (std::size_t list = 0; list < kListCount; ++list)
    for (std::size_t other = 0; other < kListCount; ++other) {
      if (other == list) continue;
      for (const TVerb0& verb : Lexicon(list))
        for (const TVerb0& found : Lexicon(other))
          EXPECT_FALSE(MatchesTypedVerb(DisplayInfinitive(verb.Infinitive, "-"), found.Infinitive))
              << kLists[list].name << " " << verb.Infinitive << " is found as " << kLists[other].name << " "
              << found.Infinitive;
    }
}

TEST(ShippedLexicon, EveryEntryGivesEveryForm) {
  const std::pair<const char*, int> persons[] = {{"singulier", 1}, {"singulier", 2}, {"singulier", 3},
                                                 {"pluriel", 1},   {"pluriel", 2},   {"pluriel", 3}};
  for (std::size_t list = 0; list < kListCount; ++list)
    for (const TVerb0& verb : Lexicon(list)) {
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
  std::size_t entries = 0;
  for (std::size_t list = 0; list < kListCount; ++list) entries += Lexicon(list).size();
  ASSERT_EQ(Sources().size(), entries);
  for (std::size_t list = 0, before = 0; list < kListCount; before += Lexicon(list).size(), ++list)
    for (std::size_t i = 0; i < Lexicon(list).size(); ++i) {
      const TVerb0& verb = Lexicon(list)[i];
      const Source& row = Sources()[before + i];
      ASSERT_EQ(row.infinitive, verb.Infinitive) << "sources row " << before + i + 2 << " is out of order";

      // The entry can be found again: an id that belongs to the lemma, its letter file,
      // the offset it was read at, and the sense the glosses translate.
      const std::string stem = IdStem(row.lemma);
      EXPECT_FALSE(stem.empty()) << verb.Infinitive << ": lemma " << row.lemma;
      EXPECT_TRUE(row.entryId.size() > stem.size() && row.entryId.compare(0, stem.size(), stem) == 0 &&
                  AllDigits(row.entryId.substr(stem.size())))
          << verb.Infinitive << ": entry " << row.entryId << " is not an id of " << row.lemma;
      EXPECT_EQ(row.file, LetterFile(row.lemma)) << verb.Infinitive;
      EXPECT_TRUE(AllDigits(row.offset)) << verb.Infinitive << ": offset " << row.offset;
      EXPECT_FALSE(row.senseUsed.empty()) << verb.Infinitive << ": no sense recorded for the glosses";

      std::istringstream others(row.otherForms);
      std::set<std::string> forms{row.participle};
      for (std::string form; others >> form;) forms.insert(form);
      EXPECT_TRUE(forms.count(Participle(verb))) << verb.Infinitive << " builds " << Participle(verb);
      // Without the optional -en the participle must still be one the dictionary gives.
      const std::string shortened = Conjugate(verb, "Partizip", "", 0, "", true);
      EXPECT_TRUE(forms.count(shortened)) << verb.Infinitive << " builds " << shortened << " without -en";

      if (row.auxiliary.empty()) {
        EXPECT_NE(row.note.find("auxiliary not given"), std::string::npos)
            << verb.Infinitive << ": no auxiliary recorded and no reason given";
      } else {
        ASSERT_TRUE(row.auxiliary == "hunn" || row.auxiliary == "sinn") << row.auxiliary;
        EXPECT_EQ(verb.Auxiliary, row.auxiliary == "hunn" ? "H" : "S") << verb.Infinitive;
      }
    }
}

// The side file data/verbes-extra.tsv: its rows, and every way a line breaks its format.
struct Extra {
  std::string infinitive;
  std::vector<std::string> participles;
  std::string en;
};
struct SideFile {
  std::vector<Extra> rows;
  std::vector<std::string> problems;
};

// Text that a field may not hold: a tab was split off already, so a comma-free list, no
// blank at either end, no line break, and no combining mark (U+0300 to U+036F, lead
// bytes 0xCC and 0xCD), which NFC text of Latin letters never holds.
std::string FieldProblem(const std::string& field) {
  if (!field.empty() && (field.front() == ' ' || field.back() == ' ')) return "a blank at an end";
  for (const char c : field) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return "a control character";
    if (b == 0xCC || b == 0xCD) return "a combining mark (not NFC)";
  }
  return "";
}

SideFile ReadSideFile(const std::string& path) {
  SideFile out;
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) out.problems.push_back("begins with a byte-order mark");
  if (bytes.find('\r') != std::string::npos) out.problems.push_back("holds a carriage return");
  if (bytes.empty() || bytes.back() != '\n') out.problems.push_back("does not end with a line feed");
  if (bytes.rfind("#", 0) != 0) out.problems.push_back("does not begin with its comment header");

  std::istringstream lines(bytes);
  bool header = true;
  std::size_t number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      if (line != "infinitive\tparticiples\ten\tother_auxiliary\tpersons\toptional_reflexive")
        out.problems.push_back(where + "not the header row");
      header = false;
      continue;
    }
    const std::vector<std::string> f = SplitTabs(line);
    if (f.size() != 6) {
      out.problems.push_back(where + std::to_string(f.size()) + " fields");
      continue;
    }
    Extra row{f[0], {}, f[2]};
    for (const std::string& field : f)
      if (const std::string problem = FieldProblem(field); !problem.empty()) out.problems.push_back(where + problem);
    if (row.infinitive.empty()) out.problems.push_back(where + "no infinitive");
    for (std::string::size_type start = 0; !f[1].empty();) {
      const auto sep = f[1].find(", ", start);
      const std::string form = f[1].substr(start, sep == std::string::npos ? std::string::npos : sep - start);
      if (form.empty() || form.find(',') != std::string::npos || form.find(' ') != std::string::npos)
        out.problems.push_back(where + "participles not separated by \", \": " + f[1]);
      row.participles.push_back(form);
      if (sep == std::string::npos) break;
      start = sep + 2;
    }
    out.rows.push_back(row);
  }
  if (header) out.problems.push_back("no header row");
  return out;
}

const SideFile& ShippedSideFile(std::size_t list) {
  static const std::vector<SideFile> sides = [] {
    std::vector<SideFile> out;
    for (const ShippedList& shipped : kLists) out.push_back(ReadSideFile(shipped.extras));
    return out;
  }();
  return sides.at(list);
}

// The forms a sources row gives that its note sets apart as no participle variant
// ("not a participle variant: wollt").
std::set<std::string> NotVariants(const std::string& note) {
  static const std::string marker = "not a participle variant: ";
  std::set<std::string> forms;
  for (auto at = note.find(marker); at != std::string::npos; at = note.find(marker, at + 1)) {
    const auto start = at + marker.size();
    forms.insert(note.substr(start, note.find_first_of(" ;)", start) - start));
  }
  return forms;
}

TEST(ShippedSideFile, KeepsItsFormat) {
  for (std::size_t list = 0; list < kListCount; ++list)
    for (const std::string& problem : ShippedSideFile(list).problems)
      ADD_FAILURE() << kLists[list].extras << ": " << problem;
}

TEST(ShippedSideFile, HasOneRowPerEntryInTheLexiconsOrder) {
  for (std::size_t list = 0; list < kListCount; ++list) {
    const std::vector<Extra>& rows = ShippedSideFile(list).rows;
    ASSERT_EQ(rows.size(), Lexicon(list).size()) << kLists[list].extras;
    for (std::size_t i = 0; i < rows.size(); ++i)
      ASSERT_EQ(rows[i].infinitive, Lexicon(list)[i].Infinitive)
          << kLists[list].extras << " row " << i + 1 << " is out of order";
  }
}

// Every other participle the sources row records is listed, apart from the form the
// program builds (with the optional -en and without) and the forms its note sets apart;
// nothing else is.
TEST(ShippedSideFile, ListsTheDictionarysOtherParticiples) {
  for (std::size_t list = 0; list < kListCount; ++list) {
    const std::vector<Extra>& rows = ShippedSideFile(list).rows;
    const std::vector<Source> sources = SourcesOf(list);
    ASSERT_EQ(rows.size(), Lexicon(list).size()) << kLists[list].extras;
    ASSERT_EQ(sources.size(), Lexicon(list).size()) << kLists[list].name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const TVerb0& verb = Lexicon(list)[i];
      const Source& source = sources[i];
      const std::set<std::string> built = {Participle(verb), Conjugate(verb, "Partizip", "", 0, "", true)};
      const std::set<std::string> setApart = NotVariants(source.note);

      std::set<std::string> expected;
      std::istringstream others(source.otherForms);
      std::vector<std::string> given{source.participle};
      for (std::string form; others >> form;) given.push_back(form);
      for (const std::string& form : given)
        if (!built.count(form) && !setApart.count(form)) expected.insert(form);

      const std::set<std::string> listed(rows[i].participles.begin(), rows[i].participles.end());
      EXPECT_EQ(listed.size(), rows[i].participles.size()) << verb.Infinitive << ": a participle listed twice";
      EXPECT_EQ(listed, expected) << verb.Infinitive;
    }
  }
}

TEST(ShippedSideFile, GlossesEveryEntryTheDictionaryGivesAnEnglishSenseFor) {
  for (std::size_t list = 0; list < kListCount; ++list) {
    const std::vector<Extra>& rows = ShippedSideFile(list).rows;
    const std::vector<Source> sources = SourcesOf(list);
    ASSERT_EQ(rows.size(), sources.size()) << kLists[list].extras;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const bool noSense = sources[i].senseUsed.rfind("(no English sense", 0) == 0;
      EXPECT_EQ(rows[i].en.empty(), noSense) << rows[i].infinitive << ": \"" << rows[i].en << "\"";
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
  // "reflexiv Verbe kréien ëmmer hunn, an dat ass ëmmer richteg"
  for (const TVerb0& verb : Lexicon()) {
    if (verb.Kind == "P") {
      EXPECT_EQ(verb.Auxiliary, "H") << verb.Infinitive;
    }
  }

  // "Hunn oder sinn": the verbs the help names with their auxiliary.
  const std::pair<const char*, const char*> auxiliaries[] = {
      {"goen", "S"},      {"fueren", "S"},      {"kommen", "S"},   {"falen", "S"},     {"wuessen", "S"},
      {"stierwen", "S"},  {"an-schlofen", "S"}, {"bleiwen", "S"},  {"sinn", "S"},      {"danzen", "H"},
      {"trëppelen", "H"}, {"be-géinen", "S"},   {"geléngen", "S"}, {"geschéien", "S"}, {"passéieren", "S"},
  };
  for (const auto& [infinitive, auxiliary] : auxiliaries) {
    const TVerb0* verb = FindExact(infinitive);
    ASSERT_NE(verb, nullptr) << infinitive;
    EXPECT_EQ(verb->Auxiliary, auxiliary) << infinitive;
  }

  for (const char* typed : {"bemierken", "gehéieren", "rënnen", "fléiwen", "agestoen", "ausbriechen"})
    EXPECT_EQ(FindTyped(typed), nullptr) << typed << " must not be listed";
  // Base verbs the lookup would otherwise find: gestoen (after a + n-drop) and rënnen.
  for (const char* base : {"gestoen", "rënnen", "fléiwen"}) EXPECT_EQ(FindExact(base), nullptr) << base;
}

}  // namespace
