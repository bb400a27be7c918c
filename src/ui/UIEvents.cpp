// The menu layer: confirmations, the help dialog, the volume broadcasts and the open-dialog count.
#include "ui/UIEvents.h"

#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/widgets/Slider.h"
#include "ui/ConfirmDialog.h"
#include "ui/GenericDialogController.h"
#include "ui/HelpDialog.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

// Opens and answers the confirmations and the help card of a scene's menu layer, and keeps one
// count of them that all instances share. Each showing adds one to the count; the matching event
// method hides the dialog and queues a due time, and Update takes one away once that time is
// reached. OnDestroy settles what is still queued, because the static count outlives the instance.
// The dialogs are looked up in Awake, may be absent, and are tested before use.
int UIEvents::visibleDialogCount = engine::ClassState::field(visibleDialogCount, 0);

using namespace engine;

namespace {
// Null comes back both when the object is absent and when it lacks the component. Either way the
// name is added to missing, so that Awake can log one line for all lookups, such as "A, B" after
// two failures.
template <class T>
T* componentOf(Scene& s, std::string_view name, std::string& missing) {
  SceneObject* o = s.findIncludingInactive(name);
  T* t = o ? o->getComponent<T>() : nullptr;
  if (!t) missing += (missing.empty() ? "" : ", ") + std::string(name);
  return t;
}
}  // namespace

void UIEvents::Awake() {
  std::string missing;
  helpDialog = componentOf<HelpDialog>(scene(), names::kHelpDialog, missing);
  acknowledgementDialog = componentOf<ConfirmDialog>(scene(), names::kAcknowledgementDialog, missing);
  exitConfirmDialog = componentOf<ConfirmDialog>(scene(), names::kExitConfirmDialog, missing);
  resetGameConfirmDialog = componentOf<ConfirmDialog>(scene(), names::kResetGameConfirmDialog, missing);
  if (!missing.empty()) Log::write("UIEvents: this scene has no ", missing);
}

void UIEvents::Start() {
  // The three confirmations begin switched off, whatever state the scene gave them. The help
  // dialog is left as it is.
  if (exitConfirmDialog) exitConfirmDialog->gameObject().setActive(false);
  for (ConfirmDialog* d : {resetGameConfirmDialog.get(), acknowledgementDialog.get()}) {
    if (!d) continue;
    d->Hide();
    d->gameObject().setActive(false);
  }
}

void UIEvents::Update() {
  if (mPendingDecreases.empty()) return;
  const double now = Time::unscaledTimeExact();
  // An answer at 10.0 s is due at 10.5 s; the small tolerance lets a frame at 10.4999995 s already
  // count as due. The predicate runs once for each entry, so each one removed lowers the count
  // exactly once.
  std::erase_if(mPendingDecreases, [now](double due) {
    if (now + 1e-6 < due) return false;
    DecreaseVisibleDialogCount();
    return true;
  });
}

void UIEvents::OnDestroy() {
  // The count must not stay up in the next scene for answers given just before leaving.
  for (size_t i = 0; i < mPendingDecreases.size(); ++i) DecreaseVisibleDialogCount();
  mPendingDecreases.clear();
}

// Asks the dialogs themselves and not the count, so the two can differ during the half second
// after an answer.
bool UIEvents::IsAnyDialogShown() const {
  for (ConfirmDialog* d : {exitConfirmDialog.get(), resetGameConfirmDialog.get(), acknowledgementDialog.get()})
    if (d && d->IsShown()) return true;
  return helpDialog && helpDialog->IsShown();
}

// ---- showing ---------------------------------------------------------------------------------------------

void UIEvents::ShowExitConfirmDialog() {
  if (!exitConfirmDialog || exitConfirmDialog->IsShown()) return;
  ++visibleDialogCount;
  ++quitButtonClickCount;
  exitConfirmDialog->Show();
}

void UIEvents::ShowResetGameConfirmDialog() {
  if (!resetGameConfirmDialog || resetGameConfirmDialog->IsShown()) return;
  ++visibleDialogCount;
  // Unlike the exit question and the help card, this one also raises the flag of
  // GenericDialogController; ResetGameConfirmDialogEvent lowers it again.
  GenericDialogController::isDialogVisible = true;
  resetGameConfirmDialog->Show();
}

void UIEvents::ShowAcknowlegmentDialog() {
  if (!acknowledgementDialog || acknowledgementDialog->IsShown()) return;
  ++visibleDialogCount;
  GenericDialogController::isDialogVisible = true;
  acknowledgementDialog->Show();
}

