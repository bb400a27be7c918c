// TitleScreenController: the title screen. It starts the title tune (one of two, at random), puts
// the stored volumes on the options board's sliders, and switches between its boards: the title
// board, the options board, the help page and the information board, each swap hidden under the
// fader. "PlayButton" goes on to the level select through the loading scene.
//
// The back key (Escape, pad button 1) returns from any board to the title board and, on the title
// board, asks whether to leave the game. While a confirmation of the menu layer is open, the
// screen ignores clicks and leaves the back key to the confirmation.
//
// Developer mode: open the options board once, then the help page kDeveloperModeHelpOpenings times
// without opening the options board in between (or open the options board after that many help
// openings); the store's DEBUG_MODE is then on for the rest of the run.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"
#include "ui/ScreenController.h"
#include "util/ObjectNames.h"

namespace mahjong {

class HelpBoardController;
class InfoBoardController;
class OptionsBoardController;
class SpriteFader;
class TitleBoardController;
class UIEvents;
class YesNoDialogController;

class TitleScreenController : public ScreenController {
  ENGINE_COMPONENT(TitleScreenController)

 public:
  static constexpr std::string_view kSceneName = names::kTitleScene;
  static constexpr int kDeveloperModeHelpOpenings = 7;
  // The swap of boards happens under the fader, this long after GotoMainMenu.
  static constexpr float kMainMenuDelaySeconds = 0.45f;

  TitleScreenController();

  // ---- scene values --------------------------------------------------------------------------------
  engine::AudioClipRef musicAudioClip2;  // the second title tune (musicAudioClip is the first)
  // The makers' pages; a button whose page is empty is not shown. Settings of the build (the
  // title scene takes them from the services' settings).
  std::string twitterPageAddress, facebookPageAddress, moreGamesPageAddress;

  // ---- found in the scene ------------------------------------------------------------------------------
  engine::Ref<YesNoDialogController> yesNoDialog;
  engine::Ref<InfoBoardController> infoBoard;
  engine::Ref<HelpBoardController> helpBoard;
  engine::Ref<TitleBoardController> titleBoard;
  engine::Ref<OptionsBoardController> optionsBoard;
  engine::Ref<SpriteFader> fader;
  engine::Ref<UIEvents> uiEvents;
  engine::Ref<engine::SceneObject> cantLoginDialog, loginGameServiceButton, leaderboardButton, achievementButton;

  float globalMusicVolume = 1;
  int optionsBoardVisibleCount = 0;
  int helpBoardVisibleCount = 0;
  int numberOfTimesOptionsIconClicked = 0;
  // Set while the ad network's more-apps window is open.
  static bool isMoreAppDialogOpen;

  void HandleButtonClick(GenericButton* button) override;
  void ShowHelpBoard();
  void ShowInfoBoard();
  void ShowOptionsBoard();
  void ShowTitleBoard() override;
  void HideInfoBoard();
  void HideHelpBoard();
  // Back to the title board from wherever the player is, under the fader.
  void GotoMainMenu();
  // The consent dialog's broadcast: the ads are set up again for the new choice.
  void OnGDPRChanged(const engine::Value& choice);
  // All progress and the settings were erased: the sliders show the defaults, and the title
  // board has no game to continue.
  void OnProgressErased(const engine::Value&);
  // Whether the consent dialog is up (opened again from the options board).
  bool consentWindowIsVisible() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void checkDeveloperMode();
  void backToTitleBoard();
  // Opens a page of the makers in the browser, through the engine's link opener.
  void openPage(const std::string& address, const char* what);
};

}  // namespace mahjong
