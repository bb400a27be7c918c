// CantPlayLevelDialogController: the dialog a level button would show for a board it cannot open.
// No board is locked in this game, so nothing shows it; the scene keeps it for the buttons.
#pragma once

#include <string>

#include "ui/GenericDialogController.h"

namespace mahjong {

class CantPlayLevelDialogController : public GenericDialogController {
  ENGINE_COMPONENT(CantPlayLevelDialogController)

 public:
  // Slides in with the text.
  void ShowWithText(const std::string& text);
  // "OkButton" slides it out; every other button gets the dialog's own handling.
  void HandleButtonClick(GenericButton* button) override;
};

}  // namespace mahjong
