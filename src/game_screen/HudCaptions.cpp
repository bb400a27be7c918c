// The HUD's first-use captions.
#include "game_screen/HudCaptions.h"

#include "game_screen/BoardScreenController.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/storage/KeyValueStore.h"
#include "util/ObjectNames.h"

namespace mahjong {

void HudCaptions::Awake() {
  if (!board) board = scene().findObjectOfType<BoardScreenController>(true);
  if (captions.empty())
    for (const char* button : {"OptionsButton", "HintButton", "ShowMovableButton", "HideMovableButton", "ShuffleButton",
                               "UndoButton", "RedoButton", "ZoomInButton", "ZoomOutButton"})
      if (engine::SceneObject* b = scene().findIncludingInactive(button))
        if (engine::SceneObject* caption = b->find(names::kHudCaption)) captions.emplace_back(caption);
  showCaptions(false);
  // A player who has seen them once does not need them again.
  if (engine::KeyValueStore::instance().getInt(kSeenKey, 0) > 0) setEnabled(false);
}

void HudCaptions::showCaptions(bool on) {
  mShowing = on;
  for (const auto& c : captions)
    if (c) c->setActive(on);
}

void HudCaptions::hideCaptions() {
  showCaptions(false);
  engine::KeyValueStore::instance().setInt(kSeenKey, 1);
  setEnabled(false);
}

void HudCaptions::Update() {
  if (!board) return;
  if (!mShowing) {
    // Shown once the board is dealt, when the bar has its buttons and the player looks at it.
    if (board->isBoardReady()) {
      showCaptions(true);
      mShownAt = engine::Time::time();
    }
    return;
  }
  // On game time: a dialog that pauses the game keeps them up for when the player is back.
  if (engine::Time::time() - mShownAt >= kSeconds) hideCaptions();
}

}  // namespace mahjong
