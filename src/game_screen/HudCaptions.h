// HudCaptions: the first-use captions of the HUD's icon buttons.
//
// The buttons of the bar and the zoom buttons show only icons. In the player's first game each
// of them carries a short caption (its child "Caption": "Hint", "Shuffle", ...) from the moment
// the board is dealt until kSeconds of play have passed; the store then remembers that they were
// seen ("hasSeenHudCaptions" = 1) and later games start without them. Nothing runs once they are
// gone.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace mahjong {

class BoardScreenController;

class HudCaptions : public engine::Component {
  ENGINE_COMPONENT(HudCaptions)

 public:
  static constexpr const char* kSeenKey = "hasSeenHudCaptions";
  static constexpr float kSeconds = 10;

  engine::Ref<BoardScreenController> board;  // default: the scene's board
  // The captions; default: the "Caption" children of the HUD's buttons.
  std::vector<engine::Ref<engine::SceneObject>> captions;

  bool showing() const { return mShowing; }
  void hideCaptions();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void showCaptions(bool on);

  bool mShowing = false;
  float mShownAt = 0;
};

}  // namespace mahjong
