// The rate prompt's packaged template "RateDialogController": the dimming layer and a panel with
// rate now, later and never.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

struct RateDialogTexts {
  static constexpr const char* kTitle = "Enjoying the game?";
  static constexpr const char* kQuestion =
      "If you like it, would you rate it in the store?\n"
      "It takes a moment and helps us a lot.";
  static constexpr const char* kRate = "Rate now";
  static constexpr const char* kLater = "Later";
  static constexpr const char* kNever = "Never";
};

engine::Template rateDialogTemplate();

}  // namespace mahjong::content
