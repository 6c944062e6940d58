/*
 * Tests the tab-separated conjugation table: one LF-ended row per lexicon entry with its number,
 * infinitive, participle and conjugated forms, and an English gloss at the end if extras are
 * passed. The tests write a small parsed lexicon into a string stream and take the output apart
 * with Split, first into lines at LF, then into fields at tabs.
 */
#include "tools/verbtable/table.h"

#include <gtest/gtest.h>
#include <sstream>

#include "lexicon/verb_list.h"
#include "tests/support/fixture_line.h"

namespace {

// Begins with one empty part and opens another at each separator, so n separators give n + 1 parts
// and empty ones are kept. "a\nb\n" becomes "a", "b" and "", hence one line more than there are
// rows.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

const char* const kLexicon =
    "# two entries\n"
    "halen               -A  H- N  halten              tenir\n"
    "reenen              I-  H- T  regnen              pleuvoir\n";

TEST(ConjugationTable, NineteenFieldsPerEntryInFileOrder) {
  std::ostringstream out;
  WriteConjugationTable(ParseVerbList(kLexicon), false, out);
  const std::vector<std::string> lines = Split(out.str(), '\n');
  ASSERT_EQ(lines.size(), 3u);  // two lines, each ended by LF
  EXPECT_EQ(lines[2], "");
  // The number counts entries from 0, and the lexicon's comment line takes none. Three leading
  // fields and two tenses of eight forms make 3 + 2 * 8 = 19.
  EXPECT_EQ(Split(lines[0], '\t'),
            (std::vector<std::string>{"0", "halen", "gehalen", "ech hu gehalen", "du hues gehalen", "hien huet gehalen",
                                      "si huet gehalen", "hatt huet gehalen", "mir hu gehalen", "dir hutt gehalen",
                                      "si hu gehalen", "ech hat gehalen", "du has gehalen", "hien hat gehalen",
                                      "si hat gehalen", "hatt hat gehalen", "mir hate gehalen", "dir hat gehalen",
                                      "si hate gehalen"}));
  // Every entry gets all fields, impersonal ones included.
  const std::vector<std::string> reenen = Split(lines[1], '\t');
  // An ASSERT, since the fixed indexes below would run past the end of a shorter row.
  ASSERT_EQ(reenen.size(), 19u);
  EXPECT_EQ(reenen[0], "1");
  EXPECT_EQ(reenen[3], "ech hu gereent");
  EXPECT_EQ(reenen[5], "ët huet gereent");
  EXPECT_EQ(reenen[6], "ët huet gereent");
  EXPECT_EQ(reenen[18], "si hate gereent");
}

// A control character in the lexicon shifts no column and starts no line.
TEST(ConjugationTable, ControlCharactersInTheLexiconAreEscaped) {
  std::ostringstream out;
  // A raw tab in the infinitive would split it and make 20 fields of the 19. The participle's
  // escape character and backslash must come out escaped in the forms built from it too.
  const std::string lexicon = FixtureLine("ka\tfen", "--  H- I", "kaufen", "acheter", "ge\x1B[1mkaaft\\");
  WriteConjugationTable(ParseVerbList(lexicon), false, out);
  const std::vector<std::string> lines = Split(out.str(), '\n');
  ASSERT_EQ(lines.size(), 2u);  // one line, ended by LF
  const std::vector<std::string> fields = Split(lines[0], '\t');
  ASSERT_EQ(fields.size(), 19u);
  EXPECT_EQ(fields[1], "ka\\tfen");
  EXPECT_EQ(fields[2], "ge\\x1B[1mkaaft\\\\");
  EXPECT_EQ(fields[3], "ech hu ge\\x1B[1mkaaft\\\\");
}

TEST(ConjugationTable, NoEnDropsTheEnding) {
  std::ostringstream out;
  WriteConjugationTable(ParseVerbList(kLexicon), true, out);
  const std::vector<std::string> halen = Split(Split(out.str(), '\n')[0], '\t');
  EXPECT_EQ(halen[2], "gehal");
  EXPECT_EQ(halen[3], "ech hu gehal");
}

// The English gloss is one more field, empty for an entry without one, escaped as the rest.
TEST(ConjugationTable, EnglishGlossAtTheEndOfEachRow) {
  // Only halen has a gloss here, and its participles column is left empty. The gloss holds the
  // bytes of a Unicode line separator to show that this field is escaped as well.
  const VerbExtras extras = ParseVerbExtras("infinitive\tparticiples\ten\nhalen\t\tto hold \xE2\x80\xA8x\n");
  std::ostringstream with, without;
  WriteConjugationTable(ParseVerbList(kLexicon), false, with, &extras);
  WriteConjugationTable(ParseVerbList(kLexicon), false, without);
  const std::vector<std::string> lines = Split(with.str(), '\n');
  const std::vector<std::string> plain = Split(without.str(), '\n');
  ASSERT_EQ(lines.size(), 3u);
  // Taking one character more than the plain row has includes the tab, so the gloss must come
  // strictly after the unchanged 19 fields.
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(lines[i].substr(0, plain[i].size() + 1), plain[i] + "\t");
  EXPECT_EQ(Split(lines[0], '\t').size(), 20u);
  EXPECT_EQ(Split(lines[0], '\t').back(), "to hold \\xE2\\x80\\xA8x");
  EXPECT_EQ(Split(lines[1], '\t').size(), 20u);
  EXPECT_EQ(Split(lines[1], '\t').back(), "");
}

}  // namespace
