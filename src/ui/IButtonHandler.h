// IButtonHandler: the object a button reports its presses, clicks and focus moves to.
//
// Screens, panels, dialogs and the scrolling planes are handlers; they tell buttons apart by the
// names of the buttons' scene objects. The tabbing questions answer false ("not handled") so that
// the focus controller falls back on the button's own neighbour lists. Every answer below is
// replaceable: an override owns it and need not call this class's version.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace mahjong {

class GenericButton;

class IButtonHandler : public engine::Component {
  ENGINE_COMPONENT(IButtonHandler)

 public:
  // No button of the framework calls it. Here: false.
  virtual bool HandleButtonDown(GenericButton* button);
  // A rubber button was released (or activated by key), before its animation. Here: logs.
  virtual void HandleButtonPreClick(GenericButton* button);
  // A button was clicked; handlers tell buttons apart by buttonName. Here: logs the name.
  virtual void HandleButtonClick(GenericButton* button);
  // The focus controller is about to move the focus away from `button`; true when handled, false
  // (here) to let the controller follow the button's neighbour lists.
  virtual bool HandleTabbingLeft(GenericButton* button);
  virtual bool HandleTabbingRight(GenericButton* button);
  virtual bool HandleTabbingUp(GenericButton* button);
  virtual bool HandleTabbingDown(GenericButton* button);
};

// The name of a button's scene object, or "" for none; handlers switch on it.
const std::string& buttonName(const GenericButton* button);

}  // namespace mahjong
