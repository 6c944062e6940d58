/*
 * Checks how typed text is read as a 32-bit integer and how that becomes a setting of at least 5.
 * ParseInt32 throws std::invalid_argument with the typed text in its message, and the same
 * exception type comes out of QuestionSettingFromInput.
 */
#include "exercise/question_setting.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ParseInt32, AcceptsSignedDecimalsWithin32Bits) {
  struct Case {
    const char* text;
    int expected;
  };
  // Blanks are allowed before the number but not after it. The smallest value is written as
  // -2147483647 - 1 because 2147483648 does not fit a 32-bit int and the minus is applied
  // afterwards.
  const Case cases[] = {
      {"7", 7},
      {"+7", 7},
      {"-4", -4},
      {"  12", 12},
      {"\t3", 3},
      {"0", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInt32(c.text), c.expected) << c.text;
}

TEST(ParseInt32, RefusesEverythingElseWithTheTypedText) {
  const char* refused[] = {"abc",
                           "",
                           " ",
                           "12x",
                           "1.5",
                           "12 ",
                           "+",
                           "-",
                           "0x10",
                           "1e3",
                           "2147483648",
                           "-2147483649",
                           "99999999999999999999",
                           "--1",
                           "\xD9\xA1\xD9\xA2"};  // Arabic-Indic digits
  for (const char* text : refused) {
    try {
      ParseInt32(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), "\"" + std::string(text) + "\" is an invalid integer");
    }
  }
}

TEST(QuestionSettingFromInput, EmptyKeepsSmallBecomesFive) {
  // Empty input has to be caught before any parsing, since ParseInt32 refuses it.
  EXPECT_EQ(QuestionSettingFromInput(""), std::nullopt);
  EXPECT_EQ(QuestionSettingFromInput("3"), 5);
  EXPECT_EQ(QuestionSettingFromInput("-1"), 5);
  EXPECT_EQ(QuestionSettingFromInput("0"), 5);
  EXPECT_EQ(QuestionSettingFromInput("5"), 5);
  EXPECT_EQ(QuestionSettingFromInput("7"), 7);
  EXPECT_THROW(QuestionSettingFromInput("abc"), std::invalid_argument);
}

}  // namespace
