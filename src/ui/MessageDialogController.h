// MessageDialogController: a dialog that shows a text and closes itself with its "OkButton".
#pragma once

#include <string>

#include "ui/GenericDialogController.h"

namespace mahjong {

class MessageDialogController : public GenericDialogController {
  ENGINE_COMPONENT(MessageDialogController)

 public:
  using GenericDialogController::Show;
  // Shows (and then sets the text) or hides. An override that still shows the dialog calls it.
  virtual void Show(bool shouldShow, bool shouldAdjustPosition, const std::string& text);
  // "OkButton" slides the dialog out; every button sends the closed message. Replaceable.
  void HandleButtonClick(GenericButton* button) override;
};

}  // namespace mahjong
