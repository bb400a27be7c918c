// The no-more-moves dialog.
#include "game_screen/NoMoreMovesDialog.h"

#include "game_screen/GameBoard.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/Scene.h"
#include "ui/GenericButton.h"

namespace mahjong {

void NoMoreMovesDialog::UpdateShuffleButton() {
  if (!shuffleButton) return;
  auto* board = scene().findObjectOfType<GameBoard>(true);
  if (board && board->IsUnilimitedShuffles()) shuffleButton->setUnlimited();
}

void NoMoreMovesDialog::Show(bool, bool, const std::string& text) {
  SlideToShow();
  SetText(text);
}

void NoMoreMovesDialog::HandleButtonClick(GenericButton* button) {
  if (button && button->name() == "OkButton") SlideToHide();
  GenericDialogController::HandleButtonClick(button);
}

}  // namespace mahjong
