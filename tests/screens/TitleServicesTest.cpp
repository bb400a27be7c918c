// The services as the title scene offers them: the options board's consent button asking again
// over a stored choice (the board staying under the question, the ads rebuilt after the answer),
// the privacy policy from the options board and the help page, and the makers' pages from the
// title board, each opened through the recording link opener; the corner icons and the help page
// clear of the banner; and the menu layer's consent question for a choice that was erased.
#include <gtest/gtest.h>

#include "content/Game.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/links/RecordingLinkOpener.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "screens/OptionsBoardController.h"
#include "screens/TitleBoardController.h"
#include "services/GDPRDialogController.h"
#include "services/GDPREvent.h"
#include "services/ScreenAds.h"
#include "services/ads/AdMobController.h"
#include "services/ads/AdPlacementSettings.h"
#include "services/ads/ServiceSettings.h"
#include "support/SceneTest.h"
#include "support/ScriptedAdNetwork.h"
#include "ui/ConfirmDialog.h"
#include "ui/GenericButton.h"
#include "ui/LoadingScreenController.h"
#include "ui/ScreenController.h"
#include "ui/UIEvents.h"

using namespace engine;
using namespace mahjong;
using testsupport::ScriptedAdNetwork;

namespace {

constexpr const char* kPolicy = "https://example.org/policy.html";

// Tests change the settings member and then call open(), which is what publishes it; a change made
// after open() has no effect until the next one. The network and link opener are recorders whose
// lists keep growing over the whole test, also across a second open().
class TitleServicesTest : public testsupport::SceneTest {
 protected:
  TitleServicesTest() {
    net = &ScriptedAdNetwork::install(engine());
    links = &RecordingLinkOpener::install();
    settings.privacyPolicyUrl = kPolicy;
    content::registerScenes();
  }
  ~TitleServicesTest() override { SceneLoader::clearRegistry(); }
  void open() {
    // Settings and choice go in before the load, since the scene builds its buttons and asks for
    // its ads from them. The choice is written again on each call, so a test that wants it missing
    // must load the title without this helper.
    ServiceSettings::set(settings);
    store().setString(GDPRDialogController::kChoiceKey, "npa");
    ASSERT_TRUE(SceneLoader::loadNow("TitleScene"));
    advance(1.0);  // the fader clears and the title board has dropped in
  }
  // A finger's tap on an object, through the frontmost camera that draws it, then its animation.
  void tapOn(const std::string& path) {
    // An assertion in a helper leaves only the helper: after a failure here the test itself goes
    // on, and the path in the message tells which tap went wrong.
    SceneObject* o = scene().find(path);
    ASSERT_NE(o, nullptr) << path;
    const Camera* cam = nullptr;
    // The help page has a camera of its own beside the GUI camera, so the camera is chosen by the
    // object's layer and the greatest depth, not fixed.
    for (Camera* c : Camera::allCameras())
      if (c->isActiveAndEnabled() && c->seesLayer(o->layer()) && (!cam || c->depth > cam->depth)) cam = c;
    ASSERT_NE(cam, nullptr) << path;
    tap(cam->worldToScreenPoint(o->transform().position()).xy());
    advance(0.3);
  }
  // Passing true finds the board while it is hidden, which is how the tests can ask IsVisible()
  // after it has closed.
  OptionsBoardController& options() { return *scene().findObjectOfType<OptionsBoardController>(true); }

  ServiceSettings settings;
  ScriptedAdNetwork* net = nullptr;
  RecordingLinkOpener* links = nullptr;
};

}  // namespace

