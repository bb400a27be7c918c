// The options dialog of a game.
#include "ui/OptionsDialogController.h"

#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "ui/ButtonController.h"
#include "ui/GameEventManager.h"
#include "ui/GenericButton.h"
#include "ui/LoadingScreenController.h"
#include "ui/UIEvents.h"
#include "util/ObjectNames.h"
#include "util/PlaySettings.h"

namespace mahjong {

using namespace engine;

namespace {
// Searches the whole tree below the dialog. Gives null when the object is missing or has no
// ToggleButton, so callers check the result.
ToggleButton* toggleChild(SceneObject& dialog, std::string_view name) {
  SceneObject* o = dialog.findInDescendants(name);
  return o ? o->getComponent<ToggleButton>() : nullptr;
}
}  // namespace

void OptionsDialogController::onFirstEnable() {
  mTimeScaleAtStart = Time::timeScale();
  Log::write("OptionsDialogController Start");
  // Passing the present setting back in finds the toggle and makes it show that setting; the
  // manager is given the value it already reports.
  TurnOnMusic(MusicManager::IsOn());
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) TurnOnSound(sfx->IsOn());
  syncPlaySwitches();
  if (ButtonController* controller = getComponent<ButtonController>()) {
    // Kept because Show uses this reference to reset the highlights; without a ButtonController it
    // stays as it was and Show skips that step.
    buttonController = controller;
    if (activeButton) controller->SetActiveButton(activeButton.get());
  }
}

// The toggle is looked up on first use and then remembered. Toggle and manager are handled
// separately, so a dialog without the toggle still switches the music.
void OptionsDialogController::TurnOnMusic(bool on) {
  if (!mMusicToggle) mMusicToggle = toggleChild(gameObject(), names::kMusicToggle);
  if (mMusicToggle) mMusicToggle->SetIsOn(on);
  if (MusicManager* music = MusicManager::GetInstance()) music->TurnOn(on, true);
}

void OptionsDialogController::TurnOnSound(bool on) {
  if (!mSoundToggle) mSoundToggle = toggleChild(gameObject(), names::kSoundToggle);
  if (mSoundToggle) mSoundToggle->SetIsOn(on);
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->TurnOn(on);
}

void OptionsDialogController::syncPlaySwitches() {
  if (!mCountsToggle) mCountsToggle = toggleChild(gameObject(), names::kCountsToggle);
  if (!mLostNoticeToggle) mLostNoticeToggle = toggleChild(gameObject(), names::kLostNoticeToggle);
  if (mCountsToggle) {
    SceneObject* counts = scene().findIncludingInactive(names::kBoardCounts);
    // A stored choice wins; without one the toggle copies whether the counts object is active now.
    // Stored true with an inactive object gives on; nothing stored and no such object gives off.
    mCountsToggle->SetIsOn(PlaySettings::boardCounts().value_or(counts && counts->activeSelf()));
  }
  if (mLostNoticeToggle) mLostNoticeToggle->SetIsOn(PlaySettings::lostBoardNotice());
}

// Stores the choice and moves the toggle, but does not touch the counts object itself.
void OptionsDialogController::TurnOnCounts(bool on) {
  PlaySettings::setBoardCounts(on);
  if (mCountsToggle) mCountsToggle->SetIsOn(on);
}

void OptionsDialogController::TurnOnLostNotice(bool on) {
  PlaySettings::setLostBoardNotice(on);
  if (mLostNoticeToggle) mLostNoticeToggle->SetIsOn(on);
}

void OptionsDialogController::Show(bool shouldShow) {
  // The play settings are read again at each opening, since onFirstEnable reads them only once.
  if (shouldShow) syncPlaySwitches();
  Log::write("OptionsDialogController Show ", shouldShow);
  if (activeButton) Log::write("OptionsDialogController activeButton=", activeButton->name());
  if (shouldShow && activeButton) activeButton->Unhighlight();
  if (ButtonController* controller = buttonController.get()) {
    // Old highlights are cleared both on showing and on hiding; only a dialog being shown then
    // gets its active button back.
    controller->UnhighlightAll();
    if (shouldShow && activeButton) controller->SetActiveButton(activeButton.get());
  }
  // The two-argument overload comes from the base through the using declaration. Calling the
  // one-argument form here would recurse without end.
  Show(shouldShow, true);
  GameEventManager::dialogIsVisible = shouldShow;
  isDialogVisible = shouldShow;
  isVisible = shouldShow;
}

// RubberButton calls this on release, before its animation and before answerButton, so the game
// resumes even when the click is then found invalid or is refused.
void OptionsDialogController::HandleButtonPreClick(GenericButton*) {
  Log::write("OptionsDialogController::HandleButtonPreClick");
  GameEventManager::timeSinceLastClick = Time::time();
  GameEventManager::TriggerGameUnpause();
}

bool OptionsDialogController::answerButton(GenericButton* button) {
  const std::string& name = buttonName(button);
  Log::write("OptionsDialogController::HandleButtonClick ", name);
  // While UIEvents counts a visible dialog the click ends here, before the click sound and before
  // any action.
  if (UIEvents::visibleDialogCount > 0) return false;
  if (name == names::kKeypadToggle) return false;
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->PlayClickSound();
  if (name == names::kCloseButton) {
    Show(false);
  } else if (name == names::kQuitButton) {
    LoadingScreenController::GoTo("TitleScene");
    Show(false);
  } else if (name == names::kTurnOffSoundButton || name == names::kTurnOnSoundButton) {
    // The comparison yields the new state: kTurnOnSoundButton gives true, kTurnOffSoundButton
    // gives false. The music, counts and notice branches work the same way.
    TurnOnSound(name == names::kTurnOnSoundButton);
    Show(false);
  } else if (name == names::kTurnOffMusicButton || name == names::kTurnOnMusicButton) {
    TurnOnMusic(name == names::kTurnOnMusicButton);
    Show(false);
  } else if (name == names::kTurnOffCountsButton || name == names::kTurnOnCountsButton) {
    TurnOnCounts(name == names::kTurnOnCountsButton);
    Show(false);
  } else if (name == names::kTurnOffLostNoticeButton || name == names::kTurnOnLostNoticeButton) {
    TurnOnLostNotice(name == names::kTurnOnLostNoticeButton);
    Show(false);
  } else if (name == names::kRestartButton) {
    // Reloads the current scene by its own name, without passing through LoadingScreenController,
    // so nextSceneName and nextPlay stay as they are.
    SceneLoader::load(scene().name());
    Show(false);
  }
  return false;
}

}  // namespace mahjong
