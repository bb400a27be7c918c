// GameScreenController: the game scene's second screen beside the board. It starts the game through
// the event bus, reacts to pause, resume and the win, opens the options with the back key and the
// help page on request, shows the tutorial pages where a new player needs them, and shows the end
// of the game.
//
// Tutorial topics (each shown once per player, remembered under "hasSeenTutorial_" + topic): the
// first game (how to take a pair), the first use of the movable-tiles switch, the first dead end.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "ui/ScreenController.h"

namespace engine {
class Camera;
}

namespace mahjong {

class EndLevelDialogController;
class HelpBoardController;
class NoMoreMovesDialog;
class OptionsDialogController;
class TutorialDialogsController;
class YesNoDialogController;

class GameScreenController : public ScreenController {
  ENGINE_COMPONENT(GameScreenController)

 public:
  static engine::Ref<GameScreenController> instance;

  // The dialogs of the scene, found by type; each is skipped when missing.
  engine::Ref<TutorialDialogsController> tutorialDialogController;
  engine::Ref<EndLevelDialogController> endLevelDialogController;
  engine::Ref<OptionsDialogController> optionsDialogController;
  engine::Ref<YesNoDialogController> yesNoDialogController;
  engine::Template helpBoard;  // set in the scene; made when help is asked for and none exists
  engine::Ref<engine::Camera> guiCamera;
  engine::Ref<engine::SceneObject> pausedText;

  GameScreenController();

  void HandleButtonClick(GenericButton* button) override;
  // Called by the help board when it closes.
  void OnHelpScreenClosed();
  // Pausing stops the game's clock (time scale 0); resuming starts it again.
  void Pause();
  void Unpause();
  // Shows the tutorial page of a topic (and remembers that it was seen), pausing the game.
  void ShowTutorial(const std::string& topic);
  // The same, unless the player has seen that topic's page before.
  void ShowOneTimeOnlyTutorial(const std::string& topic);
  static std::string tutorialKey(const std::string& topic) { return "hasSeenTutorial_" + topic; }
  // The help page over the game, while it is open.
  HelpBoardController* openHelpBoard() const { return mHelpBoard.get(); }
  void AdjustPositions() override;

  // ---- event handlers --------------------------------------------------------------------------------
  void OnBoardCreated();
  void OnGameStart();
  void OnGameOverLost();
  void OnGameOverWin();
  void OnGameInitialize() {}
  void OnGamePause();
  void OnGameUnpause();
  void OnMonoStartedEvent(engine::SceneObject* object);
  void OnMonoAllObjectWaitingHadBeenStarted(engine::SceneObject* object);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void subscribe();
  void unsubscribe();
  void ShowGameWinScreen();
  bool isOptionsDialogVisible() const;
  void showOptionsDialog(bool show);
  // Opens the help board (made from helpBoard when the scene has none) over the game.
  bool isTutorialVisible() const;
  void hidePausedText();
  void openHelp();

  float mBaseOrthographicSize = -1;  // the main camera's size as the scene made it
  engine::Ref<HelpBoardController> mHelpBoard;
  int mHelpClosedFrame = -1;
  bool mHelpFromOptions = false;  // the open page was asked for from the options dialog
  engine::Ref<NoMoreMovesDialog> mNoMoreMovesDialog;
  bool mDeadEndTutorialAsked = false;
};

}  // namespace mahjong
