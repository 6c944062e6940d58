/*
 * Checks where windows are put on a screen, with tables of frames, screen areas and expected
 * top-left corners. Areas need not start at 0, 0, which covers panels and second screens.
 */
#include "ui/window_placement.h"

#include <QSize>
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
  // On the second screen the area ends at y 1024, so a frame 650 high moves up to 1024 - 650 =
  // 374.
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

// The review window (1120 x 557) beside the quiz window, whose menu bar ends at y 260.
TEST(PlaceBeside, PrefersRightLeftBelowAboveThenBelowTheMenuBar) {
  struct Case {
    const char* what;
    QRect main;
    QRect area;
    QPoint expected;
  };
  const QSize review(1120, 557);
  // The expected points leave 8 pixels between the windows: right is 100 + 631 + 8 = 739, left is
  // 1300 - 1120 - 8 = 172. In the first case below, the right would end at 2459, past 1600, and
  // the left would start at -428.
  const Case cases[] = {
      {"right, at the main window's top", {100, 200, 631, 388}, {0, 0, 2560, 1440}, {739, 200}},
      {"right, moved up to end on the screen", {100, 1000, 631, 388}, {0, 0, 2560, 1440}, {739, 883}},
      {"left", {1300, 200, 631, 388}, {0, 0, 2000, 1440}, {172, 200}},
      {"below, moved left to end on the screen", {700, 100, 631, 388}, {0, 0, 1600, 1200}, {480, 496}},
      {"above", {300, 700, 631, 388}, {0, 0, 1600, 1200}, {300, 135}},
      {"over the main window, below its menu bar", {189, 209, 631, 388}, {0, 0, 1280, 1024}, {160, 269}},
      {"too low a screen: as low as it goes", {189, 209, 631, 388}, {0, 0, 1366, 740}, {189, 183}},
      {"second screen", {2000, 100, 631, 388}, {1920, 0, 1920, 1200}, {2639, 100}},
  };
  // With the main window's top at 209 the menu bar's last row is 260, so the review window starts
  // at 261 + 8 = 269.
  for (const Case& c : cases) EXPECT_EQ(PlaceBeside(review, c.main, c.main.top() + 51, c.area), c.expected) << c.what;
}

}  // namespace
