// GameScreenController: the game scene's second screen beside the board. It starts the game through
// the event bus, reacts to pause, resume and the win, opens the options with the back key and the
// help board on request, and shows the end of the game.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "ui/ScreenController.h"

namespace engine {
class Camera;
}

namespace mahjong {

class EndLevelDialogController;
class YesNoDialogController;

class GameScreenController : public ScreenController {
  ENGINE_COMPONENT(GameScreenController)

 public:
  static engine::Ref<GameScreenController> instance;

  // The options and tutorial dialogs come with the options screens; until the scene has them they
  // are found by their object names and skipped when missing.
  engine::Ref<engine::SceneObject> tutorialDialogController;
  engine::Ref<EndLevelDialogController> endLevelDialogController;
  engine::Ref<engine::SceneObject> optionsDialogController;
  engine::Ref<YesNoDialogController> yesNoDialogController;
  engine::Template helpBoard;  // set in the scene; made when help is asked for and none exists
  engine::Ref<engine::Camera> guiCamera;
  engine::Ref<engine::SceneObject> pausedText;

  GameScreenController();

  void HandleButtonClick(GenericButton* button) override;
  // Called by the help board when it closes.
  void OnHelpScreenClosed();
  void Pause();
  void Unpause();
  void AdjustPositions() override;

  // ---- event handlers --------------------------------------------------------------------------------
  void OnBoardCreated() {}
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
  void showHelpBoard();
  bool isTutorialVisible() const;
  void hidePausedText();

  float mBaseOrthographicSize = -1;  // the main camera's size as the scene made it
};

}  // namespace mahjong
