#include "tools/verbtable/extras_check.h"

#include <gtest/gtest.h>
#include <vector>

#include "tests/support/fixture_line.h"

namespace {

const std::string kLexicon = "# lexicon\n" + FixtureLine("goen", "--  S- I", "gehen", "aller", "gaangen") + "\n" +
                             FixtureLine("halen", "-A  H- N", "halten", "tenir") + "\n" +
                             FixtureLine("an-stoen", "--  HS I", "anstehen", "faire la queue", "gestanen") + "\n" +
                             FixtureLine("reenen", "I-  H- T", "regnen", "pleuvoir") + "\n";
const std::string kHeader = "# side file\ninfinitive\tparticiples\ten\tother_auxiliary\tpersons\n";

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

void PrintTo(const Found& f, std::ostream* os) {
  *os << (f.file == ProblemFile::Lexicon ? "lexicon " : "side ") << f.line << ": " << f.text;
}

TEST(CheckVerbExtras, CleanSideFile) {
  std::size_t rows = 0;
  EXPECT_TRUE(
      Check(
          kHeader + "goen\tgaang\tto go\t\t\nhalen\t\tto hold\tsinn\t\nan-stoen\tagestan\t\t\t3s 3p\nreenen\t\t\t\t\n",
          &rows)
          .empty());
  EXPECT_EQ(rows, 4u);
}

TEST(CheckVerbExtras, RowsAgainstTheLexicon) {
  struct Case {
    const char* what;
    std::string rows;
    std::vector<Found> problems;
  };
  const Case cases[] = {
      {"an infinitive the lexicon lacks",
       "goen\t\t\t\t\nhalen\t\t\t\t\nan-stoen\t\t\t\t\nreenen\t\t\t\t\nastoen\tagestan\t\t\t\n",
       {{ProblemFile::SideFile, 7, "'astoen' is no infinitive of the lexicon"}}},
      {"out of order",
       "halen\t\t\t\t\ngoen\t\t\t\t\nan-stoen\t\t\t\t\nreenen\t\t\t\t\n",
       {{ProblemFile::SideFile, 4, "'goen' stands before 'halen' in the lexicon: the rows follow its order"}}},
      {"the built participle, with and without -en",
       "goen\tgaangen, gaang\t\t\t\nhalen\tgehal, gehalen\t\t\t\nan-stoen\tagestanen\t\t\t\nreenen\t\t\t\t\n",
       {{ProblemFile::SideFile, 3, "participle 'gaangen' is the one the program builds"},
        {ProblemFile::SideFile, 4, "participle 'gehal' is the one the program builds without the optional -en"},
        {ProblemFile::SideFile, 4, "participle 'gehalen' is the one the program builds"},
        {ProblemFile::SideFile, 5, "participle 'agestanen' is the one the program builds"}}},
      {"the entry's own auxiliary as the other one",
       "goen\t\t\tsinn\t\nhalen\t\t\thunn\t\nan-stoen\t\t\tsinn\t\nreenen\t\t\t\t\n",
       {{ProblemFile::SideFile, 3, "other auxiliary 'sinn' is the entry's own"},
        {ProblemFile::SideFile, 4, "other auxiliary 'hunn' is the entry's own"}}},
      {"persons of an impersonal entry",
       "goen\t\t\t\t\nhalen\t\t\t\t\nan-stoen\t\t\t\t\nreenen\t\t\t\t3s 3p\n",
       {{ProblemFile::SideFile, 6,
         "persons '3s 3p' for an impersonal entry, which is asked in the third person singular alone"}}},
      {"an entry without a row",
       "goen\t\t\t\t\nan-stoen\t\t\t\t\nreenen\t\t\t\t\n",
       {{ProblemFile::Lexicon, 3, "no row for 'halen' in the side file"}}},
      {"a fault of the format",
       "goen\t\t\t\t\nhalen\tgehal,\t\t\t\nan-stoen\t\t\t\t\nreenen\t\t\t\t\n",
       {{ProblemFile::SideFile, 4, "participle 'gehal,' holds a comma: separate participles with \", \""},
        {ProblemFile::Lexicon, 3, "no row for 'halen' in the side file"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(kHeader + c.rows), c.problems) << c.what;
}

// The program still reads a side file of the earlier release; the lint asks for the new header.
TEST(CheckVerbExtras, TheEarlierReleasesHeaderIsNamed) {
  EXPECT_EQ(Check("# old\ninfinitive\tparticiples\ten\ngoen\tgaang\t\nhalen\t\t\nan-stoen\t\t\nreenen\t\t\n"),
            (std::vector<Found>{{ProblemFile::SideFile, 2,
                                 "the header of the earlier release: write "
                                 "\"infinitive\\tparticiples\\ten\\tother_auxiliary\\tpersons\" and give each row five "
                                 "fields"}}));
}

}  // namespace
