// GameUI: lays the heads-up display out along the top of the screen's safe area and hides it
// when the board is won.
#pragma once

#include <string>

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
  // The widest the counts get, measured as they are drawn, so that they never spill as they grow.
  // Where one line does not leave the title its room, they stand on two lines.
  static std::string widestCounts();      // "99 moves · 144 tiles" in the player's language
  static std::string widestCountsLine();  // "144 tiles"
  bool countsHaveRoomBesideTitle = true;
  bool countsHaveRoom = true;
  bool countsShown = false;
  void showCounts(bool shown);
  void layOutCounts();
  // A brief "+30 s" at the clock when a hint or a shuffle adds time.
  static constexpr float kPenaltySeconds = 1.6f;
  void showPenalty(int seconds);
  // Writes the board's title in the bar and gives it its room again.
  void setBoardTitle(const std::string& title);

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
  // Puts the board's title in the room between `left` and `right` (centred on the screen where
  // it can be): the whole title, else the board's name alone, else shortened. False when the room
  // does not take even the name at its least size.
  bool fitTitle(engine::SceneObject* title, float left, float right, bool apply);
  // The lost-board notice across the room between `left` and `right`.
  static void layOutNotice(engine::SceneObject& notice, float left, float right);

  bool mBarHidden = false;      // where ShowBar or HideBar last sent the bar
  float mCountsLeft = 0;        // where the counts start: right of the timer
  float mRowLeftOfButtons = 0;  // the left edge of the row's leftmost button
  std::string mTitleWords;      // the board's title in full
  bool mNoticeShown = false;    // the lost-board notice stood in the bar at the last layout
};

}  // namespace mahjong
