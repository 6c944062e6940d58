/*
 * Checks how UTF-8 text is folded for comparison: lower case, accents taken off, and words split
 * at blanks and joined again. The two folding tests run tables of input and expected output and
 * print the input on a failure. Incomplete byte sequences must come through unchanged.
 */
#include "exercise/text_folding.h"

#include <gtest/gtest.h>

namespace {

TEST(LowerCased, AsciiAndTheLatin1Capitals) {
  // A literal is split where a hex digit follows an escape: "\xC3a" would be read as one longer
  // escape.
  const std::pair<const char*, const char*> cases[] = {
      {"Ech HU", "ech hu"},
      {"ÄÖÜÉËÈ", "äöüéëè"},
      {"äöü é", "äöü é"},
      {"ß×Þ", "ß×þ"},    // the multiplication sign has no lower case; thorn has
      {"\xC3", "\xC3"},  // a lead byte alone stays
      {"\xC3\x41",
       "\xC3"
       "a"},
      {"", ""},
  };
  for (const auto& [text, lower] : cases) EXPECT_EQ(LowerCased(text), lower) << text;
}

TEST(WithoutAccents, PlainLettersAndNoCombiningMarks) {
  // CD AF goes but CD B0 stays, so the lead byte CD alone can't decide.
  const std::pair<const char*, const char*> cases[] = {
      {"éèëê", "eeee"},
      {"äöü ÄÖÜ", "aou AOU"},
      {"ÿÝç", "yYc"},
      {"ßæ", "ßæ"},
      {"e\xCC\x88"
       "a\xCC\x81",
       "ea"},  // combining diaeresis and acute
      {"\xCD\xAF"
       "x\xCD\xB0",
       "x\xCD\xB0"},  // U+036F is the last combining accent
      {"\xC3", "\xC3"},
      {"\xCC", "\xCC"},
      {"gewäsch", "gewasch"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(WithoutAccents(text), plain) << text;
}

TEST(SplitAtBlanks, AnyRunOfBlanksSeparates) {
  using Words = std::vector<std::string_view>;
  EXPECT_EQ(SplitAtBlanks("ech hu kaaft"), (Words{"ech", "hu", "kaaft"}));
  EXPECT_EQ(SplitAtBlanks("  ech\t\thu\r\nkaaft "), (Words{"ech", "hu", "kaaft"}));
  EXPECT_EQ(SplitAtBlanks("ech\xC2\xA0hu"), (Words{"ech", "hu"}));
  // U+00A1 shares its lead byte C2 with the no-break space, so the second byte matters too; a
  // final C2 alone stays in the word.
  EXPECT_EQ(SplitAtBlanks("\xC2\xA1\xC2"), (Words{"\xC2\xA1\xC2"}));
  // Blanks alone give no words, not one empty word.
  EXPECT_EQ(SplitAtBlanks("   "), Words{});
  EXPECT_EQ(SplitAtBlanks(""), Words{});
  EXPECT_EQ(JoinedWords({"ech", "hu", "kaaft"}), "ech hu kaaft");
  EXPECT_EQ(JoinedWords({}), "");
}

}  // namespace
