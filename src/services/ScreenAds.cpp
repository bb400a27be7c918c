// The screens' ads and their pacing.
#include "services/ScreenAds.h"

#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "services/ads/AdMobController.h"
#include "ui/ScreenServices.h"

namespace mahjong {

using namespace engine;

// Decides when the screens' ads may appear and passes the work on to AdMobController. SetupAds
// prepares all three kinds of ad, and the show calls note their times in shared static fields,
// which ShowInterstitial compares with the pacing limits. The spacing is measured in game time,
// the quiet start in real time. installForScreens connects these functions to the interface
// framework through plain function pointers.
float ScreenAds::lastInterstitialDisplayTimeInSeconds = ClassState::field(lastInterstitialDisplayTimeInSeconds, 0);
float ScreenAds::lastInterstitialLoadRequestTimeInSeconds =
    ClassState::field(lastInterstitialLoadRequestTimeInSeconds, 0);
float ScreenAds::lastBannerAdDisplayTimeInSeconds = ClassState::field(lastBannerAdDisplayTimeInSeconds, 0);

// Two hooks lead here, so it may run repeatedly; the ad provider decides for each kind of ad
// whether a new request is due. The load request time only feeds the log line.
void ScreenAds::SetupAds() {
  const float now = Time::realtimeSinceStartup();
  Log::write("deltaSecondsSinceLastInterstitialLoadRequest=", now - lastInterstitialLoadRequestTimeInSeconds);
  lastInterstitialLoadRequestTimeInSeconds = now;
  AdMobController::CreateFullscreen();
  ShowBannerAd(true);
  AdMobController::CreateRewardBasedVideo();
}

void ScreenAds::ShowInterstitial(bool shouldIgnoreLastDisplayTime) {
  const float gameTime = Time::time();
  if (!shouldIgnoreLastDisplayTime) {
    // No full-screen ad in the first two minutes of a run, nor within five minutes of play after
    // the last one (a rewarded video counts as one).
    if (Time::realtimeSinceStartup() < kInterstitialQuietStartSeconds) return;
    // After an ad at game time 400 the next one has to wait until 700. The field starts at 0, so
    // the first ad that respects the pacing also needs 300 seconds of game time.
    if (gameTime - lastInterstitialDisplayTimeInSeconds < kInterstitialSpacingSeconds) return;
  }
  Log::write("InterstitialRoutine picking interstitial");
  if (!AdMobController::IsFullscreenLoaded()) return;
  // The banner and all sound go away only once an ad is known to be loaded; a call that shows
  // nothing leaves the screen and the music as they were.
  HideBannerAd();
  if (MusicManager* music = MusicManager::GetInstance()) music->StopMusic();
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->StopAllSounds();
  AdMobController::ShowFullscreen();
  lastInterstitialDisplayTimeInSeconds = gameTime;
}

bool ScreenAds::IsRewardAdAvailable() {
  return AdMobController::IsRewardReady();
}

void ScreenAds::ShowRewardAd() {
  // Sharing the interstitial's clock keeps a full-screen ad from following a rewarded video within
  // the spacing.
  lastInterstitialDisplayTimeInSeconds = Time::time();
  AdMobController::ShowRewardVideo();
}

void ScreenAds::ShowBannerAd(bool shouldBeOnTop) {
  Log::write("ScreenAds::ShowBannerAd");
  lastBannerAdDisplayTimeInSeconds = Time::time();
  if (shouldBeOnTop) {
    AdMobController::ShowTopBannerAd();
  } else {
    AdMobController::ShowBannerAd();
  }
}

void ScreenAds::HideBannerAd() {
  AdMobController::HideBannerAd();
  Log::write("********** ScreenAds::HideBannerAd");
  lastBannerAdDisplayTimeInSeconds = 0;
}

void ScreenAds::DisposeAllAds() {
  AdMobController::DisposeAllAds();
}

bool ScreenAds::IsInterstitialOpen() {
  return AdMobController::IsInterstitialOpen();
}

// holdsSceneChange lets a scene change wait while an interstitial covers the screen, and safeArea
// gives layouts the area that the banner leaves free.
void ScreenAds::installForScreens() {
  ScreenServices::screenStarted = &SetupAds;
  ScreenServices::firstLoadingPassage = &SetupAds;
  ScreenServices::holdsSceneChange = &IsInterstitialOpen;
  ScreenServices::safeArea = &AdMobController::SafeAreaClearOfBanner;
}

}  // namespace mahjong
