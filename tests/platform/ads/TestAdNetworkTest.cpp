// The test ad network: loads after its delay, fills or fails as told, draws its labelled banner
// and cards, takes the input while a card is up, and delivers its events from its own thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/backends/ads/TestAdNetwork.h"
#include "platform/core/MainThread.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace engine::ads;

namespace {

// What the events did, written only on the main thread (the handlers post there).
struct Seen {
  // Needs no lock: the posted lambdas append on the main thread, which is also where the tests
  // read it. An event shows up here only after the main thread has run its posted work, so
  // settle() comes before a check.
  std::vector<std::string> events;
  // Goes up when a handler is called on the main thread, so 0 is the result a test wants.
  std::atomic<int> offMainThread{0};
  // A handler as the game writes one: note the thread, hand the work to the main thread.
  std::function<void()> on(const std::string& what) {
    // `what` is captured by copy because the lambda runs long after on() has returned. `this` is
    // not owned, so the Seen must outlive the handlers and the work they post.
    return [this, what] {
      if (MainThread::isMainThread()) ++offMainThread;  // delivered on the network's thread, never here
      MainThread::post([this, what] { events.push_back(what); });
    };
  }
};

// Puts a test network into the engine and turns its ad events into lines of text that a test
// compares as one ordered list. Handlers run on the network's thread and post to the main thread,
// so a test advances the clock, calls settle(), and only then looks at `seen`.
class TestAdNetworkTest : public testsupport::SceneTest {
 protected:
  TestAdNetworkTest() {
    TestAdNetwork::Options o;
    // The waits in the tests are built on these two values: 0.4 s falls before a load's answer and
    // 0.6 s after it, while 1.0 s is inside the video and 2.1 s past its end.
    o.loadDelaySeconds = 0.5;
    o.videoSeconds = 2;
    auto n = std::make_unique<TestAdNetwork>(o);
    // The raw pointer is taken before the move, since the engine owns the network from then on.
    net = n.get();
    engine().setAdNetwork(std::move(n));
  }
  // Steps frames until the network's thread has delivered and the main thread has run it.
  void settle() {
    step();
    // The wait has to stand between the two steps: when it returns, the handlers have run and
    // posted their work, and the second step runs that work. Without that step the newest events
    // would be missing from `seen`.
    net->waitUntilIdle();
    step();
  }
  void watch(AdEvents& e, const std::string& prefix) {
    e.loaded.set(seen.on(prefix + " loaded"));
    // The message is known only when the failure arrives, so the recording handler is built at
    // that moment and called at once, on the delivering thread like the others.
    e.failedToLoad.set([this, prefix](const std::string& m) { seen.on(prefix + " failed: " + m)(); });
    e.opening.set(seen.on(prefix + " opening"));
    e.closed.set(seen.on(prefix + " closed"));
  }
  SceneObject* overlayPart(const char* name) const {
    // Looks among inactive objects too, and gives null while there is no overlay, so a caller
    // asserts the result before using it.
    SceneObject* root = SceneLoader::keep().findIncludingInactive("TestAdsOverlay");
    return root ? root->find(name) : nullptr;
  }

  TestAdNetwork* net = nullptr;
  Seen seen;
};

}  // namespace

