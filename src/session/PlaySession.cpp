// The play session's rules, its history and solver answers, and its save.
#include "session/PlaySession.h"

#include <algorithm>
#include <utility>

#include "board/SavedGame.h"
#include "board/SavedPosition.h"
#include "util/GameInProgress.h"

namespace mahjong {

namespace {
// Unlimited hints are written as this count, as they always were.
constexpr int kUnlimitedHintsSaved = 9999999;
}  // namespace

// ---- setting up -----------------------------------------------------------------------------------

void PlaySession::begin(Game game, Allowance hints, Allowance shuffles) {
  // Comes before restore and startPlay: restore uses the allowances given here as upper limits,
  // and startPlay takes up the clock restore leaves. The single verdict stands for the deal
  // itself, before any step. savedStepCount_ is deliberately untouched, so the next save still
  // deletes surplus step keys of the game saved before.
  game_ = std::move(game);
  hints_ = hints;
  shuffles_ = shuffles;
  history_.clear();
  verdicts_.assign(1, BoardSolver::Verdict::Clearable);
  restoredClock_.reset();
  selected_ = kNoTile;
  won_ = deadEnd_ = playing_ = false;
  beforeShuffle_.reset();
  clock_.setRunning(false);
  clock_.start(0, 0);
  announce(SessionChange::Counts);
}

// Works once per begin. The restored clock, or zero, is used up here, and won_ and deadEnd_ are
// worked out from the tiles, since begin only cleared them. A win already on the board is
// announced after Started.
void PlaySession::startPlay(int now) {
  if (playing_) return;
  playing_ = true;
  clock_.start(now, restoredClock_.value_or(0));
  restoredClock_.reset();
  clock_.setRunning(!won_);
  afterPositionChange();
  announce(SessionChange::Started);
  if (won_) announce(SessionChange::Won);
}

// ---- what the session says ------------------------------------------------------------------------

BoardSolver::Verdict PlaySession::verdict() const {
  // verdicts_[d] belongs to the position after d steps, so index 0 is the start and doneCount()
  // the present position.
  const size_t done = history_.doneCount();
  return done < verdicts_.size() ? verdicts_[done] : BoardSolver::Verdict::Unknown;
}

// Walks back from the present position to the nearest one known to be clearable. With verdicts
// Clearable, Clearable, Unknown, Unknown and three steps done it tries 3, 2, 1 and returns 1. The
// loop has no condition of its own; the d == 0 test ends it before the unsigned index can wrap.
size_t PlaySession::lastClearableStep() const {
  if (verdicts_.empty()) return 0;
  for (size_t d = std::min(history_.doneCount(), verdicts_.size() - 1);; --d)
    if (verdicts_[d] == BoardSolver::Verdict::Clearable || d == 0) return d;
}

bool PlaySession::needsVerdict() const {
  return playing_ && !won_ && model_.inPlayCount() > 0 && verdict() == BoardSolver::Verdict::Unknown;
}

// An answer for a step count that no longer exists is dropped. One for another position is stored
// silently; only an answer for the present position is announced.
void PlaySession::takeVerdict(size_t stepsDone, BoardSolver::Verdict v) {
  if (stepsDone >= verdicts_.size()) return;
  verdicts_[stepsDone] = v;
  if (stepsDone == history_.doneCount()) announce(SessionChange::Verdict);
}

std::vector<std::pair<TileId, TileId>> PlaySession::freePairs() const {
  std::vector<std::pair<TileId, TileId>> out;
  model_.forEachFreePair([&](TileId a, TileId b) {
    out.emplace_back(a, b);
    return false;
  });
  return out;
}

bool PlaySession::sameFace(TileId a, TileId b) const {
  return model_.isTile(a) && model_.isTile(b) && model_.state(a).face == model_.state(b).face;
}

// ---- the player's operations ------------------------------------------------------------------------

PlaySession::PressResult PlaySession::press(TileId tile) {
  // Pressing the selected tile deselects it, a free partner with the same face completes a match,
  // and any other tile in play becomes the selection, even a blocked one.
  if (!playing_ || won_ || !model_.isTile(tile) || !model_.state(tile).inPlay) return {};
  if (tile == selected_) {
    selected_ = kNoTile;
    announce(SessionChange::Selection);
    return {Press::Deselected, tile, kNoTile};
  }
  const bool free = model_.isFree(tile);
  if (selected_ != kNoTile) {
    const TileId first = selected_;
    if (free && model_.isFree(first) && sameFace(first, tile)) {
      selected_ = kNoTile;
      match(first, tile);
      return {Press::Matched, first, tile};
    }
  }
  selected_ = tile;
  announce(SessionChange::Selection);
  return {free ? Press::Selected : Press::SelectedBlocked, tile, kNoTile};
}

void PlaySession::clearSelection() {
  if (selected_ == kNoTile) return;
  selected_ = kNoTile;
  announce(SessionChange::Selection);
}

bool PlaySession::match(TileId a, TileId b) {
  if (!playing_ || won_ || a == b || !model_.isTile(a) || !model_.isTile(b)) return false;
  if (!model_.state(a).inPlay || !model_.state(b).inPlay || !model_.isFree(a) || !model_.isFree(b) || !sameFace(a, b))
    return false;
  // The step is the difference between two positions, so the copy must be taken before the tiles
  // go out. record also refreshes won_ and deadEnd_, which the announcements below rely on.
  const BoardPosition before = model_.position();
  for (TileId t : {b, a}) model_.takeOut(t);
  if (selected_ == a || selected_ == b) selected_ = kNoTile;
  record(MoveHistory::difference(MoveHistory::Kind::Match, before, model_.position()));
  announce(SessionChange::Matched);
  if (won_) announce(SessionChange::Won);
  if (deadEnd_) announce(SessionChange::DeadEnd);
  return true;
}

bool PlaySession::useHint() {
  // A refused hint costs neither count nor time. An unlimited one leaves the count alone but still
  // pays the time penalty.
  if (!playing_ || won_ || !hints_.any()) return false;
  if (!hints_.unlimited) --hints_.left;
  clock_.charge(kHintPenaltyMilliseconds);
  announce(SessionChange::Counts);
  announce(SessionChange::Hinted);
  return true;
}

// First half of a reshuffle: beforeShuffle_ keeps the old position and also marks the reshuffle as
// under way, so a second call is refused until finishShuffle. `force` lets it run with none left,
// yet still spends one if there is any.
bool PlaySession::beginShuffle(bool force) {
  if (won_ || beforeShuffle_ || (!force && !shuffles_.any())) return false;
  if (!shuffles_.unlimited && shuffles_.left > 0) --shuffles_.left;
  beforeShuffle_ = model_.position();
  selected_ = kNoTile;
  clock_.charge(kShufflePenaltyMilliseconds);
  announce(SessionChange::Counts);
  return true;
}

void PlaySession::spendShuffle() {
  if (!shuffles_.unlimited && shuffles_.left > 0) --shuffles_.left;
  announce(SessionChange::Counts);
}

// Whatever changed in the model since beginShuffle becomes one history step; without a
// beginShuffle nothing happens. beforeShuffle_ is cleared before the announcements, so a listener
// already finds the reshuffle ended.
void PlaySession::finishShuffle() {
  if (!beforeShuffle_) return;
  const BoardPosition before = std::move(*beforeShuffle_);
  beforeShuffle_.reset();
  record(MoveHistory::difference(MoveHistory::Kind::Shuffle, before, model_.position()));
  announce(SessionChange::Shuffled);
  if (deadEnd_) announce(SessionChange::DeadEnd);
}

// The verdicts of undone steps stay in verdicts_, so a redo finds them again; only a new step
// discards them.
const MoveHistory::Step* PlaySession::undo() {
  if (!canUndo()) return nullptr;
  const MoveHistory::Step* step = history_.undo(model_);
  selected_ = kNoTile;
  afterPositionChange();
  announce(SessionChange::Undone);
  return step;
}

const MoveHistory::Step* PlaySession::redo() {
  if (!canRedo()) return nullptr;
  const MoveHistory::Step* step = history_.redo(model_);
  selected_ = kNoTile;
  afterPositionChange();
  announce(SessionChange::Redone);
  if (won_) announce(SessionChange::Won);
  return step;
}

void PlaySession::grantUnlimitedHints() {
  hints_.unlimited = true;
  announce(SessionChange::Counts);
}

void PlaySession::grantUnlimitedShuffles() {
  shuffles_.unlimited = true;
  announce(SessionChange::Counts);
}

void PlaySession::record(MoveHistory::Step step) {
  // A step that changes nothing is not recorded. (The history's size cannot tell: a move made
  // after one undo replaces the step undone and leaves the size as it was.)
  if (step.changes.empty()) return;
  // The kind is read first because the next line moves the step away.
  const bool shuffle = step.kind == MoveHistory::Kind::Shuffle;
  history_.record(std::move(step));
  // Cuts off the verdicts of undone steps that the new one replaces. With five steps made and two
  // undone, a move makes doneCount() 4: the six verdicts shrink to indices 0 to 3, and the push
  // adds index 4.
  verdicts_.resize(history_.doneCount(), BoardSolver::Verdict::Unknown);
  // A reshuffle is a backwards deal of the tiles in play, so it can be cleared by its making.
  verdicts_.push_back(shuffle ? BoardSolver::Verdict::Clearable : BoardSolver::Verdict::Unknown);
  afterPositionChange();
}

// Must run after every change of position: it gives the present step a verdict slot and derives
// won_ and deadEnd_ from the model. A model without tiles is neither won nor a dead end. The clock
// is stopped on a win but not started again here.
void PlaySession::afterPositionChange() {
  if (verdicts_.size() <= history_.doneCount())
    verdicts_.resize(history_.doneCount() + 1, BoardSolver::Verdict::Unknown);
  won_ = model_.tileCount() > 0 && model_.inPlayCount() == 0;
  deadEnd_ = !won_ && model_.inPlayCount() > 0 && !model_.hasFreePair();
  if (won_) clock_.setRunning(false);
}

// ---- the store ----------------------------------------------------------------------------------------

void PlaySession::save(SessionStore& s, int now) {
  // A won game is not kept: its save is dropped, but one belonging to another board stays.
  if (won_) {
    if (savedFor(s, game_.board)) dropSaved(s);
    savedStepCount_ = 0;
    s.flush();
    return;
  }
  if (!playing_ || model_.tileCount() == 0) return;
  s.setString(GameInProgress::kBoard, game_.board);
  s.setString(GameInProgress::kLayout, game_.layoutHash);
  s.setInt(GameInProgress::kGame, static_cast<int>(game_.number));
  s.setString(GameInProgress::kPosition, SavedPosition::write(model_));
  // Only the steps that changed are written: the one a move added, and none of those it dropped.
  const auto& steps = history_.steps();
  const int count = static_cast<int>(steps.size());
  for (int i = 0; i < count; ++i) {
    const std::string key = GameInProgress::stepKey(i);
    std::string text = SavedPosition::writeStep(steps[static_cast<size_t>(i)]);
    if (s.getString(key) != text) s.setString(key, std::move(text));
  }
  // Deletes the keys beyond the present steps: with 7 saved before and 4 now, those of steps 4, 5
  // and 6 go.
  for (int i = count; i < savedStepCount_; ++i) s.deleteKey(GameInProgress::stepKey(i));
  savedStepCount_ = count;
  s.setInt(GameInProgress::kSteps, count);
  s.setInt(GameInProgress::kDone, static_cast<int>(history_.doneCount()));
  s.setInt(GameInProgress::kClock, clock_.at(now));
  s.setInt(GameInProgress::kHints, hints_.unlimited ? kUnlimitedHintsSaved : hints_.left);
  s.setInt(GameInProgress::kShuffles, shuffles_.left);
  s.setInt(GameInProgress::kFreeTilesShown, freeTilesShown() ? 1 : 0);
  s.flush();
}

// Updates the clock alone, and only when the store already holds a game of this board, so it never
// leaves a clock without its game. It does not flush.
void PlaySession::saveClock(SessionStore& s, int now) const {
  if (!playing_ || won_ || !savedFor(s, game_.board)) return;
  s.setInt(GameInProgress::kClock, clock_.at(now));
}

bool PlaySession::savedFor(const SessionStore& s, const std::string& board) {
  const std::string saved = s.getString(GameInProgress::kBoard);
  return !saved.empty() && saved == board;
}

void PlaySession::dropSaved(SessionStore& s) {
  // Every key under the prefix, so that steps a damaged count does not reach go too.
  for (const std::string& key : s.keys())
    if (key.rfind("savedGame.", 0) == 0) s.deleteKey(key);
}

// Returns the reason for a refusal, or nothing on success. The session's fields are assigned only
// after SavedGame::read has accepted everything. Playing does not begin here; startPlay must
// follow.
std::optional<std::string> PlaySession::restore(const SessionStore& s, const Game& expected, uint32_t maxGameNumber) {
  if (!savedFor(s, expected.board)) return "it is of another board (" + s.getString(GameInProgress::kBoard) + ")";
  if (s.getString(GameInProgress::kLayout) != expected.layoutHash) return "the board's layout has changed since";
  // The store's values are the player's file: every part is checked against the board before
  // any of it is used, with work and memory bounded by the board, not by the numbers in the file.
  SavedGame::Stored stored;
  stored.game = s.getInt(GameInProgress::kGame, 0);
  stored.position = s.getString(GameInProgress::kPosition);
  // A missing count reads as -1, which keeps it apart from a saved game with no steps.
  stored.steps = s.getInt(GameInProgress::kSteps, -1);
  stored.done = s.getInt(GameInProgress::kDone, -1);
  stored.clock = s.getInt(GameInProgress::kClock, 0);
  stored.step = [&s](int i) { return s.getString(GameInProgress::stepKey(i)); };
  SavedGame saved;
  if (auto e = SavedGame::read(stored, model_, maxGameNumber, saved)) return *e;
  model_ = std::move(saved.model);
  // Taken before the next line moves the steps away; save needs it to know which keys exist.
  savedStepCount_ = static_cast<int>(saved.steps.size());
  history_.assign(std::move(saved.steps), saved.done);
  game_ = expected;
  game_.number = saved.game;
  restoredClock_ = saved.clockMilliseconds;
  // The allowance from begin is the ceiling: with 5 given, a saved 3 stays 3, the count written
  // for unlimited hints becomes 5, and -2 becomes 0. The ceiling must not be negative, as
  // std::clamp needs ordered bounds.
  if (!hints_.unlimited) hints_.left = std::clamp(s.getInt(GameInProgress::kHints, 0), 0, hints_.left);
  if (!shuffles_.unlimited) shuffles_.left = std::clamp(s.getInt(GameInProgress::kShuffles, 0), 0, shuffles_.left);
  clock_.setDoubleSpeed(s.getInt(GameInProgress::kFreeTilesShown, 0) == 1);
  // The solver's knowledge: the start and every reshuffle can be cleared by their making.
  verdicts_.assign(history_.doneCount() + 1, BoardSolver::Verdict::Unknown);
  verdicts_[0] = BoardSolver::Verdict::Clearable;
  // Step i leads to position i + 1. Done steps Match, Shuffle, Match give Clearable, Unknown,
  // Clearable, Unknown.
  for (size_t i = 0; i < history_.doneCount(); ++i)
    if (history_.steps()[i].kind == MoveHistory::Kind::Shuffle) verdicts_[i + 1] = BoardSolver::Verdict::Clearable;
  selected_ = kNoTile;
  afterPositionChange();
  announce(SessionChange::Restored);
  return std::nullopt;
}

// ---- listeners ------------------------------------------------------------------------------------------

void PlaySession::addListener(SessionListener* listener) {
  // Null and repeated listeners are ignored. The list holds plain pointers and owns none, so a
  // listener must be removed before it is destroyed.
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void PlaySession::removeListener(SessionListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void PlaySession::announce(SessionChange change) const {
  // A copy: a listener may stop listening while it is told.
  const std::vector<SessionListener*> listeners = listeners_;
  // A listener removed during this round is still called from the copy, so it must stay alive
  // until the round ends; one added meanwhile hears only later changes.
  for (SessionListener* l : listeners) l->onSessionChanged(*this, change);
}

}  // namespace mahjong
