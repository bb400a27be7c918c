// The close button of a dialog.
#include "ui/CloseDialogButton.h"

#include "ui/GenericDialogController.h"

namespace mahjong {

void CloseDialogButton::onAnimatedClick() {
  if (dialog) {
    if (auto* d = dialog->getComponent<GenericDialogController>()) d->ShowWithoutAnimation(false, nullptr);
    dialog->setActive(false);
  }
  reportClick();
}

void CloseDialogButton::HandleKeyDownFromNonTouch() {
  // A press alone would leave the button looking pressed and the dialog open; the remote must be
  // able to close what a tap closes.
  ShowDownState();
  RubberButton::HandleKeyDownFromNonTouch();
}

}  // namespace mahjong
