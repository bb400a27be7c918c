// The screen's safe area: a fixed one keeps its insets from the edges through a change of size,
// so that a window started with an emulated cut-out and then resized keeps the cut-out as it was
// and leaves no band of the old size empty.
#include <gtest/gtest.h>

#include "platform/render/Screen.h"

using engine::Rect;
using engine::Screen;

namespace {
class ScreenTest : public ::testing::Test {
 protected:
  void TearDown() override { Screen::reset(); }
};
}  // namespace

TEST_F(ScreenTest, AFixedSafeAreaKeepsItsInsetsThroughAResize) {
  struct Case {
    const char* what;
    Rect safe;  // from the bottom-left of a 2340x1080 screen
    int w, h;   // the new size
    Rect expected;
  };
  const Case cases[] = {
      {"a cut-out on the left, wider", {90, 0, 2250, 1080}, 2600, 1080, {90, 0, 2510, 1080}},
      {"a cut-out on the left, smaller", {90, 0, 2250, 1080}, 1280, 800, {90, 0, 1190, 800}},
      {"a notch at the top, taller", {0, 0, 2340, 1000}, 2340, 1200, {0, 0, 2340, 1120}},
      {"insets on every side", {30, 20, 2240, 1000}, 1000, 500, {30, 20, 900, 420}},
      {"insets larger than the new size", {90, 0, 2250, 1080}, 60, 1080, {90, 0, 1, 1080}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen::reset();
    Screen::setSize(2340, 1080);
    Screen::setSafeArea(c.safe);
    EXPECT_EQ(Screen::safeArea(), c.safe) << "as given, at the size it was given for";
    Screen::setSize(c.w, c.h);
    EXPECT_EQ(Screen::safeArea(), c.expected);
  }
  Screen::clearSafeArea();
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 60, 1080})) << "without one, the whole screen";
}
