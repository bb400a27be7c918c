// Dialogs: pop-in and slide animations, the class-wide visible record and the closed message.
#include "ui/GenericDialogController.h"

#include "audio/SoundFxManager.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/InputLayer.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "ui/ButtonController.h"
#include "ui/GenericButton.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

using namespace engine;

bool GenericDialogController::isDialogVisible = ClassState::field(isDialogVisible, false);
Ref<GenericDialogController> GenericDialogController::currentlyVisibleDialog =
    ClassState::field(currentlyVisibleDialog, {});

namespace {
// The receiver, the delayed call and cancelInvoke share this name. If they differed, a new show
// could not stop a waiting hide.
constexpr const char* kHideLater = "HideWithoutAnimation";
}  // namespace

GenericDialogController::GenericDialogController() {
  addReceiver<&GenericDialogController::SlideToShow>("SlideToShow");
  addReceiver<&GenericDialogController::SlideToHide>("SlideToHide");
  addReceiver<&GenericDialogController::SlideToHideNow>("SlideToHideNow");
  addReceiver<&GenericDialogController::HideWithoutAnimation>(kHideLater);
  addReceiver<&GenericDialogController::SetText>("SetText");
}

void GenericDialogController::HandleButtonPreClick(GenericButton*) {
  Log::write("ScreenController::HandleButtonPreClick");
}

void GenericDialogController::HandleButtonClick(GenericButton* button) {
  Log::write("GenericDialogController::HandleButtonClick");
  if (answerButton(button)) sendDialogClosedMessage();
}

bool GenericDialogController::answerButton(GenericButton* button) {
  if (buttonName(button) == names::kContinueButton) SceneLoader::load(names::kLoadingScene);
  return true;
}

void GenericDialogController::sendDialogClosedMessage() {
  const DialogClosedTouchFunction& f = dialogClosedFunction;
  // The message is optional: without both a tag and a function name nothing is sent.
  if (f.targetTag.empty() || f.functionName.empty()) return;
  SceneObject* target = scene().findWithTag(f.targetTag);
  if (!target) {
    Log::write("SendMessage ", f.functionName, " has no receiver: no object tagged ", f.targetTag);
    return;
  }
  bool received = false;
  // A receiver may destroy the target or change its components, so the reference and the count are
  // checked again before each step.
  Ref<SceneObject> alive(target);
  for (size_t i = 0; alive && i < target->componentCount(); ++i)
    if (target->component(i).receiveMessage(f.functionName, f.functionParameter)) received = true;
  if (!received) Log::write("SendMessage ", f.functionName, " has no receiver on ", target->name());
}

// ---- moments ------------------------------------------------------------------------------------

void GenericDialogController::baseAwake() {
  findTextAndPlace();
}

void GenericDialogController::findTextAndPlace() {
  isReady = true;
  if (SceneObject* text = SceneLookup(gameObject(), "GenericDialogController::Awake")(names::kText)) {
    if (auto* mesh = text->getComponent<TextMesh>()) {
      if (mesh->richText)
        textFieldETM = mesh;
      else
        textField = mesh;
    }
  }
  transformOriginalPosition = transform().position();
}

void GenericDialogController::baseStart() {
  if (!mContinueButton) {
    if (SceneObject* b = gameObject().find(names::kContinueButton)) mContinueButton = b;
  }
  originalScaling = transform().localScale();
  hasButtonController = getComponent<ButtonController>() != nullptr;
  if (hasButtonController) ActivateButtonController();
  onFirstEnable();
  hideAtFirst();
}

void GenericDialogController::hideAtFirst() {
  if (useSlidingAnimation)
    SlideToHide();
  else
    ShowWithoutAnimation(false, nullptr);
}

void GenericDialogController::Update() {
  bool confirm =
      Input::getKeyDown(Key::Return) || Input::getKeyDown(Key::KeypadEnter) || Input::getJoystickButtonDown(0);
  // A dialog with a focus controller lets the controller activate its focused button instead.
  // Only a dialog that is up dismisses: one put away at once (SlideToHideNow) stays active, and
  // must not take away another dialog that answers the key with its own buttons.
  if (!confirm || hasButtonController || !isVisible) return;
  // On an input layer the dialog that holds the focus answers the key, and puts itself away; a
  // dialog of no layer puts away the one shown last.
  if (!getComponent<InputLayer>())
    DismissCurrentlyVisibleDialog();
  else if (InputLayer::keysReach(gameObject()))
    ShowWithoutAnimation(false, nullptr);
}

// ---- visibility ---------------------------------------------------------------------------------

void GenericDialogController::SetDialogVisibleFlags(bool shown) {
  // A dialog on an input layer takes the presses (and, if it answers it, the back key) while it is
  // up, and hands them back when it goes.
  if (InputLayer* layer = getComponent<InputLayer>()) layer->setOpen(shown);
  isVisible = shown;
  isDialogVisible = shown;
  currentlyVisibleDialog = shown ? Ref<GenericDialogController>(this) : Ref<GenericDialogController>();
}

