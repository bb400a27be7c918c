// The ads where the player meets them: the banner over the game with the HUD and the board clear
// of it, the rewarded hint on a real video, and the stand-in screens' interstitial on every
// fourth visit of the level select, which the loading scene waits for.
#include <gtest/gtest.h>

#include <thread>

#include "board/BoardSceneTest.h"
#include "content/Game.h"
#include "content/GameHud.h"
#include "game_screen/HintButton.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "services/ScreenAds.h"
#include "services/ads/AdMobController.h"
#include "services/ads/AdPlacementSettings.h"
#include "support/BoardScreenProbe.h"
#include "support/ScriptedAdNetwork.h"
#include "ui/LoadingScreenController.h"
#include "ui/MessageDialogController.h"
#include "ui/ScreenController.h"
#include "ui/YesNoDialogController.h"

using namespace engine;
using namespace mahjong;
using testsupport::probe;
using testsupport::ScriptedAdNetwork;

namespace {

// The scripted network is installed before a test builds its board or loads a scene, so the
// requests come from the game's own objects and the tests only play the network's answers.
class AdsInTheGameTest : public testsupport::BoardSceneTest {
 protected:
  AdsInTheGameTest() { net = &ScriptedAdNetwork::install(engine()); }
  Camera& gui() { return *scene().find("GUICamera")->getComponent<Camera>(); }
  // The top and bottom of the bar's band on the screen.
  std::pair<float, float> barBand() {
    using Hud = content::HudLayout;
    // The bar's position plus the row's offset gives the middle of the band, and half the band's
    // height on either side gives its edges. Screen y grows upwards, so the first value of the
    // pair is the larger.
    const float y = scene().find("Bar")->transform().position().y + Hud::kRowY;
    return {gui().worldToScreenPoint({0, y + Hud::kBandHeight / 2, 0}).y,
            gui().worldToScreenPoint({0, y - Hud::kBandHeight / 2, 0}).y};
  }
  // The highest point of any tile on the screen.
  float boardTop() {
    // Starts far below any screen, so the first tile always replaces it; with no tiles left, this
    // value is what comes back.
    float top = -1e9f;
    // The container's scale is included because the board is refitted to the room it has, which
    // changes the tiles' size on screen. The main camera turns the result into pixels, so it can
    // be compared with the bar's band from the GUI camera.
    const float h = board().tileHeight() * scene().find("TilesContainer")->transform().lossyScale().y;
    for (const auto& t : board().unmatchedTiles())
      top = std::max(top, Camera::main()->worldToScreenPoint(t->transform().position() + Vec3{0, h / 2, 0}).y);
    return top;
  }
  void tapGui(const std::string& name) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    SceneObject* o = scene().find(name);
    ASSERT_NE(o, nullptr) << name;
    tap(gui().worldToScreenPoint(o->transform().position()).xy());
    advance(0.3);
  }

  ScriptedAdNetwork* net = nullptr;
};

}  // namespace

TEST_F(AdsInTheGameTest, TheBarAndTheBoardStandUnderAShownBannerAndTakeTheTopBackWhenNoneComes) {
  struct Case {
    const char* what;
    int w, h;
  };
  for (const Case c : {Case{"a 1280x800 window", 1280, 800}, Case{"a phone", 2340, 1080}}) {
    SCOPED_TRACE(c.what);
    // The size is set before the board is built, so the layout starts out from this screen.
    Screen::setSize(c.w, c.h);
    // Drops whatever an earlier round left, so the load counted below belongs to a banner that
    // this game asked for.
    AdMobController::DisposeAllAds();
    build(gameBoard(3));
    advance(3.5);
    ASSERT_EQ(net->lastBanner()->loads.size(), 1u) << "the game asks for the top banner";
    ScriptedAdNetwork::load(*net->lastBanner());
    advance(2.5);  // the bar's slide, then the board's refit
    // The banner is 100 pixels high, so its lower edge is at 700 in the window and at 980 on the
    // phone. In the window the bar's top must therefore lie above 680 and no higher than 701.
    const float bannerBottom = static_cast<float>(c.h) - 100;
    auto [top, bottom] = barBand();
    EXPECT_LE(top, bannerBottom + 1) << "the bar is under the banner";
    EXPECT_GT(top, bannerBottom - 20) << "and right under it";
    const float boardTopUnderBanner = boardTop();
    EXPECT_LT(boardTopUnderBanner, bottom) << "the board is under the bar";

    // A banner that fails leaves the top to the game again.
    AdMobController::DisposeAllAds();
    ScreenAds::ShowBannerAd(true);
    ScriptedAdNetwork::fail(*net->lastBanner());
    // Long enough for the bar to slide back and for the board to be refitted after it.
    advance(5);
    std::tie(top, bottom) = barBand();
    EXPECT_NEAR(top, static_cast<float>(c.h), 2) << "the bar is back at the top";
    EXPECT_LT(boardTop(), bottom);
    EXPECT_GT(boardTop(), boardTopUnderBanner) << "the board took the room back";
    clearScene();
  }
}

