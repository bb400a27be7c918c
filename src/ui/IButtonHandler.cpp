// The default answers of a button handler.
#include "ui/IButtonHandler.h"

#include "platform/core/Log.h"
#include "ui/GenericButton.h"

namespace mahjong {

using engine::Log;

// Supplies fallback answers, so a handler overrides only the events it needs: clicks are logged,
// while the press and tabbing questions return false. For a null or detached button, buttonName
// returns a static empty string, which keeps the returned reference valid after the call.
const std::string& buttonName(const GenericButton* button) {
  static const std::string none;
  return button && button->isAttached() ? button->gameObject().name() : none;
}

bool IButtonHandler::HandleButtonDown(GenericButton*) {
  return false;
}

void IButtonHandler::HandleButtonPreClick(GenericButton*) {
  Log::write("IButtonHandler::HandleButtonPreClick");
}

void IButtonHandler::HandleButtonClick(GenericButton* button) {
  // buttonName accepts null, so no check is needed before logging.
  Log::write("IButtonHandler::HandleButtonClick ", buttonName(button));
}

bool IButtonHandler::HandleTabbingLeft(GenericButton*) {
  return false;
}
bool IButtonHandler::HandleTabbingRight(GenericButton*) {
  return false;
}
bool IButtonHandler::HandleTabbingUp(GenericButton*) {
  return false;
}
bool IButtonHandler::HandleTabbingDown(GenericButton*) {
  return false;
}

}  // namespace mahjong