TEST_F(TestAdNetworkTest, ABannerLoadsAfterItsDelayAndShowsItsLabelledStripAtTheTop) {
  // A custom position with offsets 0, 0 is expected to end up along the top edge, full width.
  auto banner = net->createBanner("unit-b", AdSize::SmartBanner, {AdPosition::Custom, 0, 0});
  watch(banner->events(), "banner");
  banner->loadAd(AdRequest::Builder().addExtra("npa", "1").build());
  advance(0.4);
  settle();
  EXPECT_TRUE(seen.events.empty()) << "not before its delay";
  // A banner that is not on screen reports a rectangle of height 0, both before its load and while
  // hidden.
  EXPECT_EQ(banner->screenRect().height, 0);
  advance(0.2);
  settle();
  EXPECT_EQ(seen.events, (std::vector<std::string>{"banner loaded"}));
  EXPECT_EQ(seen.offMainThread, 0);
  const Rect r = banner->screenRect();
  EXPECT_EQ(r.width, static_cast<float>(Screen::width()));
  // The top edge is at the screen's height because y grows upwards.
  EXPECT_EQ(r.yMax(), static_cast<float>(Screen::height())) << "along the top edge";
  EXPECT_EQ(r.height, 90) << "90 points on a screen taller than 720, at 160 dpi";
  SceneObject* strip = overlayPart("TestBanner");
  ASSERT_TRUE(strip);
  EXPECT_TRUE(strip->activeSelf());
  ASSERT_EQ(net->requests().size(), 1u);
  EXPECT_EQ(net->requests()[0].request.extra("npa"), std::optional<std::string>("1"));
  banner->hide();
  EXPECT_FALSE(strip->activeSelf());
  EXPECT_EQ(banner->screenRect().height, 0);
  banner->show();
  EXPECT_TRUE(strip->activeSelf());
  banner->destroy();
  // destroy() switches the strip off at once; no frame has to pass.
  EXPECT_FALSE(strip->activeSelf());
}

TEST_F(TestAdNetworkTest, TheBannerFollowsTheScreensDensityAndSize) {
  struct Case {
    int width, height;
    float dpi;
    float expectedHeight;
  };
  // Height is points times dpi / 160, in whole pixels. 1080 pixels at 420 dpi are about 411
  // points, which gives a 50-point banner: 50 x 2.625 = 131.25, so 131. 480 pixels at 240 dpi are
  // 320 points, which gives 32 points: 32 x 1.5 = 48.
  for (const Case c : {Case{1280, 800, 160, 90}, Case{2340, 1080, 420, 131}, Case{800, 480, 240, 48}}) {
    Screen::setSize(c.width, c.height);
    Screen::setDpi(c.dpi);
    EXPECT_FLOAT_EQ(TestAdOverlay::bannerRect({AdPosition::Top}).height, c.expectedHeight)
        << c.width << "x" << c.height;
  }
}

TEST_F(TestAdNetworkTest, ANetworkToldNotToFillFailsEveryLoadWithAMessage) {
  net->setFill(false);
  auto interstitial = net->createInterstitial("unit-i");
  watch(interstitial->events(), "interstitial");
  interstitial->loadAd(AdRequest::Builder().build());
  advance(0.6);
  settle();
  EXPECT_EQ(seen.events,
            (std::vector<std::string>{std::string("interstitial failed: ") + TestAdNetwork::kNoFillMessage}));
  EXPECT_FALSE(interstitial->isLoaded());
}

TEST_F(TestAdNetworkTest, AnInterstitialCoversTheGameTakesItsInputAndClosesOnTheBackKey) {
  auto interstitial = net->createInterstitial("unit-i");
  watch(interstitial->events(), "interstitial");
  interstitial->loadAd(AdRequest::Builder().build());
  advance(0.6);
  settle();
  ASSERT_TRUE(interstitial->isLoaded());
  interstitial->show();
  settle();
  // show() uses up the loaded ad, so another show needs another loadAd().
  EXPECT_FALSE(interstitial->isLoaded()) << "an ad is shown once";
  EXPECT_TRUE(net->overlay().isCardOpen());
  EXPECT_TRUE(Input::isGrabbed());
  EXPECT_FALSE(Application::isFocused()) << "the game is covered, as by another window";
  // The game does not see a tap or a key while the card is up.
  pointerDown({100, 100});
  step();
  EXPECT_FALSE(Input::getMouseButtonDown(0));
  // Lifts the pointer while the card is still up, so that no press is left held when input returns
  // to the game.
  pointerUp({100, 100});
  pressKey(Key::Escape);
  settle();
  EXPECT_FALSE(net->overlay().isCardOpen());
  EXPECT_FALSE(Input::isGrabbed());
  EXPECT_TRUE(Application::isFocused());
  EXPECT_EQ(seen.events,
            (std::vector<std::string>{"interstitial loaded", "interstitial opening", "interstitial closed"}));
}

