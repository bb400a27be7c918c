// A saved game read back and checked as a whole against its board: the numbers first, then the
// position, then each step as it is read, then the history walked both ways from the position.
#include "board/SavedGame.h"

#include <algorithm>
#include <utility>

#include "board/SavedPosition.h"

namespace mahjong {

namespace {

bool inPlay(const TileState& s) {
  return s.inPlay && s.inCells && !s.matched;
}

bool matchedOut(const TileState& s) {
  return s.matched && !s.inPlay && !s.inCells;
}

// Whether the step can be made from the position of `walk`: each of its tiles once, found as the
// step says it was, and the change one that play makes. `seen` has a place per tile, all false,
// and is left so.
std::optional<std::string> checkStepFrom(const BoardModel& walk, const MoveHistory::Step& step,
                                         std::vector<char>& seen) {
  std::optional<std::string> error;
  for (const MoveHistory::Change& c : step.changes) {
    if (!walk.isTile(c.tile)) {
      error = "it changes a tile the board does not have";
      break;
    }
    if (seen[static_cast<size_t>(c.tile)]) {
      error = "it changes tile " + std::to_string(c.tile) + " twice";
      break;
    }
    seen[static_cast<size_t>(c.tile)] = 1;
    if (!(walk.state(c.tile) == c.before)) {
      error = "it does not find tile " + std::to_string(c.tile) + " as it says";
      break;
    }
  }
  for (const MoveHistory::Change& c : step.changes)
    if (walk.isTile(c.tile)) seen[static_cast<size_t>(c.tile)] = 0;
  if (error) return error;

  if (step.kind == MoveHistory::Kind::Match) {
    if (step.changes.size() != 2) return "a match of " + std::to_string(step.changes.size()) + " tiles";
    const MoveHistory::Change &a = step.changes[0], &b = step.changes[1];
    for (const MoveHistory::Change* c : {&a, &b}) {
      if (!inPlay(c->before) || !matchedOut(c->after) || c->before.face != c->after.face ||
          c->before.picture != c->after.picture)
        return "its match of tile " + std::to_string(c->tile) + " is not one of a tile in play taken out";
      if (!walk.isFree(c->tile)) return "it matches tile " + std::to_string(c->tile) + ", which is not free";
    }
    if (a.before.face != b.before.face) return std::string("it matches two tiles of two faces");
    return std::nullopt;
  }
  // A reshuffle: tiles in play stay in play, and hand their faces (with their pictures) round.
  if (step.changes.empty()) return std::string("a reshuffle that changes no tile");
  std::vector<std::pair<FaceId, int32_t>> before, after;
  before.reserve(step.changes.size());
  after.reserve(step.changes.size());
  for (const MoveHistory::Change& c : step.changes) {
    if (!inPlay(c.before) || !inPlay(c.after))
      return "its reshuffle takes tile " + std::to_string(c.tile) + ", which is not in play, or takes it out";
    before.emplace_back(c.before.face, c.before.picture);
    after.emplace_back(c.after.face, c.after.picture);
  }
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  if (before != after) return std::string("its reshuffle changes which faces are in play");
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SavedGame::checkPosition(const BoardModel& model) {
  std::vector<int> inPlayByFace(static_cast<size_t>(model.faceCount())), matchedByFace(inPlayByFace.size());
  for (TileId t = 0; t < model.tileCount(); ++t) {
    const TileState& s = model.state(t);
    if (s.face >= inPlayByFace.size()) return "tile " + std::to_string(t) + " has a face the board does not know";
    if (inPlay(s)) {
      ++inPlayByFace[s.face];
    } else if (matchedOut(s)) {
      ++matchedByFace[s.face];
    } else {
      return "tile " + std::to_string(t) + " is neither in play nor matched";
    }
  }
  // Tiles come and go in pairs of one face, so every face has an even count each side.
  for (size_t f = 0; f < inPlayByFace.size(); ++f) {
    const std::string face = "\"" + model.faceValue(static_cast<FaceId>(f)) + "\"";
    if (matchedByFace[f] % 2)
      return std::to_string(matchedByFace[f]) + " tiles of the face " + face + " are matched: one is without its pair";
    if (inPlayByFace[f] % 2)
      return std::to_string(inPlayByFace[f]) + " tiles of the face " + face + " are in play: one can never be matched";
  }
  return std::nullopt;
}

std::optional<std::string> SavedGame::checkHistory(const BoardModel& model, const std::vector<MoveHistory::Step>& steps,
                                                   size_t done) {
  if (done > steps.size()) return std::string("more steps done than kept");
  std::vector<char> seen(static_cast<size_t>(model.tileCount()), 0);
  // The steps done, taken back one by one from the position, each find their tiles as they left
  // them; the step is then one that could be made from the position it leaves.
  BoardModel walk = model;
  for (size_t i = done; i-- > 0;) {
    const MoveHistory::Step& step = steps[i];
    for (const MoveHistory::Change& c : step.changes) {
      if (!walk.isTile(c.tile) || !(walk.state(c.tile) == c.after))
        return "step " + std::to_string(i) + " does not lead to the position (tile " + std::to_string(c.tile) + ")";
      walk.setState(c.tile, c.before);
    }
    if (auto e = checkStepFrom(walk, step, seen)) return "step " + std::to_string(i) + ": " + *e;
  }
  if (walk.inPlayCount() != walk.tileCount()) return std::string("the steps done do not lead back to a full board");
  // The steps undone, done again from the position, each find their tiles as they took them.
  walk = model;
  for (size_t i = done; i < steps.size(); ++i) {
    const MoveHistory::Step& step = steps[i];
    if (auto e = checkStepFrom(walk, step, seen)) return "step " + std::to_string(i) + " (to redo): " + *e;
    for (const MoveHistory::Change& c : step.changes) walk.setState(c.tile, c.after);
  }
  return std::nullopt;
}

std::optional<std::string> SavedGame::read(const Stored& stored, const BoardModel& board, uint32_t maxGameNumber,
                                           SavedGame& out) {
  if (stored.game < 1 || stored.game > static_cast<long long>(maxGameNumber))
    return "its game number " + std::to_string(stored.game) + " is out of range";
  if (stored.clock < 0 || stored.clock > kMaxClockMilliseconds)
    return "its clock " + std::to_string(stored.clock) + " ms is out of range";
  if (stored.steps < 0 || stored.done < 0 || stored.done > stored.steps)
    return std::string("its count of steps is damaged");
  if (stored.steps > maxSteps(board))
    return "it has " + std::to_string(stored.steps) + " steps, more steps than a game of this board can have (" +
           std::to_string(maxSteps(board)) + ")";

  SavedGame game;
  game.model = board;
  SavedPosition reader;
  if (auto e = reader.read(stored.position, game.model)) return e;
  if (auto e = checkPosition(game.model)) return e;
  game.steps.resize(static_cast<size_t>(stored.steps));
  for (int i = 0; i < static_cast<int>(stored.steps); ++i) {
    const std::string text = stored.step ? stored.step(i) : std::string();
    if (auto e = reader.readStep(text, game.model, game.steps[static_cast<size_t>(i)]))
      return "step " + std::to_string(i) + ": " + *e;
  }
  game.done = static_cast<size_t>(stored.done);
  if (auto e = checkHistory(game.model, game.steps, game.done)) return e;
  game.game = static_cast<uint32_t>(stored.game);
  game.clockMilliseconds = static_cast<int>(stored.clock);
  out = std::move(game);
  return std::nullopt;
}

}  // namespace mahjong
