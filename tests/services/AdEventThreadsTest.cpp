// The ads' events between threads: the test network delivers them from a thread of its own, as a
// phone's SDK does, and the game's handlers hand them to the main thread. Run under the thread
// sanitizer too:
//   cmake --preset tsan && cmake --build build/tsan -j4 --target mahjong_tests
//   build/tsan/tests/mahjong_tests --gtest_filter='AdEventThreads*:TestAdNetwork*'
#include <gtest/gtest.h>

#include <thread>

#include "content/ServiceObjects.h"
#include "platform/backends/ads/TestAdNetwork.h"
#include "platform/input/Input.h"
#include "services/ScreenAds.h"
#include "services/ads/AdMobController.h"
#include "services/ads/AdPlacementSettings.h"
#include "services/ads/RewardAdListener.h"
#include "support/SceneTest.h"
#include "ui/ScreenController.h"

using namespace engine;
using namespace mahjong;

namespace {

class ThreadNotingListener : public RewardAdListener {
  ENGINE_COMPONENT(ThreadNotingListener)

 public:
  int completed = 0, closed = 0;
  bool offMainThread = false;
  std::thread::id mainThread = std::this_thread::get_id();
  void OnRewardVideoCompleted() override {
    ++completed;
    offMainThread |= std::this_thread::get_id() != mainThread;
  }
  void OnRewardVideoClosed() override {
    ++closed;
    offMainThread |= std::this_thread::get_id() != mainThread;
  }
};

class AdEventThreadsTest : public testsupport::SceneTest {
 protected:
  AdEventThreadsTest() {
    ads::TestAdNetwork::Options o;
    o.loadDelaySeconds = 0.05;
    o.videoSeconds = 0.2;
    auto n = std::make_unique<ads::TestAdNetwork>(o);
    net = n.get();
    engine().setAdNetwork(std::move(n));
    AdPlacementSettings::AdMobAndroidAppId = "app";
    AdPlacementSettings::AdMobAndroidBannerId = "banner";
    AdPlacementSettings::AdMobAndroidInterstitialId = "interstitial";
    AdPlacementSettings::AdMobAndroidRewardedId = "rewarded";
    {
      Scene::BuildScope build(scene());
      content::addAdsController(scene());
      screen = &scene().createObject("ScreenController").addComponent<ScreenController>();
      listener = &scene().createObject("Listener").addComponent<ThreadNotingListener>();
    }
    step(2);
  }
  // Frames until `done`, letting the network's thread deliver between them; false after 600 frames.
  template <class F>
  bool until(F done) {
    for (int i = 0; i < 600; ++i) {
      if (done()) return true;
      step();
      net->waitUntilIdle();
    }
    return done();
  }

  ads::TestAdNetwork* net = nullptr;
  ScreenController* screen = nullptr;
  ThreadNotingListener* listener = nullptr;
};

}  // namespace

TEST_F(AdEventThreadsTest, RoundsOfBannersInterstitialsAndVideosReachTheGameOnlyOnTheMainThread) {
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(until([] { return AdMobController::isBannerLoaded && AdMobController::IsFullscreenLoaded(); }));
    ASSERT_TRUE(until([&] { return ScreenAds::IsRewardAdAvailable(); }));

    ScreenAds::ShowInterstitial(true);
    EXPECT_TRUE(ScreenAds::IsInterstitialOpen());
    EXPECT_TRUE(net->overlay().isCardOpen());
    pressKey(Key::Escape);
    ASSERT_TRUE(until([&] { return !ScreenAds::IsInterstitialOpen(); }));

    ScreenAds::ShowRewardAd();
    ASSERT_TRUE(net->overlay().isCardOpen());
    ASSERT_TRUE(until([&] { return AdMobController::isRewardVideoCompleted; }));
    pressKey(Key::Return);
    ASSERT_TRUE(until([&] { return listener->closed == round + 1; }));

    // A change of consent throws every ad away while answers may still be on their way.
    AdMobController::DisposeAllAds();
    ScreenAds::SetupAds();
  }
  EXPECT_EQ(listener->completed, 5);
  EXPECT_FALSE(listener->offMainThread);
}
