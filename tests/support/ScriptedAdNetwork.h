// ScriptedAdNetwork: an ad network for scene tests that does nothing by itself. It records every
// object made and every request, and the test decides when a load succeeds or fails and when a
// full-screen ad closes; events fire on the test's thread (the game still hands them to the main
// thread, so they take effect in the next frame). A loaded banner shows itself, as an SDK's does,
// unless the game hides it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ads/AdNetwork.h"

namespace testsupport {

class ScriptedAdNetwork final : public engine::ads::AdNetwork {
 public:
  struct Ad {
    enum class Kind { Banner, Interstitial, RewardedVideo };
    explicit Ad(Kind k, std::string unit = {}, engine::ads::AdPlacement p = {})
        : kind(k), unitId(std::move(unit)), placement(p) {}
    Kind kind;
    std::string unitId;
    engine::ads::AdPlacement placement;
    std::vector<engine::ads::AdRequest> loads;  // every load asked of this object
    bool loaded = false, shown = false, visible = false, destroyed = false;
    int hides = 0;
    engine::ads::RewardedAdEvents events;
  };

  const char* name() const override { return "scripted"; }
  bool initialize(const std::string& appId, std::string& error) override;
  std::unique_ptr<engine::ads::BannerView> createBanner(const std::string& unitId, engine::ads::AdSize size,
                                                        engine::ads::AdPlacement placement) override;
  std::unique_ptr<engine::ads::InterstitialAd> createInterstitial(const std::string& unitId) override;
  engine::ads::RewardBasedVideoAd& rewardBasedVideo() override;

  // ---- what the game asked for ------------------------------------------------------------------
  std::vector<std::shared_ptr<Ad>> banners, interstitials;
  std::shared_ptr<Ad> video = std::make_shared<Ad>(Ad::Kind::RewardedVideo);
  int initializations = 0;
  bool failInitialize = false;
  // Every request of every kind, in order.
  std::vector<engine::ads::AdRequest> requests;
  std::shared_ptr<Ad> lastBanner() const { return banners.empty() ? nullptr : banners.back(); }
  std::shared_ptr<Ad> lastInterstitial() const { return interstitials.empty() ? nullptr : interstitials.back(); }

  // ---- what the network answers -------------------------------------------------------------------
  // A scripted network made the engine's, with the ad ids the game's ad controller needs to ask
  // for a banner and interstitials.
  static ScriptedAdNetwork& install(engine::Engine& engine);

  static void load(Ad& ad);  // fills the last load: loaded, and (banners) on screen
  static void fail(Ad& ad, const std::string& message = "no fill");
  static void close(Ad& ad);   // the player closes a shown interstitial or video
  static void reward(Ad& ad);  // a video played to its end

 private:
  std::unique_ptr<engine::ads::RewardBasedVideoAd> videoObject_;
};

}  // namespace testsupport
