// YesNoDialogController: a question dialog that records whether "YesButton" was chosen.
//
// It does not hide itself on "YesButton" or "NoButton": the receiver of its closed message reads
// isYes and moves on.
#pragma once

#include <string>

#include "ui/GenericDialogController.h"

namespace mahjong {

class YesNoDialogController : public GenericDialogController {
  ENGINE_COMPONENT(YesNoDialogController)

 public:
  bool isYes = false;

  using GenericDialogController::Show;
  // The text is not used: callers set it with SetText first. Showing clears isYes.
  void Show(bool shouldShow, bool shouldAdjustPosition, const std::string& text);

 protected:
  // isYes := the button is "YesButton"; "OkButton" slides out; every button sends the closed
  // message.
  bool answerButton(GenericButton* button) override;
};

}  // namespace mahjong
