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

// The keys of the confirmations' texts (text/Texts).
struct ConfirmTexts {
  static constexpr const char* kExitTitle = "confirm.exit.title";
  static constexpr const char* kExitText = "confirm.exit.text";
  static constexpr const char* kResetTitle = "confirm.reset.title";
  static constexpr const char* kResetText = "confirm.reset.text";
  static constexpr const char* kAcknowledgementsTitle = "thanks.title";
};

}  // namespace mahjong::content
