// ScreenAds: the ads a screen shows, and their pacing, on the ad provider (AdMobController).
//
// The screens ask it; the interface framework knows nothing of it (it runs the set-up a screen's
// first enable asks for through ui/ScreenServices, which content::addAdsController installs).
// No ad failure escapes: every operation does nothing when its ad is not there.
#pragma once

namespace mahjong {

class ScreenAds {
 public:
  // Pacing, class-wide for the whole run.
  static float lastInterstitialDisplayTimeInSeconds;
  static float lastInterstitialLoadRequestTimeInSeconds;
  static float lastBannerAdDisplayTimeInSeconds;
  static constexpr float kInterstitialQuietStartSeconds = 120;  // real time since the start
  static constexpr float kInterstitialSpacingSeconds = 300;     // game time since the last one

  // Loads an interstitial, shows the top banner and loads a rewarded video.
  static void SetupAds();
  // A full-screen ad when one is loaded and the pacing allows (ShowInterstitial(true) ignores it).
  static void ShowInterstitial(bool shouldIgnoreLastDisplayTime = false);
  static bool IsRewardAdAvailable();
  static void ShowRewardAd();
  static void ShowBannerAd(bool shouldBeOnTop);
  static void HideBannerAd();
  static void DisposeAllAds();
  static bool IsInterstitialOpen();

  // What the framework's screens ask of the ads (ui/ScreenServices), for every scene built.
  static void installForScreens();
};

}  // namespace mahjong
