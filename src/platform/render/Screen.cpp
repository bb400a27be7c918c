// Screen metrics.
#include "platform/render/Screen.h"

namespace engine {

namespace {
struct ScreenState {
  int width = 1280, height = 800;
  bool fixedSafeArea = false;
  Rect safeArea{0, 0, 1280, 800};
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
  return s.fixedSafeArea ? s.safeArea : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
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
  state().fixedSafeArea = true;
  state().safeArea = area;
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
