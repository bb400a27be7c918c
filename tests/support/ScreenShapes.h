// The screens the game's layout is checked on: a window, two phones, a tablet and a TV box, each
// with its safe area and the device model that tells a TV apart.
#pragma once

#include "platform/core/Math.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"

namespace testsupport {

struct ScreenShape {
  const char* what;
  int w, h;
  engine::Rect safe;  // from the bottom-left
  const char* model;

  // Makes this the screen of the test.
  void apply() const {
    engine::Screen::setSize(w, h);
    engine::Screen::setSafeArea(safe);
    engine::Device::setModel(model);
  }
};

inline constexpr ScreenShape kScreenShapes[] = {
    {"a 1280x800 window", 1280, 800, {0, 0, 1280, 800}, "Desktop"},
    {"a phone with a cut-out on the left", 2340, 1080, {90, 0, 2250, 1080}, "Pixel 7"},
    {"a phone with a notch at the top", 2340, 1080, {0, 0, 2340, 1000}, "Pixel 7"},
    {"a tablet", 1024, 768, {0, 0, 1024, 768}, "Tab"},
    {"a TV box", 1920, 1080, {0, 0, 1920, 1080}, "AFTB"},
};

}  // namespace testsupport
