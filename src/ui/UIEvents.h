// UIEvents: the menu layer of the engine's standard interface; here only its count of open
// confirmations, which every framework button checks before it accepts a press.
#pragma once

#include "platform/core/Component.h"

namespace mahjong {

class UIEvents : public engine::Component {
  ENGINE_COMPONENT(UIEvents)

 public:
  // Confirmations opened minus confirmations answered; while above 0, buttons ignore presses.
  static int visibleDialogCount;
};

}  // namespace mahjong
