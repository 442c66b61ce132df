// Keeping a window whole on a screen, as a table of places and screens.

#include "platform/placement.h"

#include <gtest/gtest.h>

#include "qtsupport/window_testing.h"

namespace koratsu {
namespace {

using platform::FitOnScreen;
using platform::ScreenAreas;

// One small screen; two side by side, the main window on the left one.
const ScreenAreas kSmall{{QRect(0, 0, 1024, 768)}, 0, 0};
// Two screens of 1280 by 1024 side by side, the second starting at x 1280. For a 218 by 131 window
// the right-hand limits are 1062 on the first screen and 2342 on the second, and the bottom limit
// is 893.
const ScreenAreas kTwo{{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1280, 1024)}, 0, 0};

// A window moves only as far as it must to lie wholly in one screen's available area. On kSmall
// that caps x at 1024 - 218 = 806 and y at 768 - 131 = 637. A window larger than the area goes
// against its left or top edge.
TEST(FitOnScreenTest, KeepsTheWholeWindowOnTheScreenItMostlyLiesOnMovingItTheLeast) {
  // A window across two screens goes to the one holding more of it: at x 1252 it has 28 px on the
  // first and 190 on the second, so it moves to 1280. For a window on no screen, the second
  // ScreenAreas value, when not -1, picks the screen (1 gives 2342). With -1 the third value does
  // (0 gives 1062). With no screens the position comes back unchanged.
  const struct {
    const char* what;
    QRect outer;
    ScreenAreas screens;
    QPoint expected;
  } cases[] = {
      {"fits", QRect(300, 200, 218, 131), kSmall, QPoint(300, 200)},
      {"fits against the right and bottom edges", QRect(806, 637, 218, 131), kSmall, QPoint(806, 637)},
      {"fits against the left and top edges", QRect(0, 0, 218, 131), kSmall, QPoint(0, 0)},
      {"past the right edge", QRect(900, 200, 218, 131), kSmall, QPoint(806, 200)},
      {"past the left edge", QRect(-50, 200, 218, 131), kSmall, QPoint(0, 200)},
      {"past the top edge", QRect(300, -20, 218, 131), kSmall, QPoint(300, 0)},
      {"past the bottom edge", QRect(300, 700, 218, 131), kSmall, QPoint(300, 637)},
      {"past the lower right corner", QRect(824, 668, 218, 131), kSmall, QPoint(806, 637)},
      {"past the upper left corner", QRect(-10, -30, 218, 131), kSmall, QPoint(0, 0)},
      {"wider than the screen", QRect(200, 300, 1100, 131), kSmall, QPoint(0, 300)},
      {"wider than the screen, from left of it", QRect(-300, 300, 1100, 131), kSmall, QPoint(0, 300)},
      {"taller than the screen", QRect(300, 100, 218, 900), kSmall, QPoint(300, 0)},
      {"larger than the screen both ways", QRect(-40, 60, 1200, 800), kSmall, QPoint(0, 0)},
      {"under a panel at the top", QRect(300, 10, 218, 131), ScreenAreas{{QRect(0, 30, 1024, 738)}, 0, 0},
       QPoint(300, 30)},
      {"on the second screen, fits", QRect(2000, 500, 218, 131), kTwo, QPoint(2000, 500)},
      {"past the second screen's right edge", QRect(2500, 900, 218, 131), kTwo, QPoint(2342, 893)},
      {"across the two, mostly on the second", QRect(1252, 887, 218, 131), kTwo, QPoint(1280, 887)},
      {"across the two, mostly on the first", QRect(1150, 300, 218, 131), kTwo, QPoint(1062, 300)},
      {"on no screen: the main window's", QRect(3000, 300, 218, 131), ScreenAreas{kTwo.available, 1, 0},
       QPoint(2342, 300)},
      {"on no screen, no main window: the primary", QRect(3000, 300, 218, 131), ScreenAreas{kTwo.available, -1, 0},
       QPoint(1062, 300)},
      {"on no screen, left of them all", QRect(-900, 300, 218, 131), kTwo, QPoint(0, 300)},
      {"no screen at all", QRect(3000, 300, 218, 131), ScreenAreas{}, QPoint(3000, 300)},
  };
  // Streaming the description makes each failure name its case.
  for (const auto& c : cases) EXPECT_EQ(FitOnScreen(c.outer, c.screens), c.expected) << c.what;
}

}  // namespace
}  // namespace koratsu
