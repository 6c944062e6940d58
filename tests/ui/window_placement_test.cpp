#include "ui/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaceInside, MovesOnlyWhatStandsOutAndNeverResizes) {
  struct Case {
    const char* what;
    QRect frame;
    QRect area;
    QPoint expected;
  };
  const QRect laptop(0, 0, 1366, 740);  // 1366 x 768 less a 28-pixel panel
  const Case cases[] = {
      {"fits: stays", {558, 170, 682, 650}, {0, 0, 1920, 1050}, {558, 170}},
      {"too low: up, not sideways", {558, 170, 682, 650}, laptop, {558, 90}},
      {"too far right", {900, 100, 600, 400}, laptop, {766, 100}},
      {"above and left of the area", {-50, -20, 600, 400}, laptop, {0, 0}},
      {"area below a top panel", {10, 5, 600, 400}, {0, 30, 1366, 738}, {10, 30}},
      {"second screen", {2100, 900, 682, 650}, {1920, 0, 1280, 1024}, {2100, 374}},
      {"exactly the area", {0, 0, 1366, 740}, laptop, {0, 0}},
      {"larger than the area: title bar inside", {300, 200, 1400, 800}, laptop, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceInside(c.frame, c.area), c.expected) << c.what;
}

}  // namespace
