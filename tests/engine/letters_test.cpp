/*
 * Checks the letter and ending tests on UTF-8 text, where ä or é takes two bytes. Each test walks
 * a table of inputs that mixes ordinary words with empty, capitalised and malformed ones.
 */
#include "engine/letters.h"

#include <gtest/gtest.h>

namespace {

TEST(CapitalizeFirst, UmlautsAccentsAndAscii) {
  // Just the first letter changes, so "ää" gives "Ää". The accents è and à stay small, and a lone
  // lead byte comes back untouched.
  const std::pair<std::string, std::string> cases[] = {
      {"ëmbauen", "Ëmbauen"}, {"äppel", "Äppel"}, {"ö", "Ö"},         {"üben", "Üben"},
      {"éieren", "Éieren"},   {"x", "X"},         {"kafen", "Kafen"}, {"èlo", "èlo"},
      {"àla", "àla"},         {"Éa", "Éa"},       {"", ""},           {"1a", "1a"},
      {"ZZ", "ZZ"},           {"\xC3", "\xC3"},   {"ää", "Ää"},
  };
  for (const auto& [word, expected] : cases) EXPECT_EQ(CapitalizeFirst(word), expected) << word;
}

TEST(LetterTests, ConsonantsAndNDropLetters) {
  struct Case {
    std::string letter;
    bool consonant, nDrop;
  };
  // Capitals and strings of two letters are no consonants here, and every letter that drops the n
  // is also a consonant.
  const Case cases[] = {
      {"y", true, true},    {"Y", false, false}, {"ä", false, false}, {"", false, false},
      {"s", true, true},    {"d", true, false},  {"h", true, false},  {"t", true, false},
      {"z", true, false},   {"n", true, false},  {"a", false, false}, {"B", false, false},
      {"bb", false, false}, {"ç", false, false}, {"g", true, true},   {"w", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsConsonant(c.letter), c.consonant) << c.letter;
    EXPECT_EQ(IsNDropLetter(c.letter), c.nDrop) << c.letter;
  }
}

TEST(EndsWithEieren, ComparesTheLastSixCharacters) {
  struct Case {
    const char* infinitive;
    bool expected;
  };
  // "éieren" is six characters but seven bytes, so stray bytes before it must not shift the
  // comparison.
  const Case cases[] = {
      {"studéieren", true},
      {"héieren", true},
      {"éieren", true},
      {"an-héieren", true},
      {"eieren", false},
      {"ieren", false},
      {"kafen", false},
      {"studéiere", false},
      {"studéierenn", false},
      {"", false},
      {"stude\xCC\x81ieren", false},  // decomposed é
      {"\xE2\x82éieren", true},       // after a truncated sequence
      {"\xC3éieren", true},
  };
  for (const Case& c : cases) EXPECT_EQ(EndsWithEieren(c.infinitive), c.expected) << c.infinitive;
}

TEST(IsFrenchVerb, EndingAndNativeExceptions) {
  // The exceptions match the whole word and its case: "héieren" is native, yet "gehéieren" and
  // "Héieren" count as French.
  const std::pair<std::string, bool> cases[] = {
      {"studéieren", true}, {"verléieren", true}, {"gehéieren", true},   {"organiséieren", true}, {"héieren", false},
      {"éieren", false},    {"eieren", false},    {"studeieren", false}, {"léieren", false},      {"kéieren", false},
      {"Héieren", true},    {"", false},          {"ieren", false},      {"xéieren ", false},
  };
  for (const auto& [infinitive, french] : cases) EXPECT_EQ(IsFrenchVerb(infinitive), french) << infinitive;
}

}  // namespace
