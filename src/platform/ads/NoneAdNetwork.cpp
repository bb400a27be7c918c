// The network that never fills.
#include "platform/ads/NoneAdNetwork.h"

namespace engine::ads {

namespace {
// Ad objects that never hold an ad: a load fires failedToLoad on the calling thread before loadAd
// returns, and showing or hiding does nothing. Handlers must therefore be set before the load, or
// its answer is lost. Banners and interstitials are handed over to the caller, while the one video
// object stays with the network.
class NoBanner final : public BannerView {
 public:
  void loadAd(const AdRequest&) override { events_.failedToLoad.fire(NoneAdNetwork::kNoFillMessage); }
  void show() override {}
  void hide() override {}
  // Dropping the handlers keeps a later load from reaching the game.
  void destroy() override { events_.clearAll(); }
  Rect screenRect() const override { return {}; }
  Rect placementRect() const override { return {}; }
  AdEvents& events() override { return events_; }

 private:
  AdEvents events_;
};

class NoInterstitial final : public InterstitialAd {
 public:
  void loadAd(const AdRequest&) override { events_.failedToLoad.fire(NoneAdNetwork::kNoFillMessage); }
  bool isLoaded() const override { return false; }
  void show() override {}
  void destroy() override { events_.clearAll(); }
  AdEvents& events() override { return events_; }

 private:
  AdEvents events_;
};

class NoVideo final : public RewardBasedVideoAd {
 public:
  void loadAd(const AdRequest&, const std::string&) override {
    events_.failedToLoad.fire(NoneAdNetwork::kNoFillMessage);
  }
  bool isLoaded() const override { return false; }
  void show() override {}
  RewardedAdEvents& events() override { return events_; }

 private:
  RewardedAdEvents events_;
};
}  // namespace

bool NoneAdNetwork::initialize(const std::string&, std::string&) {
  return true;
}

std::unique_ptr<BannerView> NoneAdNetwork::createBanner(const std::string&, AdSize, AdPlacement) {
  return std::make_unique<NoBanner>();
}

std::unique_ptr<InterstitialAd> NoneAdNetwork::createInterstitial(const std::string&) {
  return std::make_unique<NoInterstitial>();
}

// Made on first use and kept, so handlers set through one call are still there on the next; the
// reference lasts as long as the network.
RewardBasedVideoAd& NoneAdNetwork::rewardBasedVideo() {
  if (!video_) video_ = std::make_unique<NoVideo>();
  return *video_;
}

}  // namespace engine::ads
