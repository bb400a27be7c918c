// The steps of a game, undone and redone on the board's model.
#include "board/MoveHistory.h"

namespace mahjong {

// Game steps are kept as lists of tile states before and after, and replayed onto a model in
// either direction. The steps below done_ are done and those from it on wait for redo, so undo and
// redo only move that mark and write states back. The model must stand where the history left it,
// since nothing here compares them.
MoveHistory::Step MoveHistory::difference(Kind kind, const BoardPosition& before, const BoardPosition& after) {
  Step step;
  step.kind = kind;
  const size_t n = std::min(before.tiles.size(), after.tiles.size());
  for (size_t t = 0; t < n; ++t)
    if (!(before.tiles[t] == after.tiles[t]))
      step.changes.push_back({static_cast<TileId>(t), before.tiles[t], after.tiles[t]});
  return step;
}

void MoveHistory::record(Step step) {
  if (step.changes.empty()) return;
  // With 5 steps and 3 done, steps 3 and 4 go, the new one becomes step 3 and done_ becomes 4.
  steps_.resize(done_);
  steps_.push_back(std::move(step));
  done_ = steps_.size();
}

const MoveHistory::Step* MoveHistory::undo(BoardModel& model) {
  if (!canUndo()) return nullptr;
  // The returned pointer looks into steps_, so it holds only until the history is next changed by
  // record, clear or assign.
  const Step& step = steps_[--done_];
  for (const Change& c : step.changes) model.setState(c.tile, c.before);
  return &step;
}

const MoveHistory::Step* MoveHistory::redo(BoardModel& model) {
  if (!canRedo()) return nullptr;
  const Step& step = steps_[done_++];
  for (const Change& c : step.changes) model.setState(c.tile, c.after);
  return &step;
}

void MoveHistory::clear() {
  steps_.clear();
  done_ = 0;
}

bool MoveHistory::assign(std::vector<Step> steps, size_t done) {
  if (done > steps.size()) return false;
  steps_ = std::move(steps);
  done_ = done;
  return true;
}

int MoveHistory::shufflesDone() const {
  int n = 0;
  for (size_t i = 0; i < done_; ++i) n += steps_[i].kind == Kind::Shuffle ? 1 : 0;
  return n;
}

}  // namespace mahjong
