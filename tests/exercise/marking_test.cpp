/*
 * Checks how a mark is computed and coloured and how the verdict on an answer is worded.
 * RunningMark scales the share of right answers to a maximum; ColourOfMark goes by the mark's
 * share of its maximum, so 36 of 60 and 60 of 100 are both lime.
 */
#include "exercise/marking.h"

#include <gtest/gtest.h>

namespace {

TEST(RunningMark, RoundsHalfToEvenAfterQuotientThenProduct) {
  struct Case {
    int correct, asked, maximum, expected;
  };
  // Ties go to the even number: 3 of 8 out of 60 is 22.5 and gives 22, 5 of 8 is 37.5 and gives
  // 38. Multiplying before dividing would turn 23 of 40 into exactly 57.5 and so into 58. With
  // none asked the mark is 0.
  const Case cases[] = {
      {1, 1, 60, 60},    {0, 1, 60, 0},   {1, 1, 100, 100}, {3, 4, 60, 45},  // running mark over those asked
      {1, 8, 60, 8},     {3, 8, 60, 22},  {5, 8, 60, 38},   {7, 8, 60, 52},  // 7.5, 22.5, 37.5, 52.5
      {1, 2, 100, 50},   {1, 8, 100, 12}, {3, 8, 100, 38},                   // 12.5 and 37.5
      {23, 40, 100, 57},  // the quotient times 100 lies just below 57.5
      {2, 3, 60, 40},    {1, 3, 100, 33}, {2, 3, 100, 67},  {0, 0, 60, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RunningMark(c.correct, c.asked, c.maximum), c.expected)
        << c.correct << " of " << c.asked << " out of " << c.maximum;
}

TEST(ColourOfMark, LimeFromSixtyYellowFromFiftyPercent) {
  struct Case {
    int mark, maximum;
    MarkColour expected;
  };
  const Case cases[] = {
      {60, 60, MarkColour::Lime},    {36, 60, MarkColour::Lime},  {35, 60, MarkColour::Yellow},
      {30, 60, MarkColour::Yellow},  {29, 60, MarkColour::Red},   {0, 60, MarkColour::Red},
      {100, 100, MarkColour::Lime},  {60, 100, MarkColour::Lime}, {59, 100, MarkColour::Yellow},
      {50, 100, MarkColour::Yellow}, {49, 100, MarkColour::Red},  {0, 100, MarkColour::Red},
  };
  for (const Case& c : cases) EXPECT_EQ(ColourOfMark(c.mark, c.maximum), c.expected) << c.mark << " of " << c.maximum;
}

TEST(VerdictText, ShowsTheExpectedFormAfterAWrongAnswer) {
  EXPECT_EQ(VerdictText(true, "ech hu gekaaft"), "Richteg!");
  EXPECT_EQ(VerdictText(false, "ech hu gekaaft"), "Falsch! Richteg = ech hu gekaaft");
  EXPECT_EQ(VerdictText(false, ""), "Falsch! Richteg = ");
}

}  // namespace
