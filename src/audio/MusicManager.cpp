// The background-music player.
#include "audio/MusicManager.h"

#include <string>

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/storage/KeyValueStore.h"

namespace mahjong {

using namespace engine;

// Plays one background track through the AudioSource on the live manager's object. The switch and
// the mark that the current track has begun are static, and the voice is looked up through
// mInstance, so calls on any copy act on the same playback. TurnOn sets the mark, while StopMusic
// and SwapMusic clear it, which keeps a repeated switch-on from restarting the track. Nothing can
// sound until Awake has claimed mInstance.
Ref<MusicManager> MusicManager::mInstance = ClassState::field(mInstance, {});
bool MusicManager::mIsOn = ClassState::field(mIsOn, true);
bool MusicManager::mAudioHasBegin = ClassState::field(mAudioHasBegin, false);
bool MusicManager::mWasOnBeforeLosingFocus = ClassState::field(mWasOnBeforeLosingFocus, true);

MusicManager::MusicManager() {
  addReceiver<&MusicManager::StopMusic>("StopMusic");
  addReceiver<&MusicManager::FadeOutMusic>("FadeOutMusic");
  addReceiver<&MusicManager::StopFadingOut>("StopFadingOut");
}

MusicManager* MusicManager::GetInstance() {
  return mInstance.get();
}

AudioSource* MusicManager::voice() {
  return mInstance ? mInstance->getComponent<AudioSource>() : nullptr;
}

AudioClipRef MusicManager::GetPlayingAudioClip() {
  if (!IsPlaying()) return nullptr;
  AudioSource* v = voice();
  return v ? v->clip : nullptr;
}

void MusicManager::Awake() {
  KeyValueStore& store = KeyValueStore::instance();
  const bool hasKey = store.hasKey("musicIsOn");
  const std::string stored = store.getString("musicIsOn", "");
  // Anything but "false" means on, so a damaged value never silences the game for good.
  mIsOn = !hasKey || stored != "false";
  mWasOnBeforeLosingFocus = mIsOn;
  Log::write("MusicManager musicIsOn=", stored);

  // A later copy has refreshed the static switch by now, but it leaves before it can replace the
  // live manager or read a volume.
  if (mInstance && mInstance.get() != this) {
    Log::write("MusicManager Destroying new instance");
    scene().destroy(gameObject());
    return;
  }
  Log::write("MusicManager Assigning instance");
  mInstance = this;
  globalVolume = store.getFloat("musicVolume", 0.5f);
  if (!gameObject().parent()) gameObject().dontDestroyOnLoad();
}

void MusicManager::Start() {
  Log::write("MusicManager Start");
  // Saving here writes "true" even when the key was missing or damaged, so the store holds a plain
  // value from then on.
  if (mIsOn) TurnOn(true, true);
}

void MusicManager::TurnOn(bool shouldTurnOn, bool shouldSaveToPref) {
  Log::write("MusicManager::TurnOn ", shouldTurnOn, " mAudioHasBegin=", mAudioHasBegin);
  mIsOn = shouldTurnOn;
  if (shouldSaveToPref) KeyValueStore::instance().setString("musicIsOn", shouldTurnOn ? "true" : "false");
  if (shouldTurnOn) {
    AudioSource* v = voice();
    // Without a voice the mark stays false, so a later call can still start the track.
    if (mAudioHasBegin || !v) return;
    mAudioHasBegin = true;
    if (v->clip) {
      v->volume = mInstance->globalVolume;
      v->play();
    }
  } else {
    StopMusic();
  }
}

void MusicManager::SwapMusic(const AudioClipRef& musicClip) {
  AudioSource* v = voice();
  if (!v) return;
  v->clip = musicClip;
  // Left set, the mark would make TurnOn return early and the new track would stay silent.
  mAudioHasBegin = false;
  v->loop = true;
  v->volume = mInstance->globalVolume;
  TurnOn(mIsOn, false);
}

void MusicManager::StopMusic() {
  if (!mAudioHasBegin) return;
  mAudioHasBegin = false;
  if (AudioSource* v = voice()) v->stop();
}

void MusicManager::SetGlobalVolume(float volume) {
  if (AudioSource* v = voice()) {
    v->volume = volume;
    mInstance->globalVolume = volume;
  } else {
    volume = mInstance ? mInstance->globalVolume : globalVolume;
  }
  KeyValueStore::instance().setFloat("musicVolume", volume);
}

void MusicManager::ApplyStoredSettings() {
  KeyValueStore& store = KeyValueStore::instance();
  globalVolume = store.getFloat("musicVolume", 0.5f);
  if (AudioSource* v = voice()) v->volume = globalVolume;
  const bool on = !store.hasKey("musicIsOn") || store.getString("musicIsOn", "") != "false";
  if (on != mIsOn) TurnOn(on, false);
}

Routine MusicManager::fadeOut() {
  // The voice is looked up again each frame, so the fade ends by itself if the manager goes away.
  while (AudioSource* v = voice()) {
    if (v->volume > 0) {
      // Only the voice gets quieter: globalVolume keeps its value, and SwapMusic starts the next
      // track at it. At 60 frames a second each step takes about 0.0008.
      v->volume -= kFadeOutPerSecond * Time::unscaledDeltaTime();
      co_await nextFrame();
    } else {
      StopMusic();
      v->clip = nullptr;
      co_return;
    }
  }
}

void MusicManager::FadeOutMusic() {
  if (!voice()) return;
  MusicManager* live = mInstance.get();
  // A second fade on top of a running one would halve the fade's length.
  live->stopRoutine("FadeOutMusic");
  live->startRoutine("FadeOutMusic", live->fadeOut());
}

void MusicManager::StopFadingOut() {
  if (MusicManager* live = mInstance.get()) live->stopAllRoutines();
  stopAllRoutines();
}

void MusicManager::OnApplicationFocus(bool hasFocus) {
  // A copy answering after the live manager would record the switch as already off, and the music
  // would not come back with the focus.
  if (mInstance.get() != this) return;
  if (!hasFocus) {
    mWasOnBeforeLosingFocus = mIsOn;
    // Not saved, so the store keeps the player's own choice while the game is in the background.
    TurnOn(false, false);
  } else {
    TurnOn(mWasOnBeforeLosingFocus, false);
  }
}

}  // namespace mahjong
