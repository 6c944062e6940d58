/*
 * Runs a table of typed and expected answers through IsRightAnswer. Equal bytes are right, and so
 * is an answer whose whole words eis and et stand where äis and ët are expected. The exchange
 * works in that one direction and in lower case, so ët typed for et is wrong, as is Et for ët.
 */
#include "exercise/answer_check.h"

#include <gtest/gtest.h>

namespace {

TEST(IsRightAnswer, ExactBytesOrTheOfficialPronouns) {
  struct Case {
    const char* typed;
    const char* expected;
    bool right;
  };
  // No Unicode normalising happens: the last row slips a combining acute accent (CC 81) in after
  // the first e of gekaaft, and the two extra bytes make it wrong.
  const Case cases[] = {
      {"mir hunn äis gefléift", "mir hunn äis gefléift", true},
      {"mir hunn eis gefléift", "mir hunn äis gefléift", true},
      {"ët huet gereent", "ët huet gereent", true},
      {"et huet gereent", "ët huet gereent", true},
      {"et hat gereent", "ët hat gereent", true},
      // Only the whole word: not inside another word, not for other words.
      {"mir hunn eisgefléift", "mir hunn äis gefléift", false},
      {"mir hunn äis gefleift", "mir hunn äis gefléift", false},
      {"mir hunn eis geféift", "mir hunn äis gefléift", false},
      {"ech hu geweis", "ech hu gewäis", false},
      {"eis", "äis", true},
      {"eiss", "äis", false},
      {"mir hu geet", "mir hu geët", false},
      // Capitals, blanks and the other way round count as they always did.
      {"Et huet gereent", "ët huet gereent", false},
      {"Eis", "äis", false},
      {"et  huet gereent", "ët huet gereent", false},
      {"et huet gereent ", "ët huet gereent", false},
      {" et huet gereent", "ët huet gereent", false},
      {"ët huet gereent", "et huet gereent", false},
      {"äis", "eis", false},
      {"mir hunn eis", "mir hunn äis gefléift", false},
      {"mir hunn eis gefléift gefléift", "mir hunn äis gefléift", false},
      {"", "", true},
      {"", "ët", false},
      {"et", "", false},
      {"ech hu gekaaft", "ech hu gekaaft", true},
      {"ech hu gekaf", "ech hu gekaaft", false},
      {"ech hu ge\xCC\x81kaaft", "ech hu gekaaft", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsRightAnswer(c.typed, c.expected), c.right) << c.typed << " / " << c.expected;
}

}  // namespace