TEST_F(AdsInTheGameTest, TheRewardedHintComesAfterARealVideoWatchedToTheEndAndNotAfterOneClosedEarly) {
  AdPlacementSettings::AdMobAndroidRewardedId = "rewarded";
  auto& b = build(layout(10, 2, {{"1010001010", "0000000000"}}));
  ASSERT_TRUE(b.isBoardReady());
  advance(3.5);
  auto& hint = *scene().findObjectOfType<HintButton>();
  while (b.session().hints().left > 0) probe(b).onHintButtonClicked();
  // The early close has to come first: a video watched to the end opens the unlimited session, and
  // the checks that nothing was granted would then fail.
  for (const bool toTheEnd : {false, true}) {
    SCOPED_TRACE(toTheEnd ? "watched to the end" : "closed early");
    ScriptedAdNetwork::load(*net->video);
    step();
    tapGui("HintButton");
    ASSERT_TRUE(scene().findObjectOfType<YesNoDialogController>(true)->IsVisible()) << "the reward is offered";
    advance(0.3);
    // The flag stays true from the round before, so it is reset to make the check below speak of
    // this round's video.
    net->video->shown = false;
    tapGui("ShowRewardVideoForHintYesButton");
    ASSERT_TRUE(net->video->shown) << "a video is ready, so it plays";
    // tapGui runs 0.3 s after its tap, so the recorded time may already be that old; the extra
    // 0.01 s allows for rounding.
    EXPECT_GT(ScreenAds::lastInterstitialDisplayTimeInSeconds, Time::time() - 0.31f)
        << "a video counts as a full-screen ad";
    EXPECT_FALSE(b.session().hints().unlimited) << "not before the video";
    std::thread sdk([&] {
      if (toTheEnd) ScriptedAdNetwork::reward(*net->video);
      ScriptedAdNetwork::close(*net->video);
    });
    sdk.join();
    advance(0.5);
    EXPECT_EQ(b.session().hints().unlimited, toTheEnd);
    EXPECT_EQ(hint.unlimitedIndicator->activeSelf(), toTheEnd) << "the button shows the session";
    // One reward opens both sessions: the hint's video makes the shuffles unlimited too.
    EXPECT_EQ(b.session().shuffles().unlimited, toTheEnd);
    EXPECT_EQ(scene().findObjectOfType<ShuffleButton>()->unlimitedIndicator->activeSelf(), toTheEnd);
    // The popup can be inactive when no reward was given, so an ordinary search might miss it.
    auto* message = scene().findIncludingInactive("MessagePopupDialog")->getComponent<MessageDialogController>();
    EXPECT_EQ(message->IsVisible(), toTheEnd);
  }
}

TEST_F(AdsInTheGameTest, EveryFourthVisitOfTheLevelSelectShowsAnInterstitialWhichTheLoadingSceneWaitsFor) {
  content::registerScenes();
  ASSERT_TRUE(SceneLoader::loadNow("TitleScene"));
  step(2);
  ASSERT_FALSE(net->banners.empty()) << "the title asks for the banner";
  for (int visit = 1; visit <= 4; ++visit) {
    SCOPED_TRACE(visit);
    // Readies the interstitial before each visit where there is one, so the first three visits
    // stay free of ads because of their number and not for want of a loaded ad.
    if (std::shared_ptr<ScriptedAdNetwork::Ad> i = net->lastInterstitial()) ScriptedAdNetwork::load(*i);
    LoadingScreenController::GoTo("LevelSelectScene");
    step(60);  // the loading bar fills for about half a second
    ASSERT_EQ(scene().name(), "LevelSelectScene");
    EXPECT_EQ(AdMobController::IsInterstitialOpen(), visit == 4) << "only the fourth visit, and without the pacing";
  }
  ASSERT_TRUE(net->lastInterstitial()->shown);
  // The ad of the fourth visit is still open here, and its close is what lets the loading scene go
  // on.
  LoadingScreenController::GoTo("TitleScene");
  step(30);
  EXPECT_EQ(scene().name(), "LoadingScene") << "the loading scene waits while the ad is up";
  ScriptedAdNetwork::close(*net->lastInterstitial());
  step(60);
  EXPECT_EQ(scene().name(), "TitleScene");
  // The registry outlives the test's scenes, so it is emptied for the tests that follow.
  SceneLoader::clearRegistry();
}
