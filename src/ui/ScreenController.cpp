// The screen base: camera fit, safe-area anchors, music hand-over, pause and volume messages.
#include "ui/ScreenController.h"

#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/ScreenServices.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

ScreenController::ScreenController(ScreenSetUp setUp) : mSetUp(setUp) {
  addReceiver<&ScreenController::OnSoundVolumeChanged>("OnSoundVolumeChanged");
  addReceiver<&ScreenController::OnMusicVolumeChanged>("OnMusicVolumeChanged");
}

void ScreenController::baseAwake() {
  if (!mSetUp.designCamera) return;
  Util::FitAspectRatio(14, 10, Camera::main());
  // The corners are converted only after the fit, since they depend on how the camera sees the
  // world. Without a main camera both points keep their defaults.
  if (Camera* cam = Camera::main()) {
    Rect safe = Screen::safeArea();
    bottomPosition = cam->screenToWorldPoint({0, safe.y, 0});
    topPosition = cam->screenToWorldPoint({safe.x, safe.y + safe.height, 0});
  }
}

void ScreenController::baseStart() {
  // A screen that leaves this part out keeps mOriginalTimeScale at 1, and Pause(false) then sets
  // that.
  if (!mSetUp.screenStart) return;
  mOriginalTimeScale = Time::timeScale();
  if (MusicManager* music = MusicManager::GetInstance()) {
    Log::write("screenController.musicAudioClip=", musicAudioClip ? musicAudioClip->name : std::string("null"));
    // A clip that is already playing is left alone, so music shared by two scenes does not start
    // over. A screen without a clip leaves the current music as it is.
    if (musicAudioClip && musicAudioClip != MusicManager::GetPlayingAudioClip()) {
      music->SwapMusic(musicAudioClip);
      music->TurnOn(MusicManager::IsOn(), false);
    }
  }
  ScreenServices::runScreenStarted();
}

void ScreenController::OnApplicationQuit() {
  // Runs before the flush, so that whatever the screen writes in its own quit step is stored too.
  onQuit();
  // Nothing written while the game ran may be lost, whatever the platform does after this.
  KeyValueStore::instance().flush();
  Log::write("ScreenController::OnApplicationQuit");
}

// ---- pause and volumes ------------------------------------------------------------------------

void ScreenController::Pause(bool shouldPause) {
  Log::write("ScreenController shouldPause=", shouldPause);
  isPaused = shouldPause;
  // Uses the scale recorded at the first enable, not the one in force when the pause began, so
  // pausing twice in a row still restores the right value.
  Time::setTimeScale(shouldPause ? 0.0f : mOriginalTimeScale);
}

void ScreenController::OnSoundVolumeChanged(float value) {
  // The slider's percent becomes a fraction, and that is what is applied and stored: 75 gives
  // 0.75.
  float volume = value / 100.0f;
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->SetGlobalVolume(volume);
  KeyValueStore::instance().setFloat("soundVolume", volume);
  Log::write("globalSoundVolume=", volume);
}

void ScreenController::OnMusicVolumeChanged(float value) {
  float volume = value / 100.0f;
  // Stored whether or not there is a music manager to apply it to. The explicit flush comes in
  // OnApplicationQuit.
  KeyValueStore::instance().setFloat("musicVolume", volume);
  Log::write("globalMusicVolume=", volume);
  if (MusicManager* music = MusicManager::GetInstance()) music->SetGlobalVolume(volume);
}

}  // namespace mahjong
