// NoneAdNetwork: the ad network of a build without ads. It starts, and every load fails at once
// with a message that says why, so the game runs exactly as it would with no ad to show.
#pragma once

#include <memory>

#include "platform/ads/AdNetwork.h"

namespace engine::ads {

class NoneAdNetwork final : public AdNetwork {
 public:
  static constexpr const char* kNoFillMessage = "no ad network: the ads backend is \"none\"";

  const char* name() const override { return "none"; }
  bool initialize(const std::string& appId, std::string& error) override;
  std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPlacement placement) override;
  std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
  RewardBasedVideoAd& rewardBasedVideo() override;

 private:
  std::unique_ptr<RewardBasedVideoAd> video_;
};

}  // namespace engine::ads
