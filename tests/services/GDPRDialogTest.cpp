// The consent dialog's flow: the two panels, the stored and broadcast choice, re-opening over a
// stored choice, the ads rebuilt with the new consent, the self-destruction, and the links.
#include <gtest/gtest.h>

#include "content/GDPRDialogTemplate.h"
#include "content/ServiceObjects.h"
#include "platform/core/Log.h"
#include "platform/links/RecordingLinkOpener.h"
#include "platform/net/OfflineHttpClient.h"
#include "platform/render/Renderer.h"
#include "services/GDPRDialog.h"
#include "services/GDPRDialogController.h"
#include "services/PolicyLink.h"
#include "services/ScreenAds.h"
#include "services/ads/AdMobController.h"
#include "services/ads/AdPlacementSettings.h"
#include "services/ads/ServiceSettings.h"
#include "support/SceneTest.h"
#include "support/ScriptedAdNetwork.h"
#include "support/UiScene.h"
#include "ui/GenericButton.h"
#include "ui/ScreenController.h"

using namespace engine;
using namespace mahjong;
using testsupport::ScriptedAdNetwork;

namespace {

// What the start-up and title screens do with the broadcast.
class ChoiceReceiver : public Component {
  ENGINE_COMPONENT(ChoiceReceiver)

 public:
  // The receiver is bound to a message name at run time, so the string has to match the broadcast
  // exactly. With another spelling nothing would fail to compile and `choices` would stay empty.
  ChoiceReceiver() { addReceiver<&ChoiceReceiver::OnGDPRChanged>("OnGDPRChanged"); }
  // Choices are kept in the order they arrive. Comparing the whole vector with one element
  // therefore checks the value and also that the answer was broadcast just once.
  std::vector<std::string> choices;
  void OnGDPRChanged(const std::string& choice) { choices.push_back(choice); }
};

class GDPRDialogTest : public testsupport::SceneTest {
 protected:
  // The settings and the recording opener are in place before a test makes its dialog.
  // `consentWordingUrl` stays unset here; the wording test at the end supplies its own.
  GDPRDialogTest() {
    testsupport::makeMainCamera(scene());
    content::registerServiceTemplates();
    ServiceSettings s;
    s.privacyPolicyUrl = "https://example.org/policy.html";
    s.adsInfoUrl = "https://example.org/ads.html";
    s.storeDetailsUrl = "market://details";
    s.packageId = "org.example.mahjong";
    ServiceSettings::set(s);
    links = &RecordingLinkOpener::install();
    receiver = &scene().createObject("Receiver").addComponent<ChoiceReceiver>();
  }
  // Makes the dialog and lets its (offline) download fail and its 0.5 s delay pass.
  GDPRDialogController* openDialog(bool alwaysShow) {
    // The returned pointer is good only while the dialog lives. A dialog that finds a stored
    // choice has already removed itself when this function returns.
    GDPRDialogController* c = GDPRDialogController::CreateInstance(alwaysShow);
    advance(0.8);
    return c;
  }
  GDPRDialog* panel(GDPRDialogController* c, int n) { return (n == 1 ? c->gdprDialog1 : c->gdprDialog2).get(); }
  // A null panel counts as hidden, so `EXPECT_FALSE(shown(...))` also passes when the panel does
  // not exist. Pair it with a check that something is shown.
  static bool shown(GDPRDialog* p) { return p && p->gameObject().activeSelf(); }
  // Taps a panel's button where the player sees it, and lets its press animation end.
  void press(GDPRDialog* p, const char* button) {
    SceneObject* b = p->gameObject().find(button);
    // A failed ASSERT leaves only this helper. The calling test runs on, so a missing button can
    // be followed by further failures that merely result from it.
    ASSERT_TRUE(b) << button;
    // The tap goes through screen coordinates, so the button's position and the input path are
    // tested along with its handler.
    tap(testsupport::screenOf(b->transform().position()));
    advance(0.3);
  }

  RecordingLinkOpener* links = nullptr;
  ChoiceReceiver* receiver = nullptr;
};

}  // namespace

