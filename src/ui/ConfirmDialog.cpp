// The menu layer's animated questions.
#include "ui/ConfirmDialog.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

namespace {
constexpr float kStickThreshold = 0.5f;
}

ConfirmDialog::ConfirmDialog() {
  addReceiver<&ConfirmDialog::Show>("Show");
  addReceiver<&ConfirmDialog::Hide>("Hide");
}

void ConfirmDialog::Awake() {
  // Taken at once: the menu layer switches a dialog off before its first frame, and its first
  // frame then comes only after it has been shown.
  if (!animator) animator = getComponent<Animator>();
  if (!blackAreaAnimator)
    if (SceneObject* black = scene().findIncludingInactive(names::kBlackArea))
      blackAreaAnimator = black->getComponent<Animator>();
  for (UIButton* b : gameObject().getComponentsInChildren<UIButton>(true)) mButtons.emplace_back(b);
  std::sort(mButtons.begin(), mButtons.end(), [](const Ref<UIButton>& a, const Ref<UIButton>& b) {
    return a->transform().position().x < b->transform().position().x;
  });
}

void ConfirmDialog::Start() {
  // A dialog shown before its first frame stays up.
  if (mShown) return;
  Hide();
  gameObject().setActive(false);
}

void ConfirmDialog::Show() {
  gameObject().setActive(true);
  // The flag keeps the layer up until Hide turns it off; the trigger brings it in.
  if (blackAreaAnimator) {
    blackAreaAnimator->setBool("Running", true);
    blackAreaAnimator->setTrigger("Running");
  }
  if (animator) {
    animator->setBool("Off", false);
    animator->setTrigger("On");
  }
  mShown = true;
  mShownFrame = Time::frameCount();
  // The safe answer is the one under the confirm key.
  if (UIButton* cancel = cancelButton()) cancel->select();
  showHighlights();
}

void ConfirmDialog::Hide() {
  if (blackAreaAnimator) blackAreaAnimator->setBool("Running", false);
  if (animator) {
    animator->setBool("On", false);
    animator->setBool("Off", true);
    animator->setTrigger("Off");
  }
  // A hidden dialog's buttons must not answer the confirm key any more.
  if (Widget* w = Widget::selected())
    for (const auto& b : mButtons)
      if (b.get() == w) Widget::clearSelection();
  mShown = false;
  showHighlights();
}

void ConfirmDialog::ResetAnimationParameters() {
  if (!animator) return;
  animator->setBool("On", false);
  animator->setBool("Off", false);
}

UIButton* ConfirmDialog::cancelButton() const {
  for (const auto& b : mButtons)
    if (b && b->name() == names::kNoButton) return b.get();
  return mButtons.size() == 1 ? mButtons.front().get() : nullptr;
}

size_t ConfirmDialog::selectedIndex() const {
  for (size_t i = 0; i < mButtons.size(); ++i)
    if (mButtons[i] && mButtons[i]->isSelected()) return i;
  return mButtons.size();
}

void ConfirmDialog::select(size_t index) {
  if (index < mButtons.size() && mButtons[index]) mButtons[index]->select();
  showHighlights();
}

// The selected button wears its "Highlighter" while keys drive the interface.
void ConfirmDialog::showHighlights() {
  const bool keys = !Util::IsTouchDetected();
  for (const auto& b : mButtons) {
    if (!b) continue;
    if (SceneObject* h = b->gameObject().find(names::kHighlighter)) h->setActive(mShown && keys && b->isSelected());
  }
}

void ConfirmDialog::Update() {
  // The key that opened the dialog must not also answer it.
  if (!mShown || Time::frameCount() == mShownFrame || mButtons.empty()) return;
  const float h = Input::getAxis("Horizontal");
  const bool left = Input::getKeyDown(Key::Left) || (h < -kStickThreshold && mPreviousAxis >= -kStickThreshold);
  const bool right = Input::getKeyDown(Key::Right) || (h > kStickThreshold && mPreviousAxis <= kStickThreshold);
  mPreviousAxis = h;
  const size_t at = selectedIndex();
  if (left) select(at >= mButtons.size() || at == 0 ? 0 : at - 1);
  if (right) select(at >= mButtons.size() ? 0 : std::min(at + 1, mButtons.size() - 1));
  if (Input::getKeyDown(Key::Escape) || Input::getJoystickButtonDown(1)) {
    if (UIButton* cancel = cancelButton()) cancel->click();
    return;
  }
  // A pointer press moves the selection too; the highlight follows it.
  if (Input::getMouseButtonDown(0) || left || right) showHighlights();
}

}  // namespace mahjong
