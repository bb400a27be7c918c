// The tutorial dialog.
#include "ui/TutorialDialogsController.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputLayer.h"
#include "ui/ButtonController.h"
#include "ui/GameEventManager.h"
#include "ui/GenericButton.h"
#include "ui/OptionsDialogController.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

namespace {
// The parts of the dialog that every page shows.
bool isFrame(const std::string& name) {
  return name == names::kDialogBackground || name == names::kCloseButton || name == names::kCloseIcon ||
         name == names::kOptionsButton;
}
}  // namespace

void TutorialDialogsController::Awake() {
  // A reference that is already set is kept. The search includes inactive objects, and the
  // reference stays null when the scene has no such dialog, so answerButton tests it.
  if (!optionsDialog)
    if (SceneObject* o = scene().findIncludingInactive(names::kOptionsDialog))
      optionsDialog = o->getComponent<OptionsDialogController>();
}

void TutorialDialogsController::onFirstEnable() {
  const bool tv = Util::isTV();
  for (size_t i = 0; i < gameObject().childCount(); ++i) {
    SceneObject& page = gameObject().child(i);
    if (SceneObject* o = page.find(names::kTvForm)) o->setActive(tv);
    if (SceneObject* o = page.find(names::kNonTvForm)) o->setActive(!tv);
    pages.emplace_back(&page);
  }
  hasButtonController = getComponent<ButtonController>() != nullptr;
  // The pages must be collected by now, because Show walks that list to switch each one off. It
  // also switches off this object itself.
  Show(false, false, "");
  transformOriginalPosition = transform().position();
  if (hasButtonController) ActivateButtonController();
}

bool TutorialDialogsController::hasPage(const std::string& pageName) const {
  // The frame parts are direct children too and so sit in pages, but their names never count as a
  // page.
  for (const auto& p : pages)
    if (p && p->name() == pageName && !isFrame(pageName)) return true;
  return false;
}

void TutorialDialogsController::Show(bool shouldShow, bool, const std::string& pageName) {
  Log::write("TutorialDialogsController::Show ", shouldShow);
  // Tested before isVisible is overwritten below. Going from one page to another while visible
  // skips this, so the dialog recorded at the first showing is kept.
  if (shouldShow && !isVisible) {
    GenericDialogController* under = currentlyVisibleDialog.get();
    mDialogUnderneath = (under && under != this && under->IsVisible()) ? Ref<GenericDialogController>(under) : nullptr;
  }
  GameEventManager::dialogIsVisible = shouldShow;
  isVisible = shouldShow;
  if (shouldShow) GameEventManager::TriggerGamePause();
  for (const auto& page : pages) {
    if (!page) continue;
    const std::string& name = page->name();
    // Showing "FirstGame" leaves that child and the frame parts active and switches the other
    // children off. When hiding, every child goes off, whatever the name.
    page->setActive(shouldShow && (name == pageName || isFrame(name)));
  }
  mShownPage = shouldShow ? pageName : std::string();
  timeWhenShown = Time::unscaledTime();
  // Update compares this with the current frame, so a back key press in the very frame of the
  // showing does not close the page again.
  mShownFrame = Time::frameCount();
  SetDialogVisibleFlags(shouldShow);
  // A page that came over another dialog gives the record back to it.
  if (!shouldShow && mDialogUnderneath && mDialogUnderneath->IsVisible()) {
    isDialogVisible = true;
    currentlyVisibleDialog = mDialogUnderneath;
  }
  if (!shouldShow) mDialogUnderneath.reset();
  if (shouldShow && hasButtonController) ActivateButtonController();
  gameObject().setActive(shouldShow);
}

void TutorialDialogsController::Hide() {
  // Show(false) alone sends no unpause event, so the game is resumed here, after the page is gone.
  Show(false, false, "");
  isVisible = false;
  GameEventManager::TriggerGameUnpause();
  GameEventManager::timeSinceLastClick = Time::time();
}

void TutorialDialogsController::OnMouseUp() {
  if (!isVisible) return;
  ++mouseClickCount;
  // With a count of 1, a release 0.4 s after the showing leaves the page up, while one at 1.2 s
  // hides it.
  if (Time::unscaledTime() - timeWhenShown > kTapGuardSeconds || mouseClickCount >= 2) Hide();
}

void TutorialDialogsController::Update() {
  if (!isVisible || Time::frameCount() == mShownFrame) return;
  if (InputLayer::backKeyFor(*this)) Hide();
}

void TutorialDialogsController::HandleButtonPreClick(GenericButton*) {
  Log::write("TutorialDialogsController::HandleButtonPreClick");
  GameEventManager::TriggerGameUnpause();
}

bool TutorialDialogsController::answerButton(GenericButton* button) {
  Log::write("TutorialDialogsController HandleButtonClick");
  const std::string& name = buttonName(button);
  if (name == names::kCloseButton || name == names::kCloseIcon) {
    Hide();
  } else if (name == names::kOptionsButton) {
    // Show is used here instead of Hide, so this step sends no unpause event of its own and leaves
    // timeSinceLastClick alone. The page is put away before the options dialog opens.
    Show(false, false, "");
    if (optionsDialog) optionsDialog->Show(true);
  }
  return false;
}

}  // namespace mahjong
