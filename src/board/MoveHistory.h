// MoveHistory: the steps of a game, for undo and redo. A step is what one move changed on the
// board: the tiles it touched, each with its state before and after (a match touches two tiles, a
// reshuffle the tiles whose faces it changed), so undoing puts the earlier states back exactly and
// redoing puts the later ones back, whatever the step was.
//
// Steps undone stay for redo until a new step is recorded, which drops them. The history is a
// plain value: a saved game keeps it, and a copy can be walked by a solver.
#pragma once

#include <vector>

#include "board/BoardModel.h"
#include "board/BoardPosition.h"

namespace mahjong {

class MoveHistory {
 public:
  enum class Kind { Match, Shuffle };
  struct Change {
    TileId tile = kNoTile;
    TileState before, after;
    friend bool operator==(const Change&, const Change&) = default;
  };
  struct Step {
    Kind kind = Kind::Match;
    std::vector<Change> changes;
    friend bool operator==(const Step&, const Step&) = default;
  };

  // The step from `before` to `after` (positions of one board): every tile whose state differs.
  static Step difference(Kind kind, const BoardPosition& before, const BoardPosition& after);

  // A new step: the steps undone are dropped. A step that changes nothing is not recorded.
  void record(Step step);
  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < steps_.size(); }
  // Puts the earlier states of the last step done back on the model, and returns the step; null
  // when there is nothing to undo.
  const Step* undo(BoardModel& model);
  // Puts the later states of the first step undone back on the model; null when there is none.
  const Step* redo(BoardModel& model);
  void clear();

  // Every step recorded, those undone included, and how many are done.
  const std::vector<Step>& steps() const { return steps_; }
  size_t doneCount() const { return done_; }
  // A history read back (a saved game): false, and nothing changed, when `done` is past the end.
  bool assign(std::vector<Step> steps, size_t done);

  // The shuffles among the steps done (each reshuffle's generator is seeded by its place).
  int shufflesDone() const;

 private:
  std::vector<Step> steps_;
  size_t done_ = 0;
};

}  // namespace mahjong
