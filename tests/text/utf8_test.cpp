#include "text/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Length, CountsCodePointsAndInvalidBytesOneEach) {
  struct Case {
    std::string text;
    std::size_t length;
  };
  const Case cases[] = {
      {"", 0},
      {"kafen", 5},
      {"sträichen", 9},  // ä is two bytes, one character
      {"seeën", 5},
      {"\xE2\x82\xAC", 1},      // euro sign, three bytes
      {"\xF0\x9F\x98\x80", 1},  // four bytes
      {"\xC3", 1},              // truncated sequence
      {"\xE2\x82"
       "a",
       3},                      // truncated three-byte sequence counts byte by byte
      {"\xC0\xAF", 2},          // overlong slash
      {"\xE0\x80\xAF", 3},      // overlong three-byte form
      {"\xED\xA0\x80", 3},      // surrogate U+D800
      {"\xF4\x90\x80\x80", 4},  // above U+10FFFF
      {"\x80\xBF", 2},          // stray continuation bytes
      {"\xFF", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8::Length(c.text), c.length) << c.text;
}

TEST(Utf8Copy, FollowsPositionAndCountRules) {
  struct Case {
    std::string text;
    long long pos, count;
    std::string expected;
  };
  const Case cases[] = {
      {"kafen", 1, 3, "kaf"},
      {"kafen", 0, 3, ""},       // position 0
      {"kafen", 6, 1, ""},       // past the end
      {"kafen", 4, 10, "en"},    // count runs past the end
      {"kafen", 2, -1, "afen"},  // negative count gives the rest
      {"kafen", 2, 0, ""},
      {"ënner", 1, 1, "ë"},
      {"wäschen", 2, 2, "äs"},
      {"ëë", 2, 1, "ë"},
      {"\xC3"
       "ab",
       2, 1, "a"},  // the lone lead byte is one character
      {"", 1, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(utf8::Copy(c.text, c.pos, c.count), c.expected) << c.text << " " << c.pos << " " << c.count;
}

TEST(Utf8Ends, TailOffsetCountsCharactersFromTheEnd) {
  EXPECT_EQ(utf8::TailOffset("seeën", 1), 5u);  // n
  EXPECT_EQ(utf8::TailOffset("ää", 1), 2u);     // the last ä
  EXPECT_EQ(utf8::TailOffset("", 1), 0u);
  EXPECT_EQ(utf8::TailOffset("a\xC3", 1), 1u);      // a stray lead byte is a character
  EXPECT_EQ(utf8::TailOffset("sträichen", 2), 8u);  // before "en", after the two-byte ä
  EXPECT_EQ(utf8::TailOffset("ä", 1), 0u);
  EXPECT_EQ(utf8::TailOffset("ab", 5), 0u);
  EXPECT_EQ(utf8::CharAt("zeréck", 4), "é");
}

}  // namespace
