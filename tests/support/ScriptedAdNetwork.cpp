// The scene tests' ad network.
#include "support/ScriptedAdNetwork.h"

#include "platform/render/Screen.h"
#include "services/ads/AdPlacementSettings.h"

namespace testsupport {

using namespace engine::ads;

namespace {
// A thin handle over an Ad record that the network's list shares, so a test can still read the
// record after the game has dropped the banner.
class Banner final : public BannerView {
 public:
  Banner(ScriptedAdNetwork& net, std::shared_ptr<ScriptedAdNetwork::Ad> ad) : net_(net), ad_(std::move(ad)) {}
  void loadAd(const AdRequest& r) override {
    ad_->loads.push_back(r);
    net_.requests.push_back(r);
  }
  // Showing before a load has succeeded leaves the banner hidden.
  void show() override { ad_->visible = ad_->loaded; }
  void hide() override {
    ad_->visible = false;
    // Counts each call, also when the banner was already hidden.
    ++ad_->hides;
  }
  void destroy() override {
    ad_->destroyed = true;
    ad_->visible = false;
  }
  // A strip 100 pixels high along the top of the screen.
  engine::Rect screenRect() const override { return ad_->visible ? placementRect() : engine::Rect{}; }
  engine::Rect placementRect() const override {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // The rectangle starts from the bottom-left: on a 1280 x 800 screen it is {0, 700, 1280, 100},
    // whether or not the banner is visible.
    return {0, h - kHeight, w, kHeight};
  }
  static constexpr float kHeight = 100;
  AdEvents& events() override { return ad_->events; }

 private:
  ScriptedAdNetwork& net_;
  std::shared_ptr<ScriptedAdNetwork::Ad> ad_;
};

class Interstitial final : public InterstitialAd {
 public:
  Interstitial(ScriptedAdNetwork& net, std::shared_ptr<ScriptedAdNetwork::Ad> ad) : net_(net), ad_(std::move(ad)) {}
  void loadAd(const AdRequest& r) override {
    ad_->loads.push_back(r);
    net_.requests.push_back(r);
  }
  bool isLoaded() const override { return ad_->loaded && !ad_->destroyed; }
  void show() override {
    if (!isLoaded()) return;
    // One load pays for one show. The flags change before the event fires, so a handler already
    // finds the ad used up, and a second show does nothing until the next load.
    ad_->loaded = false;
    ad_->shown = true;
    ad_->events.opening.fire();
  }
  void destroy() override { ad_->destroyed = true; }
  AdEvents& events() override { return ad_->events; }

 private:
  ScriptedAdNetwork& net_;
  std::shared_ptr<ScriptedAdNetwork::Ad> ad_;
};

class Video final : public RewardBasedVideoAd {
 public:
  Video(ScriptedAdNetwork& net, std::shared_ptr<ScriptedAdNetwork::Ad> ad) : net_(net), ad_(std::move(ad)) {}
  void loadAd(const AdRequest& r, const std::string& unitId) override {
    // The unit id arrives with each request, so the record keeps the latest one.
    ad_->unitId = unitId;
    ad_->loads.push_back(r);
    net_.requests.push_back(r);
  }
  bool isLoaded() const override { return ad_->loaded; }
  void show() override {
    if (!ad_->loaded) return;
    ad_->loaded = false;
    ad_->shown = true;
    ad_->events.opening.fire();
    ad_->events.started.fire();
  }
  RewardedAdEvents& events() override { return ad_->events; }

 private:
  ScriptedAdNetwork& net_;
  std::shared_ptr<ScriptedAdNetwork::Ad> ad_;
};
}  // namespace

bool ScriptedAdNetwork::initialize(const std::string&, std::string& error) {
  // Failed attempts count too.
  ++initializations;
  if (failInitialize) {
    error = "the network is down";
    return false;
  }
  return true;
}

std::unique_ptr<BannerView> ScriptedAdNetwork::createBanner(const std::string& unitId, AdSize, AdPlacement placement) {
  // The list and the returned object share one record; the size asked for is ignored.
  auto ad = std::make_shared<Ad>(Ad::Kind::Banner, unitId, placement);
  banners.push_back(ad);
  return std::make_unique<Banner>(*this, ad);
}

std::unique_ptr<InterstitialAd> ScriptedAdNetwork::createInterstitial(const std::string& unitId) {
  auto ad = std::make_shared<Ad>(Ad::Kind::Interstitial, unitId);
  interstitials.push_back(ad);
  return std::make_unique<Interstitial>(*this, ad);
}

RewardBasedVideoAd& ScriptedAdNetwork::rewardBasedVideo() {
  // Made on first use and then reused, so every caller gets the same object over the one video
  // record.
  if (!videoObject_) videoObject_ = std::make_unique<Video>(*this, video);
  return *videoObject_;
}

ScriptedAdNetwork& ScriptedAdNetwork::install(engine::Engine& engine) {
  auto network = std::make_unique<ScriptedAdNetwork>();
  // Taken before the move, since the pointer is empty afterwards; the reference lasts as long as
  // the engine keeps the network.
  ScriptedAdNetwork& net = *network;
  engine.setAdNetwork(std::move(network));
  mahjong::AdPlacementSettings::AdMobAndroidAppId = "app";
  mahjong::AdPlacementSettings::AdMobAndroidBannerId = "banner";
  mahjong::AdPlacementSettings::AdMobAndroidInterstitialId = "interstitial";
  return net;
}

void ScriptedAdNetwork::load(Ad& ad) {
  ad.loaded = true;
  // Set before the event, so a hide called in answer to it has the last word. A hide made before
  // the load is overridden here.
  if (ad.kind == Ad::Kind::Banner) ad.visible = true;
  ad.events.loaded.fire();
}

void ScriptedAdNetwork::fail(Ad& ad, const std::string& message) {
  // Visibility is left alone: a banner already on screen stays there when a later load fails.
  ad.loaded = false;
  ad.events.failedToLoad.fire(message);
}

void ScriptedAdNetwork::close(Ad& ad) {
  // Only fires the event; the record's flags stay as they were, so shown remains true.
  ad.events.closed.fire();
}

void ScriptedAdNetwork::reward(Ad& ad) {
  // Does not close the video; a test that wants that calls close as well.
  ad.events.rewarded.fire(Reward{"reward", 1});
}

}  // namespace testsupport
