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
  engine::Rect lastClearArea;  // the safe area clear of the banner at the last layout
  static constexpr float kBarSlideSeconds = 1.0f;

  // The counts of moves and tiles left, beside the timer: whether they fit beside the board's
  // title, or at least in the row with the title put away; and whether the board shows them.
  static constexpr float kCountsGap = 0.3f;
  bool countsHaveRoomBesideTitle = true;
  bool countsHaveRoom = true;
  bool countsShown = false;
  void showCounts(bool shown);
  void layOutCounts();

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
  void fitBoardClearOfBanner();
  void moveBar(engine::Vec3 to);
  static float textWidth(engine::SceneObject* o);
  static float countsWidthEstimate(engine::SceneObject* counts);

  bool mBarHidden = false;      // where ShowBar or HideBar last sent the bar
  float mCountsLeft = 0;        // where the counts start: right of the timer
  float mRowLeftOfButtons = 0;  // the left edge of the row's leftmost button
};

}  // namespace mahjong
