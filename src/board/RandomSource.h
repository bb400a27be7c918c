// RandomSource: where the deal and the reshuffle take their random numbers, so that the game, the
// layout tool and tests can each put their own generator behind the same deal.
#pragma once

namespace mahjong {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace mahjong
