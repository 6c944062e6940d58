// Every form the dictionary's conjugation tables print for a verb of either list is judged right:
// each variant of each Perfekt and Plusquamperfekt cell, in every person (the third
// singular with each gender's pronoun), with the optional -en written and dropped.
//
// The tables file has rows "infinitive<TAB>tense<TAB>person<TAB>cell": the infinitive as
// the lexicon writes it, tense Perfekt or Plusquamperfekt, person 1s 2s 3s 1p 2p 3p, and
// the cell as the dictionary prints it after the pronoun ("hu gewosst / gewousst"), " / "
// between alternatives of the participle and an optional reflexive in parentheses
// ("hunn (mech) geworf"). Lines beginning with "#" are comments.

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "engine/sound_rules.h"
#include "engine/word_tables.h"
#include "exercise/exercise_record.h"
#include "exercise/mistake_labels.h"
#include "lexicon/verb_extras.h"
#include "lexicon/verb_list.h"
#include "tests/support/asked_form.h"
#include "tests/support/fixture_line.h"

namespace {

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  for (std::string::size_type start = 0;;) {
    const auto at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + separator.size();
  }
}

struct Lexicon {
  std::map<std::string, TVerb0> verbs;
  VerbExtras extras;
};

struct Checked {
  std::size_t cells = 0;
  std::size_t variants = 0;
  std::vector<std::string> faults;  // each row or form the program does not take, with why
};

// The words of a cell; nothing for a cell this test cannot read, so that it is reported
// rather than skipped.
struct Cell {
  std::string auxiliary;  // as printed
  std::string reflexive;  // as printed, brackets left out
  bool optionalReflexive = false;
  std::vector<std::string> participles;
};

std::optional<Cell> ReadCell(const std::string& text) {
  const std::vector<std::string> alternatives = Split(text, " / ");
  const std::vector<std::string> words = Split(alternatives.front(), " ");
  if (words.size() < 2 || words.size() > 3 || words.front().empty()) return std::nullopt;
  Cell cell{words.front(), "", false, {words.back()}};
  if (words.size() == 3) {
    cell.reflexive = words[1];
    cell.optionalReflexive = cell.reflexive.size() > 2 && cell.reflexive.front() == '(' && cell.reflexive.back() == ')';
    if (cell.optionalReflexive) cell.reflexive = cell.reflexive.substr(1, cell.reflexive.size() - 2);
  }
  for (std::size_t i = 1; i < alternatives.size(); ++i) {
    if (alternatives[i].empty() || alternatives[i].find(' ') != std::string::npos) return std::nullopt;
    cell.participles.push_back(alternatives[i]);
  }
  for (const std::string& word : cell.participles)
    if (word.empty() || word.find_first_of("()") != std::string::npos) return std::nullopt;
  if (cell.reflexive.find_first_of("()") != std::string::npos) return std::nullopt;
  return cell;
}

// The words after the pronoun, each but the last as the n-rule writes it before the next.
std::string Joined(const std::string& pronoun, const std::vector<std::string>& words) {
  std::string form = ApplyNRule(pronoun, words.front());
  for (std::size_t i = 0; i < words.size(); ++i)
    form += " " + (i + 1 < words.size() ? ApplyNRule(words[i], words[i + 1]) : words[i]);
  return form;
}

// The typed forms of a cell for one question, each once. The first alternative as printed
// after the pronoun, which takes the n-rule before it ("hie war"), the others with the
// n-rule of the auxiliary before them. An optional reflexive both written and left out,
// the auxiliary's n before the word that follows by the rule ("hunn (mech) ameséiert":
// "ech hunn ameséiert", "ech hu mech ameséiert"), and before "sech" also kept as printed.
std::vector<std::string> TypedForms(const Question& q, const Cell& cell) {
  TVerb0 verb = q.Verb;
  verb.Auxiliary = cell.auxiliary.front() == 'h' ? "H" : "S";
  const CompoundWords words = *CompoundFormWords(verb, q.Tense, q.Number, q.Person, q.Gender);
  const std::string pronoun(words.Pronoun), auxiliary(words.Auxiliary);
  std::vector<std::string> forms;
  const auto add = [&forms](std::string form) {
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(std::move(form));
  };
  for (std::size_t i = 0; i < cell.participles.size(); ++i) {
    const std::string& participle = cell.participles[i];
    if (i == 0 && !cell.optionalReflexive) {
      const std::string printed =
          cell.auxiliary + (cell.reflexive.empty() ? "" : " " + cell.reflexive) + " " + participle;
      add(ApplyNRule(pronoun, printed) + " " + printed);
      continue;
    }
    if (!cell.reflexive.empty()) add(Joined(pronoun, {auxiliary, cell.reflexive, participle}));
    if (cell.reflexive.empty() || cell.optionalReflexive) add(Joined(pronoun, {auxiliary, participle}));
    if (i == 0 && cell.reflexive == "sech")
      add(ApplyNRule(pronoun, auxiliary) + " " + auxiliary + " sech " + participle);
  }
  return forms;
}

