// The consent dialog: download of the wording, the two panels, the stored and broadcast choice.
#include "services/GDPRDialogController.h"

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/input/InputLayer.h"
#include "platform/net/HttpRequest.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "services/GDPRDialog.h"
#include "services/GDPRWording.h"
#include "services/ads/AdMobController.h"
#include "services/ads/ServiceSettings.h"
#include "ui/GenericButton.h"
#include "util/ObjectNames.h"

namespace mahjong {

using namespace engine;

// Asks for ad consent in a dialog built from a template. CreateInstance makes it, Awake reads the
// stored answer and hides both panels, and Start runs GetText, which downloads the wording, fills
// the panels and normally ends in CheckIfShouldAutoShowDialog, where either ShowDialog or
// SelfDestruct is chosen. The button handlers hold the answer in gdprChoice while the player moves
// between the panels; BroadcastChoice stores it and passes it on, and SelfDestruct follows a
// second later. The answer, the visibility flag and the wording are static, so they outlive the
// dialog and other classes can read them without holding one.
std::string GDPRDialogController::gdprChoice = "-1";
bool GDPRDialogController::playerHasMadeChoice = false;
bool GDPRDialogController::isVisible = false;
bool GDPRDialogController::isSwitchedOff = false;
std::string GDPRDialogController::titleText;
std::string GDPRDialogController::text1;
std::string GDPRDialogController::text2;
std::string GDPRDialogController::yesText;
std::string GDPRDialogController::noText;
Ref<GDPRDialogController> GDPRDialogController::instance;
Template GDPRDialogController::dialogTemplate;

namespace {
// Initialising this constant registers the reset that puts the class-wide state back to its
// starting values. dialogTemplate is left out, so a registered template survives a reset and
// CreateInstance can go on using it.
const bool kRegistered = ClassState::onReset([] {
  GDPRDialogController::gdprChoice = "-1";
  GDPRDialogController::playerHasMadeChoice = false;
  GDPRDialogController::isVisible = false;
  GDPRDialogController::isSwitchedOff = false;
  GDPRDialogController::titleText.clear();
  GDPRDialogController::text1.clear();
  GDPRDialogController::text2.clear();
  GDPRDialogController::yesText.clear();
  GDPRDialogController::noText.clear();
  GDPRDialogController::instance.reset();
});

// Puts a text into the text mesh at `path` under the panel; false when there is none.
bool setChildText(SceneObject* panel, const char* path, const std::string& text, std::string& error) {
  // A null panel, a missing child and a child without a text mesh all end in the same error. Past
  // that check `o` cannot be null, which the parent lookup below relies on.
  SceneObject* o = panel ? panel->find(path) : nullptr;
  TextMesh* mesh = o ? o->getComponent<TextMesh>() : nullptr;
  if (!mesh) {
    // Errors are appended, not replaced, so one call of fillPanels can report several missing
    // texts, separated by "; ".
    error += std::string(error.empty() ? "" : "; ") + "the panel has no text " + path;
    return false;
  }
  mesh->setText(text);
  // A button's caption is its label too, which the button would otherwise put back.
  if (SceneObject* parent = o->parent())
    if (auto* button = parent->getComponent<GenericButton>()) button->mLabel = text;
  return true;
}
}  // namespace

// ShowDialog and SelfDestruct are registered because invoke names them by these strings, so a
// changed string must be changed in the invoke calls too. The other names lead to the same
// handlers that HandleButtonClick calls directly.
GDPRDialogController::GDPRDialogController() {
  addReceiver<&GDPRDialogController::OnGDPRYes>("OnGDPRYes");
  addReceiver<&GDPRDialogController::OnGDPRNo>("OnGDPRNo");
  addReceiver<&GDPRDialogController::OnGDPR2Agree>("OnGDPR2Agree");
  addReceiver<&GDPRDialogController::OnGDPR2Back>("OnGDPR2Back");
  addReceiver<&GDPRDialogController::OnLearnMoreButtonClicked>("OnLearnMoreButtonClicked");
  addReceiver<&GDPRDialogController::SelfDestruct>("SelfDestruct");
  addReceiver<&GDPRDialogController::ShowDialog>("ShowDialog");
}

// ---- making one ---------------------------------------------------------------------------------------

GDPRDialogController* GDPRDialogController::CreateInstance(bool alwaysShow) {
  (void)kRegistered;
  Log::write("GDPRDialogController::CreateInstance alwaysShow ", alwaysShow);
  // At most one dialog is handed out at a time. When one is live the argument is not applied to
  // it: it keeps the alwaysShow it was made with.
  if (instance) return instance.get();
  if (!dialogTemplate) {
    Log::write("GDPRDialogController::CreateInstance there is no template named ", kTemplateName);
    return nullptr;
  }
  SceneObject& o = SceneLoader::activeScene().instantiate(dialogTemplate);
  GDPRDialogController* c = o.getComponent<GDPRDialogController>();
  if (!c) {
    Log::write("GDPRDialogController::CreateInstance the template ", kTemplateName, " has no controller");
    // An object without the controller would have nothing to remove it later, so it is destroyed
    // here, before `instance` is touched.
    SceneLoader::activeScene().destroy(o);
    return nullptr;
  }
  instance = c;
  // CheckIfShouldAutoShowDialog reads this flag, so it has to be set before GetText gets that far;
  // otherwise a dialog asked for over a stored choice would remove itself.
  c->alwaysShow = alwaysShow;
  return c;
}

bool GDPRDialogController::CheckIfPlayerHasMadeChoice() {
  // Reads the store afresh on each call and overwrites gdprChoice, including an answer picked but
  // not yet broadcast. "-1" stands for no choice; a stored "pa" or "npa" makes the result true.
  gdprChoice = KeyValueStore::instance().getString(kChoiceKey, "-1");
  playerHasMadeChoice = gdprChoice != "-1";
  Log::write("GDPRDialogController::CheckIfPlayerHasMadeChoice returning ", playerHasMadeChoice);
  return playerHasMadeChoice;
}

void GDPRDialogController::Awake() {
  CheckIfPlayerHasMadeChoice();
  // References already set are kept; the lookup by name only fills the gaps. A panel that is still
  // missing is tolerated here and checked again by the methods that use it.
  if (!gdprDialog1)
    if (SceneObject* p = gameObject().find(names::kGDPRDialog1)) gdprDialog1 = p->getComponent<GDPRDialog>();
  if (!gdprDialog2)
    if (SceneObject* p = gameObject().find(names::kGDPRDialog2)) gdprDialog2 = p->getComponent<GDPRDialog>();
  // Both panels stay hidden until ShowDialog, which comes after the download has ended, so the
  // player does not see the wording change.
  if (gdprDialog1) gdprDialog1->Hide();
  if (gdprDialog2) gdprDialog2->Hide();
  if (!blackAreaAnimator) {
    SceneObject* black = gameObject().find(names::kBlackArea);
    // The dialog's own black area is preferred; one found elsewhere in the scene is the fallback.
    if (!black) black = scene().find(names::kBlackArea);
    if (black) blackAreaAnimator = black->getComponent<Animator>();
  }
  if (url.empty()) url = ServiceSettings::current().consentWordingUrl;
  Log::write("playerHasMadeChoice=", playerHasMadeChoice);
}

void GDPRDialogController::Start() {
  startRoutine("GetText", GetText());
}

void GDPRDialogController::OnDestroy() {
  Log::write("OnDestroy1");
  isVisible = false;
  // If another dialog has become the instance in the meantime, it is left in place; only a
  // reference to this one, or an empty one, is cleared.
  if (instance.get() == this || !instance) instance.reset();
}

// ---- the wording -----------------------------------------------------------------------------------------

Routine GDPRDialogController::GetText() {
  Log::write("GDPRDialogController::GetText");
  HttpGet get;
  get.url = url;
  get.headers = {{"Accept", "*/*"}, {"User-Agent", kUserAgent}};
  get.timeoutSeconds = kTimeoutSeconds;
  get.maxBytes = kMaxReplyBytes;
  std::shared_ptr<HttpRequest> request = Http::get(get);
  // The routine is suspended here until the request ends. Everything below runs later, when Awake
  // has long set up the panels.
  co_await waitFor(request);
  if (!request->succeeded()) {
    Log::write("GDPRDialogController::GetText ", request->error());
    // A failed download does not cancel the question: it is decided as usual, and the panels show
    // the template's wording.
    CheckIfShouldAutoShowDialog();
    co_return;
  }
  std::string error;
  std::optional<GDPRWording> wording = GDPRWording::parse(request->text(), error);
  if (!wording) {
    Log::write("GDPRDialogController::GetText the wording cannot be read: ", error);
    CheckIfShouldAutoShowDialog();
    co_return;
  }
  // Each text is replaced only when its element arrived, so one kept from an earlier download
  // stays otherwise. These are the full texts; the line breaking in fillPanels affects only what
  // the panels show.
  if (wording->titleText) titleText = *wording->titleText;
  if (wording->text1) text1 = *wording->text1;
  if (wording->text2) text2 = *wording->text2;
  if (wording->yesText) yesText = *wording->yesText;
  if (wording->noText) noText = *wording->noText;
  Log::write("titleText=", titleText, " text1 = ", text1, " text2=", text2);
  // An incomplete wording is handled like a failed download, except that the texts that did come
  // are already in the panels. isSwitchedOff keeps its earlier value on this path, as it does on
  // the two failures above.
  if (!fillPanels(*wording, error)) {
    Log::write("GDPRDialogController::GetText ", error);
    CheckIfShouldAutoShowDialog();
    co_return;
  }
  // The makers can switch the question off; the dialog then stays, hidden, and never answers.
  isSwitchedOff = wording->enableCheck != "yes";
  // With the question switched off neither ShowDialog nor SelfDestruct is called, so the dialog
  // stays as `instance` and a further CreateInstance returns it.
  if (!isSwitchedOff) CheckIfShouldAutoShowDialog();
}

bool GDPRDialogController::fillPanels(const GDPRWording& w, std::string& error) {
  SceneObject* one = gdprDialog1 ? &gdprDialog1->gameObject() : nullptr;
  SceneObject* two = gdprDialog2 ? &gdprDialog2->gameObject() : nullptr;
  bool ok = true;
  // Every text that came goes in, whatever else is missing.
  if (w.titleText) ok &= setChildText(one, "TitleText", GDPRWording::fitted(*w.titleText, kTitleColumns, 2), error);
  // `&=` evaluates its right side even when `ok` is already false, so a failed text does not stop
  // the next one; `&&` would skip it.
  if (w.text1) ok &= setChildText(one, "Text", GDPRWording::fitted(*w.text1, kTextColumns, kTextLines), error);
  if (w.yesText) ok &= setChildText(one, "YesButton/Text", GDPRWording::fitted(*w.yesText, kButtonColumns, 1), error);
  if (w.noText) ok &= setChildText(one, "NoButton/Text", GDPRWording::fitted(*w.noText, kButtonColumns, 1), error);
  if (w.text2) ok &= setChildText(two, "Text", GDPRWording::fitted(*w.text2, kTextColumns, kTextLines), error);
  const std::vector<std::string> missing = w.missing();
  if (!missing.empty()) {
    std::string list;
    for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
    // With no text under "NoButton" and two elements absent, the message reads "the panel has no
    // text NoButton/Text; the wording has no text2, enableCheck".
    error += std::string(error.empty() ? "" : "; ") + "the wording has no " + list;
    ok = false;
  }
  return ok;
}

// ---- showing -------------------------------------------------------------------------------------------------

void GDPRDialogController::CheckIfShouldAutoShowDialog() {
  Log::write("GDPRDialogController::CheckIfShouldAutoShowDialog");
  // No stored choice leads to the question whatever alwaysShow says; a stored choice leads to it
  // only with alwaysShow. A stored choice without alwaysShow means there is nothing to ask, and
  // the dialog goes at once, without the delay used after an answer.
  const bool awaiting = !playerHasMadeChoice;
  Log::write("awaitingGDPRChoice=", awaiting, " alwaysShow=", alwaysShow);
  if (awaiting || alwaysShow) {
    invoke("ShowDialog", kShowDelaySeconds);
  } else {
    SelfDestruct();
  }
}

void GDPRDialogController::ShowDialog() {
  Log::write("GDPRDialogController::ShowDialog");
  // Both parts are needed before anything is shown. Returning here leaves isVisible false, so
  // PolicyLink does not ignore its buttons for a question that never appeared.
  if (!blackAreaAnimator || !gdprDialog1) {
    Log::write("GDPRDialogController::ShowDialog ERROR the template has no ",
               !gdprDialog1 ? "GDPRDialog1" : "BlackArea");
    return;
  }
  blackAreaAnimator->setTrigger("Running");
  gdprDialog1->Show();
  Log::write("ShowDialog");
  isVisible = true;
  // The back key is the question's until it is answered (it goes with the window).
  if (InputLayer* layer = getComponent<InputLayer>()) layer->setOpen(true);
}

// ---- the answers ---------------------------------------------------------------------------------------------

void GDPRDialogController::HandleButtonClick(GenericButton* button) {
  // The handler is chosen by the button's object name, not its caption, so downloaded button texts
  // cannot change what a button does. An unknown name is logged and otherwise ignored.
  const std::string& name = buttonName(button);
  Log::write("GDPRDialogController::HandleButtonClick ", name);
  if (name == names::kGDPRYesButton)
    OnGDPRYes();
  else if (name == names::kGDPRNoButton)
    OnGDPRNo();
  else if (name == names::kGDPRAgreeButton)
    OnGDPR2Agree();
  else if (name == names::kGDPRBackButton)
    OnGDPR2Back();
  else if (name == names::kGDPRLearnMoreButton)
    OnLearnMoreButtonClicked();
}

void GDPRDialogController::OnGDPRYes() {
  // Only the value in memory changes here; BroadcastChoice below stores it. It overwrites the
  // "npa" left behind when the player said no and then went back.
  gdprChoice = "pa";
  if (!gdprDialog1) {
    Log::write("GDPRDialogController::OnGDPRYes ERROR the template has no GDPRDialog1");
    return;
  }
  gdprDialog1->Hide();
  BroadcastChoice();
  InitiateSelfDestruct();
}

void GDPRDialogController::OnGDPRNo() {
  // "No" is not final yet: the second panel must be agreed to before this value is stored. If the
  // dialog goes away before that, the store still holds the earlier answer or none.
  gdprChoice = "npa";
  if (!gdprDialog1 || !gdprDialog2) {
    Log::write("GDPRDialogController::OnGDPRNo ERROR the template lacks a panel");
    return;
  }
  gdprDialog1->Hide();
  gdprDialog2->Show();
}

void GDPRDialogController::OnGDPR2Agree() {
  if (!gdprDialog2) {
    Log::write("GDPRDialogController::OnGDPR2Agree ERROR the template has no GDPRDialog2");
    return;
  }
  gdprDialog2->Hide();
  // gdprChoice was set to "npa" by OnGDPRNo, which opened this panel, so it is sent as it stands.
  BroadcastChoice();
  InitiateSelfDestruct();
}

void GDPRDialogController::OnGDPR2Back() {
  // The choice already reads "npa", but nothing is stored until a broadcast.
  if (!gdprDialog1 || !gdprDialog2) {
    Log::write("GDPRDialogController::OnGDPR2Back ERROR the template lacks a panel");
    return;
  }
  gdprDialog1->Show();
  gdprDialog2->Hide();
}

void GDPRDialogController::OnLearnMoreButtonClicked() {
  SceneLoader::activeScene().sendMessageToAll("OnGDPRLearnMoreClicked");
}

void GDPRDialogController::BroadcastChoice() {
  Log::write("GDPRDialogController::BroadcastChoice");
  // The answer is stored and given to the ads before the message goes out, so a receiver of
  // "OnGDPRChanged" that reads the store or playerHasMadeChoice finds the new state.
  KeyValueStore::instance().setString(kChoiceKey, gdprChoice);
  AdMobController::SetConsent(gdprChoice);
  playerHasMadeChoice = true;
  AdMobController::DisposeAllAds();
  SceneLoader::activeScene().sendMessageToAll("OnGDPRChanged", gdprChoice);
}

void GDPRDialogController::InitiateSelfDestruct() {
  Log::write("GDPRDialogController::InitiateSelfDestruct");
  if (blackAreaAnimator) blackAreaAnimator->setBool("Running", false);
  // isVisible stays true for this second, so PolicyLink::HandleButtonClick goes on ignoring
  // presses until SelfDestruct has run.
  invoke("SelfDestruct", kSelfDestructDelaySeconds);
}

void GDPRDialogController::SelfDestruct() {
  isVisible = false;
  // The reference is dropped before the object is destroyed, so the next CreateInstance builds a
  // new dialog instead of returning this one.
  if (instance.get() == this) instance.reset();
  Log::write("GDPRDialogController::SelfDestruct");
  scene().destroy(gameObject());
}

}  // namespace mahjong
