// Screen metrics.
#include "platform/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
struct ScreenState {
  int width = 1280, height = 800;
  bool fixedSafeArea = false;
  // A fixed safe area as its insets from the edges (left, bottom, right, top), which a change of
  // size keeps: a cut-out stays as wide as it is, and the area follows the screen's edges.
  float left = 0, bottom = 0, right = 0, top = 0;
  float dpi = 160;
  int displayHeight = 0;
};
ScreenState& state() {
  static ScreenState s;
  return s;
}
}  // namespace

int Screen::width() {
  return state().width;
}
int Screen::height() {
  return state().height;
}
Rect Screen::safeArea() {
  const ScreenState& s = state();
  const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  if (!s.fixedSafeArea) return Rect{0, 0, w, h};
  return Rect{s.left, s.bottom, std::max(1.0f, w - s.left - s.right), std::max(1.0f, h - s.bottom - s.top)};
}
float Screen::dpi() {
  return state().dpi;
}
int Screen::displayHeight() {
  return state().displayHeight > 0 ? state().displayHeight : state().height;
}

void Screen::setSize(int width, int height) {
  state().width = width > 0 ? width : 1;
  state().height = height > 0 ? height : 1;
}
void Screen::setSafeArea(Rect area) {
  ScreenState& s = state();
  s.fixedSafeArea = true;
  s.left = area.x;
  s.bottom = area.y;
  s.right = static_cast<float>(s.width) - area.x - area.width;
  s.top = static_cast<float>(s.height) - area.y - area.height;
}
void Screen::clearSafeArea() {
  state().fixedSafeArea = false;
}
void Screen::setDpi(float dpi) {
  state().dpi = dpi > 0 ? dpi : 160;
}
void Screen::setDisplayHeight(int height) {
  state().displayHeight = height;
}
void Screen::reset() {
  state() = ScreenState{};
}

}  // namespace engine
