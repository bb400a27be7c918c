// GameUI: lays the heads-up display out along the top of the screen's safe area and hides it
// when the board is won.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
}

namespace mahjong {

class GameUI : public engine::Component {
  ENGINE_COMPONENT(GameUI)

 public:
  // On a TV box the buttons and the timer stand this far in from the screen edges (overscan).
  static constexpr float kTvInset = 1.5f;

  engine::Ref<engine::Camera> cameraObject;
  engine::Vec3 centerTopPosition;
  engine::Vec3 barVisiblePosition;
  engine::Vec3 barHiddenPosition;
  engine::Ref<engine::SceneObject> showMovableButton;  // set in the scene (one of the two is hidden)
  engine::Ref<engine::SceneObject> hideMovableButton;
  int lastScreenWidth = 0;
  int lastScreenHeight = 0;

  void AdjustPosition();
  void ShowBar();
  void HideBar();
  // Called by the board when its win sequence starts.
  void HideAfterWin();

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Vec3 guiWorldPoint(float x, float y) const;
  void moveBar(engine::Vec3 to);

  bool mBarHidden = false;  // where ShowBar or HideBar last sent the bar
};

}  // namespace mahjong
