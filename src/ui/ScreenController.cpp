// The screen base: camera fit, safe-area anchors, music hand-over, pause and volume messages.
#include "ui/ScreenController.h"

#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/storage/KeyValueStore.h"
#include "services/ads/AdMobController.h"
#include "services/ads/ServiceSettings.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

float ScreenController::lastInterstitialDisplayTimeInSeconds =
    ClassState::field(lastInterstitialDisplayTimeInSeconds, 0);
float ScreenController::lastInterstitialLoadRequestTimeInSeconds =
    ClassState::field(lastInterstitialLoadRequestTimeInSeconds, 0);
float ScreenController::lastBannerAdDisplayTimeInSeconds = ClassState::field(lastBannerAdDisplayTimeInSeconds, 0);

ScreenController::ScreenController() {
  addReceiver<&ScreenController::OnSoundVolumeChanged>("OnSoundVolumeChanged");
  addReceiver<&ScreenController::OnMusicVolumeChanged>("OnMusicVolumeChanged");
  addReceiver<&ScreenController::OpenPrivacyPolicy>("OpenPrivacyPolicy");
}

void ScreenController::Awake() {
  Util::FitAspectRatio(14, 10, Camera::main());
  if (Camera* cam = Camera::main()) {
    Rect safe = Screen::safeArea();
    bottomPosition = cam->screenToWorldPoint({0, safe.y, 0});
    topPosition = cam->screenToWorldPoint({safe.x, safe.y + safe.height, 0});
  }
}

void ScreenController::Start() {
  mOriginalTimeScale = Time::timeScale();
  if (MusicManager* music = MusicManager::GetInstance()) {
    Log::write("screenController.musicAudioClip=", musicAudioClip ? musicAudioClip->name : std::string("null"));
    if (musicAudioClip && musicAudioClip != MusicManager::GetPlayingAudioClip()) {
      music->SwapMusic(musicAudioClip);
      music->TurnOn(MusicManager::IsOn(), false);
    }
  }
  SetupAds();
}

void ScreenController::baseFrameStep() {
  watchScreenSize();
}

void ScreenController::Update() {}

void ScreenController::OnApplicationQuit() {
  // Nothing written while the game ran may be lost, whatever the platform does after this.
  KeyValueStore::instance().flush();
  Log::write("ScreenController::OnApplicationQuit");
}

// ---- ads ------------------------------------------------------------------------------------------

void ScreenController::SetupAds() {
  const float now = Time::realtimeSinceStartup();
  Log::write("deltaSecondsSinceLastInterstitialLoadRequest=", now - lastInterstitialLoadRequestTimeInSeconds);
  lastInterstitialLoadRequestTimeInSeconds = now;
  AdMobController::CreateFullscreen();
  ShowBannerAd(true);
  AdMobController::CreateRewardBasedVideo();
}

void ScreenController::ShowInterstitial() {
  ShowInterstitial(false);
}

void ScreenController::ShowInterstitial(bool shouldIgnoreLastDisplayTime) {
  const float gameTime = Time::time();
  if (!shouldIgnoreLastDisplayTime) {
    // No full-screen ad in the first two minutes of a run, nor within five minutes of play after
    // the last one (a rewarded video counts as one).
    if (Time::realtimeSinceStartup() < kInterstitialQuietStartSeconds) return;
    if (gameTime - lastInterstitialDisplayTimeInSeconds < kInterstitialSpacingSeconds) return;
  }
  Log::write("InterstitialRoutine picking interstitial");
  if (!AdMobController::IsFullscreenLoaded()) return;
  HideBannerAd();
  if (MusicManager* music = MusicManager::GetInstance()) music->StopMusic();
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->StopAllSounds();
  AdMobController::ShowFullscreen();
  lastInterstitialDisplayTimeInSeconds = gameTime;
}

bool ScreenController::IsRewardAdAvailable() {
  return AdMobController::IsRewardReady();
}

void ScreenController::ShowRewardAd() {
  lastInterstitialDisplayTimeInSeconds = Time::time();
  AdMobController::ShowRewardVideo();
}

void ScreenController::ShowBannerAd(bool shouldBeOnTop) {
  Log::write("ScreenController::ShowBannerAd");
  lastBannerAdDisplayTimeInSeconds = Time::time();
  if (shouldBeOnTop) {
    AdMobController::ShowTopBannerAd();
  } else {
    AdMobController::ShowBannerAd();
  }
}

void ScreenController::HideBannerAd() {
  AdMobController::HideBannerAd();
  Log::write("********** ScreenController::HideBannerAd");
  lastBannerAdDisplayTimeInSeconds = 0;
}

void ScreenController::DisposeAllAds() {
  AdMobController::DisposeAllAds();
}

bool ScreenController::IsInterstitialOpen() {
  return AdMobController::IsInterstitialOpen();
}

void ScreenController::OpenPrivacyPolicy() {
  // As PolicyLink::OpenLink does: the screens sit below the services' dialogs and their links.
  ServiceSettings::openPage(ServiceSettings::current().privacyPolicyUrl, "the privacy policy");
}

// ---- pause and volumes ------------------------------------------------------------------------

void ScreenController::Pause(bool shouldPause) {
  Log::write("ScreenController shouldPause=", shouldPause);
  isPaused = shouldPause;
  Time::setTimeScale(shouldPause ? 0.0f : mOriginalTimeScale);
}

void ScreenController::OnSoundVolumeChanged(float value) {
  float volume = value / 100.0f;
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->SetGlobalVolume(volume);
  KeyValueStore::instance().setFloat("soundVolume", volume);
  Log::write("globalSoundVolume=", volume);
}

void ScreenController::OnMusicVolumeChanged(float value) {
  float volume = value / 100.0f;
  KeyValueStore::instance().setFloat("musicVolume", volume);
  Log::write("globalMusicVolume=", volume);
  if (MusicManager* music = MusicManager::GetInstance()) music->SetGlobalVolume(volume);
}

}  // namespace mahjong
