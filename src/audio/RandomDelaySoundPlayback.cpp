// Ambient sounds at random intervals.
#include "audio/RandomDelaySoundPlayback.h"

#include <algorithm>

#include "audio/SoundFxManager.h"
#include "platform/core/Random.h"

namespace mahjong {

// Each PlaySound call schedules the next one, so the number of running chains stays as Start made
// it: three sounds give four chains. A chain is not tied to a sound, as the clip is drawn anew
// each time.
RandomDelaySoundPlayback::RandomDelaySoundPlayback() {
  addReceiver<&RandomDelaySoundPlayback::PlaySound>("PlaySound");
}

// The bounds may be given in either order: 8 and 3 draw from the same range as 3 and 8.
float RandomDelaySoundPlayback::nextDelay() const {
  return engine::Random::range(std::min(minDelayInSeconds, maxDelayInSeconds),
                               std::max(minDelayInSeconds, maxDelayInSeconds));
}

void RandomDelaySoundPlayback::schedule(float delay) {
  invoke("PlaySound", delay, [this] { PlaySound(); });
}

void RandomDelaySoundPlayback::Start() {
  for (size_t i = 0; i < sounds.size(); ++i) schedule(nextDelay());
  schedule(initialDelayInSeconds);
}

void RandomDelaySoundPlayback::PlaySound() {
  if (!sounds.empty()) {
    const auto& clip = sounds[static_cast<size_t>(engine::Random::range(0, static_cast<int>(sounds.size())))];
    if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(clip);
  }
  // Runs even with an empty list or no manager, which keeps the chain alive.
  schedule(nextDelay());
}

}  // namespace mahjong
