/*
 * Checks that faults in text are located by character and not by byte. A whole file goes to
 * FirstInvalidUtf8, which gives the line and column of the first bad byte, and NotUtf8Message puts
 * such a position into words. CheckCharacters is given single lines and hands its findings to a
 * callback in column order.
 */
#include "lexicon/text_check.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(FirstInvalidUtf8, NamesTheLineAndCharacterColumn) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<std::pair<std::size_t, long long>> at;
  };
  const Case cases[] = {
      {"valid", "# kommentar\nkréien  ë ä ö ü \xE2\x80\xA8 \xF0\x9F\x98\x80\n", std::nullopt},
      {"empty", "", std::nullopt},
      {"Latin-1 ë after a multibyte letter", "# ok\nkréien\r\nger\xEBnt", std::pair{3u, 4ll}},
      {"after CR alone", "a\rb\r\xE9", std::pair{3u, 1ll}},
      {"in a comment", "#\xFF", std::pair{1u, 2ll}},
      {"overlong", "a\xC0\x80", std::pair{1u, 2ll}},
      {"surrogate", "ab\xED\xA0\x80", std::pair{1u, 3ll}},
      {"truncated at the end", "\xC3", std::pair{1u, 1ll}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", std::pair{1u, 1ll}},
      {"the first of several", "ok\n\xE4\n\xFC", std::pair{2u, 1ll}},
  };
  for (const Case& c : cases) {
    const std::optional<TextPosition> found = FirstInvalidUtf8(c.bytes);
    // A mismatch has to stop the test here, since c.at is dereferenced below whenever something
    // was found.
    ASSERT_EQ(found.has_value(), c.at.has_value()) << c.what;
    if (found) {
      EXPECT_EQ(found->line, c.at->first) << c.what;
      EXPECT_EQ(found->column, c.at->second) << c.what;
    }
  }
}

TEST(NotUtf8Message, NamesTheFileLineAndColumn) {
  EXPECT_EQ(NotUtf8Message("verbes.txt", {12, 7}),
            "D'Datei \"verbes.txt\" ass net an UTF-8 gespäichert (Zeil 12, Kolonn 7). Wierder mat Accente ginn "
            "dofir net richteg gewisen, an hir Froe kënnen net beäntwert ginn.");
}

TEST(CheckCharacters, EachControlCharacterAndEncodingFault) {
  struct Case {
    std::string text;
    long long firstColumn;
    std::vector<std::string> problems;
  };
  // Columns count on from firstColumn: with 10 for the escape, the three characters after it take
  // 11 to 13 and U+007F gets 14. The text with a NUL is built with its length, or it would end
  // after the "a".
  const Case cases[] = {
      {"gekaaft ëäöüé\xC2\xA0\xE2\x80\xA8", 1, {}},
      {std::string("a\0b", 3), 1, {"control character U+0000 in column 2"}},
      {"\x1B[1m\x7F", 10, {"control character U+001B in column 10", "control character U+007F in column 14"}},
      {"\xC2\x80\xC2\x9F", 1, {"control character U+0080 in column 1", "control character U+009F in column 2"}},
      {"a\tb", 1, {"tab character in column 2"}},
      {"\xFFx\xC3", 1, {"invalid UTF-8 byte in column 1", "invalid UTF-8 byte in column 3"}},
      {"e\xCC\x88", 1, {"combining accent in column 2: write the letter precomposed (NFC)"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    CheckCharacters(c.text, c.firstColumn, [&](std::string problem) { found.push_back(std::move(problem)); });
    EXPECT_EQ(found, c.problems) << c.text;
  }
}

}  // namespace
