/*
 * Runs the lexicon lint over small texts built in memory and compares what it reports, down to
 * line number and wording. The lint passes its problems one by one to a callback and returns the
 * number of entries; a helper gathers both for the tests to examine after the call. Faults within
 * one line are tried singly after a clean entry, faults between two lines in tests of their own.
 * The memory test calls the lint directly and merely counts problems, since keeping them would
 * raise the peak it measures.
 */
#include "tools/verbtable/check.h"

#include <gtest/gtest.h>
#include <vector>

#include "tests/support/fixture_line.h"
#include "tests/support/peak_memory.h"

namespace {

// The problems as the lint hands them over, kept for the test.
struct LexiconCheck {
  std::size_t entries = 0;
  std::vector<LexiconProblem> problems;
};

LexiconCheck Check(std::string_view bytes) {
  LexiconCheck check;
  check.entries = CheckLexicon(bytes, [&check](const LexiconProblem& problem) { check.problems.push_back(problem); });
  return check;
}

// A clean entry, then one line per fault; each must be reported on its own line.
const std::string kClean = "halen               --  H- N  halten              tenir";

struct Case {
  const char* what;
  std::string line;
  std::string problem;  // expected text of the only problem reported
};

TEST(CheckLexicon, CleanFileHasNoProblems) {
  // Four lines but two entries: the comment and the blank line do not count. The second entry has
  // a hyphen to go with prefix type S and a participle from column 76 to go with type M.
  const LexiconCheck check =
      Check("# comment\n\n" + kClean +
            "\nun-sträichen        --  HS M  anstreichen         peindre                  gestrach\n");
  EXPECT_EQ(check.entries, 2u);
  EXPECT_TRUE(check.problems.empty());
}

TEST(CheckLexicon, ReportsEachFaultWithItsLine) {
  // Columns count characters from 1, not bytes: the German gloss starts at column 31, so the tab
  // after "kau" is in column 34. The NUL case gives its length, 8, because a string built from the
  // bare literal would end at the NUL. The DEL literal is split because the f after it would be
  // read as part of the hex escape.
  const Case cases[] = {
      {"kind", "kafen               X-  H- T  kaufen              acheter", "kind 'X' in column 21 is none of - P I"},
      {"reflexive case", "kafen               -x  H- T  kaufen              acheter",
       "reflexive case 'x' in column 22 is none of A D -"},
      {"auxiliary", "kafen               --  h- T  kaufen              acheter",
       "auxiliary 'h' in column 25 is none of H S"},
      {"multibyte code", "kafen               --  H- é  kaufen              acheter",
       "participle type 'é' in column 28 is none of T t N n M I"},
      {"prefix without hyphen", "opmaachen           --  HS T  öffnen              ouvrir",
       "prefix type S but the infinitive has no hyphen"},
      {"hyphen without prefix", "op-maachen          --  H- T  öffnen              ouvrir",
       "hyphen in the infinitive but no prefix type S or I"},
      {"missing participle", "fueren              --  S- M  fahren              conduire",
       "participle type M needs a participle from column 76"},
      {"text beyond 75", "kafen               --  H- T  kaufen              acheter                  gekaaft",
       "text from column 76 is not read for participle type 'T'"},
      {"unread column", "kafen               -- xH- T  kaufen              acheter",
       "column 24 is not read and should be blank"},
      {"empty gloss", "kafen               --  H- T  kaufen", "empty French gloss"},
      {"leading blank", FixtureLine("kafen", "--  H- T", " kaufen", "acheter"), "German gloss begins with a blank"},
      {"tab", FixtureLine("kafen", "--  H- T", "kau\tfen", "acheter"), "tab character in column 34"},
      {"decomposed letter", FixtureLine("wa\xCC\x88schen", "-A  H- N", "waschen", "laver"),
       "combining accent in column 3: write the letter precomposed (NFC)"},
      {"invalid byte",
       FixtureLine("kaf\xFF"
                   "n",
                   "--  H- T", "kaufen", "acheter"),
       "invalid UTF-8 byte in column 4"},
      {"escape", FixtureLine("kafen", "--  H- T", "kau\x1B[1mfen", "acheter"), "control character U+001B in column 34"},
      {"NUL", FixtureLine("kafen", "--  H- T", "kaufen", std::string("ach\0eter", 8)),
       "control character U+0000 in column 54"},
      {"DEL",
       FixtureLine("ka\x7F"
                   "fen",
                   "--  H- T", "kaufen", "acheter"),
       "control character U+007F in column 3"},
      {"C1 control", FixtureLine("kafen", "--  H- T", "kaufen\xC2\x9B", "acheter"),
       "control character U+009B in column 37"},
      {"pronominal without case", "wäschen             P-  H- N  waschen             laver",
       "pronominal verb with reflexive case '-'"},
  };
  for (const Case& c : cases) {
    const LexiconCheck check = Check("#\n" + kClean + "\r\n" + c.line + "\n");
    ASSERT_EQ(check.problems.size(), 1u) << c.what << ": " << (check.problems.empty() ? "" : check.problems[0].text);
    EXPECT_EQ(check.problems[0].line, 3u) << c.what;
    EXPECT_EQ(check.problems[0].text, c.problem) << c.what;
  }
}

TEST(CheckLexicon, ShortLineMissesItsCodes) {
  const LexiconCheck check = Check("kafen\n");
  // The codes stand in columns 21, 22, 25, 26 and 28, so five are missing and index 4 is the
  // participle type. More may follow, as the glosses are missing too.
  ASSERT_GE(check.problems.size(), 5u);
  EXPECT_EQ(check.problems[0].text, "kind missing: the line ends before column 21");
  EXPECT_EQ(check.problems[4].text, "participle type missing: the line ends before column 28");
}

TEST(CheckLexicon, DuplicatesAndByteOrderMark) {
  const LexiconCheck duplicate = Check(kClean + "\n#\n" + kClean + "\n");
  ASSERT_EQ(duplicate.problems.size(), 1u);
  EXPECT_EQ(duplicate.problems[0].line, 3u);
  EXPECT_EQ(duplicate.problems[0].text, "duplicate infinitive 'halen', first on line 1");

  const LexiconCheck bom = Check("\xEF\xBB\xBF# header\n" + kClean);
  ASSERT_FALSE(bom.problems.empty());
  EXPECT_EQ(bom.problems[0].line, 1u);
  EXPECT_EQ(bom.problems[0].text, "byte-order mark at the start of the file");
}

TEST(CheckLexicon, LaterEntryFoundByTheSameTypedText) {
  const std::string unStraichen = "un-sträichen        --  HS M  anstreichen         peindre                  gestrach";
  const LexiconCheck check =
      Check(unStraichen + "\n" + kClean + "\n" + "usträichen          --  H- T  streichen           peindre\n" +
            "ha-len              --  HI N  halten              tenir\n" + unStraichen + "\n");
  const std::vector<std::pair<std::size_t, std::string>> expected = {
      {3, "typing 'usträichen' finds this entry, not 'un-sträichen' from line 1"},
      {4, "typing 'halen' finds this entry, not 'halen' from line 2"},
      // A repeated infinitive is a duplicate, and hides what stood between in its turn.
      {5, "duplicate infinitive 'un-sträichen', first on line 1"},
      {5, "typing 'usträichen' finds this entry, not 'usträichen' from line 3"},
  };
  std::vector<std::pair<std::size_t, std::string>> found;
  for (const LexiconProblem& problem : check.problems) found.emplace_back(problem.line, problem.text);
  EXPECT_EQ(found, expected);
}

// The lint keeps neither the lines nor the problems: a hostile file may have a problem
// in every column.
TEST(CheckLexicon, MemoryFollowsTheEntriesNotTheLinesOrProblems) {
  const std::size_t size = std::size_t{8} << 20;
  // Eight MiB of empty lines, then one unbroken line of invalid bytes. Both exist before the
  // measurement starts, so they are not part of the growth.
  const std::string inputs[] = {std::string(size, '\n'), std::string(size, '\xFF')};
  for (const std::string& bytes : inputs) {
    std::size_t problems = 0;
    std::size_t entries = 0;
    const std::optional<long long> growth =
        PeakGrowthOf([&] { entries = CheckLexicon(bytes, [&](const LexiconProblem&) { ++problems; }); });
    if (!growth) GTEST_SKIP() << "no peak memory figures on this system";
    const bool empty = bytes[0] == '\n';
    EXPECT_EQ(entries, empty ? 0u : 1u);
    if (empty) EXPECT_EQ(problems, 0u);
    else EXPECT_GT(problems, size);  // an invalid byte in every column, and more
    // One byte kept per input byte would already reach this limit, so neither a copy of the long
    // line nor a list of the empty ones fits under it.
    EXPECT_LT(*growth, static_cast<long long>(size)) << *growth << " bytes at the peak";
  }
}

}  // namespace
