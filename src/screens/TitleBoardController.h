// TitleBoardController: the title board, the section of the title screen with the game's name
// and the ways on (play, help, information, options, leaving). It drops in from above in a quarter
// of a second and rises out of the way even faster, on real time.
//
// Its layout keeps the options icon in the top-left and the quit icon in the top-right corner of
// the safe area, below a banner shown at the top and below the scene's "AdArea" when there is one, and further in on a
// TV box (overscan). The social-media and more-games buttons are shown only where a setting gives them a page to open.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/GenericButton.h"
#include "ui/SectionController.h"

namespace mahjong {

class TitleScreenController;

class TitleBoardController : public SectionController {
  ENGINE_COMPONENT(TitleBoardController)

 public:
  engine::Ref<TitleScreenController> titleScreen;
  engine::Ref<engine::SceneObject> moreGamesButton, quitIcon;
  int numberOfTimesHelpIconClicked = 0;
  int lastLaidOutWidth = 0, lastLaidOutHeight = 0;
  engine::Rect lastClearArea;  // the safe area clear of the banner at the last layout

  static constexpr float kShowSeconds = 0.25f;
  static constexpr float kHideSeconds = 0.15f;
  static constexpr float kHideRise = 15;
  // A TV's overscan: the corners move in by this much.
  static constexpr float kTvTopInset = 0.2f, kTvRightInset = 0.3f, kTvLeftInset = 0.5f;
  // The icons stand this many banner heights below the top.
  static constexpr float kAdAreaFactor = 1.35f;

  void Show() override;
  void Hide() override;
  void AdjustPositions() override;
  void HandleButtonClick(GenericButton* button) override;
  // With a game in progress the scene puts "Continue" beside a smaller "Play"; without one any
  // more (all progress erased), Continue goes and Play takes its place and size for a title
  // without one, and the focus.
  engine::Ref<GenericButton> continueButton, playButton;
  engine::Vec3 playAlonePosition;
  float playAloneScale = 1;
  void ForgetGameInProgress();
  // Where the board rests while it is shown.
  engine::Vec3 shownPosition() const { return {0, 0, initialPosition.z}; }

 protected:
  void Awake() override;
  void Start() override;
  // Its own screen watch: a new size or a banner that came or went lays it out, while it is shown.
  void Update() override;
  bool followsScreenSize() const override { return false; }

 private:
  // Puts a child's centre at a world point, as it will be once the board has come to rest.
  void place(engine::SceneObject& child, engine::Vec3 world);
  // Opens a page of the makers in the browser, through the engine's link opener.
  void openPage(const std::string& address, const char* what);
};

}  // namespace mahjong
