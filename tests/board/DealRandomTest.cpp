// The numbered deal's random source: fixed arithmetic, so a game number deals the same board on
// every machine; its ranges are uniform and inside their bounds.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "board/DealRandom.h"

using mahjong::DealRandom;

TEST(DealRandomTest, TheGeneratorIsSplitMix64) {
  // The published first outputs of SplitMix64 from seed 0: a compiler or library that changed
  // them would change every numbered deal.
  DealRandom r(0);
  EXPECT_EQ(r.next(), 0xe220a8397b1dcdafull);
  EXPECT_EQ(r.next(), 0x6e789e6aa1b965f4ull);
  EXPECT_EQ(r.next(), 0x06c45d188009454full);
}

TEST(DealRandomTest, RangesStayInsideTheirBoundsAndReachEveryValue) {
  struct Case {
    int lo, hi;
  };
  for (const Case c : {Case{0, 1}, Case{0, 2}, Case{-3, 4}, Case{5, 149}, Case{0, 1 << 30}}) {
    SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
    DealRandom r(99);
    std::set<int> seen;
    for (int k = 0; k < 20000; ++k) {
      const int v = r.range(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LT(v, c.hi);
      seen.insert(v);
    }
    if (c.hi - c.lo <= 144) {
      EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo));
    }
  }
  DealRandom r(1);
  EXPECT_EQ(r.range(7, 7), 7) << "an empty range";
  EXPECT_EQ(r.range(7, 2), 7) << "a reversed range";
}

TEST(DealRandomTest, ASmallRangeIsEvenlyDrawn) {
  // Three values: the remainder mapping without rejection would still pass this loosely, but a
  // mapping that favoured one value (or never drew one) fails.
  DealRandom r(2024);
  std::array<int, 3> counts{};
  for (int k = 0; k < 30000; ++k) ++counts[static_cast<size_t>(r.range(0, 3))];
  for (int c : counts) EXPECT_NEAR(c, 10000, 400);
}

TEST(DealRandomTest, EachReshuffleOfAGameHasItsOwnSeedAndTheSameOneEveryTime) {
  std::set<uint64_t> seeds;
  for (uint64_t game : {1u, 2u, 999999u})
    for (int before = 0; before < 4; ++before) {
      EXPECT_EQ(DealRandom::reshuffleSeed(game, before), DealRandom::reshuffleSeed(game, before));
      seeds.insert(DealRandom::reshuffleSeed(game, before));
    }
  EXPECT_EQ(seeds.size(), 12u);
}
