// AdMobController: the game's only ad provider. It wraps the engine's ad network, keeps every ad
// state in class-wide fields (they outlive the scenes), builds the requests with the player's
// consent, and hands the rewarded-video outcome to every RewardAdListener of the scene.
//
// The banner: one request at a time (a second show within 60 s of game time while it loads sends
// nothing), hidden at once when it loads while the game does not want it. Interstitials: at most
// five requests in a burst, the count starting again after 180 s between requests; a failed load
// drops the object so the next call requests again. Requests carry "npa" = "1" while the stored
// consent ("GDPR_npa") is "npa" or absent (before the player has chosen); any other value, "pa"
// among them, asks for personalised ads. They always carry "max_ad_content_rating" = "T".
//
// The network's events may arrive on any thread: every handler registered here only posts its
// work to the main thread (engine::MainThread), where the class-wide fields are touched. An event
// of an ad object that has since been replaced or destroyed is dropped there.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace mahjong {

class AdMobController : public engine::Component {
  ENGINE_COMPONENT(AdMobController)

 public:
  // ---- class-wide state ---------------------------------------------------------------------------
  static bool isInitialized;
  static std::string npa;  // "1": non-personalised ads; "0": personalised
  static std::unique_ptr<engine::ads::BannerView> bannerView;
  static bool isBannerLoaded;
  static bool isBannerLoading;  // a banner request is under way (not yet loaded nor failed)
  static bool isBannerSetToVisibleByApp;
  static float lastBannerTimestamp;  // game time of the last banner request
  static std::unique_ptr<engine::ads::InterstitialAd> interstitial;
  static bool hasShownTheCurrentlyLoadedInterstitial;
  static int numOfTimesFullscreenIsLoaded;
  static float lastInterstitialTimestamp;  // game time of the last interstitial request
  static bool isInterstitialOpen;
  static engine::ads::RewardBasedVideoAd* rewardBasedVideo;  // the network's, taken in Start
  static bool isRewardVideoLoaded, isRewardVideoShown, isRewardVideoCompleted;

  static constexpr float kBannerRequestGuardSeconds = 60;
  static constexpr int kMaxInterstitialBurstIndex = 4;  // requests 0..4: five in a burst
  static constexpr float kInterstitialBurstResetSeconds = 180;
  // How far (density-independent points) the top banner stands at least below the edge when the
  // screen has a cut-out.
  static constexpr int kTopBannerOffsetUnderCutOut = 10;

  // ---- operations (main thread) ---------------------------------------------------------------------
  static void Initialize();
  static void SetConsent(const std::string& newConsent);
  static void ShowBannerAd();
  static void ShowTopBannerAd();
  static void HideBannerAd();
  static void CreateFullscreen();
  static void ShowFullscreen();
  static bool IsFullscreenLoaded();
  static bool IsFullscreenReady() { return IsFullscreenLoaded(); }
  static bool IsInterstitialOpen() { return isInterstitialOpen; }
  static void CreateRewardBasedVideo();
  static void ShowRewardVideo();
  static bool IsRewardReady();
  static void DisposeAllAds();

  // The strip of the banner the game wants, in pixels from the bottom-left: where it stands while
  // it is shown, and where it will stand while its request is under way (so that a layout made
  // meanwhile need not move when it comes); empty when there is none, it is hidden or it failed.
  static engine::Rect BannerScreenRect();
  // The screen's safe area without that strip: what the HUD and the board keep within.
  static engine::Rect SafeAreaClearOfBanner();

  // ---- the network's events, on the main thread --------------------------------------------------------
  static void HandleAdLoaded();
  static void HandleAdFailedToLoad(const std::string& message);
  static void HandleAdOpened();
  static void HandleAdClosed();
  static void HandleAdLeftApplication();
  static void HandleInterstitialLoaded();
  static void HandleInterstitialFailedToLoad(const std::string& message);
  static void HandleInterstitialOpened();
  static void HandleInterstitialClosed();
  static void HandleInterstitialLeftApplication();
  static void HandleRewardBasedVideoLoaded();
  static void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  static void HandleRewardBasedVideoOpened();
  static void HandleRewardBasedVideoStarted();
  static void HandleRewardBasedVideoRewarded(const engine::ads::Reward& reward);
  static void HandleRewardBasedVideoClosed();
  static void HandleRewardBasedVideoLeftApplication();

 protected:
  void Start() override;

 private:
  static void RequestBanner(bool isTopBanner);
  static void RequestInterstitial();
  static void RequestRewardBasedVideo();
  static engine::ads::AdRequest createAdRequest();
};

}  // namespace mahjong
