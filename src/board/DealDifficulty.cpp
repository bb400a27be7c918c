// Rating deals by random playouts, and the bounded search for a deal of a difficulty.
#include "board/DealDifficulty.h"

#include <string>
#include <utility>
#include <vector>

#include "board/DealRandom.h"

namespace mahjong {

// Playouts turn a dealt board into a win share, and the seed search compares those shares between
// candidate deals. For each candidate, dealSeed deals a fresh copy of the undealt board and hands
// it to rate, which plays kPlayouts copies of it through playAtRandom. A playout takes tiles out
// of the very model it is given, so a caller that still needs the board passes a copy. All
// generators are seeded from fixed numbers or the game number, so the answer repeats.
bool DealDifficulty::playAtRandom(BoardModel& m, DealRandom& player,
                                  const std::function<void(const BoardModel&)>& afterMove) {
  std::vector<std::pair<TileId, TileId>> pairs;
  for (;;) {
    pairs.clear();
    // Pairs are gathered in full before one is taken, because taking tiles out changes which
    // others are free.
    m.forEachFreePair([&pairs](TileId a, TileId b) {
      pairs.emplace_back(a, b);
      return false;
    });
    if (pairs.empty()) break;
    const auto [a, b] = pairs[static_cast<size_t>(player.range(0, static_cast<int>(pairs.size())))];
    for (TileId t : {a, b}) m.takeOut(t);
    if (afterMove) afterMove(m);
  }
  return m.inPlayCount() == 0;
}

double DealDifficulty::rate(const BoardModel& dealt) {
  int won = 0;
  for (int p = 0; p < kPlayouts; ++p) {
    BoardModel m = dealt;
    // The seed depends on the playout's index alone, so all candidates meet the same players and
    // their ratings can be compared.
    DealRandom player(0x706c61796f757400ull + static_cast<uint64_t>(p));
    won += playAtRandom(m, player) ? 1 : 0;
  }
  return static_cast<double>(won) / kPlayouts;
}

uint64_t DealDifficulty::dealSeed(const BoardModel& undealt, const BackwardsDeal::Options& options, uint64_t gameNumber,
                                  Difficulty difficulty) {
  if (difficulty == Difficulty::Standard) return gameNumber;
  // The candidates' seeds, drawn from the number and the difficulty: never a game number's own
  // seed by design, and the same everywhere.
  DealRandom candidates(gameNumber * 0x9e3779b97f4a7c15ull ^ (difficulty == Difficulty::Relaxed ? 0x52ull : 0x48ull));
  uint64_t best = gameNumber;
  // Below any score, so the first candidate that deals is kept even at score 0; if none deals, the
  // game number itself is returned.
  double bestRating = -1;
  for (int k = 0; k < kCandidates; ++k) {
    const uint64_t seed = candidates.next();
    BoardModel m = undealt;
    DealRandom random(seed);
    BackwardsDeal deal;
    int failed = 0;
    std::string error;
    if (deal.deal(m, random, options, failed, error) != BackwardsDeal::Outcome::Dealt) continue;
    const double rating = rate(m);
    const double score = difficulty == Difficulty::Relaxed ? rating : 1 - rating;
    // An exact comparison works here: 32 wins of 32 divide to exactly 1, and 0 wins give 1 - 0.
    if (score == 1) return seed;
    // Strictly greater, so of equal candidates the earliest stays.
    if (score > bestRating) {
      bestRating = score;
      best = seed;
    }
  }
  return best;
}

const char* DealDifficulty::name(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Relaxed:
      return "relaxed";
    case Difficulty::Hard:
      return "hard";
    case Difficulty::Standard:
      break;
  }
  return "standard";
}

const char* DealDifficulty::title(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Relaxed:
      return "Relaxed";
    case Difficulty::Hard:
      return "Hard";
    case Difficulty::Standard:
      break;
  }
  return "Standard";
}

std::optional<Difficulty> DealDifficulty::parse(std::string_view name) {
  // Matches the lower-case names exactly: "hard" is found, "Hard" is not.
  for (Difficulty d : {Difficulty::Relaxed, Difficulty::Standard, Difficulty::Hard})
    if (name == DealDifficulty::name(d)) return d;
  return std::nullopt;
}

}  // namespace mahjong
