// LoopingSoundPlayback: ambient sounds that loop through the sound manager for as long as a scene
// wants them (each on a channel of its own, at full volume).
#pragma once

#include <vector>

#include "audio/PooledAudioSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace mahjong {

class LoopingSoundPlayback : public engine::Component {
  ENGINE_COMPONENT(LoopingSoundPlayback)

 public:
  LoopingSoundPlayback();

  std::vector<engine::AudioClipRef> sounds;
  // One entry per sound: the channel that loops it, or empty.
  std::vector<engine::Ref<PooledAudioSource>> audioSources;
  bool shouldAutostart = true;

  // Loops every sound that has no channel yet.
  void Play();
  // Stops every loop and forgets the channels.
  void Stop();
  // The volume control's message by name: percent 0..100 for every loop held.
  void OnSoundVolumeChanged(float percent);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace mahjong
