// TestAdNetwork: an ad network for development and tests that behaves like a mobile SDK without
// showing a real ad.
//
// A load completes after a configurable delay of real time (simulated time in headless runs), and
// fills or fails as told. A banner then shows a clearly labelled test strip; an interstitial and
// the rewarded video open a full-screen test card with a close button (TestAdOverlay). The video
// grants its reward once it has played for `videoSeconds`; closing it earlier grants nothing.
// Events are delivered from a thread of the network's own, as a mobile SDK delivers them, so the
// game's handlers must hand their work to the main thread. Every request is written to the log
// and kept (requests()).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/backends/ads/TestAdOverlay.h"

namespace engine::ads {

class TestAdNetwork final : public AdNetwork {
 public:
  struct Options {
    double loadDelaySeconds = 1.0;
    bool fill = true;  // false: every load fails
    double videoSeconds = 5.0;
  };
  struct Request {
    enum class Kind { Banner, Interstitial, RewardedVideo };
    Kind kind;
    std::string unitId;
    AdRequest request;
  };
  static constexpr const char* kNoFillMessage = "test network: told not to fill";

  TestAdNetwork();
  explicit TestAdNetwork(Options options);
  ~TestAdNetwork() override;

  const char* name() const override { return "test"; }
  bool initialize(const std::string& appId, std::string& error) override;
  std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPlacement placement) override;
  std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
  RewardBasedVideoAd& rewardBasedVideo() override;
  void frame() override;
  bool isBusy() const override { return !pending_.empty() || overlay_.isVideoPlaying(); }

  // ---- development and tests ------------------------------------------------------------------
  void setFill(bool fill) { options_.fill = fill; }
  void setLoadDelay(double seconds) { options_.loadDelaySeconds = seconds; }
  void setVideoSeconds(double seconds) { options_.videoSeconds = seconds; }
  const Options& options() const { return options_; }
  const std::vector<Request>& requests() const { return requests_; }
  bool isInitialized() const { return initialized_; }
  TestAdOverlay& overlay() { return overlay_; }
  // Blocks until the event thread has delivered every event handed to it so far.
  void waitUntilIdle();
  // Loads asked for and not yet answered.
  size_t pendingLoads() const { return pending_.size(); }

  struct State;
  class EventThread;

 private:
  friend class TestBanner;
  friend class TestInterstitial;
  friend class TestRewardedVideo;
  void startLoad(const std::shared_ptr<State>& state, Request request);
  void complete(State& state);
  void deliver(std::function<void()> event);

  Options options_;
  bool initialized_ = false;
  std::vector<Request> requests_;
  struct Pending {
    std::shared_ptr<State> state;
    unsigned long long load = 0;
    double due = 0;
  };
  std::vector<Pending> pending_;
  TestAdOverlay overlay_;
  std::unique_ptr<RewardBasedVideoAd> video_;
  std::unique_ptr<EventThread> events_;
};

}  // namespace engine::ads
