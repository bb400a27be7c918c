// SeededRandom: a random source of its own, seeded: the same draws as the engine's generator
// started with the same seed, so that `mahjong-layout deal --seed S` deals what a game started
// with `--seed S` deals, without an engine.
#pragma once

#include <cstdint>
#include <random>

#include "board/RandomSource.h"

namespace mahjong {

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed) : generator_(seed) {}
  int range(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(generator_);
  }

 private:
  std::mt19937_64 generator_;
};

}  // namespace mahjong