void GenericDialogController::setRenderersEnabled(SceneObject& target, bool on) {
  if (on) {
    // Only what the dialog switched off comes back on: a part its own widgets keep switched off
    // (a spent shuffle's gem, a star that never shows) stays as they left it.
    for (auto& r : mRenderersSwitchedOff)
      if (r) r->setEnabled(true);
    // Emptied so that a second show does not switch on a part that a widget has switched off
    // since.
    mRenderersSwitchedOff.clear();
    return;
  }
  for (Renderer* r : target.getComponentsInChildren<Renderer>(true))
    if (r->enabled()) {
      // Only renderers still on are recorded, and they are added to the list. A second hide in a
      // row therefore keeps the entries of the first.
      r->setEnabled(false);
      mRenderersSwitchedOff.emplace_back(r);
    }
}

void GenericDialogController::SlideToShow() {
  if (!isReady) return;
  gameObject().setActive(true);
  Log::write("SlideToShow ", gameObject().name(), " transformOriginalPosition=", transformOriginalPosition);
  // A dialog hidden at once (confirm key, close button) had its renderers switched off.
  setRenderersEnabled(gameObject(), true);
  // A pop-style hide may still be waiting for its 0.5 s and would take the dialog away again.
  cancelInvoke(kHideLater);
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(sfx->menuSlidingSound);
  // A hide still sliding out would otherwise deactivate the dialog when it ends.
  Tweens::cancel(gameObject());
  // Only x and y go to zero; the authored depth stays. A dialog authored at (20, 0, 5) slides to
  // (0, 0, 5).
  Tweens::move(gameObject(), {0, 0, transformOriginalPosition.z}, kSlideInSeconds).ease(Ease::OutElastic).realtime();
  SetDialogVisibleFlags(true);
}

void GenericDialogController::SlideToHide() {
  if (!isReady) return;
  Log::write("SlideToHide ", gameObject().name(), " transformOriginalPosition=", transformOriginalPosition);
  Tweens::cancel(gameObject());
  Tweens::move(gameObject(), transformOriginalPosition, kSlideOutSeconds)
      .ease(Ease::OutElastic)
      .realtime()
      .onComplete([this] { gameObject().setActive(false); });
  // Cleared as the slide starts, so input that waits on the record is free again while the dialog
  // is still moving out.
  SetDialogVisibleFlags(false);
}

void GenericDialogController::SlideToHideNow() {
  if (!isReady) return;
  // Cancelling also drops the completion step of a running SlideToHide, which would deactivate the
  // object.
  Tweens::cancel(gameObject());
  transform().setPosition(transformOriginalPosition);
  SetDialogVisibleFlags(false);
}

void GenericDialogController::ShowWithoutAnimation(bool shouldShow, SceneObject* target) {
  // The target matters only when hiding. Showing restores the whole recorded list, whichever
  // target is passed.
  setRenderersEnabled(target ? *target : gameObject(), shouldShow);
  gameObject().setActive(shouldShow);
  SetDialogVisibleFlags(shouldShow);
}

void GenericDialogController::HideWithoutAnimation() {
  ShowWithoutAnimation(false, nullptr);
}

void GenericDialogController::DismissCurrentlyVisibleDialog() {
  // The hide clears the record, so a second call finds no dialog and does nothing.
  if (GenericDialogController* d = currentlyVisibleDialog.get()) d->ShowWithoutAnimation(false, nullptr);
}

void GenericDialogController::Show(bool shouldShow, bool shouldAdjustPosition) {
  if (shouldShow) {
    gameObject().setActive(true);
    // A hide that is still waiting would otherwise take the dialog away again.
    cancelInvoke(kHideLater);
    if (useSlidingAnimation) {
      SlideToShow();
    } else {
      if (shouldAdjustPosition) {
        if (Camera* cam = Camera::main()) {
          Vec3 centre{static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2), 1};
          transform().setPosition(cam->screenToWorldPoint(centre));
        }
        transform().setLocalRotation(transform().localRotation() * Quat::angleAxis(1, {1, 0, 0}));
        transform().setLocalScale({0, 0, 0});
      }
      Tweens::cancel(gameObject());
      Tweens::rotate(gameObject(), {0, 0, 0}, kPopSeconds).ease(Ease::OutExpo);
      Tweens::scale(gameObject(), originalScaling, kPopSeconds).ease(Ease::OutExpo).onComplete([this] {
        onShowingAnimationCompleted();
      });
    }
    if (AudioSource* own = getComponent<AudioSource>()) {
      Log::write("audioSource=", own->name());
      if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(own);
    }
    ShowWithoutAnimation(true, nullptr);
    gameObject().setActive(true);
  } else if (useSlidingAnimation) {
    SlideToHide();
  } else {
    Tweens::cancel(gameObject());
    invoke(kHideLater, kPopSeconds, [this] { HideWithoutAnimation(); });
  }
  SetDialogVisibleFlags(shouldShow);
  onShowChanged(shouldShow);
}

void GenericDialogController::SetText(const std::string& text) {
  if (textField)
    textField->setText(text);
  else if (textFieldETM)
    textFieldETM->setText(text);
}

void GenericDialogController::onShowingAnimationCompleted() {}

}  // namespace mahjong