// The help card of the menu layer counts as one of its open dialogs, like the confirmations, so
// that nothing behind it answers while it is up.
void UIEvents::ShowHelpDialog() {
  // The click sounds before the guard, so it is heard even when the help dialog is absent or
  // already up.
  PlayClickSound();
  if (!helpDialog || helpDialog->IsShown()) return;
  ++visibleDialogCount;
  helpDialog->Show();
}

// ---- answers ------------------------------------------------------------------------------------------------

void UIEvents::ExitConfirmDialogEvent(SceneObject* button) {
  if (!button || !exitConfirmDialog || !exitConfirmDialog->IsShown()) return;
  PlayClickSound();
  // The decrease is queued and the question hidden before the name is checked, so any button
  // passed in closes it. Only "Yes" goes on to quit.
  DelayDecreasingVisibleDialogCount();
  exitConfirmDialog->Hide();
  if (button->name() == names::kYesButton) {
    Log::write("Exit Confirm Dialog : Yes button clicked");
    // Stored values are written out before the application is asked to quit.
    KeyValueStore::instance().flush();
    Util::CustomApplicationQuit();
  } else if (button->name() == names::kNoButton) {
    Log::write("Exit Confirm Dialog : No button clicked");
  }
}

void UIEvents::ResetGameConfirmDialogEvent(SceneObject* button) {
  if (!button || !resetGameConfirmDialog || !resetGameConfirmDialog->IsShown()) return;
  DelayDecreasingVisibleDialogCount();
  PlayClickSound();
  if (button->name() == names::kYesButton) {
    Log::write("Reset Game Confirm Dialog : Yes button clicked");
    // The erasure has to come first: the flush must write the erased state, and the managers apply
    // stored settings afterwards.
    LevelManager::ResetStats();
    // The player asked for it: the erasure is on disk at once, not only at the next flush.
    KeyValueStore::instance().flush();
    // And it holds at once: the sound and the music play at the defaults the sliders now show,
    // and the screens forget the game in progress.
    if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->ApplyStoredSettings();
    if (MusicManager* music = MusicManager::GetInstance()) music->ApplyStoredSettings();
    scene().sendMessageToAll("OnProgressErased");
  } else if (button->name() == names::kNoButton) {
    Log::write("Reset Game Confirm Dialog : No button clicked");
  }
  // Both answers end here, so "No" closes the question with nothing erased.
  GenericDialogController::isDialogVisible = false;
  resetGameConfirmDialog->Hide();
}

void UIEvents::AcknowledgementDialogEvent(SceneObject* button) {
  if (!button || !acknowledgementDialog || !acknowledgementDialog->IsShown()) return;
  DelayDecreasingVisibleDialogCount();
  PlayClickSound();
  GenericDialogController::isDialogVisible = false;
  acknowledgementDialog->Hide();
}

void UIEvents::HelpDialogEvent(SceneObject* button) {
  if (!button || !helpDialog || !helpDialog->IsShown()) return;
  DelayDecreasingVisibleDialogCount();
  PlayClickSound();
  helpDialog->Hide();
}

void UIEvents::DelayDecreasingVisibleDialogCount() {
  // Each answer gets its own entry: answers at 3.0 s and 3.2 s take their one away at 3.5 s and
  // 3.7 s.
  mPendingDecreases.push_back(Time::unscaledTimeExact() + kDecreaseDelaySeconds);
}

void UIEvents::DecreaseVisibleDialogCount() {
  // Stops at zero. From -1 the next showing would only bring the count to 0, and buttons would
  // still accept presses under an open dialog.
  if (visibleDialogCount > 0) --visibleDialogCount;
}

// ---- sliders and sounds ---------------------------------------------------------------------------------------

void UIEvents::ChangeMusicLevel(Slider* slider) {
  // A slider value of 0.35 is sent as 35. The method is static, so the scene is taken from the
  // slider.
  if (slider) slider->scene().sendMessageToAll("OnMusicVolumeChanged", slider->value() * 100);
}

void UIEvents::ChangeEffectsLevel(Slider* slider) {
  if (slider) slider->scene().sendMessageToAll("OnSoundVolumeChanged", slider->value() * 100);
}

void UIEvents::PlayClickSound() {
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->PlayClickSound();
}

void UIEvents::ResetTheGame() {
  Log::write("Reset the game...");
  PlayClickSound();
}

}  // namespace mahjong
