// HelpBoardController: the help page, a scrolling text of instructions between a top bar (title,
// close button) and a bottom bar (how to scroll: "TV" and "NonTV" forms). The title screen keeps
// one; the game screen builds a fresh one from a template each time help is asked for, which hides
// its acknowledgements button and is destroyed when it closes.
//
// The page is laid out against its own camera (customCamera). Drag it, or use Up and Down (or the
// stick) to scroll; the back, Home and Menu keys close it. Clicks are ignored while a dialog of
// the menu layer is open.
#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "ui/ScreenController.h"

namespace mahjong {

class ScrollingPlane;
class TitleScreenController;
class UIEvents;

class HelpBoardController : public ScreenController {
  ENGINE_COMPONENT(HelpBoardController)

 public:
  engine::Ref<TitleScreenController> titleScreen;  // none when the page is over a game
  engine::Ref<engine::Camera> customCamera;
  engine::Ref<UIEvents> uiEvents;
  engine::Vec3 bottomCorner, topCorner;  // the screen's bottom-left and top-left, through customCamera
  int lastLaidOutWidth = 0, lastLaidOutHeight = 0;
  // Over a game: told when the page closes (before it is destroyed).
  std::function<void()> onClosedDuringGame;

  static constexpr float kKeyScrollStep = 1.2f;
  static constexpr float kWheelScrollStep = 0.8f;  // per notch of the mouse wheel
  static constexpr float kKeyScrollSeconds = 0.18f;
  static constexpr float kKeyRepeatSeconds = 0.15f;
  static constexpr float kStickScrollSpeed = 9.0f;  // units per second at full tilt

  HelpBoardController();

  void Show() override;
  void Hide() override;
  void AdjustPositions() override;
  void HideAcknowledgementButton();
  void HandleButtonClick(GenericButton* button) override;
  // Closes the page the way its close button does.
  void Close();
  bool isDuringGame() const { return !titleScreen; }
  ScrollingPlane* plane() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void scrollBy(float dy, float seconds);
  void openPrivacyPolicy();
  // Where a banner along the top of the screen begins (the screen's height without one), in pixels.
  static float bannerTop();

  float mNextKeyScroll = 0;
  float lastBannerTop = 0;
};

}  // namespace mahjong
