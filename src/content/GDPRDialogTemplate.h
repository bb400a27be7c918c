// The consent dialog's packaged template "GDPRDialogController": the dimming layer and two panels
// with the game's own wording, shown whenever the downloaded one does not come.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

struct GDPRDialogTexts {
  static constexpr const char* kTitle = "Your privacy";
  static constexpr const char* kQuestion =
      "This game is free because it shows ads. May our ad\n"
      "partners use data about how you use this device\n"
      "to show you ads that suit you better?\n"
      "You can change your mind in the options at any time.";
  static constexpr const char* kLearnMore = "Learn how ads use your data";
  static constexpr const char* kYes = "Yes, please";
  static constexpr const char* kNo = "No, thanks";
  static constexpr const char* kExplanationTitle = "Ads without your data";
  static constexpr const char* kExplanation =
      "You will still see ads, but they will not be chosen\n"
      "with data about you, so they may suit you less.\n"
      "You can change this choice in the options.";
  static constexpr const char* kAgree = "Agreed";
  static constexpr const char* kBack = "Back";
};

engine::Template gdprDialogTemplate();

}  // namespace mahjong::content