Checked CheckTables(const std::string& tables, const Lexicon& lexicon) {
  Checked checked;
  std::istringstream lines(tables);
  std::size_t number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const std::vector<std::string> fields = Split(line, "\t");
    if (fields.size() != 4) {
      checked.faults.push_back(where + std::to_string(fields.size()) + " fields");
      continue;
    }
    const auto& [infinitive, tense, person, text] = std::tie(fields[0], fields[1], fields[2], fields[3]);
    const auto entry = lexicon.verbs.find(infinitive);
    const std::string personNames = "1s2s3s1p2p3p";
    const auto personAt = person.size() == 2 ? personNames.find(person) : std::string::npos;
    const std::optional<Cell> cell = ReadCell(text);
    if (entry == lexicon.verbs.end()) checked.faults.push_back(where + "'" + infinitive + "' is in neither list");
    else if (tense != "Perfekt" && tense != "Plusquamperfekt") checked.faults.push_back(where + "tense " + tense);
    else if (personAt == std::string::npos || personAt % 2 != 0) checked.faults.push_back(where + "person " + person);
    else if (!cell) checked.faults.push_back(where + "a cell this test cannot read: " + text);
    if (entry == lexicon.verbs.end() || !cell || personAt == std::string::npos || personAt % 2 != 0 ||
        (tense != "Perfekt" && tense != "Plusquamperfekt"))
      continue;

    ++checked.cells;
    const int index = static_cast<int>(personAt / 2);
    const std::string numberName(Numbers[1 + index / 3]);
    const bool thirdSingular = index == 2;
    for (const char* gender : thirdSingular ? std::vector<const char*>{"m", "f", "n"} : std::vector<const char*>{""})
      for (const bool noEn : {false, true}) {
        const Question q = AskedForm(entry->second, tense, numberName, 1 + index % 3, gender, noEn);
        for (const std::string& typed : TypedForms(q, *cell)) {
          ++checked.variants;
          const JudgedAnswer answer = JudgeAnswer(1, q, typed, lexicon.extras);
          if (!answer.Right)
            checked.faults.push_back(where + infinitive + " " + q.Description + (noEn ? ", without -en" : "") + ": \"" +
                                     typed + "\" is judged wrong (" + JoinedLabels(answer.Mistake) +
                                     "; the program shows \"" + q.ExpectedAnswer + "\")");
        }
      }
  }
  return checked;
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void AddList(Lexicon& lexicon, const std::string& listBytes, const std::string& sideBytes) {
  for (const TVerb0& verb : ParseVerbList(listBytes)) lexicon.verbs.emplace(verb.Infinitive, verb);
  for (auto& [infinitive, extras] : ParseVerbExtras(sideBytes)) lexicon.extras.emplace(infinitive, extras);
}

TEST(DictionaryTables, EveryFormTheyPrintIsRight) {
  Lexicon lexicon;
  AddList(lexicon, FileText(QUIRBEL_SHIPPED_LEXICON), FileText(QUIRBEL_SHIPPED_EXTRAS));
  AddList(lexicon, FileText(QUIRBEL_SHIPPED_SECOND_LIST), FileText(QUIRBEL_SHIPPED_SECOND_EXTRAS));
  const Checked checked = CheckTables(FileText(QUIRBEL_DICTIONARY_TABLES), lexicon);
  for (const std::string& fault : checked.faults) ADD_FAILURE() << fault;
  EXPECT_GT(checked.cells, 0u) << QUIRBEL_DICTIONARY_TABLES;
  std::cout << checked.variants << " variants of " << checked.cells << " cells compared\n";
}

