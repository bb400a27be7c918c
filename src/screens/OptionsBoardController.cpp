// The options board.
#include "screens/OptionsBoardController.h"

#include "audio/MusicManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"
#include "services/GDPRDialogController.h"
#include "services/PolicyLink.h"
#include "services/ads/ServiceSettings.h"
#include "ui/ButtonController.h"
#include "ui/GenericButton.h"
#include "ui/LoadingScreenController.h"
#include "ui/UIEvents.h"
#include "util/GameLanguage.h"
#include "util/ObjectNames.h"

namespace mahjong {

using namespace engine;

// Runs the options board, both over a game and on the title. Awake finds the children and ties the
// sliders to UIEvents, then Start picks the buttons that fit isDuringGame. Clicks are told apart
// by button name and end in a scene load, a dialog or the policy link, while left and right steps
// go through stepSlider to the same slider handlers. An open dialog or consent window blocks
// clicks.
bool OptionsBoardController::consentDialogAvailable() {
  return static_cast<bool>(GDPRDialogController::dialogTemplate);
}

bool OptionsBoardController::privacyPolicyAvailable() {
  return !ServiceSettings::current().privacyPolicyUrl.empty();
}

bool OptionsBoardController::consentWindowIsVisible() const {
  return GDPRDialogController::isVisible;
}

void OptionsBoardController::openConsentDialog() {
  GDPRDialogController::CreateInstance(true);
}

void OptionsBoardController::openPrivacyPolicy() {
  PolicyLink::OpenLink();
}

void OptionsBoardController::Awake() {
  std::string missing;
  // Gathers the absent names so that one log line reports them all. A missing child is not fatal,
  // as later uses check for null.
  auto child = [&](std::string_view name) -> SceneObject* {
    SceneObject* o = gameObject().findInDescendants(name);
    if (!o) missing += (missing.empty() ? "" : ", ") + std::string(name);
    return o;
  };
  resetGame = child(names::kResetGame);
  gdpr = child(names::kGdpr);
  restartButton = child(names::kRestartButton);
  quitButton = child(names::kQuitButton);
  for (auto [slider, name] :
       {std::pair{&soundVolumeSlider, names::kSoundVolume}, std::pair{&musicVolumeSlider, names::kMusicVolume}}) {
    // A slider that is already assigned is kept, and its name is then neither searched for nor
    // reported.
    if (!*slider)
      if (SceneObject* o = child(name)) *slider = o->getComponent<Slider>();
  }
  if (!missing.empty()) Log::write("OptionsBoardController: no ", missing, " on the board");
  if (!uiEvents) uiEvents = scene().findObjectOfType<UIEvents>(true);
  if (Slider* s = soundVolumeSlider.get()) s->onValueChanged.add([s](float) { UIEvents::ChangeEffectsLevel(s); });
  if (Slider* s = musicVolumeSlider.get()) s->onValueChanged.add([s](float) { UIEvents::ChangeMusicLevel(s); });
}

void OptionsBoardController::Start() {
  lastLaidOutWidth = Screen::width();
  lastLaidOutHeight = Screen::height();
  // Read once here, so the flag has to be set before Start runs; changing it later does not bring
  // the hidden buttons back.
  if (isDuringGame) {
    if (resetGame) resetGame->setActive(false);
    if (gdpr) gdpr->setActive(false);
  } else {
    if (restartButton) restartButton->setActive(false);
    if (quitButton) quitButton->setActive(false);
  }
}

void OptionsBoardController::Update() {
  if (Screen::width() != lastLaidOutWidth || Screen::height() != lastLaidOutHeight) {
    lastLaidOutWidth = Screen::width();
    lastLaidOutHeight = Screen::height();
  }
}

void OptionsBoardController::SetVolumeSliders(float soundVolume, float musicVolume) {
  // Rounds to whole percents: 0.456 becomes 45.6, then 46, then 0.46.
  auto percent = [](float v) { return static_cast<float>(roundToInt(v * 100)) / 100; };
  // Set without notifying, so that showing a stored level does not run the handlers added in Awake
  // as if the player had moved the slider.
  if (soundVolumeSlider) soundVolumeSlider->setValueWithoutNotify(percent(soundVolume));
  if (musicVolumeSlider) musicVolumeSlider->setValueWithoutNotify(percent(musicVolume));
}

void OptionsBoardController::Show() {
  SectionController::Show();
  if (ButtonController* focus = getComponent<ButtonController>()) {
    focus->setEnabled(true);
    ActivateButtonController();
  }
}

void OptionsBoardController::Hide() {
  // The board stays up under an open consent window, so a caller cannot take it as hidden after
  // this call.
  if (consentWindowIsVisible()) return;
  SectionController::Hide();
  if (ButtonController* focus = getComponent<ButtonController>()) {
    focus->UnhighlightAll();
    focus->setEnabled(false);
  }
}

void OptionsBoardController::HandleButtonClick(GenericButton* button) {
  if (UIEvents::visibleDialogCount > 0 || consentWindowIsVisible()) return;
  const std::string& name = buttonName(button);
  Log::write("SectionController::HandleButtonClick ", name, " clicked");
  if (name == names::kQuitButton) {
    // Only quitting stops the music here; restart and the language change go straight to the
    // loading screen.
    if (MusicManager* music = MusicManager::GetInstance()) music->StopMusic();
    LoadingScreenController::GoTo("TitleScene");
  } else if (name == names::kRestartButton) {
    LoadingScreenController::GoTo("GameScene");
  } else if (name == names::kResetGameButton) {
    if (uiEvents) uiEvents->ShowResetGameConfirmDialog();
  } else if (name == names::kGdprButton) {
    openConsentDialog();
  } else if (name.find(names::kPrivacyPolicy) != std::string::npos) {
    // Matched by part of the name, so several differently named buttons can lead here.
    openPrivacyPolicy();
  } else if (name == names::kLanguageButton) {
    // The choice is saved, and the title is built again in it.
    GameLanguage::chooseAndSave(GameLanguage::next());
    LoadingScreenController::GoTo("TitleScene");
  }
}

// Returns false, leaving the value alone, for a null button, a button without a slider or an open
// dialog.
bool OptionsBoardController::stepSlider(GenericButton* button, float step) {
  Slider* slider = button ? button->getComponent<Slider>() : nullptr;
  if (!slider || UIEvents::visibleDialogCount > 0) return false;
  // Unlike SetVolumeSliders this uses the notifying setter, so the new level takes effect through
  // the handlers.
  slider->setValue(slider->value() + step);
  return true;
}

bool OptionsBoardController::HandleTabbingLeft(GenericButton* button) {
  return stepSlider(button, -kSliderKeyStep);
}

bool OptionsBoardController::HandleTabbingRight(GenericButton* button) {
  return stepSlider(button, kSliderKeyStep);
}

}  // namespace mahjong
