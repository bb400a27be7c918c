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
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"
#include "util/Util.h"

namespace mahjong::content {

using namespace engine;

UIGalleryScreenController::UIGalleryScreenController() {
  addReceiver<&UIGalleryScreenController::QuestionClosed>("QuestionClosed");
  addReceiver<&UIGalleryScreenController::MessageClosed>("MessageClosed");
}

void UIGalleryScreenController::Awake() {
  // The interface camera keeps the same 14:10 design as the main one.
  if (auto* gui = SceneLookup(scene(), "UIGalleryScreenController::Awake").component<Camera>(names::kGuiCamera))
    Util::FitAspectRatio(14, 10, gui);
}

void UIGalleryScreenController::Start() {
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
  using Gallery = UIGalleryScreenController;
  using Action = void (*)(Gallery&, GenericButton&, const std::string& clicked);
  static constexpr Action toggled = [](Gallery& g, GenericButton& b, const std::string& clicked) {
    auto& toggle = static_cast<ToggleButton&>(b);
    g.setStatus(std::string(clicked == names::kSoundToggle ? "Sound " : "Music ") + (toggle.IsOn() ? "on" : "off"));
  };
  struct Entry {
    std::string_view name;
    bool isPrefix;  // the name starts with it ("Choice1", "Item3")
    Action action;
  };
  // The gallery's buttons, in the order they are tried; the first that fits answers.
  static constexpr Entry kButtons[] = {
      {names::kGalleryRubberButton, false,
       [](Gallery& g, GenericButton&, const std::string&) { g.setStatus("The rubber button was clicked"); }},
      {names::kGalleryMessageButton, false,
       [](Gallery& g, GenericButton&, const std::string&) {
         if (g.messageDialog) g.messageDialog->Show(true, false, "This is a message dialog.\nOK slides it away.");
       }},
      {names::kGalleryQuestionButton, false,
       [](Gallery& g, GenericButton&, const std::string&) {
         if (g.questionDialog) {
           g.questionDialog->SetText("Do you like this gallery?");
           g.questionDialog->Show(true, true, "");
         }
       }},
      {names::kGalleryChoicePrefix, true,
       [](Gallery& g, GenericButton& b, const std::string& clicked) {
         for (auto& c : g.choices)
           if (c) {
             if (c.get() == &b)
               c->ShowSelectedState();
             else
               c->HideSelectedState();
           }
         g.setStatus((b.mLabel.empty() ? clicked : b.mLabel) + " is chosen");
       }},
      {names::kSoundToggle, false, toggled},
      {names::kMusicToggle, false, toggled},
      {names::kGalleryItemPrefix, true,
       [](Gallery& g, GenericButton&, const std::string& clicked) {
         g.setStatus("List item " + clicked.substr(names::kGalleryItemPrefix.size()) + " was clicked");
       }},
  };
  if (!button) return;
  for (const Entry& e : kButtons) {
    if (e.isPrefix ? name.rfind(e.name, 0) == 0 : name == e.name) {
      e.action(*this, *button, name);
      return;
    }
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