TEST_F(GDPRDialogTest, AFirstLaunchShowsTheQuestionAndNoThenBackThenYesStoresPa) {
  GDPRDialogController* c = openDialog(false);
  ASSERT_TRUE(c);
  EXPECT_TRUE(GDPRDialogController::isVisible);
  EXPECT_TRUE(shown(panel(c, 1)));
  EXPECT_FALSE(shown(panel(c, 2)));

  // No is only a step to the second panel. It puts "npa" into the static `gdprChoice` and leaves
  // both the store and the receiver untouched, so Back can still undo it.
  press(panel(c, 1), "NoButton");
  EXPECT_FALSE(shown(panel(c, 1)));
  EXPECT_TRUE(shown(panel(c, 2)));
  EXPECT_EQ(GDPRDialogController::gdprChoice, "npa");
  EXPECT_FALSE(store().hasKey("GDPR_npa")) << "nothing is stored before an answer is final";

  press(panel(c, 2), "BackButton");
  EXPECT_TRUE(shown(panel(c, 1)));
  EXPECT_FALSE(shown(panel(c, 2)));
  EXPECT_TRUE(receiver->choices.empty());

  press(panel(c, 1), "YesButton");
  EXPECT_EQ(store().getString("GDPR_npa"), "pa");
  EXPECT_EQ(receiver->choices, (std::vector<std::string>{"pa"}));
  // The ad flag is a different code from the stored text: "pa" in the store becomes "0" here, and
  // "npa" becomes "1".
  EXPECT_EQ(AdMobController::npa, "0") << "the ads are personalised from now on";
  EXPECT_TRUE(GDPRDialogController::playerHasMadeChoice);
  // Together with the 0.3 s inside `press`, this passes the one second the dialog stays after its
  // answer. From here on `c` points to a destroyed component and must not be used.
  advance(1.1);
  EXPECT_FALSE(GDPRDialogController::instance) << "it removes itself a second after the answer";
  EXPECT_FALSE(scene().find(GDPRDialogController::kTemplateName));
  EXPECT_FALSE(GDPRDialogController::isVisible);
}

TEST_F(GDPRDialogTest, NoThenAgreeStoresNpa) {
  GDPRDialogController* c = openDialog(false);
  press(panel(c, 1), "NoButton");
  press(panel(c, 2), "AgreeButton");
  EXPECT_EQ(store().getString("GDPR_npa"), "npa");
  EXPECT_EQ(receiver->choices, (std::vector<std::string>{"npa"}));
  EXPECT_EQ(AdMobController::npa, "1");
}

TEST_F(GDPRDialogTest, WithAStoredChoiceTheFirstLaunchFormRemovesItselfWithoutAsking) {
  // The choice has to be stored before the dialog is made, because the dialog decides from it
  // whether to ask.
  store().setString("GDPR_npa", "npa");
  EXPECT_TRUE(GDPRDialogController::CheckIfPlayerHasMadeChoice());
  openDialog(false);
  EXPECT_FALSE(GDPRDialogController::isVisible);
  EXPECT_FALSE(GDPRDialogController::instance);
  // An old choice is not broadcast again, so a listener that needs it at start-up has to read the
  // store and cannot wait for the message.
  EXPECT_TRUE(receiver->choices.empty());
}

TEST_F(GDPRDialogTest, ReopenedFromTheOptionsOverAStoredChoiceItAsksAgainAndTheNewAnswerRebuildsTheAds) {
  auto network = std::make_unique<ScriptedAdNetwork>();
  // The engine takes ownership of the network on the next line. The raw pointer is taken first,
  // since `network` is empty after the move.
  ScriptedAdNetwork* net = network.get();
  engine().setAdNetwork(std::move(network));
  AdPlacementSettings::AdMobAndroidAppId = "app";
  {
    Scene::BuildScope build(scene());
    content::addAdsController(scene());
    scene().createObject("ScreenController").addComponent<ScreenController>();
  }
  // Stored before the first frames run, so that the first banner is already requested with the old
  // consent and there is something to replace.
  store().setString("GDPR_npa", "npa");
  step(2);
  ASSERT_EQ(net->banners.size(), 1u);
  EXPECT_EQ(net->lastBanner()->loads.back().extra("npa"), std::optional<std::string>("1"));

  GDPRDialogController* c = openDialog(true);
  ASSERT_TRUE(GDPRDialogController::isVisible) << "alwaysShow asks over a stored choice";
  press(panel(c, 1), "YesButton");
  EXPECT_EQ(store().getString("GDPR_npa"), "pa") << "the new answer replaces the old";
  // The scripted network keeps destroyed banners in its list. That is why index 0 can still be
  // read here and the rebuilt banner makes the size 2.
  EXPECT_TRUE(net->banners[0]->destroyed) << "the ads made with the old consent are gone";
  ScreenAds::SetupAds();  // what the title screen does on "OnGDPRChanged"
  ASSERT_EQ(net->banners.size(), 2u);
  // Personalised ads carry no "npa" extra at all: the optional is empty, although
  // `AdMobController::npa` itself reads "0".
  EXPECT_FALSE(net->lastBanner()->loads.back().extra("npa"));
}

TEST_F(GDPRDialogTest, OnlyOneDialogLivesAtATime) {
  GDPRDialogController* first = GDPRDialogController::CreateInstance(false);
  // The second call asks for `alwaysShow` true but gets the existing dialog back, its flag still
  // false. The argument counts only when a dialog is really made.
  EXPECT_EQ(GDPRDialogController::CreateInstance(true), first);
  EXPECT_FALSE(first->alwaysShow) << "the live one is left as it is";
  step();
  EXPECT_EQ(scene().findObjectsOfType<GDPRDialogController>().size(), 1u);
}

