// The options button.
#include "ui/OptionsButton.h"

#include "platform/core/Scene.h"

namespace mahjong {

void OptionsButton::Awake() {
  RubberButton::Awake();
  if (!optionsDialog) optionsDialog = scene().find("OptionsDialog");
}

}  // namespace mahjong
