// The interface gallery's screen: it answers the gallery's buttons and dialogs.
#include "content/UIGalleryScreenController.h"

#include "audio/SoundFxManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/ToggleButton.h"
#include "util/Util.h"

namespace mahjong::content {

using namespace engine;

UIGalleryScreenController::UIGalleryScreenController() {
  addReceiver<&UIGalleryScreenController::QuestionClosed>("QuestionClosed");
  addReceiver<&UIGalleryScreenController::MessageClosed>("MessageClosed");
}

void UIGalleryScreenController::Awake() {
  ScreenController::Awake();
  // The interface camera keeps the same 14:10 design as the main one.
  if (SceneObject* gui = scene().find("GUICamera")) Util::FitAspectRatio(14, 10, gui->getComponent<Camera>());
}

void UIGalleryScreenController::Start() {
  ScreenController::Start();
  GenericDialogController::isDialogVisible = false;
  GenericDialogController::currentlyVisibleDialog.reset();
  if (volumeSlider) {
    volumeSlider->setValueWithoutNotify(KeyValueStore::instance().getFloat("soundVolume", 1.0f));
    volumeSlider->onValueChanged.bind<&UIGalleryScreenController::onVolume>(*this);
  }
  if (volumeBar && volumeSlider) volumeBar->setFillAmount(volumeSlider->value());
  // After every first-enable step of this frame, so that the plane has collected its pages.
  invoke("ShowFirstPage", 0.0f, [this] {
    if (pages) pages->FocusToPageNumber(1, 0);
  });
  setStatus("Tap, drag or use the keys");
}

void UIGalleryScreenController::Update() {
  if (Input::getKeyDown(Key::Escape)) {
    if (GenericDialogController::isDialogVisible)
      GenericDialogController::DismissCurrentlyVisibleDialog();
    else
      Application::quit();
  }
}

void UIGalleryScreenController::setStatus(const std::string& text) {
  if (status) status->setText(text);
}

void UIGalleryScreenController::onVolume(float value) {
  // The same broadcast a volume slider of the menus sends; the screen stores the volume.
  scene().sendMessageToAll("OnSoundVolumeChanged", value * 100.0f);
  if (volumeBar) volumeBar->setFillAmount(value);
  setStatus("Sound volume " + std::to_string(static_cast<int>(value * 100.0f + 0.5f)) + "%");
}

void UIGalleryScreenController::HandleButtonClick(GenericButton* button) {
  const std::string& name = buttonName(button);
  Log::write("UIGalleryScreenController::HandleButtonClick ", name);
  // While a dialog is up the rest of the gallery waits for it, as the game's screens do.
  if (GenericDialogController::isDialogVisible) return;
  if (name == "RubberButton") {
    setStatus("The rubber button was clicked");
  } else if (name == "MessageButton") {
    if (messageDialog) messageDialog->Show(true, false, "This is a message dialog.\nOK slides it away.");
  } else if (name == "QuestionButton") {
    if (questionDialog) {
      questionDialog->SetText("Do you like this gallery?");
      questionDialog->Show(true, true, "");
    }
  } else if (name.rfind("Choice", 0) == 0) {
    for (auto& c : choices)
      if (c) {
        if (c.get() == button)
          c->ShowSelectedState();
        else
          c->HideSelectedState();
      }
    setStatus((button->mLabel.empty() ? name : button->mLabel) + " is chosen");
  } else if (name == "SoundToggle" || name == "MusicToggle") {
    auto* toggle = static_cast<ToggleButton*>(button);
    setStatus(std::string(name == "SoundToggle" ? "Sound " : "Music ") + (toggle->IsOn() ? "on" : "off"));
  } else if (name.rfind("Item", 0) == 0) {
    setStatus("List item " + name.substr(4) + " was clicked");
  }
}

void UIGalleryScreenController::QuestionClosed() {
  if (!questionDialog) return;
  setStatus(questionDialog->isYes ? "You said yes" : "You said no");
  questionDialog->Show(false, false);
}

void UIGalleryScreenController::MessageClosed() {
  setStatus("The message was closed");
}

}  // namespace mahjong::content
