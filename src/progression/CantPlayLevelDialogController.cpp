// The can't-play dialog of the level select.
#include "progression/CantPlayLevelDialogController.h"

#include "ui/IButtonHandler.h"

namespace mahjong {

void CantPlayLevelDialogController::ShowWithText(const std::string& text) {
  SlideToShow();
  SetText(text);
}

void CantPlayLevelDialogController::HandleButtonClick(GenericButton* button) {
  if (buttonName(button) == "OkButton") {
    SlideToHide();
    return;
  }
  GenericDialogController::HandleButtonClick(button);
}

}  // namespace mahjong
