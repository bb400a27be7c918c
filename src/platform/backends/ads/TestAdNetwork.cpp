// The test ad network: delayed loads, labelled test ads, events from a thread of its own.
#include "platform/backends/ads/TestAdNetwork.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine::ads {

// ---- the thread the events come from ------------------------------------------------------------

class TestAdNetwork::EventThread {
 public:
  EventThread() : thread_([this] { run(); }) {}
  // Sets stop_ under the lock so run() cannot miss it between testing its condition and going to
  // sleep. The join waits for an event that is being fired to end; those still queued are dropped.
  ~EventThread() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void post(std::function<void()> fn) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(fn));
    }
    wake_.notify_all();
  }
  // The queue is already empty while its last event runs, so busy_ is tested too. A handler must
  // not call this: busy_ stays true until that handler returns.
  void waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      std::function<void()> fn = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
      // Fired without the lock, so a handler can post further events and the main thread can post
      // while it runs.
      lock.unlock();
      fn();
      lock.lock();
      busy_ = false;
      if (queue_.empty()) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> queue_;
  bool stop_ = false, busy_ = false;
  std::thread thread_;  // last: it starts once everything above exists
};

// ---- one ad object's state (main thread; its events may fire on the event thread) --------------

struct TestAdNetwork::State {
  Request::Kind kind = Request::Kind::Banner;
  std::string unitId;
  AdPlacement placement;
  bool loaded = false;
  bool hidden = false;
  bool destroyed = false;
  unsigned long long load = 0;  // the current load; answers to earlier ones are dropped
  // Shared, because queued events and the overlay's callbacks hold it too: it outlives the ad
  // object for as long as one of them is left.
  std::shared_ptr<RewardedAdEvents> events = std::make_shared<RewardedAdEvents>();
};

namespace {
// One counter for every ad object, with the first load numbered 1, so the 0 in a new State matches
// no load. It has no lock and relies on being called from the main thread.
unsigned long long nextLoad() {
  static unsigned long long n = 0;
  return ++n;
}
const char* kindName(TestAdNetwork::Request::Kind k) {
  using K = TestAdNetwork::Request::Kind;
  return k == K::Banner ? "banner" : k == K::Interstitial ? "interstitial" : "rewarded video";
}
}  // namespace

class TestBanner final : public BannerView {
 public:
  TestBanner(TestAdNetwork& net, std::shared_ptr<TestAdNetwork::State> s) : net_(net), s_(std::move(s)) {}
  ~TestBanner() override { destroy(); }
  void loadAd(const AdRequest& request) override {
    if (s_->destroyed) return;
    net_.startLoad(s_, {TestAdNetwork::Request::Kind::Banner, s_->unitId, request});
  }
  // Before the load completes this only clears hidden; complete() then puts the strip up.
  void show() override {
    if (s_->destroyed) return;
    s_->hidden = false;
    if (s_->loaded) net_.overlay_.showBanner(s_->placement, label());
  }
  void hide() override {
    if (s_->destroyed) return;
    s_->hidden = true;
    if (s_->loaded) net_.overlay_.hideBanner();
  }
  // Runs again from the destructor, so a second call must do nothing. The destroyed flag also
  // makes frame() drop a load that is still pending.
  void destroy() override {
    if (s_->destroyed) return;
    s_->destroyed = true;
    s_->events->clearAll();
    if (s_->loaded && !s_->hidden) net_.overlay_.hideBanner();
  }
  Rect screenRect() const override {
    return s_->loaded && !s_->hidden && !s_->destroyed ? TestAdOverlay::bannerRect(s_->placement) : Rect{};
  }
  Rect placementRect() const override { return TestAdOverlay::bannerRect(s_->placement); }
  AdEvents& events() override { return *s_->events; }
  // Must stay the same text as in complete(), or a banner hidden and shown again would change its
  // caption.
  std::string label() const { return "Test banner  \u00b7  " + s_->unitId; }

 private:
  TestAdNetwork& net_;
  std::shared_ptr<TestAdNetwork::State> s_;
};

class TestInterstitial final : public InterstitialAd {
 public:
  TestInterstitial(TestAdNetwork& net, std::shared_ptr<TestAdNetwork::State> s) : net_(net), s_(std::move(s)) {}
  ~TestInterstitial() override { destroy(); }
  void loadAd(const AdRequest& request) override {
    if (s_->destroyed) return;
    net_.startLoad(s_, {TestAdNetwork::Request::Kind::Interstitial, s_->unitId, request});
  }
  bool isLoaded() const override { return s_->loaded && !s_->destroyed; }
  void show() override {
    // The overlay has a single card, so an open one blocks this ad; it stays loaded and can be
    // shown later.
    if (!isLoaded() || net_.overlay_.isCardOpen()) {
      Log::write("TestAdNetwork: the interstitial is not ready");
      return;
    }
    s_->loaded = false;  // an ad is shown once
    // The callbacks capture the events and the network, not this, so the ad object may be
    // destroyed while its card is open.
    auto events = s_->events;
    net_.deliver([events] { events->opening.fire(); });
    TestAdNetwork& net = net_;
    net_.overlay_.openCard(TestAdOverlay::Card::Interstitial, s_->unitId, 0, {},
                           [&net, events] { net.deliver([events] { events->closed.fire(); }); });
  }
  void destroy() override {
    s_->destroyed = true;
    s_->events->clearAll();
  }
  AdEvents& events() override { return *s_->events; }

 private:
  TestAdNetwork& net_;
  std::shared_ptr<TestAdNetwork::State> s_;
};

