// The yes/no dialog.
#include "ui/YesNoDialogController.h"

#include "platform/core/Log.h"
#include "util/ObjectNames.h"

namespace mahjong {

// Shows a question and remembers whether the yes button answered it. Each showing clears the
// earlier answer, and answerButton then sets isYes from the name of the clicked button.
void YesNoDialogController::Show(bool shouldShow, bool shouldAdjustPosition, const std::string&) {
  Show(shouldShow, shouldAdjustPosition);
  if (shouldShow) isYes = false;
}

bool YesNoDialogController::answerButton(GenericButton* button) {
  engine::Log::write("YesNoDialogController::HandleButtonClick ", buttonName(button));
  isYes = buttonName(button) == names::kYesButton;
  if (buttonName(button) == names::kOkButton) SlideToHide();
  return true;
}

}  // namespace mahjong
