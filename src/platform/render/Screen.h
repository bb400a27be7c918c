// Screen: the size of the drawing surface, its safe area and its density.
//
// Sizes are pixels; the safe area is the part of the screen that no cut-out, rounded corner or
// TV overscan hides, as a rectangle from the bottom-left corner. Backends set these values, and
// the command line can emulate phones, tablets and TV boxes.
#pragma once

#include "platform/core/Math.h"

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static Rect safeArea();
  static float dpi();
  // The full height of the display the game runs on; on a phone the same as height(). A safe
  // area shorter than this means a cut-out at the top or bottom.
  static int displayHeight();

  // ---- set by backends and the command line ---------------------------------------------------
  static void setSize(int width, int height);  // a fixed safe area keeps its insets from the edges
  static void setSafeArea(Rect area);          // fixed (as insets at the size of now) until clearSafeArea
  static void clearSafeArea();
  static void setDpi(float dpi);
  static void setDisplayHeight(int height);  // 0: follow height()
  static void reset();
};

}  // namespace engine
