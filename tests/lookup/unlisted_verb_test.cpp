#include "lookup/unlisted_verb.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  std::string infinitive, base, prefix, kind;
};

void ExpectAnalysis(const Case& c) {
  const UnlistedVerbAnalysis a = AnalyzeUnlistedVerb(c.infinitive);
  EXPECT_EQ(a.BaseVerb, c.base) << c.infinitive;
  EXPECT_EQ(a.Prefix, c.prefix) << c.infinitive;
  EXPECT_EQ(a.PrefixKind, c.kind) << c.infinitive;
}

TEST(AnalyzeUnlistedVerb, DroppedNAndTableOrder) {
  const Case cases[] = {
      {"abauen", "bauen", "an", "S"},  // b drops the n of "an"
      {"anhuelen", "huelen", "an", "S"},
      {"ahuelen", "ahuelen", "", "-"},  // h does not: "a" is no prefix here
      {"usträichen", "sträichen", "un", "S"},
      {"ubauen", "bauen", "un", "S"},
      {"kenneléieren", "léieren", "kennen", "S"},
      {"arbechten", "rbechten", "an", "S"},       // any "a" before an n-drop letter
      {"duerchkucken", "chkucken", "duer", "S"},  // the shorter entry stands first
      {"dohinfueren", "hinfueren", "do", "S"},
      {"blousstellen", "usstellen", "blo", "S"},
      {"iwwerhuelen", "huelen", "iwwer", "S"},  // in both tables: separable wins
      {"ënnerhuelen", "huelen", "ënner", "S"},
      {"ëmbauen", "bauen", "ëm", "S"},
      {"bäistoen", "stoen", "bäi", "S"},
      {"erëmkommen", "kommen", "erëm", "S"},
      {"entgéintkommen", "kommen", "entgéint", "S"},  // separable before inseparable "ent"
      {"bemierken", "mierken", "be", "I"},
      {"entdecken", "decken", "ent", "I"},
      {"gehéieren", "héieren", "ge", "I"},
      {"verféieren", "féieren", "ver", "I"},
      {"verléieren", "léieren", "ver", "I"},
      {"desinfizéieren", "desinfizéieren", "", "-"},  // de, des: French remainders refused
      {"verstudéieren", "verstudéieren", "", "-"},
      {"iwwerstudéieren", "iwwerstudéieren", "", "-"},  // refused in both tables
      {"reparéieren", "reparéieren", "", "-"},
      {"organiséieren", "organiséieren", "", "-"},
  };
  for (const Case& c : cases) ExpectAnalysis(c);
}

TEST(AnalyzeUnlistedVerb, ShortOddAndEmptyInfinitives) {
  const Case cases[] = {
      {"iwwer", "", "iwwer", "S"},  // equals a prefix: empty base
      {"an", "", "an", "S"},
      {"ab", "b", "an", "S"},
      {"be", "", "be", "I"},
      {"a", "a", "", "-"},  // nothing follows "a" to drop the n before
      {"aa", "aa", "", "-"},
      {"a\xC3", "a\xC3", "", "-"},  // a stray byte is no n-drop letter
      {"u-sträichen", "u-sträichen", "", "-"},
      {"un-sträichen", "-sträichen", "un", "S"},
      {"Bemierken", "Bemierken", "", "-"},  // the tables are lower case
      {"Abauen", "Abauen", "", "-"},
      {" abauen", " abauen", "", "-"},
      {"", "", "", "-"},
  };
  for (const Case& c : cases) ExpectAnalysis(c);
}

}  // namespace
