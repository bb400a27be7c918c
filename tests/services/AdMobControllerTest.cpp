// The ad rules: the banner's request guard and hide-on-load, the interstitial burst and the paced
// interstitial, the rewarded video's listeners, the request extras, and the consent's rebuild.
#include <gtest/gtest.h>

#include <thread>

#include "audio/MusicManager.h"
#include "content/ServiceObjects.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Time.h"
#include "platform/storage/KeyValueStore.h"
#include "services/ScreenAds.h"
#include "services/ads/AdMobController.h"
#include "services/ads/AdPlacementSettings.h"
#include "services/ads/RewardAdListener.h"
#include "support/SceneTest.h"
#include "support/ScriptedAdNetwork.h"
#include "support/TestClips.h"
#include "ui/ScreenController.h"

using namespace engine;
using namespace mahjong;
using testsupport::ScriptedAdNetwork;
using Ad = ScriptedAdNetwork::Ad;

namespace {

// Stands in for the game's own reward listeners. The calls go into one list, so a test can check
// their order as well as their number. It is a component because the tests only add it to the
// scene; no call registers it with the controller.
class RecordingListener : public RewardAdListener {
  ENGINE_COMPONENT(RecordingListener)

 public:
  std::vector<std::string> calls;
  // Set by the completed call alone. Until then it holds the default id, which equals no running
  // thread's id.
  std::thread::id thread;
  void OnRewardVideoCompleted() override {
    calls.push_back("completed");
    thread = std::this_thread::get_id();
  }
  void OnRewardVideoClosed() override { calls.push_back("closed"); }
};

class AdMobControllerTest : public testsupport::SceneTest {
 protected:
  AdMobControllerTest() {
    // The scripted network goes in before any object that asks for ads is built, so the requests
    // of the first frames land in its lists.
    net = &ScriptedAdNetwork::install(engine());
    // Ten frames a second: minutes of game time go by quickly.
    setFrameRate(10);
    {
      // The inner block ends the build scope before the first frame runs.
      Scene::BuildScope build(scene());
      content::addAdsController(scene());
      screen = &scene().createObject("ScreenController").addComponent<ScreenController>();
    }
    step(2);  // the screen's first frame sets up the ads
  }

  // Lets the events handed to the main thread take effect.
  void deliver() { step(); }

  // Loads the current interstitial and waits until `seconds` have passed since the start.
  void loadInterstitialAndWaitUntil(double seconds) {
    // The ad that is current when the helper is called is loaded, so one must already have been
    // requested.
    ScriptedAdNetwork::load(*net->lastInterstitial());
    deliver();
    // `seconds` is a point on the clock, not a duration. With the clock at 0.3 s, a call with 250
    // advances by 249.7 s. The target has to lie ahead of the clock.
    advance(seconds - Time::unscaledTimeExact());
  }

  ScriptedAdNetwork* net = nullptr;
  ScreenController* screen = nullptr;
};

}  // namespace

// The test makes no request itself: what it counts was sent during the two frames at the end of
// the fixture's constructor.
TEST_F(AdMobControllerTest, SettingUpAScreensAdsRequestsAnInterstitialAndTheTopBanner) {
  ASSERT_EQ(net->interstitials.size(), 1u);
  ASSERT_EQ(net->banners.size(), 1u);
  EXPECT_EQ(net->lastBanner()->unitId, "banner");
  EXPECT_EQ(net->lastBanner()->placement.position, ads::AdPosition::Custom);
  EXPECT_EQ(net->lastBanner()->placement.y, 0) << "a screen without a cut-out has the banner at its very top";
  EXPECT_TRUE(net->video->loads.empty()) << "no rewarded id is configured, so no video is ever requested";
  EXPECT_FALSE(ScreenAds::IsRewardAdAvailable());
}

