// The rate prompt's packaged template "RateDialogController": the dimming layer and a panel with
// rate now, later and never.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

// The keys of the dialog's texts (text/Texts).
struct RateDialogTexts {
  static constexpr const char* kTitle = "rate.title";
  static constexpr const char* kQuestion = "rate.question";
  static constexpr const char* kRate = "rate.now";
  static constexpr const char* kLater = "rate.later";
  static constexpr const char* kNever = "rate.never";
};

engine::Template rateDialogTemplate();

}  // namespace mahjong::content
