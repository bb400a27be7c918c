// DealRandom: the random source of a numbered deal. Its generator (SplitMix64) and its mapping of
// a draw to a range (plain rejection, then the remainder) are written out here in fixed 64-bit
// arithmetic, because the standard library's distributions are free to differ between
// implementations: a game number must deal the same board on every machine and compiler.
#pragma once

#include <cstdint>

#include "board/RandomSource.h"

namespace mahjong {

class DealRandom : public RandomSource {
 public:
  explicit DealRandom(uint64_t seed) : state_(seed) {}

  // The next 64 random bits.
  uint64_t next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

  int range(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws at or above the last whole multiple of the span are thrown away, so that every
    // value of the range is equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x = next();
    while (x >= limit) x = next();
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(x % span));
  }

  // The seed of the reshuffle that follows `shufflesBefore` earlier ones in the game `gameNumber`:
  // each reshuffle has a generator of its own, so that a resumed game shuffles as the first run
  // would have, without the first deal's generator state being kept.
  static uint64_t reshuffleSeed(uint64_t gameNumber, int shufflesBefore) {
    DealRandom mix(gameNumber ^ (static_cast<uint64_t>(shufflesBefore + 1) << 40));
    return mix.next();
  }

 private:
  uint64_t state_;
};

}  // namespace mahjong