TEST_F(GDPRDialogTest, LearnMoreOpensTheAdsPageAndThePrivacyAndRateButtonsWaitForTheAnswer) {
  auto& policy = scene().createObject("PolicyLink").addComponent<PolicyLink>();
  auto& privacy = testsupport::makeButton(scene(), "PrivacyPolicyButton", {5, -4, 0}, &policy);
  auto& rate = testsupport::makeButton(scene(), "RateButton", {-5, -4, 0}, &policy);
  GDPRDialogController* c = openDialog(false);
  ASSERT_TRUE(GDPRDialogController::isVisible);
  // The handler is called directly instead of tapping, so the refusal must come from `PolicyLink`
  // and not from a panel that happens to cover the button.
  policy.HandleButtonClick(&privacy);
  policy.HandleButtonClick(&rate);
  EXPECT_TRUE(links->opened().empty()) << "nothing leaves the game while the question is up";
  // Learn more is no answer: the first panel stays up, and its Yes button can still be pressed
  // below.
  press(panel(c, 1), "LearnMoreButton");
  EXPECT_EQ(links->opened(), (std::vector<std::string>{"https://example.org/ads.html"}));
  press(panel(c, 1), "YesButton");
  advance(1.1);
  policy.HandleButtonClick(&privacy);
  policy.HandleButtonClick(&rate);
  // The recorder's list is cumulative, so the ads page from before the answer is still its first
  // entry. The store address is the details address, "?id=" and the package identifier.
  EXPECT_EQ(links->opened(),
            (std::vector<std::string>{"https://example.org/ads.html", "https://example.org/policy.html",
                                      "market://details?id=org.example.mahjong"}));
  EXPECT_EQ(store().getString(PolicyLink::kPlayerHasRatedKey), "yes");
}

TEST_F(GDPRDialogTest, ATemplateWithoutItsPanelsFailsToShowWithALogLineAndStoresNothing) {
  // This replaces a static template, which outlives the test. The fixture's constructor registers
  // the service templates again for each test, and so puts the usual one back.
  GDPRDialogController::dialogTemplate =
      Template("GDPRDialogController", [](Scene& s, SceneObject* parent) -> SceneObject& {
        SceneObject& o = s.createObject("GDPRDialogController", parent);
        o.addComponent<GDPRDialogController>();
        return o;
      });
  // The capture has to start before the dialog is opened, because the error is logged while
  // `openDialog` lets time pass.
  Log::Capture log;
  GDPRDialogController* c = openDialog(false);
  EXPECT_TRUE(log.contains("GDPRDialogController::ShowDialog ERROR"));
  EXPECT_FALSE(GDPRDialogController::isVisible);
  // A dialog that could not show itself stays alive, unlike one that found a stored choice, so `c`
  // is still usable. An answer to a question nobody saw is ignored.
  c->OnGDPRYes();
  EXPECT_FALSE(store().hasKey("GDPR_npa"));
  EXPECT_TRUE(receiver->choices.empty());
}

TEST_F(GDPRDialogTest, TheDownloadedWordingArrivesFromTheAddressOfTheSettings) {
  auto client = std::make_unique<OfflineHttpClient>();
  OfflineHttpClient* http = client.get();
  engine().setHttpClient(std::move(client));
  // Starts from a copy of the current settings, so that setting the wording address does not wipe
  // the values the fixture gave.
  ServiceSettings s = ServiceSettings::current();
  s.consentWordingUrl = "https://example.org/gdpr/cst.xml";
  ServiceSettings::set(s);
  // The reply must be waiting before `openDialog`, which makes the request. Its `enableCheck` of
  // "yes" matters too, as the dialog is expected to show.
  http->setReply(s.consentWordingUrl,
                 {200,
                  "<g><titleText>Hello</titleText><text1>a</text1><text2>b</text2><yesText>y</yesText>"
                  "<noText>n</noText><enableCheck>yes</enableCheck></g>"});
  GDPRDialogController* c = openDialog(false);
  ASSERT_EQ(http->requests().size(), 1u);
  EXPECT_EQ(http->requests()[0].timeoutSeconds, GDPRDialogController::kTimeoutSeconds);
  EXPECT_EQ(http->requests()[0].maxBytes, GDPRDialogController::kMaxReplyBytes);
  EXPECT_EQ(panel(c, 1)->gameObject().find("TitleText")->getComponent<TextMesh>()->text, "Hello");
  EXPECT_TRUE(GDPRDialogController::isVisible);
}