// The expected offset is the larger of the fixed offset and the gap above the safe area. The
// shallow notch leaves 800 - 795 = 5 points, so the fixed offset wins; the deep one leaves 800 -
// 752 = 48, which wins itself. A cut-out at the bottom leaves no gap at the top, yet still brings
// the fixed offset.
TEST_F(AdMobControllerTest, WithACutOutTheTopBannerStandsTenPointsLowerAndAlwaysBelowACutOutAtTheTop) {
  struct Case {
    const char* what;
    Rect safe;  // from the bottom-left of a 1280x800 screen at 160 dpi (one pixel per point)
    int y;
  };
  const Case cases[] = {
      {"a cut-out at the bottom", {0, 30, 1280, 770}, AdMobController::kTopBannerOffsetUnderCutOut},
      {"a shallow notch at the top", {0, 0, 1280, 795}, AdMobController::kTopBannerOffsetUnderCutOut},
      {"a deep notch at the top", {0, 0, 1280, 752}, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen::setSafeArea(c.safe);
    // The placement is chosen when a banner is created. Without the disposal the banner already
    // loading would hold back a new request, and the old position would be read again.
    AdMobController::DisposeAllAds();
    ScreenAds::ShowBannerAd(true);
    EXPECT_EQ(net->lastBanner()->placement.y, c.y);
  }
}

// Two rules meet here: within a minute of a request another show adds neither a banner nor a load,
// and after that minute a failed banner is replaced rather than reused.
TEST_F(AdMobControllerTest, AskingForTheBannerTwiceWithinAMinuteWhileItLoadsSendsOneRequest) {
  advance(30);
  ScreenAds::ShowBannerAd(true);
  EXPECT_EQ(net->banners.size(), 1u);
  EXPECT_EQ(net->lastBanner()->loads.size(), 1u);
  // A minute after the request that has not come back, the next show tries again.
  ScriptedAdNetwork::fail(*net->lastBanner());
  deliver();
  // 30 s and 31 s make 61 s since the fixture's request, just past the minute.
  advance(31);
  ScreenAds::ShowBannerAd(true);
  EXPECT_EQ(net->banners.size(), 2u);
  EXPECT_TRUE(net->banners[0]->destroyed);
}

TEST_F(AdMobControllerTest, ALoadedBannerIsShownAgainWithoutANewRequest) {
  ScriptedAdNetwork::load(*net->lastBanner());
  deliver();
  ScreenAds::HideBannerAd();
  EXPECT_FALSE(net->lastBanner()->visible);
  // Two minutes are well past the one-minute guard, so only the fact that the banner is loaded can
  // explain why no second request follows.
  advance(120);
  ScreenAds::ShowBannerAd(true);
  EXPECT_EQ(net->banners.size(), 1u);
  EXPECT_TRUE(net->lastBanner()->visible);
}

// The network shows a loaded banner by itself, before the controller hears of it. The controller's
// queued handler has to hide it again in the next frame, while still noting that it is loaded.
TEST_F(AdMobControllerTest, ABannerThatLoadsAfterTheGameHidItStaysHidden) {
  ScreenAds::HideBannerAd();
  ScriptedAdNetwork::load(*net->lastBanner());  // the network puts a loaded banner on screen
  EXPECT_TRUE(net->lastBanner()->visible);
  deliver();
  EXPECT_TRUE(AdMobController::isBannerLoaded);
  EXPECT_FALSE(net->lastBanner()->visible) << "the game did not want it any more";
  EXPECT_EQ(AdMobController::BannerScreenRect().height, 0) << "layouts need not keep room for it";
}

// While the banner loads, the test asks only that some room is kept; once it has loaded, the strip
// must be exactly 100 pixels high.
TEST_F(AdMobControllerTest, TheBannersStripIsKeptFreeWhileItLoadsAndWhileItIsShownButNotAfterAFailure) {
  const float top = static_cast<float>(Screen::height());
  EXPECT_LT(AdMobController::SafeAreaClearOfBanner().yMax(), top) << "room is kept while the request is under way";
  ScriptedAdNetwork::load(*net->lastBanner());
  deliver();
  EXPECT_FLOAT_EQ(AdMobController::SafeAreaClearOfBanner().yMax(), top - 100);
  // Disposal gives the strip back at once, without a frame in between, and lets the following show
  // send a request inside the same minute.
  AdMobController::DisposeAllAds();
  EXPECT_FLOAT_EQ(AdMobController::SafeAreaClearOfBanner().yMax(), top);
  ScreenAds::ShowBannerAd(true);
  ScriptedAdNetwork::fail(*net->lastBanner());
  deliver();
  EXPECT_FLOAT_EQ(AdMobController::SafeAreaClearOfBanner().yMax(), top) << "no banner is coming";
}

TEST_F(AdMobControllerTest, RequestsCarryTheConsentAndAlwaysTheContentRating) {
  struct Case {
    const char* stored;  // nullptr: no choice yet
    bool npaExtra;
  };
  // The extra goes out when no choice is stored and when "npa" is; both other stored values leave
  // it out. The fixture's interstitial and one for each of the four cases make five, which stays
  // within the burst limit tested further down.
  for (const Case c : {Case{nullptr, true}, Case{"npa", true}, Case{"pa", false}, Case{"yes", false}}) {
    SCOPED_TRACE(c.stored ? c.stored : "no choice");
    if (c.stored) {
      store().setString("GDPR_npa", c.stored);
    } else {
      store().deleteKey("GDPR_npa");
    }
    AdMobController::DisposeAllAds();
    // Cleared after the disposal, so that the two requests counted below come from SetupAds alone.
    net->requests.clear();
    ScreenAds::SetupAds();
    ASSERT_EQ(net->requests.size(), 2u) << "an interstitial and a banner";
    for (const ads::AdRequest& r : net->requests) {
      EXPECT_EQ(r.extra("max_ad_content_rating"), std::optional<std::string>("T"));
      EXPECT_EQ(r.extra("npa").has_value(), c.npaExtra);
      if (c.npaExtra) {
        EXPECT_EQ(*r.extra("npa"), "1");
      }
    }
  }
}

// At 250 s the two-minute start-up rule has already passed, so the five-minute rule alone holds
// the ad back: the last display time starts at 0, and 250 is less than 300.
TEST_F(AdMobControllerTest, APacedInterstitialShowsNothingDuringTheFirstFiveMinutesOfPlayEvenWhenLoaded) {
  loadInterstitialAndWaitUntil(250);
  ASSERT_TRUE(AdMobController::IsFullscreenLoaded());
  ScreenAds::ShowInterstitial();
  EXPECT_FALSE(net->lastInterstitial()->shown);
  EXPECT_FALSE(ScreenAds::IsInterstitialOpen());
  // The level select's fourth visit does not ask the clock.
  ScreenAds::ShowInterstitial(true);
  EXPECT_TRUE(net->lastInterstitial()->shown);
  EXPECT_TRUE(ScreenAds::IsInterstitialOpen());
  // An interstitial shown without asking the clock still records its time, so the next paced one
  // is measured from it.
  EXPECT_FLOAT_EQ(ScreenAds::lastInterstitialDisplayTimeInSeconds, Time::time());
}

TEST_F(AdMobControllerTest, APacedInterstitialShowsAfterFiveMinutesAndHidesTheBannerAndStopsTheMusicWhileOpen) {
  MusicManager* music = nullptr;
  {
    Scene::BuildScope build(scene());
    SceneObject& m = scene().createObject("MusicManager");
    m.addComponent<AudioSource>();
    music = &m.addComponent<MusicManager>();
  }
  // Gives the new music manager a frame before it is asked to play.
  step();
  music->SwapMusic(testsupport::makeClip("tune", 60));
  // No separate delivery is needed: the helper on the next line runs a frame that hands over this
  // event together with the interstitial's.
  ScriptedAdNetwork::load(*net->lastBanner());
  loadInterstitialAndWaitUntil(301);
  // Makes sure that music is playing beforehand; otherwise the check after the ad opens would
  // prove nothing.
  ASSERT_TRUE(MusicManager::IsPlaying());
  ScreenAds::ShowInterstitial();
  EXPECT_TRUE(net->lastInterstitial()->shown);
  // The music and the banner react within the call that shows the ad, since no frame has run in
  // between.
  EXPECT_FALSE(MusicManager::IsPlaying());
  EXPECT_FALSE(net->lastBanner()->visible);
  ScriptedAdNetwork::close(*net->lastInterstitial());
  EXPECT_TRUE(ScreenAds::IsInterstitialOpen()) << "the close reaches the game in its next frame";
  deliver();
  EXPECT_FALSE(ScreenAds::IsInterstitialOpen());
}

TEST_F(AdMobControllerTest, WithNothingLoadedThePacedInterstitialDoesNotCountAsShown) {
  // 301 s satisfies the pacing, which leaves the missing ad as the only reason why nothing shows.
  // The recorded time must stay 0, or a failed attempt would start another five-minute wait.
  advance(301);
  ScreenAds::ShowInterstitial();
  EXPECT_EQ(ScreenAds::lastInterstitialDisplayTimeInSeconds, 0);
  EXPECT_FALSE(ScreenAds::IsInterstitialOpen());
}

TEST_F(AdMobControllerTest, ARewardedVideoShownCountsAsAnInterstitialForThePacing) {
  AdPlacementSettings::AdMobAndroidRewardedId = "rewarded";
  // The rewarded id is set only after the fixture has set up its ads, so the video has to be
  // created by hand.
  AdMobController::CreateRewardBasedVideo();
  ScriptedAdNetwork::load(*net->video);
  loadInterstitialAndWaitUntil(400);
  ASSERT_TRUE(ScreenAds::IsRewardAdAvailable());
  ScreenAds::ShowRewardAd();
  EXPECT_TRUE(net->video->shown);
  // The video plays at 400 s. At 600 s only 200 s have passed since then, although no interstitial
  // has ever been shown; the further 101 s bring it to 301, past the limit of 300.
  advance(200);
  ScreenAds::ShowInterstitial();
  EXPECT_FALSE(net->lastInterstitial()->shown) << "200 s after the video";
  advance(101);
  ScreenAds::ShowInterstitial();
  EXPECT_TRUE(net->lastInterstitial()->shown) << "301 s after the video";
}

// The fixture sends request one, and the first four rounds bring requests two to five. The fifth
// round shows the fifth ad and gets no new one, and in the sixth the last interstitial is still
// that fifth one.
TEST_F(AdMobControllerTest, InterstitialRequestsComeInBurstsOfFiveThatStartAgainAfterThreeMinutes) {
  // Each request is shown before the next is asked for; the first came with the screen.
  for (int i = 0; i < 6; ++i) {
    ScriptedAdNetwork::load(*net->lastInterstitial());
    deliver();
    // Goes straight to the controller, because the paced call would show nothing so early in the
    // game.
    AdMobController::ShowFullscreen();
    ScriptedAdNetwork::close(*net->lastInterstitial());
    deliver();
    // The rounds take about a minute altogether, too little for the 180 s pause that would start
    // the count again.
    advance(10);
    ScreenAds::SetupAds();
  }
  EXPECT_EQ(net->interstitials.size(), 5u) << "five in the burst, then none";
  // This wait alone is longer than 180 s, whatever time has passed since the fifth request.
  advance(181);
  ScreenAds::SetupAds();
  EXPECT_EQ(net->interstitials.size(), 6u) << "after 180 s without a request the count starts again";
}

TEST_F(AdMobControllerTest, AFailedInterstitialIsDroppedSoTheNextSetUpAsksAgainWhateverTheCount) {
  ScriptedAdNetwork::fail(*net->lastInterstitial());
  deliver();
  EXPECT_TRUE(net->lastInterstitial()->destroyed);
  EXPECT_FALSE(AdMobController::interstitial);
  // No time passes between the failure and this call, so a failed interstitial may be replaced at
  // once.
  ScreenAds::SetupAds();
  EXPECT_EQ(net->interstitials.size(), 2u);
  // An interstitial that loaded and was never shown is not asked for again.
  ScriptedAdNetwork::load(*net->lastInterstitial());
  deliver();
  ScreenAds::SetupAds();
  EXPECT_EQ(net->interstitials.size(), 2u);
}

TEST_F(AdMobControllerTest, ACompletedVideoReachesEveryListenerOnTheMainThreadAndAVideoClosedEarlyNobody) {
  AdPlacementSettings::AdMobAndroidRewardedId = "rewarded";
  auto& listener = scene().createObject("Listener").addComponent<RecordingListener>();
  AdMobController::CreateRewardBasedVideo();
  ASSERT_EQ(net->video->loads.size(), 1u);
  EXPECT_EQ(net->video->unitId, "rewarded");

  // Closed before the reward: nobody hears of it, and the next video is asked for.
  ScriptedAdNetwork::load(*net->video);
  deliver();
  ScreenAds::ShowRewardAd();
  ScriptedAdNetwork::close(*net->video);
  deliver();
  // Not even the closed call arrives: listeners hear of a close only when the reward came before
  // it.
  EXPECT_TRUE(listener.calls.empty());
  // The loads count the videos asked for: one on creation, a second after the early close, and a
  // third after the one watched to the end.
  EXPECT_EQ(net->video->loads.size(), 2u);

  // Watched to the end, from the network's own thread as a phone's SDK would tell it.
  ScriptedAdNetwork::load(*net->video);
  deliver();
  ScreenAds::ShowRewardAd();
  // The thread is joined straight away, so the test and the network's thread do not touch the
  // scripted video at the same time.
  std::thread sdk([&] {
    ScriptedAdNetwork::reward(*net->video);
    ScriptedAdNetwork::close(*net->video);
  });
  sdk.join();
  EXPECT_TRUE(listener.calls.empty()) << "nothing runs on the network's thread";
  deliver();
  // The two events must reach the listener in the order in which the network sent them.
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"completed", "closed"}));
  EXPECT_EQ(listener.thread, std::this_thread::get_id());
  // The third video has been asked for but has not answered, so none counts as loaded.
  EXPECT_FALSE(AdMobController::isRewardVideoLoaded);
  EXPECT_EQ(net->video->loads.size(), 3u);
}

