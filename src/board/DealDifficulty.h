// DealDifficulty: how hard a dealt board is, and the deal of a game number at the difficulty a
// player asks for.
//
// A deal is rated by the share of playouts that clear it when a player picks one of the free
// pairs at random each time (the same playouts every time: the rating of a deal never changes).
// The Standard deal of a game number is the game's backwards deal of that number, as before. The
// Relaxed and Hard deals are found by dealing other numbers drawn from it, one after another,
// and keeping the first that every playout clears (Relaxed) or none does (Hard); after
// kCandidates numbers without one, the easiest (hardest) of them is kept. Boards differ too much
// for one scale (nearly every deal of some is cleared at random, almost none of others), so the
// choice is among deals of the same board. The same board, number and difficulty always deal the
// same faces, and the search is bounded (about 20 ms for the turtle).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "board/BackwardsDeal.h"
#include "board/BoardModel.h"
#include "board/DealRandom.h"

namespace mahjong {

enum class Difficulty { Relaxed, Standard, Hard };

class DealDifficulty {
 public:
  static constexpr int kPlayouts = 32;
  static constexpr int kCandidates = 10;

  // The share of the playouts that clear the tiles in play, from 0 to 1.
  static double rate(const BoardModel& dealt);

  // One playout: a player who takes a free pair chosen at random until none is left. `afterMove`
  // sees each position on the way. True when the tiles in play were all cleared.
  static bool playAtRandom(BoardModel& model, DealRandom& player,
                           const std::function<void(const BoardModel&)>& afterMove = {});

  // The seed of the deal of `gameNumber` at `difficulty` (for a RandomSource such as DealRandom):
  // the number itself for Standard. `undealt` is the board before its deal, `options` the
  // deal's own (a first deal).
  static uint64_t dealSeed(const BoardModel& undealt, const BackwardsDeal::Options& options, uint64_t gameNumber,
                           Difficulty difficulty);

  // "relaxed", "standard", "hard": the names the command line and the store use.
  static const char* name(Difficulty difficulty);
  // "Relaxed", "Standard", "Hard": as the player reads it.
  static const char* title(Difficulty difficulty);
  static std::optional<Difficulty> parse(std::string_view name);
};

}  // namespace mahjong
