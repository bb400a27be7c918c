// KeypadToggleButton: shows or hides the on-screen keypad and stores the choice ("keypadVisible",
// 1 or 0). The keypad is always shown when the screen starts.
#pragma once

#include <string>

#include "ui/ToggleButton.h"
#include "util/ObjectNames.h"

namespace mahjong {

class KeypadToggleButton : public ToggleButton {
  ENGINE_COMPONENT(KeypadToggleButton)

 public:
  engine::Ref<engine::SceneObject> keypadButtons;  // the keypad, found by name at creation
  std::string keypadObjectName = std::string(names::kKeypadButtons);

 protected:
  // Switches what the button stands for (the keypad, and the stored choice).
  void onSwitched(bool value) override;
  void Awake() override;
  void Start() override;
};

}  // namespace mahjong
