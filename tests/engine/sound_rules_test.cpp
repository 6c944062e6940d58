/*
 * Tests two spelling rules on plain strings: the loss of a final n before certain letters, and the
 * change of a verb stem before an ending. The first depends on how the next word begins, the
 * second on the ending that follows the stem.
 */
#include "engine/sound_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplyNRule, DropsFinalNBeforeNDropLetters) {
  struct Case {
    std::string word, next, expected;
  };
  // At most two n are removed: "hunn" gives "hu", "nnn" leaves "n". An empty next word, a capital
  // or a broken byte keeps the n.
  const Case cases[] = {
      {"hunn", "gelies", "hu"},
      {"sinn", "gaang", "si"},
      {"haten", "gesot", "hate"},
      {"kennen", "léieren", "kenne"},
      {"hien", "huet", "hien"},
      {"hunn", "", "hunn"},
      {"hunn", "Bauer", "hunn"},
      {"n", "b", ""},
      {"nn", "s", ""},
      {"nnn", "s", "n"},
      {"hien", "war", "hie"},
      {"waren", "mir", "ware"},
      {"hunn", "äis", "hunn"},
      {"hunn", "agestanen", "hunn"},
      {"an", "gestanen", "a"},
      {"un", "sträichen", "u"},
      {"sinn", "dono", "sinn"},
      {"sinn", "zou", "sinn"},
      {"sinn", "nei", "sinn"},
      {"sinn", "ënner", "sinn"},
      {"", "s", ""},
      {"kaf", "s", "kaf"},
      {"hunn", "\xC3", "hunn"},
      {"ech hunn", "mech", "ech hu"},
  };
  for (const Case& c : cases) EXPECT_EQ(ApplyNRule(c.word, c.next), c.expected) << c.word << " " << c.next;
}

TEST(AdjustStemOrthography, WorkedExamplesWithEndingT) {
  // A doubled vowel protects the last consonant: "bad" becomes "baad", not "baat", while "lued"
  // hardens to "luet". For "ootm" the e comes first, giving "ootem", which is then shortened to
  // "otem".
  const std::pair<std::string, std::string> cases[] = {
      {"liew", "lief"},
      {"lued", "luet"},
      {"bidd", "bitt"},
      {"bad", "baad"},
      {"graw", "graaw"},
      {"schreiw", "schreif"},
      {"rechn", "rechen"},
      {"zeechn", "zeechen"},
      {"ootm", "otem"},
      {"wunn", "wunn"},
      {"kaf", "kaaf"},
      {"mol", "mool"},
      {"plaz", "plaaz"},
      {"stir", "stier"},
      {"spar", "spaer"},
      {"mix", "mix"},
      {"kuck", "kuck"},
      {"ak", "aak"},
      {"äs", "ääs"},
      {"box", "box"},
      {"lox", "loox"},
      {"", ""},
      {"w", "f"},
      {"d", "t"},
      {"öl", "ööl"},
      {"üs", "üüs"},
      {"kël", "kël"},
      {"kél", "kél"},
      {"sëtz", "sëtz"},
      {"maach", "maach"},
      {"fléiw", "fléif"},
      {"reen", "reen"},
      {"ootemootm", "otemootem"},  // the first "ootem" is the one replaced
      {"zeechm", "zeechem"},
      {"ried", "riet"},
      {"kämm", "kämm"},
      {"wäsch", "wäsch"},
  };
  for (const auto& [stem, expected] : cases) EXPECT_EQ(AdjustStemOrthography(stem, "t"), expected) << stem;
}

TEST(AdjustStemOrthography, OnlyEndingsInSOrTAct) {
  // Each of these stems changes before "t", so an unchanged result below is due to the ending
  // alone.
  const char* const stems[] = {"liew", "lued", "bidd", "bad", "graw", "rechn", "ootm", "kaf", "stir", "ak", "äs"};
  for (const char* stem : stems) {
    EXPECT_EQ(AdjustStemOrthography(stem, "en"), stem);
    EXPECT_EQ(AdjustStemOrthography(stem, ""), stem);
    EXPECT_EQ(AdjustStemOrthography(stem, "T"), stem);
    EXPECT_EQ(AdjustStemOrthography(stem, "s"), AdjustStemOrthography(stem, "t"));
  }
  EXPECT_EQ(AdjustStemOrthography("kaf", "s"), "kaaf");
  // "ten" acts although it closes with n, so a t at the start of the ending is enough.
  EXPECT_EQ(AdjustStemOrthography("kaf", "ten"), "kaaf");
}

}  // namespace
