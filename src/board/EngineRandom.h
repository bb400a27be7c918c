// EngineRandom: the deal's random source in the game: the engine's one generator, so that a game
// started with --seed replays exactly, the deal included.
#pragma once

#include "board/RandomSource.h"
#include "platform/core/Random.h"

namespace mahjong {

class EngineRandom : public RandomSource {
 public:
  int range(int minInclusive, int maxExclusive) override { return engine::Random::range(minInclusive, maxExclusive); }
};

}  // namespace mahjong