TEST_F(TitleServicesTest, TheOptionsConsentButtonAsksAgainOverTheStoredChoiceAndTheAnswerRebuildsTheAds) {
  open();
  ASSERT_FALSE(net->banners.empty()) << "the title asks for the banner";
  // A shared pointer keeps the ad's record readable after the game has destroyed the ad, so its
  // flag can be checked and its identity compared with the new banner's.
  const std::shared_ptr<ScriptedAdNetwork::Ad> oldBanner = net->lastBanner();
  // The stored "npa" travels to the network as an extra of that name with the value "1"; for "pa"
  // the extra is left out altogether, as checked after the new answer.
  EXPECT_EQ(oldBanner->loads.back().extra("npa"), std::optional<std::string>("1"));
  tapOn("TitleBoard/OptionsIcon");
  advance(1.2);
  ASSERT_TRUE(options().IsVisible());

  tapOn("OptionsBoard/GDPR/GDPRButton");
  advance(0.8);  // the wording cannot be had offline; the dialog asks with its own
  ASSERT_TRUE(GDPRDialogController::isVisible) << "asked again over the stored choice";
  // Under the question the board stays and takes no clicks.
  tapOn("OptionsBoard/CloseOptionsDialogButton");
  // The tap may fail just because the question lies over the button, so the board is also told
  // directly to hide: the refusal has to come from the board itself.
  options().Hide();
  advance(1.2);
  EXPECT_TRUE(options().IsVisible()) << "the board does not go from under the question";
  // The question covers the button; a key could still reach it through the board's focus.
  options().HandleButtonClick(scene().find("OptionsBoard/PrivacyPolicyButton")->getComponent<GenericButton>());
  EXPECT_TRUE(links->opened().empty()) << "nothing leaves the game while the question is up";

  // This consent window is made from the template and its buttons are found below that root,
  // unlike the menu layer's GDPRDialog1 in the last test.
  tapOn(std::string(GDPRDialogController::kTemplateName) + "/GDPRDialog1/YesButton");
  EXPECT_EQ(store().getString(GDPRDialogController::kChoiceKey), "pa") << "the new answer replaces the old";
  EXPECT_TRUE(oldBanner->destroyed) << "the ads made with the old consent are gone";
  ASSERT_NE(net->lastBanner(), oldBanner) << "the title asks for a new banner";
  EXPECT_FALSE(net->lastBanner()->loads.back().extra("npa")) << "personalised now";
  advance(1.2);
  EXPECT_FALSE(GDPRDialogController::isVisible);

  tapOn("OptionsBoard/CloseOptionsDialogButton");
  advance(1.2);
  EXPECT_FALSE(options().IsVisible()) << "once answered, the board closes again";
}

TEST_F(TitleServicesTest, TheBackKeyUnderTheConsentWindowOpenedFromTheOptionsLeavesTheBoardsBehindItAlone) {
  open();
  tapOn("TitleBoard/OptionsIcon");
  advance(1.2);
  ASSERT_TRUE(options().IsVisible());
  tapOn("OptionsBoard/GDPR/GDPRButton");
  advance(0.8);
  ASSERT_TRUE(GDPRDialogController::isVisible);
  // The title board is hidden while the options are open, so the search has to include inactive
  // objects.
  auto& titleBoard = *scene().findObjectOfType<TitleBoardController>(true);
  // Pressed twice, because a first press could leave everything looking right and yet change what
  // the second one does.
  for (Key back : {Key::Escape, Key::Escape}) {
    pressKey(back);
    advance(1.2);
    EXPECT_TRUE(options().IsVisible()) << "the options board stays under the question";
    EXPECT_FALSE(titleBoard.IsVisible()) << "and the title board does not come over it";
    EXPECT_TRUE(GDPRDialogController::isVisible) << "the question waits for its answer";
  }
  tapOn(std::string(GDPRDialogController::kTemplateName) + "/GDPRDialog1/YesButton");
  advance(1.2);
  ASSERT_FALSE(GDPRDialogController::isVisible);
  // The same key that did nothing twice now works, which shows that it was the question that held
  // it back.
  pressKey(Key::Escape);
  advance(1.2);
  EXPECT_FALSE(options().IsVisible()) << "answered, the back key closes the options board again";
}

TEST_F(TitleServicesTest, ThePrivacyPolicyOpensFromTheOptionsBoardAndTheHelpPage) {
  open();
  tapOn("TitleBoard/OptionsIcon");
  advance(1.2);
  tapOn("OptionsBoard/PrivacyPolicyButton");
  // The whole list is compared, so a tap that opened the page twice would fail as well.
  EXPECT_EQ(links->opened(), (std::vector<std::string>{kPolicy}));
  // Closes the options board, which brings back the title board with the help button on it.
  pressKey(Key::Escape);
  advance(1.2);
  tapOn("TitleBoard/HelpButton");
  advance(1.2);
  tapOn("HelpBoard/HelpScrollingPlaneTopBar/PrivacyPolicyButtonCorner/PrivacyPolicyButton");
  EXPECT_EQ(links->opened(), (std::vector<std::string>{kPolicy, kPolicy}));
}