TEST_F(AdMobControllerTest, AChangeOfConsentDisposesOfTheAdsAndTheNextSetUpRequestsThemWithTheNewConsent) {
  ScriptedAdNetwork::load(*net->lastBanner());
  deliver();
  // These copies keep hold of the old ads after newer ones take their place, so the test can
  // inspect them and fire a late event on one.
  std::shared_ptr<Ad> oldBanner = net->lastBanner(), oldInterstitial = net->lastInterstitial();
  store().setString("GDPR_npa", "pa");
  AdMobController::DisposeAllAds();
  EXPECT_TRUE(oldBanner->destroyed);
  EXPECT_TRUE(oldInterstitial->destroyed);
  EXPECT_FALSE(AdMobController::isBannerLoaded);
  ScreenAds::SetupAds();
  ASSERT_EQ(net->banners.size(), 2u);
  ASSERT_EQ(net->interstitials.size(), 2u);
  // The choice is read when a request is built: "pa" was stored before SetupAds, so the new
  // banner's request carries no such extra.
  EXPECT_FALSE(net->lastBanner()->loads.back().extra("npa"));
  // The old banner's late answer changes nothing.
  ScriptedAdNetwork::load(*oldBanner);
  deliver();
  EXPECT_FALSE(AdMobController::isBannerLoaded);
}

