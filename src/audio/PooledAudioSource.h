// PooledAudioSource: one playback channel of the sound-effect pool, recycled for every short sound.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace mahjong {

class PooledAudioSource : public engine::Component {
  ENGINE_COMPONENT(PooledAudioSource)

 public:
  // The voice; made by Init (or taken from the object when the scene put one there).
  engine::Ref<engine::AudioSource> audioSource;
  // True while the channel may be handed out.
  bool isAvailable = true;

  // Adds the engine voice to the channel's object, with play-on-creation off.
  void Init();
  // One-shot at full volume, pitch 1.
  void Play(const engine::AudioClipRef& clip);
  void Play(const engine::AudioClipRef& clip, float volume);
  // One-shot with the pitch and volume already set on the voice.
  void PlayOnly(const engine::AudioClipRef& clip);
  // Loops until Stop; no release timer.
  void Loop(const engine::AudioClipRef& clip, float volume);
  // Pauses the voice, or resumes it where it was.
  void Pause(bool shouldPause);
  bool IsLooping() const;
  void Stop();
  // The release timer's end: the channel is free again and forgets its sound.
  void OnDonePlaying();

  // The time a one-shot keeps its channel after its clip has ended.
  static constexpr float kReleaseMarginSeconds = 0.5f;

 protected:
  void Awake() override;

 private:
  engine::AudioSource* voice();
  void startReleaseTimer(const engine::AudioClipRef& clip);
};

}  // namespace mahjong
