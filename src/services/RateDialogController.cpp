// The rate prompt.
#include "services/RateDialogController.h"

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Animator.h"
#include "services/RateDialog.h"
#include "ui/GenericButton.h"
#include "util/ObjectNames.h"

namespace mahjong {

using namespace engine;

// Runs one rate prompt from its creation to its removal. CreateInstance copies the template into
// the active scene, Awake finds the panel and the dark area, and Start shows them if the creator
// asked for it. A button then leads by its name to one of three handlers, each of which broadcasts
// the answer and starts the delayed removal. The shared isVisible flag is true from ShowDialog
// until SelfDestruct, so it also covers the time in which the prompt fades out.
bool RateDialogController::isVisible = false;
Template RateDialogController::dialogTemplate;

namespace {
const bool kRegistered = ClassState::onReset([] { RateDialogController::isVisible = false; });
}

RateDialogController::RateDialogController() {
  addReceiver<&RateDialogController::OnRateYesButton>("OnRateYesButton");
  addReceiver<&RateDialogController::OnRateLaterButton>("OnRateLaterButton");
  addReceiver<&RateDialogController::OnRateDontAskAgainButton>("OnRateDontAskAgainButton");
  // InitiateSelfDestruct schedules this method by name, so the string here and the ones given to
  // isInvoking and invoke must stay the same.
  addReceiver<&RateDialogController::SelfDestruct>("SelfDestruct");
}

RateDialogController* RateDialogController::CreateInstance(bool alwaysShow) {
  (void)kRegistered;
  Log::write("RateDialogController::CreateInstance alwaysShow ", alwaysShow);
  if (!dialogTemplate) {
    Log::write("RateDialogController::CreateInstance there is no template named ", kTemplateName);
    return nullptr;
  }
  SceneObject& o = SceneLoader::activeScene().instantiate(dialogTemplate);
  auto* c = o.getComponent<RateDialogController>();
  // The flag is set only after the copy exists, which is why Start reads it and Awake does not. A
  // template whose root lacks the component gives null here.
  if (c) c->alwaysShow = alwaysShow;
  return c;
}

void RateDialogController::Awake() {
  if (!rateDialog)
    if (SceneObject* p = gameObject().find(names::kRateDialog)) rateDialog = p->getComponent<RateDialog>();
  // A reference set in the template wins. Otherwise the prompt's own children are searched before
  // the whole scene, and without any match the prompt works with no dark area.
  if (!blackAreaAnimator) {
    SceneObject* black = gameObject().find(names::kBlackArea);
    if (!black) black = scene().find(names::kBlackArea);
    if (black) blackAreaAnimator = black->getComponent<Animator>();
  }
}

void RateDialogController::Start() {
  if (alwaysShow) ShowDialog();
}

void RateDialogController::ShowDialog() {
  Log::write("RateDialogController::ShowDialog");
  if (blackAreaAnimator) blackAreaAnimator->setTrigger("Running");
  if (rateDialog) rateDialog->Show();
  Log::write("ShowDialog");
  isVisible = true;
}

// A button with any other name is ignored, so renaming a button in the template without changing
// the name constants leaves it without effect.
void RateDialogController::HandleButtonClick(GenericButton* button) {
  const std::string& name = buttonName(button);
  if (name == names::kRateYesButton)
    OnRateYesButton();
  else if (name == names::kRateLaterButton)
    OnRateLaterButton();
  else if (name == names::kRateNeverButton)
    OnRateDontAskAgainButton();
}

void RateDialogController::BroadcastChoice(const char* message) {
  // One answer per prompt: a second tap while it fades away would open the store twice.
  if (answered_) return;
  answered_ = true;
  Log::write("RateDialogController::BroadcastChoice");
  SceneLoader::activeScene().sendMessageToAll(message);
}

void RateDialogController::OnRateYesButton() {
  BroadcastChoice("OnRateYes");
  InitiateSelfDestruct();
}

void RateDialogController::OnRateLaterButton() {
  BroadcastChoice("OnRateLater");
  InitiateSelfDestruct();
}

void RateDialogController::OnRateDontAskAgainButton() {
  BroadcastChoice("OnRateDontAskAgain");
  InitiateSelfDestruct();
}

// Both animations start at once, and the object lives on for the delay so that they can be seen. A
// second tap gets here as well, since only the broadcast is limited to one; the isInvoking test
// keeps it from scheduling a second removal.
void RateDialogController::InitiateSelfDestruct() {
  Log::write("RateDialogController::InitiateSelfDestruct");
  if (rateDialog) rateDialog->Hide();
  if (blackAreaAnimator) blackAreaAnimator->setBool("Running", false);
  if (!isInvoking("SelfDestruct")) invoke("SelfDestruct", kSelfDestructDelaySeconds);
}

void RateDialogController::SelfDestruct() {
  isVisible = false;
  Log::write("RateDialogController::SelfDestruct");
  scene().destroy(gameObject());
}

}  // namespace mahjong
