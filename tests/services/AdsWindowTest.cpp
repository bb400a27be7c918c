// The test ads in a real window (SDL, offscreen driver) on the game's own screens, driven through
// SDL's own event queue: the banner over the title, the interstitial of the level select's fourth
// visit closed with the mouse, and the rewarded video for a hint watched to the end and closed
// with a game pad.
#include <gtest/gtest.h>

#include "content/Game.h"
#include "game_screen/BoardScreenController.h"
#include "game_screen/GameScreenController.h"
#include "game_screen/HintButton.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/backends/ads/TestAdNetwork.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/backends/sdl/SdlVirtualInput.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/storage/KeyValueStore.h"
#include "services/GDPRDialogController.h"
#include "services/ads/AdMobController.h"
#include "services/ads/AdPlacementSettings.h"
#include "support/BoardScreenProbe.h"
#include "support/GameWindow.h"
#include "support/WindowRun.h"
#include "ui/LoadingScreenController.h"
#include "util/ObjectNames.h"

using namespace engine;
using namespace mahjong;
using testsupport::probe;

namespace {
// The pointer moves to the spot before the button goes down. Frames run between press and release,
// so the game sees them as two events in time, and the last 0.3 s let it react before the caller
// looks.
void click(Engine& engine, Vec2 at) {
  sdl::pushMouseMotion(at);
  sdl::pushMouseButton(at, true);
  testsupport::runFor(engine, 0.05);
  sdl::pushMouseButton(at, false);
  testsupport::runFor(engine, 0.3);
}
// A button of the game's interface, as the GUI camera shows it.
Vec2 guiPoint(const char* name) {
  Scene& scene = SceneLoader::activeScene();
  SceneObject* b = scene.find(name);
  EXPECT_NE(b, nullptr) << name;
  // EXPECT only notes the failure and goes on, so this return keeps the missing object from being
  // used below.
  if (!b) return {};
  return testsupport::windowPoint(*scene.find(names::kGuiCamera)->getComponent<Camera>(), b->transform().position());
}
// Runs frames for at most 5 s and returns false if the scene has not become active by then. The
// active scene is asked for anew each time, because a load replaces it.
bool arrivedAt(Engine& engine, const char* sceneName) {
  return testsupport::runUntil(
      engine, [&] { return SceneLoader::activeScene().name() == sceneName; }, 5);
}
}  // namespace

TEST(AdsWindowTest, TestAdsInAWindowAnswerTheMouseAndAGamePad) {
  ads::TestAdNetwork::Options options;
  // Short times keep the run brief: an ad answers after 0.2 s and a video is complete after 0.5 s.
  options.loadDelaySeconds = 0.2;
  options.videoSeconds = 0.5;
  auto network = std::make_unique<ads::TestAdNetwork>(options);
  // The plain pointer is taken before the network is moved into the window, and it is good only as
  // long as that window's engine keeps the network.
  ads::TestAdNetwork* net = network.get();
  testsupport::GameWindow game(1280, 800, 5, std::move(network));
  if (!game.engine) GTEST_SKIP() << "SDL cannot open a window here";
  Engine& engine = *game.engine;
  Application::setTargetFrameRate(60);
  // The ids are in place before the title scene loads, because that scene sends the first ad
  // requests.
  AdPlacementSettings::AdMobAndroidAppId = "app";
  AdPlacementSettings::AdMobAndroidBannerId = "banner";
  AdPlacementSettings::AdMobAndroidInterstitialId = "interstitial";
  AdPlacementSettings::AdMobAndroidRewardedId = "rewarded";
  // A player who has answered the consent question and seen the first game's page.
  KeyValueStore::instance().setString(GDPRDialogController::kChoiceKey, "npa");
  KeyValueStore::instance().setInt(GameScreenController::tutorialKey("FirstGame"), 1);
  ASSERT_TRUE(SceneLoader::loadNow(names::kTitleScene));

  // Both ads have to be ready before the visits start; the interstitial is needed on the fourth.
  ASSERT_TRUE(testsupport::runUntil(
      engine, [&] { return AdMobController::isBannerLoaded && AdMobController::IsFullscreenLoaded(); }, 5));
  EXPECT_EQ(AdMobController::BannerScreenRect().yMax(), static_cast<float>(Screen::height()));
  EXPECT_TRUE(net->overlay().isBannerShown()) << "the banner over the title";

  for (int visit = 1; visit <= 4; ++visit) {
    SCOPED_TRACE(visit);
    LoadingScreenController::GoTo(names::kLevelSelectScene);
    ASSERT_TRUE(arrivedAt(engine, names::kLevelSelectScene.data()));
    testsupport::runFor(engine, 0.3);
  }
  ASSERT_TRUE(AdMobController::IsInterstitialOpen()) << "the fourth visit";
  ASSERT_TRUE(net->overlay().isCardOpen());
  const Rect close = net->overlay().closeButtonRect();
  // The overlay's rectangle and the click count y from opposite edges, so the button's centre is
  // turned over. With a height of 800, y = 20 and a button 40 high, the click goes to 800 - 20 -
  // 20 = 760.
  click(engine, {close.x + close.width / 2, static_cast<float>(Screen::height()) - close.y - close.height / 2});
  EXPECT_TRUE(testsupport::runUntil(
      engine, [] { return !AdMobController::IsInterstitialOpen(); }, 3.0));

  LoadingScreenController::GoTo(names::kGameScene);
  ASSERT_TRUE(arrivedAt(engine, names::kGameScene.data()));
  // The hint leads to a video only when one is ready, so the test waits for it before it uses up
  // the hints.
  ASSERT_TRUE(testsupport::runUntil(
      engine, [] { return AdMobController::IsRewardReady(); }, 5));
  testsupport::runFor(engine, 3);  // the board's deal and the bar's slide
  auto* hint = SceneLoader::activeScene().findObjectOfType<HintButton>();
  ASSERT_TRUE(hint);
  auto* board = SceneLoader::activeScene().findObjectOfType<BoardScreenController>();
  ASSERT_TRUE(board);
  while (board->session().hints().left > 0) probe(*board).onHintButtonClicked();
  // The loop above has spent the free hints, so this click brings up the offer of a video instead
  // of a hint.
  click(engine, guiPoint("HintButton"));
  testsupport::runFor(engine, 0.4);
  click(engine, guiPoint("ShowRewardVideoForHintYesButton"));
  ASSERT_TRUE(net->overlay().isCardOpen()) << "the video for the hint";
  // Waits for the reward before closing; a video closed earlier would grant nothing.
  ASSERT_TRUE(testsupport::runUntil(
      engine, [] { return AdMobController::isRewardVideoCompleted; }, 5));
  auto pad = sdl::VirtualGamePad::attach();
  ASSERT_NE(pad, nullptr);
  // The pad is attached while the game runs, so some frames go by for it to be noticed before its
  // button is pressed.
  testsupport::runFor(engine, 0.2);
  // As with the mouse, the button stays down over several frames before it is let go.
  pad->setButton(0, true);
  testsupport::runFor(engine, 0.1);
  pad->setButton(0, false);
  // The press closes the card, and the reward then reaches the board and its button over the next
  // frames, hence the wait for both.
  EXPECT_TRUE(testsupport::runUntil(
      engine, [&] { return board->session().hints().unlimited && hint->unlimitedIndicator->activeSelf(); }, 3))
      << "the reward reaches the hint button";
  EXPECT_FALSE(net->overlay().isCardOpen());
  pad.reset();
  SceneLoader::clearRegistry();
}
