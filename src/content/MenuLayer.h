// MenuLayer: the menu layer of a screen, in front of everything on "MenuCamera": the darkening
// "BlackArea", the confirmations (leave the game, erase all progress, the acknowledgements), the
// controls card ("HelpDialog"), the "UIEvents" component that serves them, and where asked the
// consent question ("GDPRDialog1", "GDPRDialog2" and the "GDPREvent" that drives them) with the
// consent dialog's own wording until the downloaded one comes.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong {
class UIEvents;
}

namespace mahjong::content {

struct MenuLayerOptions {
  bool confirmations = true;     // leave the game, erase all progress, the acknowledgements
  bool controlsCard = true;      // the help card with the controls
  bool consentQuestion = false;  // the consent question (GDPREvent) for a player without a choice
};

UIEvents& buildMenuLayer(engine::Scene& s, const MenuLayerOptions& options = {});

// The texts of the confirmations.
struct ConfirmTexts {
  static constexpr const char* kExitTitle = "Leave the game?";
  static constexpr const char* kExitText = "Your progress is saved.";
  static constexpr const char* kResetTitle = "Erase all progress?";
  static constexpr const char* kResetText =
      "The wins and best times of\nevery board, and your settings,\nwill be gone for good.";
  static constexpr const char* kAcknowledgementsTitle = "Thank you";
};

}  // namespace mahjong::content
