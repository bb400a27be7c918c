// The test ads in a real window (SDL, offscreen driver), driven through SDL's own event queue:
// the banner, the interstitial on the fourth level-select visit closed with the mouse, and the
// rewarded video watched to the end and closed with a game pad.
#include <gtest/gtest.h>

#include "content/Game.h"
#include "content/ServicesScene.h"
#include "content/ServicesScreenController.h"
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
#include "services/ads/AdMobController.h"
#include "services/ads/AdPlacementSettings.h"
#include "support/WindowRun.h"

using namespace engine;
using namespace mahjong;

namespace {
void click(Engine& engine, Vec2 at) {
  sdl::pushMouseMotion(at);
  sdl::pushMouseButton(at, true);
  testsupport::runFor(engine, 0.05);
  sdl::pushMouseButton(at, false);
  testsupport::runFor(engine, 0.3);
}
Vec2 buttonPoint(const char* name) {
  SceneObject* b = SceneLoader::activeScene().find(std::string("Buttons/") + name);
  return testsupport::windowPoint(*Camera::main(), b->transform().position());
}
}  // namespace

TEST(AdsWindowTest, TestAdsInAWindowAnswerTheMouseAndAGamePad) {
  std::unique_ptr<sdl::SdlBackend> window = testsupport::openTestWindow(1280, 800);
  if (!window) GTEST_SKIP() << "SDL cannot open a window here";
  Log::setStandardError(false);
  EngineConfig config;
  config.backend = std::move(window);
  config.seed = 5;
  ads::TestAdNetwork::Options options;
  options.loadDelaySeconds = 0.2;
  options.videoSeconds = 0.5;
  auto network = std::make_unique<ads::TestAdNetwork>(options);
  ads::TestAdNetwork* net = network.get();
  config.ads = std::move(network);
  Engine engine(std::move(config));
  Assets::setDataDirectory(MAHJONG_TEST_DATA_DIR);
  Application::setTargetFrameRate(60);
  AdPlacementSettings::AdMobAndroidAppId = "app";
  AdPlacementSettings::AdMobAndroidBannerId = "banner";
  AdPlacementSettings::AdMobAndroidInterstitialId = "interstitial";
  AdPlacementSettings::AdMobAndroidRewardedId = "rewarded";
  content::registerScenes();
  ASSERT_TRUE(SceneLoader::loadNow(content::kServicesSceneName));
  auto* screen = SceneLoader::activeScene().findObjectOfType<content::ServicesScreenController>();
  ASSERT_TRUE(screen);

  ASSERT_TRUE(testsupport::runUntil(
      engine, [&] { return AdMobController::isBannerLoaded && AdMobController::IsFullscreenLoaded(); }, 5));
  EXPECT_EQ(AdMobController::BannerScreenRect().yMax(), static_cast<float>(Screen::height()));
  EXPECT_TRUE(net->overlay().isBannerShown());

  for (int visit = 0; visit < 4; ++visit) click(engine, buttonPoint("LevelSelectVisitButton"));
  ASSERT_TRUE(AdMobController::IsInterstitialOpen()) << "the fourth visit";
  ASSERT_TRUE(net->overlay().isCardOpen());
  const Rect close = net->overlay().closeButtonRect();
  click(engine, {close.x + close.width / 2, static_cast<float>(Screen::height()) - close.y - close.height / 2});
  EXPECT_TRUE(testsupport::runUntil(
      engine, [] { return !AdMobController::IsInterstitialOpen(); }, 3.0));

  ASSERT_TRUE(testsupport::runUntil(
      engine, [] { return AdMobController::IsRewardReady(); }, 5));
  click(engine, buttonPoint("RewardedVideoButton"));
  ASSERT_TRUE(net->overlay().isCardOpen());
  ASSERT_TRUE(testsupport::runUntil(
      engine, [] { return AdMobController::isRewardVideoCompleted; }, 5));
  auto pad = sdl::VirtualGamePad::attach();
  ASSERT_NE(pad, nullptr);
  testsupport::runFor(engine, 0.2);
  pad->setButton(0, true);
  testsupport::runFor(engine, 0.1);
  pad->setButton(0, false);
  EXPECT_TRUE(testsupport::runUntil(
      engine, [&] { return screen->rewardsGranted == 1; }, 3));
  EXPECT_FALSE(net->overlay().isCardOpen());
  pad.reset();
  SceneLoader::clearRegistry();
  Log::setStandardError(true);
}
