// RandomDelaySoundPlayback: plays a sound from a list at random intervals (game time), through the
// sound manager. Each sound starts a chain of its own, and one more chain starts after the
// initial delay.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace mahjong {

class RandomDelaySoundPlayback : public engine::Component {
  ENGINE_COMPONENT(RandomDelaySoundPlayback)

 public:
  RandomDelaySoundPlayback();

  std::vector<engine::AudioClipRef> sounds;
  float minDelayInSeconds = 5;
  float maxDelayInSeconds = 5;
  float initialDelayInSeconds = 0;

  // Plays one of the sounds and schedules the next of this chain.
  void PlaySound();

 protected:
  void Start() override;

 private:
  float nextDelay() const;
  void schedule(float delay);
};

}  // namespace mahjong
