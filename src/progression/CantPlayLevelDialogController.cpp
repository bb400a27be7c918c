// The can't-play dialog of the level select.
#include "progression/CantPlayLevelDialogController.h"

#include "ui/IButtonHandler.h"

namespace mahjong {

void CantPlayLevelDialogController::ShowWithText(const std::string& text) {
  SlideToShow();
  SetText(text);
}

bool CantPlayLevelDialogController::answerButton(GenericButton* button) {
  if (buttonName(button) != "OkButton") return true;
  SlideToHide();
  return false;
}

}  // namespace mahjong
