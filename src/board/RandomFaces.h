// RandomFaces: the faces of a board's tiles in play placed again uniformly at random, by our own
// generator, so that anyone can repeat the N-th placement. Unlike a backwards deal such a board
// need not be clearable: it is how the share of lost boards is measured, and the solver tried.
#pragma once

#include <cstdint>

#include "board/BoardModel.h"

namespace mahjong {

class RandomFaces {
 public:
  // The faces (with their pictures) of the tiles in play, shuffled over the same tiles: every
  // arrangement equally likely, the same one for the same `number` on every machine.
  static void place(BoardModel& model, uint64_t number);
};

}  // namespace mahjong