// The side files give an optional reflexive where the tables print one in brackets and
// nowhere else, in exactly the persons it is printed in and in the case of its pronouns,
// so that no form the dictionary does not print is taken for right.
TEST(DictionaryTables, EachOptionalReflexiveIsTheOneTheyPrint) {
  struct Printed {
    PersonSet persons = 0;
    std::set<std::string> pronouns;
  };
  std::map<std::string, Printed> printed;
  std::istringstream lines(FileText(QUIRBEL_DICTIONARY_TABLES));
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> fields = Split(line, "\t");
    if (line.empty() || line[0] == '#' || fields.size() != 4) continue;
    const std::optional<Cell> cell = ReadCell(fields[3]);
    if (!cell || !cell->optionalReflexive) continue;
    const auto name = std::find(std::begin(kPersonNames), std::end(kPersonNames), fields[2]);
    ASSERT_NE(name, std::end(kPersonNames)) << line;
    printed[fields[0]].persons |= 1u << (name - std::begin(kPersonNames));
    printed[fields[0]].pronouns.insert(cell->reflexive);
  }
  EXPECT_FALSE(printed.empty());

  std::size_t given = 0;
  for (const char* path : {QUIRBEL_SHIPPED_EXTRAS, QUIRBEL_SHIPPED_SECOND_EXTRAS})
    for (const auto& [infinitive, extras] : ParseVerbExtras(FileText(path))) {
      const auto found = printed.find(infinitive);
      if (extras.OptionalReflexive.empty()) {
        EXPECT_EQ(found, printed.end()) << infinitive << ": the tables print a reflexive in brackets";
        continue;
      }
      ++given;
      if (found == printed.end()) {
        ADD_FAILURE() << infinitive << ": no reflexive in brackets in the tables";
        continue;
      }
      EXPECT_EQ(PersonsField(extras.OptionalReflexivePersons), PersonsField(found->second.persons)) << infinitive;
      const std::set<std::string>& pronouns = found->second.pronouns;
      const bool dative = pronouns.count("mir") || pronouns.count("dir");
      const bool accusative = pronouns.count("mech") || pronouns.count("dech");
      EXPECT_FALSE(dative && accusative) << infinitive;
      if (dative || accusative) {
        EXPECT_EQ(extras.OptionalReflexive, dative ? "D" : "A") << infinitive;
      }
    }
  EXPECT_EQ(given, printed.size());
}

