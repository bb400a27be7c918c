// The engine's seedable random source: uniform integers and floats.
//
// One generator serves the whole game so that a run started with --seed replays exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void seed(uint64_t seed);
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  static float range(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1].
  static float value();

  static std::mt19937_64& generator();
};

}  // namespace engine
