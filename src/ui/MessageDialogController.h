// MessageDialogController: a dialog that shows a text and closes itself with its "OkButton".
#pragma once

#include <string>

#include "ui/GenericDialogController.h"

namespace mahjong {

class MessageDialogController : public GenericDialogController {
  ENGINE_COMPONENT(MessageDialogController)

 public:
  using GenericDialogController::Show;
  // Shows (and then sets the text) or hides.
  void Show(bool shouldShow, bool shouldAdjustPosition, const std::string& text);

 protected:
  // "OkButton" slides the dialog out; every button sends the closed message.
  bool answerButton(GenericButton* button) override;
};

}  // namespace mahjong