// What the check finds: a participle the side file lacks, the replacement infinitive of a
// modal, an auxiliary the lexicon does not give, a bracketed reflexive either way; and
// rows it cannot read.
TEST(DictionaryTables, NamesEachFormJudgedWrongAndEachRowItCannotRead) {
  const std::string lexiconBytes = FixtureLine("wëssen", "--  H- I", "wissen", "savoir", "gewosst") + "\n" +
                                   FixtureLine("mussen", "--  H- I", "müssen", "devoir", "missen") + "\n" +
                                   FixtureLine("werfen", "--  H- M", "werfen", "jeter", "geworf") + "\n" +
                                   FixtureLine("ameséieren", "PA  H- t", "sich amüsieren", "s'amuser") + "\n" +
                                   FixtureLine("er-wächen", "--  SI t", "aufwachen", "se réveiller") + "\n" +
                                   FixtureLine("passen", "--  H- T", "passen", "aller bien") + "\n";
  const std::string header = "infinitive\tparticiples\ten\tother_auxiliary\tpersons\toptional_reflexive\n";
  const std::string tables =
      "# a few cells\n"
      "wëssen\tPerfekt\t1s\thu gewosst / gewousst\n"
      "wëssen\tPlusquamperfekt\t3s\that gewosst / gewousst\n"
      "mussen\tPerfekt\t2p\thutt missen / mussen\n"
      "werfen\tPerfekt\t1s\thunn (mech) geworf\n"
      "werfen\tPlusquamperfekt\t1p\thaten (eis) geworf\n"
      "ameséieren\tPerfekt\t1p\thunn eis ameséiert\n"
      "ameséieren\tPerfekt\t3s\thuet (sech) ameséiert\n"
      "er-wächen\tPerfekt\t1s\thunn erwächt\n"
      "er-wächen\tPlusquamperfekt\t3p\twaren erwächt\n"
      "passen\tPlusquamperfekt\t3p\thaten (sech) gepasst\n";

  Lexicon without;
  AddList(without, lexiconBytes, header);
  const Checked wrong = CheckTables(tables, without);
  EXPECT_EQ(wrong.cells, 10u);
  // A bracketed reflexive gives two forms, with and without, and before "sech" the
  // auxiliary also with its printed n (si haten sech gepasst).
  EXPECT_EQ(wrong.variants,
            2u * 2 + 2u * 3 * 2 + 2u * 2 + 2u * 2 + 2u * 2 + 1u * 2 + 2u * 3 * 2 + 1u * 2 + 1u * 2 + 3u * 2);
  const std::vector<std::string> expected = {
      "line 2: wëssen Perfekt (1. Pers. singulier): \"ech hu gewousst\" is judged wrong (Partizip: gewosst amplaz "
      "gewousst; the program shows \"ech hu gewosst\")",
      "line 2: wëssen Perfekt (1. Pers. singulier), without -en: \"ech hu gewousst\" is judged wrong (Partizip: "
      "gewosst amplaz gewousst; the program shows \"ech hu gewosst\")",
  };
  ASSERT_GE(wrong.faults.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(wrong.faults.begin(), wrong.faults.begin() + 2), expected);
  std::map<std::string, std::set<std::string>> wrongForms;  // by line
  for (const std::string& fault : wrong.faults)
    wrongForms[fault.substr(0, fault.find(':'))].insert(fault.substr(fault.find('"')));
  EXPECT_EQ(wrongForms.size(), 8u);
  // Written for werfen and passen and left out for ameséieren, the bracketed reflexive
  // is wrong until the side file says it is optional.
  EXPECT_EQ(wrongForms["line 5"].size(), 1u);
  EXPECT_EQ(wrongForms["line 5"].begin()->rfind("\"ech hu mech geworf\" is judged wrong (Reflexivpronom", 0), 0u);
  EXPECT_EQ(wrongForms["line 6"].size(), 1u);
  EXPECT_EQ(wrongForms["line 6"].begin()->rfind("\"mir haten eis geworf\" is judged wrong (Reflexivpronom", 0), 0u);
  EXPECT_EQ(wrongForms["line 8"].size(), 3u);  // one pronoun for each gender
  EXPECT_EQ(wrongForms["line 8"].begin()->rfind("\"hatt huet ameséiert\" is judged wrong (Reflexivpronom", 0), 0u);
  EXPECT_EQ(wrongForms["line 11"].size(), 2u);
  EXPECT_EQ(wrongForms["line 11"].begin()->rfind("\"si hate sech gepasst\" is judged wrong (Reflexivpronom", 0), 0u);
  EXPECT_EQ(wrong.faults.size(), 2u + 6 + 2 + 2 + 2 + 6 + 2 + 4);

  Lexicon with;
  AddList(with, lexiconBytes,
          header +
              "wëssen\tgewousst\t\t\t\t\nmussen\tmussen\t\t\t\t\nwerfen\t\t\t\t\tA\nameséieren\t\t\t\t\tA\n"
              "er-wächen\t\t\thunn\t\t\npassen\t\t\t\t\tA 3s 3p\n");
  EXPECT_EQ(CheckTables(tables, with).faults, std::vector<std::string>{});

  const Checked unread = CheckTables(
      "wëssen\tPerfekt\t1s\n"
      "wëssen\tPräsens\t1s\thu gewosst\n"
      "wëssen\tPerfekt\t4s\thu gewosst\n"
      "wëssen\tPerfekt\ts1\thu gewosst\n"
      "wossen\tPerfekt\t1s\thu gewosst\n"
      "wëssen\tPerfekt\t1s\tgewosst\n"
      "wëssen\tPerfekt\t1s\thu gewosst / hu gewousst\n",
      with);
  EXPECT_EQ(unread.faults, (std::vector<std::string>{
                               "line 1: 3 fields", "line 2: tense Präsens", "line 3: person 4s", "line 4: person s1",
                               "line 5: 'wossen' is in neither list", "line 6: a cell this test cannot read: gewosst",
                               "line 7: a cell this test cannot read: hu gewosst / hu gewousst"}));
  EXPECT_EQ(unread.cells, 0u);
}

}  // namespace
