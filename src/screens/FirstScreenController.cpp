// The first screen: the consent wait, the 40-frame splash and the background load of the title.
#include "screens/FirstScreenController.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "services/GDPRDialogController.h"
#include "services/RateDialogController.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

// The first screen starts on its own: it hands over no music and runs no services' set-up.
FirstScreenController::FirstScreenController() : ScreenController({.designCamera = true, .screenStart = false}) {
  addReceiver<&FirstScreenController::OnGDPRChanged>("OnGDPRChanged");
}

bool FirstScreenController::hasStoredConsentChoice() const {
  return GDPRDialogController::CheckIfPlayerHasMadeChoice();
}

bool FirstScreenController::createConsentDialog() {
  return GDPRDialogController::CreateInstance(false) != nullptr;
}

bool FirstScreenController::consentQuestionSwitchedOff() const {
  return GDPRDialogController::isSwitchedOff;
}

void FirstScreenController::Start() {
  Log::write("FirstScreenController");
  Util::FitAspectRatio(14, 10);
  Application::setTargetFrameRate(kFramesPerSecond);
  showProgress(0);
  awaitingGDPRChoice = !hasStoredConsentChoice();
  // A game that cannot ask must still start: without a dialog there is nothing to wait for.
  if (awaitingGDPRChoice && !createConsentDialog()) {
    Log::write("FirstScreenController: no consent dialog can be made; going on without a choice");
    awaitingGDPRChoice = false;
  }
}

void FirstScreenController::OnGDPRChanged(const Value&) {
  awaitingGDPRChoice = false;
}

// The bar's value on its 0..100 range; the image takes the same as a fraction.
void FirstScreenController::showProgress(float bar) {
  if (progressBar) progressBar->setValueWithoutNotify(bar / kProgressRange);
  if (progressImage) progressImage->setFillAmount(bar / kProgressRange);
}

void FirstScreenController::Update() {
  if (async) {
    Log::write("async.progress=", async->progress(), " async.isDone=", async->isDone(),
               "  async.allowSceneActivation=", async->allowSceneActivation);
    showProgress(async->progress() * kProgressRange + 10);
  }
  if (awaitingGDPRChoice && consentQuestionSwitchedOff()) {
    // The makers have switched the question off: it will never be asked, so nothing will answer.
    Log::write("FirstScreenController: the consent question is switched off; going on without a choice");
    awaitingGDPRChoice = false;
  }
  if (awaitingGDPRChoice) return;
  if (async) return;
  // The rate prompt is answered here, before the title comes in and takes it away.
  if (RateDialogController::isVisible) return;
  // While the frames are counted, the bar grows to the 10 it starts the load with, so that the
  // splash never shows a bar standing still.
  --counter;
  showProgress(10.0f * static_cast<float>(kFramesToCount - counter) / kFramesToCount);
  if (counter == 0) async = SceneLoader::loadAsync(kTitleSceneName);
}

}  // namespace mahjong