TEST_F(TestAdNetworkTest, TheCardsCloseButtonClosesItOnATapButATapElsewhereDoesNot) {
  auto interstitial = net->createInterstitial("unit-i");
  interstitial->loadAd(AdRequest::Builder().build());
  advance(0.6);
  settle();
  interstitial->show();
  step();
  const Rect close = net->overlay().closeButtonRect();
  // An empty rectangle would make both taps below meaningless, so the test stops here if the
  // button has no size.
  ASSERT_GT(close.width, 0);
  // x and y are the rectangle's lower corner, so this point lies 40 to the left of and 40 below
  // the button.
  tap({close.x - 40, close.y - 40});
  EXPECT_TRUE(net->overlay().isCardOpen());
  tap({close.x + close.width / 2, close.y + close.height / 2});
  EXPECT_FALSE(net->overlay().isCardOpen());
}

TEST_F(TestAdNetworkTest, AVideoWatchedToTheEndRewardsBeforeItClosesAndOneClosedEarlyDoesNot) {
  // One video object serves both rounds; each round loads it afresh, because showing it uses up
  // the ad.
  RewardBasedVideoAd& video = net->rewardBasedVideo();
  RewardedAdEvents& e = video.events();
  watch(e, "video");
  // watch() covers the four events it is given for any ad; the reward is particular to this kind
  // and is recorded here, with its type as the last word.
  e.rewarded.set([this](Reward r) { seen.on("video rewarded " + r.type)(); });
  for (const bool toTheEnd : {false, true}) {
    SCOPED_TRACE(toTheEnd ? "watched to the end" : "closed early");
    // The fixture's list is shared by both rounds, so each starts by emptying it.
    seen.events.clear();
    video.loadAd(AdRequest::Builder().build(), "unit-r");
    advance(0.6);
    settle();
    ASSERT_TRUE(video.isLoaded());
    video.show();
    advance(toTheEnd ? 2.1 : 1.0);
    settle();
    // The card stays up after the video's end until a key closes it, which is why "closed" is last
    // in both rounds.
    pressKey(Key::Return);
    settle();
    std::vector<std::string> expected{"video loaded", "video opening"};
    if (toTheEnd) expected.push_back("video rewarded reward");
    expected.push_back("video closed");
    EXPECT_EQ(seen.events, expected);
  }
}

TEST_F(TestAdNetworkTest, AnswersToADestroyedAdOrToAnEarlierLoadAreDropped) {
  auto banner = net->createBanner("unit-b", AdSize::SmartBanner, {AdPosition::Top});
  watch(banner->events(), "banner");
  banner->loadAd(AdRequest::Builder().build());
  advance(0.3);
  // The second load starts at 0.3 s and is due at 0.8 s. The first would have answered at 0.5 s,
  // so the check near 0.6 s sees nothing and the one near 0.9 s sees exactly one event.
  banner->loadAd(AdRequest::Builder().build());  // again, before the first answer
  advance(0.3);
  settle();
  EXPECT_TRUE(seen.events.empty()) << "the first load's answer is moot";
  advance(0.3);
  settle();
  EXPECT_EQ(seen.events.size(), 1u);
  auto interstitial = net->createInterstitial("unit-i");
  watch(interstitial->events(), "interstitial");
  interstitial->loadAd(AdRequest::Builder().build());
  // Destroyed before the delay is over, so the answer has no one to go to, and the load must not
  // stay counted as pending either.
  interstitial->destroy();
  advance(0.6);
  settle();
  EXPECT_EQ(seen.events.size(), 1u) << "no event after destroy";
  EXPECT_EQ(net->pendingLoads(), 0u);
}

TEST_F(TestAdNetworkTest, TheNetworkNeedsAnApplicationId) {
  std::string error;
  // A refusal returns false and puts its reason into `error`.
  EXPECT_FALSE(net->initialize("", error));
  EXPECT_EQ(error, "the application id is empty");
  EXPECT_TRUE(net->initialize("app", error));
}
