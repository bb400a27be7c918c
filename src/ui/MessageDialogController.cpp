// The message dialog.
#include "ui/MessageDialogController.h"

#include "platform/core/Log.h"
#include "util/ObjectNames.h"

namespace mahjong {

void MessageDialogController::Show(bool shouldShow, bool shouldAdjustPosition, const std::string& text) {
  Show(shouldShow, shouldAdjustPosition);
  // The text is set only after the base Show has run. When hiding, the text argument is ignored
  // and the dialog keeps what it last showed.
  if (shouldShow) SetText(text);
}

bool MessageDialogController::answerButton(GenericButton* button) {
  engine::Log::write("YesNoDialogController::HandleButtonClick ", buttonName(button));
  if (buttonName(button) == names::kOkButton) SlideToHide();
  return true;
}

}  // namespace mahjong
