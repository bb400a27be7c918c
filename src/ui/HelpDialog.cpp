// The menu layer's help card.
#include "ui/HelpDialog.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "util/ObjectNames.h"

namespace mahjong {

using namespace engine;

void HelpDialog::Awake() {
  if (!dialogAnimator) dialogAnimator = getComponent<Animator>();
  if (!closeButton) closeButton = getComponentInChildren<UIButton>(true);
}

void HelpDialog::OnEnable() {
  Hide();
}

void HelpDialog::Show() {
  gameObject().setActive(true);
  if (dialogAnimator) {
    dialogAnimator->setBool("Running", true);
    dialogAnimator->setTrigger("Running");
  }
  mShown = true;
  mShownFrame = Time::frameCount();
  if (closeButton) closeButton->select();
}

void HelpDialog::Hide() {
  stopAllRoutines();
  if (dialogAnimator) dialogAnimator->setBool("Running", false);
  if (closeButton && closeButton->isSelected()) Widget::clearSelection();
  mShown = false;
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
  if (Input::getKeyDown(Key::Escape) || Input::getJoystickButtonDown(1)) closeButton->click();
}

}  // namespace mahjong
