// The menu layer's help card.
#include "ui/HelpDialog.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

// Raises and lowers a card by driving two animators, its own and the black area's, through the
// same "Running" parameter. Awake fills only the references left unset, and later steps skip an
// animator or button that is still missing. mShown ties the methods together: Show sets it, Hide
// clears it, and Update answers keys only while it is set.
void HelpDialog::Awake() {
  if (!dialogAnimator) dialogAnimator = getComponent<Animator>();
  if (!blackAreaAnimator)
    if (SceneObject* black = scene().findIncludingInactive(names::kBlackArea))
      blackAreaAnimator = black->getComponent<Animator>();
  if (!closeButton) closeButton = getComponentInChildren<UIButton>(true);
}

void HelpDialog::OnEnable() {
  Hide();
}

void HelpDialog::Show() {
  // Must come first: switching the object on runs OnEnable and so Hide, which would undo the steps
  // below.
  gameObject().setActive(true);
  for (Animator* a : {dialogAnimator.get(), blackAreaAnimator.get()}) {
    if (!a) continue;
    a->setBool("Running", true);
    a->setTrigger("Running");
  }
  mShown = true;
  // Update skips this frame, so the key press that opened the card cannot also close it: shown in
  // frame 100, it answers from 101.
  mShownFrame = Time::frameCount();
  if (closeButton) closeButton->select();
  showFocusFrame(!Util::IsTouchDetected());
}

void HelpDialog::Hide() {
  stopAllRoutines();
  // Switched on for the first time, the card was never up: the layer behind is not its to lower.
  if (dialogAnimator) dialogAnimator->setBool("Running", false);
  if (mShown && blackAreaAnimator) blackAreaAnimator->setBool("Running", false);
  // Clears the selection only when this card's button holds it, leaving another widget's selection
  // alone.
  if (closeButton && closeButton->isSelected()) Widget::clearSelection();
  mShown = false;
  showFocusFrame(false);
}

void HelpDialog::showFocusFrame(bool on) {
  if (!closeButton) return;
  if (SceneObject* frame = closeButton->gameObject().find(names::kHighlighter)) frame->setActive(on);
}

void HelpDialog::setChildText(std::string_view child, const std::string& text) {
  if (SceneObject* o = gameObject().findInDescendants(child))
    if (auto* mesh = o->getComponent<TextMesh>()) mesh->setText(text);
}

void HelpDialog::SetTitleText(const std::string& text) {
  setChildText(names::kTitleText, text);
}

void HelpDialog::SetText(const std::string& text) {
  setChildText(names::kDialogText, text);
}

void HelpDialog::Update() {
  if (!mShown || Time::frameCount() == mShownFrame || !closeButton) return;
  // Goes through the button instead of calling Hide, so key and pointer take the same path.
  if (Input::getKeyDown(Key::Escape) || Input::getJoystickButtonDown(1)) closeButton->click();
}

}  // namespace mahjong
