// The pooled sound-effect player.
#include "audio/SoundFxManager.h"

#include <string>

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/storage/KeyValueStore.h"

namespace mahjong {

using namespace engine;

// Plays effects and loops on a pool of channels that Awake creates when the scene supplies none. A
// one-shot is dropped while sound is off; otherwise GetFreeAudioSource picks a channel, which
// frees itself by its own timer. A loop has no timer and holds its channel until it is stopped or
// cut off. Overloads that take the caller's AudioSource bypass the pool, so StopAllSounds and
// TurnOn do not reach those voices. The store carries the switch and the volume between runs.
Ref<SoundFxManager> SoundFxManager::mInstance = ClassState::field(mInstance, {});

SoundFxManager::SoundFxManager() {
  addReceiver<&SoundFxManager::OnSoundVolumeChanged>("OnSoundVolumeChanged");
  addReceiver<&SoundFxManager::PlayClickSound>("PlayClickSound");
  addReceiver<&SoundFxManager::StopAllSounds>("StopAllSounds");
}

SoundFxManager* SoundFxManager::GetInstance() {
  return mInstance.get();
}

void SoundFxManager::Awake() {
  const std::string stored = KeyValueStore::instance().getString("soundIsOn", "true");
  // A missing key counts as on through the default, but any stored value other than exactly "true"
  // means off.
  mIsOn = stored == "true";
  Log::write("SoundFxManager soundIsOn=", stored, " mIsOn=", mIsOn);

  if (mInstance && mInstance.get() != this) {
    Log::write("Destroying SoundFXManager");
    scene().destroy(gameObject());
    return;
  }
  mInstance = this;
  currentAudioSourceIndex = 0;

  std::erase_if(audioSources, [](const Ref<PooledAudioSource>& c) { return !c; });
  // Channels that came with the object are kept as the whole pool; new ones are made only when no
  // live one is left.
  if (audioSources.empty()) {
    audioSources.reserve(kPoolSize);
    for (int i = 0; i < kPoolSize; ++i) {
      SceneObject& o = scene().createObject("PooledAudioSource", &gameObject());
      PooledAudioSource& channel = o.addComponent<PooledAudioSource>();
      // Gives the channel its voice at once: the pitch overloads read audioSource directly and
      // play nothing when it is empty.
      channel.Init();
      audioSources.emplace_back(channel);
    }
  }

  globalVolume = KeyValueStore::instance().getFloat("soundVolume", 1.0f);
  if (!gameObject().parent()) gameObject().dontDestroyOnLoad();
}

void SoundFxManager::Start() {
  AudioSource* own = getComponent<AudioSource>();
  Log::write("audioSource=", own ? own->name() : std::string("null"));
}

// Returns null for an empty pool or when the chosen entry's channel is gone, so callers must
// check. With 4 channels and the index at 2, if 2 and 3 are busy and 0 is free, the search takes 0
// and leaves the index at 1. If all four are busy, it takes 2 and cuts off its sound.
PooledAudioSource* SoundFxManager::GetFreeAudioSource() {
  const int n = static_cast<int>(audioSources.size());
  if (n == 0) return nullptr;
  auto at = [&](int i) { return audioSources[static_cast<size_t>(i)].get(); };
  if (currentAudioSourceIndex < 0 || currentAudioSourceIndex >= n) currentAudioSourceIndex = 0;

  // First the next available channel; when none is, the search ends where it started, so the
  // oldest sound in round-robin order is the one cut off.
  const int start = currentAudioSourceIndex;
  for (int k = 0; k < n; ++k) {
    int i = (start + k) % n;
    if (at(i) && at(i)->isAvailable) {
      currentAudioSourceIndex = i;
      break;
    }
  }
  // Never cut off a loop while a channel without one exists.
  if (at(currentAudioSourceIndex) && at(currentAudioSourceIndex)->IsLooping()) {
    // Starts one past the loop just found. If every channel loops, the index stays here and that
    // loop is cut off.
    const int secondStart = (currentAudioSourceIndex + 1) % n;
    currentAudioSourceIndex = secondStart;
    for (int k = 0; k < n; ++k) {
      int i = (secondStart + k) % n;
      if (at(i) && !at(i)->IsLooping()) {
        currentAudioSourceIndex = i;
        break;
      }
    }
  }
  PooledAudioSource* chosen = at(currentAudioSourceIndex);
  // Moving on past the chosen channel makes successive calls take turns when all are busy.
  currentAudioSourceIndex = (currentAudioSourceIndex + 1) % n;
  return chosen;
}

void SoundFxManager::Play(const AudioClipRef& clip) {
  if (!mIsOn || !clip) return;
  if (PooledAudioSource* c = GetFreeAudioSource()) c->Play(clip, globalVolume);
}

void SoundFxManager::Play(const AudioClipRef& clip, float volume) {
  if (!mIsOn || !clip) return;
  if (PooledAudioSource* c = GetFreeAudioSource()) c->Play(clip, volume);
}

void SoundFxManager::Play(AudioSource* audioSource) {
  if (!mIsOn || !audioSource) return;
  audioSource->volume = globalVolume;
  audioSource->play();
}

void SoundFxManager::Play(AudioSource* audioSource, float volume) {
  if (!mIsOn || !audioSource) return;
  audioSource->volume = volumeOrGlobal(volume);
  audioSource->play();
}

void SoundFxManager::Play(const AudioClipRef& clip, float volume, float pitch) {
  if (!mIsOn || !clip) return;
  PooledAudioSource* c = GetFreeAudioSource();
  if (!c || !c->audioSource) return;
  // Pitch and volume must be set before PlayOnly, which starts the voice without resetting them;
  // the channel's Play would force the pitch back to 1.
  c->audioSource->pitch = pitch;
  c->audioSource->volume = volumeOrGlobal(volume);
  c->PlayOnly(clip);
}

void SoundFxManager::PlayRandomPitch(const AudioClipRef& clip, bool shouldRandomizePitch, float volume) {
  if (!mIsOn || !clip) return;
  PooledAudioSource* c = GetFreeAudioSource();
  if (!c || !c->audioSource) return;
  // Gives a pitch between 0.9 and 1.65; a draw of 0.25, for example, gives 1.4.
  c->audioSource->pitch = shouldRandomizePitch ? 1.65f - Random::range(0.0f, 0.75f) : 1.0f;
  c->audioSource->volume = volumeOrGlobal(volume);
  c->PlayOnly(clip);
}

void SoundFxManager::PlayClickSound() {
  Play(buttonClickSound);
}

PooledAudioSource* SoundFxManager::Loop(const AudioClipRef& clip) {
  return Loop(clip, globalVolume);
}

PooledAudioSource* SoundFxManager::Loop(const AudioClipRef& clip, float volume) {
  if (!clip) return nullptr;
  PooledAudioSource* c = GetFreeAudioSource();
  if (!c) return nullptr;
  c->Loop(clip, volume);
  // The loop is started and then paused, not refused, so the channel keeps its clip and TurnOn can
  // find it and resume it later.
  if (!mIsOn) c->Pause(true);
  return c;
}

void SoundFxManager::Loop(AudioSource* audioSource, float volume) {
  if (!audioSource) return;
  audioSource->loop = true;
  audioSource->pitch = 1;
  audioSource->volume = volume;
  audioSource->play();
}

void SoundFxManager::StopAllSounds() {
  for (auto& c : audioSources)
    if (c) c->Stop();
}

// Both parameters are taken by value because the routine outlives the call that starts it and
// needs its own copies across frames. A destroyed channel empties the reference and ends the loop.
Routine SoundFxManager::fadeOutChannel(Ref<PooledAudioSource> channel, AudioClipRef clip) {
  while (channel && channel->audioSource) {
    // The channel may have been handed to another sound meanwhile; that one is not faded.
    if (channel->audioSource->clip != clip) co_return;
    if (channel->audioSource->volume > 0) {
      channel->audioSource->volume -= kFadeOutPerSecond * Time::unscaledDeltaTime();
      co_await nextFrame();
    } else {
      channel->Stop();
      co_return;
    }
  }
}

void SoundFxManager::FadeOut(const AudioClipRef& clip) {
  if (!clip) return;
  // The same clip may sound on several channels at once, and each gets a fade of its own.
  for (auto& c : audioSources)
    if (c && c->audioSource && c->audioSource->clip == clip) startRoutine("FadeOut", fadeOutChannel(c, clip));
}

bool SoundFxManager::IsPlaying(const AudioClipRef& clip) const {
  return GetAudioSourcePlaying(clip) != nullptr;
}

PooledAudioSource* SoundFxManager::GetAudioSourcePlaying(const AudioClipRef& clip) const {
  for (const auto& c : audioSources)
    if (c && !c->isAvailable && c->audioSource && c->audioSource->clip == clip) return c.get();
  return nullptr;
}

void SoundFxManager::SetGlobalVolume(float volume) {
  // Applies to sounds started from now on; channels already playing keep their volume.
  globalVolume = volume;
  KeyValueStore::instance().setFloat("soundVolume", volume);
}

void SoundFxManager::ApplyStoredSettings() {
  KeyValueStore& store = KeyValueStore::instance();
  globalVolume = store.getFloat("soundVolume", 1.0f);
  const bool on = store.getString("soundIsOn", "true") == "true";
  // When the switch already matches, TurnOn is skipped, so nothing is written to the store.
  if (on != mIsOn) {
    TurnOn(on);
    store.deleteKey("soundIsOn");  // TurnOn stores the choice; the erased store keeps none
  }
}

void SoundFxManager::OnSoundVolumeChanged(float percent) {
  // Turns 75 into 0.75 for later sounds, without storing it.
  globalVolume = percent / 100.0f;
}

// Pauses or resumes only the pool's loops. One-shots already started play to their end, and those
// requested while sound is off are not made up for later.
void SoundFxManager::TurnOn(bool shouldTurnOn) {
  mIsOn = shouldTurnOn;
  for (auto& c : audioSources)
    if (c && c->IsLooping()) c->Pause(!shouldTurnOn);
  KeyValueStore::instance().setString("soundIsOn", shouldTurnOn ? "true" : "false");
}

}  // namespace mahjong
