/*
 * Checks that the about text opens with a fixed head and ends in a version on one line.
 */
#include <gtest/gtest.h>
#include <string>

#include "ui/about_text.h"

namespace {

TEST(AboutText, TwoSentencesTwoCarriageReturnsThenTheVersion) {
  const std::string head =
      "Quirbel2 ass ee Programm, deen Exercicen iwwert d'Konjugatioun vun de lëtzebuergesche Verben am Perfekt "
      "(passé composé) a Plusquamperfekt generéiert.\r\r";
  const std::string text = AboutText();
  // Stops the test on a mismatch, since substr below throws when the text is shorter than the
  // head.
  ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
  const std::string version = text.substr(head.size());
  EXPECT_NE(version.find("1.0"), std::string::npos) << version;
  EXPECT_EQ(version.find_first_of("\r\n"), std::string::npos) << version;
  EXPECT_STREQ(kAboutTitle, "Iwwer Quirbel2.");
}

}  // namespace
