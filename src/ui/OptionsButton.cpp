// The options button.
#include "ui/OptionsButton.h"

#include "platform/core/Scene.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

void OptionsButton::Awake() {
  // A dialog assigned beforehand is kept; the lookup by name runs only while the reference is
  // empty.
  if (!optionsDialog) optionsDialog = SceneLookup(scene(), "OptionsButton::Awake")(names::kOptionsDialog);
}

}  // namespace mahjong
