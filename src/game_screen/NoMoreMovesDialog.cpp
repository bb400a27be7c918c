// The no-more-moves dialog.
#include "game_screen/NoMoreMovesDialog.h"

#include "game_screen/BoardScreenController.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/Scene.h"
#include "ui/GenericButton.h"
#include "util/ObjectNames.h"

namespace mahjong {

// Slides the dialog in and out and passes the session's shuffle count to the dialog's own button.
// Show does not refresh that count, so UpdateShuffleButton has to be called separately.
void NoMoreMovesDialog::UpdateShuffleButton() {
  if (!shuffleButton) return;
  auto* board = scene().findObjectOfType<BoardScreenController>(true);
  if (board) shuffleButton->show(board->playSession().shuffles().left, board->playSession().shuffles().unlimited);
}

void NoMoreMovesDialog::Show(bool, bool, const std::string& text) {
  SlideToShow();
  SetText(text);
}

bool NoMoreMovesDialog::answerButton(GenericButton* button) {
  if (button && button->name() == names::kOkButton) SlideToHide();
  // The result is true for every button, even a null one.
  return true;
}

}  // namespace mahjong