TEST_F(AdMobControllerTest, AnEventFromAnotherThreadTakesEffectOnlyInTheNextFrame) {
  std::thread sdk([&] { ScriptedAdNetwork::load(*net->lastBanner()); });
  sdk.join();
  EXPECT_EQ(MainThread::pendingCount(), 1u) << "the handler only queued its work";
  EXPECT_FALSE(AdMobController::isBannerLoaded);
  deliver();
  EXPECT_EQ(MainThread::pendingCount(), 0u);
  EXPECT_TRUE(AdMobController::isBannerLoaded);
}

TEST_F(AdMobControllerTest, AFailedStartIsLoggedAndTheAdsAreStillAsked) {
  AdMobController::DisposeAllAds();
  // The fixture has already started the network, so the flag is cleared to make SetupAds try the
  // start again, this time with the failure switched on.
  AdMobController::isInitialized = false;
  net->failInitialize = true;
  Log::Capture log;
  ScreenAds::SetupAds();
  EXPECT_TRUE(log.contains("AdMobController ERROR in Initialize() the network is down"));
  EXPECT_FALSE(AdMobController::isInitialized);
  // One banner from the fixture and one asked for in spite of the failed start.
  EXPECT_EQ(net->banners.size(), 2u);
}

TEST_F(AdMobControllerTest, ALaterCarrierOfTheAdsGoesAndTheFirstStays) {
  {
    Scene::BuildScope build(scene());
    content::addAdsController(scene());
  }
  // The same two frames that the fixture gives the first controller; by their end the newcomer
  // must be gone.
  step(2);
  EXPECT_EQ(scene().findObjectsOfType<AdMobController>().size(), 1u);
}

TEST_F(AdMobControllerTest, APacedInterstitialWaitsTwoMinutesOfRealTimeAfterTheStartWhateverTheGameTime) {
  ScriptedAdNetwork::load(*net->lastInterstitial());
  deliver();
  // As if the last one were long ago in game time: only the start-up rule holds it back.
  ScreenAds::lastInterstitialDisplayTimeInSeconds = -1000;
  advance(100);
  ScreenAds::ShowInterstitial();
  EXPECT_FALSE(net->lastInterstitial()->shown);
  // 100 s and 21 s make 121 s, just past the two minutes.
  advance(21);
  ScreenAds::ShowInterstitial();
  EXPECT_TRUE(net->lastInterstitial()->shown);
}
