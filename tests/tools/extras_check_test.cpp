#include "tools/verbtable/extras_check.h"

#include <gtest/gtest.h>
#include <vector>

#include "tests/support/fixture_line.h"

namespace {

const std::string kLexicon = "# lexicon\n" + FixtureLine("goen", "--  S- I", "gehen", "aller", "gaangen") + "\n" +
                             FixtureLine("halen", "-A  H- N", "halten", "tenir") + "\n" +
                             FixtureLine("an-stoen", "--  HS I", "anstehen", "faire la queue", "gestanen") + "\n" +
                             FixtureLine("reenen", "I-  H- T", "regnen", "pleuvoir") + "\n";
const std::string kHeader = "# side file\ninfinitive\tparticiples\ten\tother_auxiliary\tpersons\toptional_reflexive\n";

struct Found {
  ProblemFile file;
  std::size_t line;
  std::string text;
  bool operator==(const Found& other) const { return file == other.file && line == other.line && text == other.text; }
};

std::vector<Found> Check(const std::string& side, std::size_t* rows = nullptr) {
  std::vector<Found> found;
  const std::size_t read = CheckVerbExtras(kLexicon, side, [&](const ExtrasProblem& p) {
    found.push_back({p.file, p.line, p.text});
  });
  if (rows) *rows = read;
  return found;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Found;
// without it a failed comparison would print raw bytes.
void PrintTo(const Found& f, std::ostream* os) {
  *os << (f.file == ProblemFile::Lexicon ? "lexicon " : "side ") << f.line << ": " << f.text;
}

TEST(CheckVerbExtras, CleanSideFile) {
  std::size_t rows = 0;
  EXPECT_TRUE(Check(kHeader + "goen\tgaang\tto go\t\t\t\nhalen\t\tto hold\tsinn\t\t\nan-stoen\tagestan\t\t\t3s "
                              "3p\t\nreenen\t\t\t\t\t\n",
                    &rows)
                  .empty());
  // The row of reenen is empty but for its infinitive and still counts; the comment and the header
  // do not.
  EXPECT_EQ(rows, 4u);
}

TEST(CheckVerbExtras, RowsAgainstTheLexicon) {
  struct Case {
    const char* what;
    std::string rows;
    std::vector<Found> problems;
  };
  // Cases that are not about a missing row give one to all four entries, as a gap would add a
  // lexicon problem. For halen both gehalen and gehal are built, so both are faults; for goen
  // gaangen is reported but gaang passes. In the last case the faulty row does not count as the
  // row of halen, hence the second problem.
  const Case cases[] = {
      {"an infinitive the lexicon lacks",
       "goen\t\t\t\t\t\nhalen\t\t\t\t\t\nan-stoen\t\t\t\t\t\nreenen\t\t\t\t\t\nastoen\tagestan\t\t\t\t\n",
       {{ProblemFile::SideFile, 7, "'astoen' is no infinitive of the lexicon"}}},
      {"out of order",
       "halen\t\t\t\t\t\ngoen\t\t\t\t\t\nan-stoen\t\t\t\t\t\nreenen\t\t\t\t\t\n",
       {{ProblemFile::SideFile, 4, "'goen' stands before 'halen' in the lexicon: the rows follow its order"}}},
      {"the built participle, with and without -en",
       "goen\tgaangen, gaang\t\t\t\t\nhalen\tgehal, gehalen\t\t\t\t\nan-stoen\tagestanen\t\t\t\t\nreenen\t\t\t\t\t\n",
       {{ProblemFile::SideFile, 3, "participle 'gaangen' is the one the program builds"},
        {ProblemFile::SideFile, 4, "participle 'gehal' is the one the program builds without the optional -en"},
        {ProblemFile::SideFile, 4, "participle 'gehalen' is the one the program builds"},
        {ProblemFile::SideFile, 5, "participle 'agestanen' is the one the program builds"}}},
      {"the entry's own auxiliary as the other one",
       "goen\t\t\tsinn\t\t\nhalen\t\t\thunn\t\t\nan-stoen\t\t\tsinn\t\t\nreenen\t\t\t\t\t\n",
       {{ProblemFile::SideFile, 3, "other auxiliary 'sinn' is the entry's own"},
        {ProblemFile::SideFile, 4, "other auxiliary 'hunn' is the entry's own"}}},
      {"persons of an impersonal entry",
       "goen\t\t\t\t\t\nhalen\t\t\t\t\t\nan-stoen\t\t\t\t\t\nreenen\t\t\t\t3s 3p\t\n",
       {{ProblemFile::SideFile, 6,
         "persons '3s 3p' for an impersonal entry, which is asked in the third person singular alone"}}},
      {"an entry without a row",
       "goen\t\t\t\t\t\nan-stoen\t\t\t\t\t\nreenen\t\t\t\t\t\n",
       {{ProblemFile::Lexicon, 3, "no row for 'halen' in the side file"}}},
      {"a fault of the format",
       "goen\t\t\t\t\t\nhalen\tgehal,\t\t\t\t\nan-stoen\t\t\t\t\t\nreenen\t\t\t\t\t\n",
       {{ProblemFile::SideFile, 4, "participle 'gehal,' holds a comma: separate participles with \", \""},
        {ProblemFile::Lexicon, 3, "no row for 'halen' in the side file"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(kHeader + c.rows), c.problems) << c.what;
}

// The program still reads side files of the earlier releases; the lint asks for the new header.
TEST(CheckVerbExtras, TheEarlierReleasesHeadersAreNamed) {
  const Found named{ProblemFile::SideFile, 2,
                    "the header of an earlier release: write "
                    "\"infinitive\\tparticiples\\ten\\tother_auxiliary\\tpersons\\toptional_reflexive\" and give "
                    "each row six fields"};
  // Three fields here, five below: in both the header is the sole problem, with none for the short
  // rows.
  EXPECT_EQ(Check("# old\ninfinitive\tparticiples\ten\ngoen\tgaang\t\nhalen\t\t\nan-stoen\t\t\nreenen\t\t\n"),
            std::vector<Found>{named});
  EXPECT_EQ(Check("# old\ninfinitive\tparticiples\ten\tother_auxiliary\tpersons\ngoen\tgaang\t\t\t\nhalen\t\t\t\t\n"
                  "an-stoen\t\t\t\t\nreenen\t\t\t\t\n"),
            std::vector<Found>{named});
}

// The reflexive a pronominal entry may leave out is its own; an impersonal entry has none,
// and one of sinn takes it only with the hunn its row attests.
TEST(CheckVerbExtras, OptionalReflexiveOfTheEntrysCase) {
  // wäschen, schummen and ameséieren are pronominal (P in column 21), with A, D and X in column
  // 22; the problems below treat X as A. passen takes hunn, er-wächen and falen take sinn.
  const std::string lexicon = FixtureLine("wäschen", "PA  H- N", "waschen", "laver") + "\n" +
                              FixtureLine("schummen", "PD  H- T", "sich schämen", "avoir honte") + "\n" +
                              FixtureLine("ameséieren", "PX  H- t", "sich amüsieren", "s'amuser") + "\n" +
                              FixtureLine("passen", "--  H- T", "passen", "aller bien") + "\n" +
                              FixtureLine("reenen", "I-  H- T", "regnen", "pleuvoir") + "\n" +
                              FixtureLine("er-wächen", "--  SI t", "aufwachen", "se réveiller") + "\n" +
                              FixtureLine("falen", "--  S- N", "fallen", "tomber") + "\n";
  // The optional reflexive of each entry in the lexicon's order; er-wächen attests hunn.
  const auto check = [&](const std::vector<std::string>& fields) {
    const char* infinitives[] = {"wäschen", "schummen", "ameséieren", "passen", "reenen", "er-wächen", "falen"};
    std::string side = kHeader;
    // Entry i lands on line i + 3. Seven fields must be given: more would run past the array, and
    // fewer would leave entries without a row, whose problems carry lexicon line numbers that
    // cannot be told apart here.
    for (std::size_t i = 0; i < fields.size(); ++i)
      side += std::string(infinitives[i]) + "\t\t\t" + (i == 5 ? "hunn" : "") + "\t\t" + fields[i] + "\n";
    std::vector<std::string> found;
    CheckVerbExtras(lexicon, side,
                    [&](const ExtrasProblem& p) { found.push_back(std::to_string(p.line) + ": " + p.text); });
    return found;
  };
  const std::string otherCase = " for a pronominal entry of case ";
  // Persons may follow the case, as in "A 3s 3p". er-wächen passes because its row names hunn as
  // the other auxiliary.
  EXPECT_EQ(check({"A", "D", "A", "A 3s 3p", "", "A", ""}), std::vector<std::string>{});
  EXPECT_EQ(check({"", "", "", "", "", "", ""}), std::vector<std::string>{});
  // The problem quotes the case alone, so "A 1s" is reported as 'A'. passen and er-wächen are not
  // pronominal and have no case to match, so D passes where A did above.
  EXPECT_EQ(check({"D", "A 1s", "D", "D", "", "D", ""}),
            (std::vector<std::string>{"3: optional_reflexive 'D'" + otherCase + "A: give its own case (column 22)",
                                      "4: optional_reflexive 'A'" + otherCase + "D: give its own case (column 22)",
                                      "5: optional_reflexive 'D'" + otherCase + "A: give its own case (column 22)"}));
  EXPECT_EQ(check({"", "", "", "", "A 3s", "", "A"}),
            (std::vector<std::string>{
                "7: optional_reflexive 'A' for an impersonal entry",
                "9: optional_reflexive 'A' for an entry of sinn alone: a reflexive pronoun takes hunn"}));
}

}  // namespace
