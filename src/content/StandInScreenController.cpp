// The stand-in title screen.
#include "content/StandInScreenController.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "ui/GenericButton.h"
#include "ui/GenericDialogController.h"
#include "ui/LoadingScreenController.h"
#include "util/Util.h"

namespace mahjong::content {

using namespace engine;

void StandInScreenController::Start() {
  ScreenController::Start();  // the scene's music
  // No dialog of the game scene is up here, whatever the record says after the end of a game.
  GenericDialogController::isDialogVisible = false;
  GenericDialogController::currentlyVisibleDialog.reset();
}

void StandInScreenController::play() {
  LoadingScreenController::GoTo("LevelSelectScene");
}

void StandInScreenController::back() {
  Util::CustomApplicationQuit();
}

void StandInScreenController::HandleButtonClick(GenericButton* button) {
  const std::string& name = buttonName(button);
  Log::write("StandInScreenController::HandleButtonClick ", name);
  if (name == "PlayButton") play();
  if (name == "BackButton") back();
}

void StandInScreenController::Update() {
  SectionController::Update();
  if (Input::getKeyDown(Key::Return) || Input::getKeyDown(Key::KeypadEnter) || Input::getJoystickButtonDown(0)) play();
  if (Input::getKeyDown(Key::Escape) || Input::getJoystickButtonDown(1)) back();
}

}  // namespace mahjong::content
