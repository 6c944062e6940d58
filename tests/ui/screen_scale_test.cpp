/*
 * Checks ScaleToDpi on sizes given at 120 dpi, rounded to the nearest pixel: 631 at 96 dpi is
 * 504.8, so 505.
 */
#include "ui/screen_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaleToDpi, KeepsThePhysicalSize) {
  struct Case {
    int px;
    double dpi;
    int expected;
  };
  const Case cases[] = {
      {631, 120, 631}, {631, 96, 505}, {363, 96, 290}, {17, 96, 14}, {31, 144, 37}, {0, 96, 0}, {5, 240, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(ScaleToDpi(c.px, c.dpi), c.expected) << c.px << " at " << c.dpi;
}

}  // namespace
