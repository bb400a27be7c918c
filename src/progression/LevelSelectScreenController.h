// LevelSelectScreenController: the screen of "LevelSelectScene", where the player picks a board
// from horizontally swiped pages of level buttons.
//
// On its first frame it fits the camera, brings the page of the board played last into view
// (on a first start, the page of board 1), celebrates that board with its unlock sequence (once its page has slid into
// view) when the player has won any board, and counts the visit: every fourth visit of a run asks for an interstitial.
// Escape (the Android back key), pad button 1, Home and Menu go to the title; "BackButton" too, and "RateButton" opens
// the store's rating page.
#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "ui/ScreenController.h"

namespace mahjong {

class LevelButton;
class SwipingPlane;

class LevelSelectScreenController : public ScreenController {
  ENGINE_COMPONENT(LevelSelectScreenController)

 public:
  engine::Ref<engine::SceneObject> cantPlayLevelDialog;
  // Visits of the level select in this run, counted up to 4 and back to 0.
  static int numberOfTimesThisScreenHasBeenVisited;
  static constexpr int kVisitsPerInterstitial = 4;
  // The unlocked board's page slides in this fast; on a first start the plane's own default.
  static constexpr float kFocusSeconds = 0.1f;
  // From the board's page standing in view to its unlock sequence.
  static constexpr float kUnlockAfterArrivalSeconds = 0.05f;
  static constexpr std::string_view kUnlockSequence = "PlayUnlockSequence";

  void HandleButtonClick(GenericButton* button) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void bringIntoView(LevelButton& button, float seconds);
  // The interstitial, shown without its time limits.
  void askForInterstitial();
  // The store's rating page; the player then counts as having rated.
  void openRatePage();

  engine::Ref<SwipingPlane> mPlane;
};

}  // namespace mahjong