TEST_F(TitleServicesTest, WithoutAPrivacyPolicyInTheSettingsNeitherBoardOffersOne) {
  // Has to happen before open(), which hands the settings over to the game.
  settings.privacyPolicyUrl.clear();
  open();
  EXPECT_FALSE(scene().findIncludingInactive("OptionsBoard/PrivacyPolicyButton"));
  // The help page's button hangs deep under its top bar; the bare name looks for it without
  // relying on that path.
  EXPECT_FALSE(scene().findIncludingInactive("PrivacyPolicyButton"));
  EXPECT_TRUE(scene().findIncludingInactive("OptionsBoard/GDPR/GDPRButton")) << "the consent button stays";
}

TEST_F(TitleServicesTest, TheMakersPagesAreOfferedWhenTheSettingsGiveThemAndOpenInTheBrowser) {
  struct Case {
    const char* button;
    // A pointer to the settings field lets one table both fill in the addresses and check what
    // each button opens.
    std::string ServiceSettings::*page;
    const char* address;
  };
  const Case cases[] = {
      {"TitleBoard/MoreGamesButton", &ServiceSettings::moreGamesUrl, "https://example.org/games"},
      {"TitleBoard/TwitterIcon", &ServiceSettings::twitterUrl, "https://example.org/twitter"},
      {"TitleBoard/FacebookIcon", &ServiceSettings::facebookUrl, "https://example.org/facebook"},
  };
  // The first title is opened without addresses. The buttons must then exist but be inactive,
  // unlike the privacy policy button, which is not made at all.
  open();
  for (const Case& c : cases) {
    SceneObject* button = scene().findIncludingInactive(c.button);
    ASSERT_TRUE(button) << c.button;
    EXPECT_FALSE(button->activeInHierarchy()) << c.button << ": no page, no button";
  }
  // Parsed as settings.*(c.page): it writes the address into the field that the table row points
  // to. The title opened next is the first to see it.
  for (const Case& c : cases) settings.*c.page = c.address;
  open();
  // Each social page has a picture of its own, neither the help's question mark nor the other's.
  auto picture = [&](const char* path) {
    // Gives an empty name when the renderer, sprite or texture is missing, and the checks for
    // non-empty names turn that into a failure.
    auto* r = scene().find(path)->getComponent<SpriteRenderer>();
    return r && r->sprite && r->sprite->texture ? r->sprite->texture->name() : std::string();
  };
  const std::string help = picture("TitleBoard/HelpButton/Icon"), twitter = picture("TitleBoard/TwitterIcon"),
                    facebook = picture("TitleBoard/FacebookIcon");
  EXPECT_FALSE(twitter.empty());
  EXPECT_FALSE(facebook.empty());
  EXPECT_NE(twitter, facebook);
  for (const std::string& social : {twitter, facebook}) EXPECT_EQ(social.find("help"), std::string::npos) << social;
  // Grows by one address per tap, so each comparison also proves that the tap opened exactly one
  // page and that the earlier ones were not opened again.
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    tapOn(c.button);
    expected.push_back(c.address);
    EXPECT_EQ(links->opened(), expected);
  }
}

TEST_F(TitleServicesTest, TheCornerIconsMoveUnderAShownBannerAndBackWhenItGoes) {
  open();
  const Camera& gui = *scene().find("GUICamera")->getComponent<Camera>();
  auto iconTop = [&](const char* path) {
    const Bounds b = scene().find(path)->getComponent<Collider>()->bounds();
    return gui.worldToScreenPoint({0, b.max().y, 0}).y;  // pixels from the bottom
  };
  const float top = static_cast<float>(Screen::height());
  ASSERT_FALSE(net->banners.empty());
  // Asking for the banner is not enough: the scripted network reports a load only when told to,
  // and until then there is no banner to make room for.
  ScriptedAdNetwork::load(*net->lastBanner());
  advance(0.5);
  // In screen pixels from the bottom, so y is the banner's lower edge: on a screen 800 high with a
  // banner of 100 at the top, y is 700, and the icons' top edges must move from 800 to 700.
  const Rect banner = AdMobController::BannerScreenRect();
  ASSERT_GT(banner.height, 0) << "the banner is up";
  for (const char* icon : {"TitleBoard/QuitIcon", "TitleBoard/OptionsIcon"}) {
    SCOPED_TRACE(icon);
    EXPECT_NEAR(iconTop(icon), banner.y, 1) << "right under the banner";
  }
  // Takes the banner away without leaving the scene, so the icons have to move back by themselves.
  ScreenAds::HideBannerAd();
  advance(0.5);
  for (const char* icon : {"TitleBoard/QuitIcon", "TitleBoard/OptionsIcon"}) {
    SCOPED_TRACE(icon);
    EXPECT_NEAR(iconTop(icon), top, 1) << "back at the top of the screen";
  }
}

