// The consent question of the menu layer.
#include "services/GDPREvent.h"

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/net/HttpRequest.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "services/GDPRDialogController.h"
#include "services/GDPRWording.h"
#include "services/ads/AdMobController.h"
#include "services/ads/ServiceSettings.h"
#include "ui/UIEvents.h"
#include "util/ObjectNames.h"

namespace mahjong {

using namespace engine;

// Asks the consent question with two dialogs that already stand in the scene. Start runs GetText,
// which downloads the wording, writes it into the dialogs and asks for ShowDialog when no answer
// is stored. The handlers move between the dialogs by sending "Show" and "Hide"; a final answer
// goes through BroadcastChoice and then answered, which gives back the place that ShowDialog took
// in UIEvents' count of open dialogs. Each increase of that count must be matched by one decrease,
// and mCounted keeps track of it. The component stays after an answer.
bool GDPREvent::isVisible = false;

namespace {
const bool kRegistered = ClassState::onReset([] { GDPREvent::isVisible = false; });

void setText(SceneObject* dialog, const char* child, const std::string& text) {
  SceneObject* o = dialog ? dialog->find(child) : nullptr;
  // A missing dialog, child or mesh is passed over without a log entry, and the text already there
  // stays.
  if (TextMesh* mesh = o ? o->getComponent<TextMesh>() : nullptr) mesh->setText(text);
}

void send(const Ref<SceneObject>& dialog, const char* message) {
  if (SceneObject* o = dialog.get()) o->sendMessage(message);
}
}  // namespace

// ShowDialog and ClearVisible are registered because invoke calls them by these strings.
GDPREvent::GDPREvent() {
  addReceiver<&GDPREvent::OnGDPRYes>("OnGDPRYes");
  addReceiver<&GDPREvent::OnGDPRNo>("OnGDPRNo");
  addReceiver<&GDPREvent::OnGDPR2Agree>("OnGDPR2Agree");
  addReceiver<&GDPREvent::OnGDPR2Back>("OnGDPR2Back");
  addReceiver<&GDPREvent::OnLearnMoreButtonClicked>("OnLearnMoreButtonClicked");
  addReceiver<&GDPREvent::ShowDialog>("ShowDialog");
  addReceiver<&GDPREvent::ClearVisible>("ClearVisible");
}

void GDPREvent::Awake() {
  (void)kRegistered;
  // The key is the one GDPRDialogController uses, so an answer given in either place counts for
  // both. The copy in memory is this component's own and is read once, here.
  gdprChoice = KeyValueStore::instance().getString(GDPRDialogController::kChoiceKey, "-1");
  playerHasMadeChoice = gdprChoice != "-1";
  Log::write("playerHasMadeChoice=", playerHasMadeChoice);
  // The search includes inactive objects, because a dialog that is not being shown may be inactive
  // and an ordinary search could miss it.
  if (!gdprDialog1) gdprDialog1 = scene().findIncludingInactive(names::kGDPRDialog1);
  if (!gdprDialog2) gdprDialog2 = scene().findIncludingInactive(names::kGDPRDialog2);
  if (url.empty()) url = ServiceSettings::current().menuConsentWordingUrl;
  if (!uiEvents) uiEvents = scene().findObjectOfType<UIEvents>(true);
}

void GDPREvent::OnDestroy() {
  // A question left unanswered with its scene must not keep the next scene's buttons waiting.
  if (mCounted) UIEvents::DecreaseVisibleDialogCount();
  // Cleared with the decrease above, so the same question cannot be taken out of the count twice.
  mCounted = false;
  isVisible = false;
}

void GDPREvent::Start() {
  startRoutine("GetText", GetText());
}

Routine GDPREvent::GetText() {
  Log::write("GDPREvent::GetText");
  HttpGet get;
  get.url = url;
  get.maxBytes = kMaxReplyBytes;
  std::shared_ptr<HttpRequest> request = Http::get(get);
  co_await waitFor(request);
  if (!request->succeeded()) {
    Log::write("GDPREvent::GetText ", request->error());
    // Without a reply the question is still asked, with the wording the dialogs already have.
    CheckIfShouldAutoShowDialog();
    co_return;
  }
  Log::write("GDPREvent::GetText ", request->text());
  std::string error;
  std::optional<GDPRWording> w = GDPRWording::parse(request->text(), error);
  // A wording that cannot be read, or one without all it needs, is passed over in silence.
  if (!w || !w->titleText || !w->text1 || !w->text2 || !w->enableCheck) co_return;
  using C = GDPRDialogController;
  // Only the texts that the check above found present are used, so the dereferences hold a value.
  // yesText and noText are not required, and the buttons keep their captions.
  setText(gdprDialog1.get(), "TitleText", GDPRWording::fitted(*w->titleText, C::kTitleColumns, 2));
  setText(gdprDialog1.get(), "Text", GDPRWording::fitted(*w->text1, C::kTextColumns, C::kTextLines));
  setText(gdprDialog2.get(), "Text", GDPRWording::fitted(*w->text2, C::kTextColumns, C::kTextLines));
  if (*w->enableCheck == "yes") CheckIfShouldAutoShowDialog();
}

void GDPREvent::CheckIfShouldAutoShowDialog() {
  // The second's delay starts when the download has ended, not when the scene starts.
  if (!playerHasMadeChoice) invoke("ShowDialog", kShowDelaySeconds);
}

void GDPREvent::ShowDialog() {
  send(gdprDialog1, "Show");
  Log::write("ShowDialog");
  // One more open question of the menu layer: the buttons and focus groups under it wait, and the
  // screens leave the back key to it, as for the layer's other questions.
  if (!mCounted && uiEvents) {
    // The flag makes a repeated ShowDialog count once. Without a UIEvents nothing is counted, and
    // answered then has nothing to give back.
    ++UIEvents::visibleDialogCount;
    mCounted = true;
  }
  isVisible = true;
}

void GDPREvent::answered() {
  if (!mCounted) return;
  // Cleared before the delayed decrease is requested, so OnDestroy, if it comes during the delay,
  // does not take away a second one.
  mCounted = false;
  if (uiEvents) {
    uiEvents->DelayDecreasingVisibleDialogCount();
  } else {
    // The UIEvents that was there when the question was counted may be gone by now; the static
    // count must still come down, so it is lowered at once.
    UIEvents::DecreaseVisibleDialogCount();
  }
}

void GDPREvent::OnGDPRYes() {
  gdprChoice = "pa";
  send(gdprDialog1, "Hide");
  BroadcastChoice();
  answered();
  // isVisible stays true for a second after the answer, while the count of open dialogs is lowered
  // separately by answered.
  invoke("ClearVisible", kHideDelaySeconds);
}

void GDPREvent::OnGDPRNo() {
  // Held in memory only. OnGDPR2Agree stores it, while going back and pressing yes replaces it
  // with "pa".
  gdprChoice = "npa";
  send(gdprDialog1, "Hide");
  send(gdprDialog2, "Show");
}

void GDPREvent::OnGDPR2Agree() {
  send(gdprDialog2, "Hide");
  BroadcastChoice();
  answered();
  invoke("ClearVisible", kHideDelaySeconds);
}

void GDPREvent::OnGDPR2Back() {
  send(gdprDialog1, "Show");
  send(gdprDialog2, "Hide");
}

void GDPREvent::OnLearnMoreButtonClicked() {
  SceneLoader::activeScene().sendMessageToAll("OnGDPRLearnMoreClicked");
}

void GDPREvent::BroadcastChoice() {
  // Stored and passed to the ads before the message is sent, so receivers of "OnGDPRChanged" find
  // the new answer in the store.
  KeyValueStore::instance().setString(GDPRDialogController::kChoiceKey, gdprChoice);
  AdMobController::SetConsent(gdprChoice);
  playerHasMadeChoice = true;
  AdMobController::DisposeAllAds();
  SceneLoader::activeScene().sendMessageToAll("OnGDPRChanged", gdprChoice);
}

void GDPREvent::ClearVisible() {
  isVisible = false;
}

}  // namespace mahjong
