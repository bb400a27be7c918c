// The on-screen keypad switch.
#include "ui/KeypadToggleButton.h"

#include "platform/core/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "util/SceneLookup.h"

namespace mahjong {

using engine::KeyValueStore;

// Keeps the keypad object's active state and a stored 1 or 0 in step with the switch, looking the
// keypad up by name only when none is assigned.
void KeypadToggleButton::Awake() {
  if (!keypadButtons) keypadButtons = SceneLookup(scene(), "KeypadToggleButton::Awake")(keypadObjectName);
}

void KeypadToggleButton::Start() {
  SetIsOn(KeyValueStore::instance().getInt("keypadVisible", 0) == 1);
  SetIsOn(true);
}

void KeypadToggleButton::onSwitched(bool value) {
  // Written before the null test, so the choice is stored even without a keypad.
  KeyValueStore::instance().setInt("keypadVisible", value ? 1 : 0);
  if (keypadButtons) keypadButtons->setActive(value);
}

}  // namespace mahjong
