// EscapeEvent: what the back key (Escape, the Android back key) does in a scene that places one:
// ask whether to leave the game, or go to another scene.
//
// The question goes through the menu layer like every other opening of it, so it is counted
// (and not opened twice); opened uncounted, its answer would take away a count that another
// dialog had added, and buttons would take presses while that dialog was still up.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace mahjong {

class EscapeEvent : public engine::Component {
  ENGINE_COMPONENT(EscapeEvent)

 public:
  bool leaveTheApplication = false;  // ask whether to leave the game
  std::string sceneName;             // else, when set: load this scene in the background

 protected:
  void Update() override;
};

}  // namespace mahjong