class TestRewardedVideo final : public RewardBasedVideoAd {
 public:
  TestRewardedVideo(TestAdNetwork& net, std::shared_ptr<TestAdNetwork::State> s) : net_(net), s_(std::move(s)) {}
  void loadAd(const AdRequest& request, const std::string& unitId) override {
    // The one video object serves different units: the id arrives with each load, and startLoad()
    // then makes the answer to an earlier load stale.
    s_->unitId = unitId;
    net_.startLoad(s_, {TestAdNetwork::Request::Kind::RewardedVideo, unitId, request});
  }
  bool isLoaded() const override { return s_->loaded; }
  void show() override {
    if (!s_->loaded || net_.overlay_.isCardOpen()) {
      Log::write("TestAdNetwork: the rewarded video is not ready");
      return;
    }
    s_->loaded = false;
    auto events = s_->events;
    TestAdNetwork& net = net_;
    // Queued before the card opens: with videoSeconds 0 the reward is granted inside openCard(),
    // and the single queue still delivers opening, started, rewarded, closed in that order.
    net.deliver([events] {
      events->opening.fire();
      events->started.fire();
    });
    net.overlay_.openCard(
        TestAdOverlay::Card::RewardedVideo, s_->unitId, net.options().videoSeconds,
        [&net, events] { net.deliver([events] {
                           events->rewarded.fire(Reward{"reward", 1});
                         }); },
        [&net, events] { net.deliver([events] { events->closed.fire(); }); });
  }
  RewardedAdEvents& events() override { return *s_->events; }

 private:
  TestAdNetwork& net_;
  std::shared_ptr<TestAdNetwork::State> s_;
};

// ---- the network ----------------------------------------------------------------------------------

TestAdNetwork::TestAdNetwork() : TestAdNetwork(Options{}) {}

TestAdNetwork::TestAdNetwork(Options options) : options_(options), events_(std::make_unique<EventThread>()) {}

TestAdNetwork::~TestAdNetwork() {
  // The thread stops (and drops what it has not delivered) before the objects its events use.
  events_.reset();
}

bool TestAdNetwork::initialize(const std::string& appId, std::string& error) {
  if (appId.empty()) {
    error = "the application id is empty";
    return false;
  }
  Log::write("TestAdNetwork: initialised for ", appId, " (loads take ", options_.loadDelaySeconds, " s, ",
             options_.fill ? "and fill" : "and fail", ")");
  initialized_ = true;
  return true;
}

std::unique_ptr<BannerView> TestAdNetwork::createBanner(const std::string& unitId, AdSize, AdPlacement placement) {
  auto s = std::make_shared<State>();
  s->kind = Request::Kind::Banner;
  s->unitId = unitId;
  s->placement = placement;
  return std::make_unique<TestBanner>(*this, std::move(s));
}

std::unique_ptr<InterstitialAd> TestAdNetwork::createInterstitial(const std::string& unitId) {
  auto s = std::make_shared<State>();
  s->kind = Request::Kind::Interstitial;
  s->unitId = unitId;
  return std::make_unique<TestInterstitial>(*this, std::move(s));
}

// Made on first use and owned by the network, so the reference holds until the network is
// destroyed.
RewardBasedVideoAd& TestAdNetwork::rewardBasedVideo() {
  if (!video_) {
    auto s = std::make_shared<State>();
    s->kind = Request::Kind::RewardedVideo;
    video_ = std::make_unique<TestRewardedVideo>(*this, std::move(s));
  }
  return *video_;
}

void TestAdNetwork::startLoad(const std::shared_ptr<State>& state, Request request) {
  // Logged before the request is moved into requests_, as its strings cannot be relied on
  // afterwards.
  Log::write("TestAdNetwork: ", kindName(request.kind), " request ", request.unitId, " ", request.request.describe());
  requests_.push_back(std::move(request));
  state->loaded = false;
  state->load = nextLoad();
  // The due time is fixed here: asked at 12.0 s with a delay of 1.0 s it is 13.0 s, and a later
  // setLoadDelay() does not move it. setFill() does still count, as complete() reads it when the
  // answer comes.
  pending_.push_back({state, state->load, Time::unscaledTimeExact() + options_.loadDelaySeconds});
}

void TestAdNetwork::complete(State& s) {
  auto events = s.events;
  if (!options_.fill) {
    deliver([events] { events->failedToLoad.fire(kNoFillMessage); });
    return;
  }
  // Set before the event is posted, so the ad is ready by the time its handlers hear of it.
  s.loaded = true;
  // A banner shows itself when it has loaded, unless the game hid it meanwhile.
  if (s.kind == Request::Kind::Banner && !s.hidden)
    overlay_.showBanner(s.placement, "Test banner  \u00b7  " + s.unitId);
  deliver([events] { events->loaded.fire(); });
}

void TestAdNetwork::deliver(std::function<void()> event) {
  events_->post(std::move(event));
}

void TestAdNetwork::frame() {
  const double now = Time::unscaledTimeExact();
  for (size_t i = 0; i < pending_.size();) {
    // A copy, as the erase below would leave a reference on another element or on none while
    // complete() still needs the state.
    Pending p = pending_[i];
    // The small margin absorbs rounding in frame times: a load due at 1.0 s is answered at
    // 0.9999999999 s, not a frame late.
    if (p.due > now + 1e-9) {
      ++i;
      continue;
    }
    // After an erase i stays put, since the next element has moved into its place. Loads that fall
    // due in the same frame are thus answered in the order they were asked for.
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    // A destroyed object or a newer load of the same object makes this answer moot.
    if (!p.state->destroyed && p.state->load == p.load) complete(*p.state);
  }
  overlay_.frame();
}

void TestAdNetwork::waitUntilIdle() {
  events_->waitUntilIdle();
}

}  // namespace engine::ads
