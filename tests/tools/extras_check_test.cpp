#include "tools/verbtable/extras_check.h"

#include <gtest/gtest.h>
#include <vector>

#include "tests/support/fixture_line.h"

namespace {

const std::string kLexicon = "# lexicon\n" + FixtureLine("goen", "--  S- I", "gehen", "aller", "gaangen") + "\n" +
                             FixtureLine("halen", "-A  H- N", "halten", "tenir") + "\n" +
                             FixtureLine("an-stoen", "--  HS I", "anstehen", "faire la queue", "gestanen") + "\n";
const std::string kHeader = "# side file\ninfinitive\tparticiples\ten\n";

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
  EXPECT_TRUE(Check(kHeader + "goen\tgaang\tto go\nhalen\t\tto hold\nan-stoen\tagestan\t\n", &rows).empty());
  EXPECT_EQ(rows, 3u);
}

TEST(CheckVerbExtras, RowsAgainstTheLexicon) {
  struct Case {
    const char* what;
    std::string rows;
    std::vector<Found> problems;
  };
  const Case cases[] = {
      {"an infinitive the lexicon lacks",
       "goen\t\t\nhalen\t\t\nan-stoen\t\t\nastoen\tagestan\t\n",
       {{ProblemFile::SideFile, 6, "'astoen' is no infinitive of the lexicon"}}},
      {"out of order",
       "halen\t\t\ngoen\t\t\nan-stoen\t\t\n",
       {{ProblemFile::SideFile, 4, "'goen' stands before 'halen' in the lexicon: the rows follow its order"}}},
      {"the built participle, with and without -en",
       "goen\tgaangen, gaang\t\nhalen\tgehal, gehalen\t\nan-stoen\tagestanen\t\n",
       {{ProblemFile::SideFile, 3, "participle 'gaangen' is the one the program builds"},
        {ProblemFile::SideFile, 4, "participle 'gehal' is the one the program builds without the optional -en"},
        {ProblemFile::SideFile, 4, "participle 'gehalen' is the one the program builds"},
        {ProblemFile::SideFile, 5, "participle 'agestanen' is the one the program builds"}}},
      {"an entry without a row",
       "goen\t\t\nan-stoen\t\t\n",
       {{ProblemFile::Lexicon, 3, "no row for 'halen' in the side file"}}},
      {"a fault of the format",
       "goen\t\t\nhalen\tgehal,\t\nan-stoen\t\t\n",
       {{ProblemFile::SideFile, 4, "participle 'gehal,' holds a comma: separate participles with \", \""},
        {ProblemFile::Lexicon, 3, "no row for 'halen' in the side file"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(kHeader + c.rows), c.problems) << c.what;
}

}  // namespace