TEST_F(TitleServicesTest, TheHelpPagesTopBarAndListStandUnderAShownBanner) {
  open();
  // The banner is up before the help page opens, so the page has to find its place under it on
  // opening.
  ScriptedAdNetwork::load(*net->lastBanner());
  advance(0.5);
  const Rect banner = AdMobController::BannerScreenRect();
  ASSERT_GT(banner.height, 0);
  tapOn("TitleBoard/HelpButton");
  advance(1.2);
  const Camera& cam = *scene().find("HelpBoard/HelpCamera")->getComponent<Camera>();
  // Compares the objects' own positions, not their bounds; for both the bar and the list this
  // point is the top edge, which is why the two are expected at the same height.
  auto screenY = [&](const char* path) { return cam.worldToScreenPoint(scene().find(path)->transform().position()).y; };
  EXPECT_NEAR(screenY("HelpBoard/HelpScrollingPlaneTopBar"), banner.y, 1) << "the bar hangs from the banner";
  EXPECT_NEAR(screenY("HelpBoard/HelpScrollingPlane"), banner.y, 1) << "and the list's top from it";
}

TEST_F(TitleServicesTest, AChoiceErasedWithAllProgressIsAskedAgainOnTheNextTitleOnItsMenuLayer) {
  open();
  EXPECT_FALSE(GDPREvent::isVisible) << "a stored choice: nothing is asked";
  store().deleteAll();  // what the reset of all progress does
  // Loaded directly because open() would store a choice again and nothing would be asked. The
  // settings published by the first open() still hold.
  ASSERT_TRUE(SceneLoader::loadNow("TitleScene"));
  advance(1.5);  // offline, the question comes a second after its wording failed to come
  ASSERT_TRUE(GDPREvent::isVisible);
  ASSERT_TRUE(scene().find("GDPRDialog1")->getComponent<ConfirmDialog>()->IsShown());
  EXPECT_EQ(UIEvents::visibleDialogCount, 1) << "counted as an open question of the menu layer";
  tapOn("TitleBoard/PlayButton");
  // Play names the scene to load next, so an empty name shows that the tap was turned away and not
  // merely slow.
  EXPECT_TRUE(LoadingScreenController::nextSceneName.empty()) << "the title waits for the answer";

  pressKey(Key::Escape);  // the back key answers "no"
  advance(0.3);
  ASSERT_TRUE(scene().find("GDPRDialog2")->getComponent<ConfirmDialog>()->IsShown()) << "the explanation";
  // The first "no" stores nothing; the choice is written when the explanation is accepted.
  EXPECT_FALSE(store().hasKey(GDPRDialogController::kChoiceKey));
  // Taken just before the answer, so that the checks below concern the banner the answer replaces,
  // not that of the first title.
  const std::shared_ptr<ScriptedAdNetwork::Ad> oldBanner = net->lastBanner();
  tapOn("GDPRDialog2/YesButton");
  EXPECT_EQ(store().getString(GDPRDialogController::kChoiceKey), "npa");
  EXPECT_TRUE(oldBanner->destroyed) << "the ads are made again with the answer";
  EXPECT_NE(net->lastBanner(), oldBanner);
  advance(1.2);
  EXPECT_FALSE(GDPREvent::isVisible);
  // The count must return to zero when the question closes, as the title would otherwise go on
  // waiting; the tap on play that follows shows that it is free again.
  EXPECT_EQ(UIEvents::visibleDialogCount, 0);
  tapOn("TitleBoard/PlayButton");
  EXPECT_EQ(LoadingScreenController::nextSceneName, "LevelSelectScene");
}
