// PlaySession: a game in play as a plain value, below every screen: the board's model, the moves
// made (for undo and redo), what the solver last found, the hints and shuffles left and what a
// reward granted, the clock with its penalties, the game number and its board, and whether the
// game is won or at a dead end. It offers the player's operations and tells its listeners of each
// change; it is saved to and restored from the store in the saved-game keys (SavedPosition's
// text for the position and the steps).
//
// Nothing here knows the engine or a scene: the tiles' view shows what the session says, the
// deal (which takes frames) works on the session's model and hands the result back, and the time
// comes in as milliseconds from the caller.
//
// The win is decided here, the moment the last pair leaves play, and a save of a won session
// drops the game in progress in the same transaction as whatever the caller wrote for the win;
// a restored position with no tile in play is a win.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "board/BoardSolver.h"
#include "board/MoveHistory.h"
#include "session/SessionClock.h"
#include "session/SessionListener.h"
#include "session/SessionStore.h"

namespace mahjong {

class PlaySession {
 public:
  static constexpr int kHintPenaltyMilliseconds = 30000;
  static constexpr int kShufflePenaltyMilliseconds = 120000;

  // Which game: the board's key stem in the store ("level7"), its layout's hash, the deal's number.
  struct Game {
    std::string board;
    std::string layoutHash;
    uint32_t number = 0;
  };
  // Hints or shuffles: how many are left, and whether a reward made them unlimited for the board.
  struct Allowance {
    int left = 0;
    bool unlimited = false;
    bool any() const { return unlimited || left > 0; }
  };
  // What a press on a tile did.
  enum class Press { Ignored, Selected, SelectedBlocked, Deselected, Matched };
  struct PressResult {
    Press what = Press::Ignored;
    TileId first = kNoTile, second = kNoTile;  // the pair of a match: first was selected before
  };

  // ==== setting up ================================================================================
  // A new game of `game` on a model that is about to be dealt: the history, the solver's answers,
  // the win and the dead end go; the clock stops until play begins.
  void begin(Game game, Allowance hints, Allowance shuffles);
  // The model while the board is built and dealt (over several frames); play never writes it here.
  BoardModel& modelForDeal() { return model_; }
  // The deal is over: the position now is the start, which can be cleared by its making; the
  // clock starts at `now` (or carries on from a restored game's time).
  void startPlay(int now);

  // ==== what the session says =====================================================================
  const BoardModel& model() const { return model_; }
  const MoveHistory& history() const { return history_; }
  const Game& game() const { return game_; }
  uint32_t gameNumber() const { return game_.number; }
  const Allowance& hints() const { return hints_; }
  const Allowance& shuffles() const { return shuffles_; }
  TileId selected() const { return selected_; }
  bool won() const { return won_; }
  // No free pair is left among the tiles in play (and some are in play).
  bool deadEnd() const { return deadEnd_; }
  bool inPlay() const { return playing_; }
  const SessionClock& clock() const { return clock_; }
  SessionClock& clock() { return clock_; }
  // The solver's answer for the position now (Unknown until it answered), and the steps done at
  // the last position it found clearable.
  BoardSolver::Verdict verdict() const;
  size_t lastClearableStep() const;
  // The position the solver should be asked about, if its answer is not known yet (and the steps
  // done then, to hand back with the answer).
  bool needsVerdict() const;
  void takeVerdict(size_t stepsDone, BoardSolver::Verdict verdict);
  // The free pairs with equal faces, a before b in the tiles' order.
  std::vector<std::pair<TileId, TileId>> freePairs() const;
  bool sameFace(TileId a, TileId b) const;

  // ==== the player's operations ===================================================================
  // A press on a tile: deselects the selected one, matches it with the selected one (both free,
  // equal faces), or selects it (free or not: a blocked tile is selected to show it is blocked).
  PressResult press(TileId tile);
  void clearSelection();
  // Matches a pair at once (both free, equal faces, in play): false and nothing changed otherwise.
  bool match(TileId a, TileId b);
  // A hint is used: one fewer left (unless unlimited) and its penalty charged; false when none is
  // left. The pair shown is the caller's choice among freePairs().
  bool useHint();
  // A reshuffle begins: one fewer left (unless unlimited), its penalty charged, the position kept
  // to record the step when the deal is over; false when none is left (two tiles left stacked
  // may always be shuffled: `force`).
  bool beginShuffle(bool force = false);
  bool shuffling() const { return beforeShuffle_.has_value(); }
  // A shuffle is spent with nothing dealt and no time charged (two stacked tiles: no deal helps).
  void spendShuffle();
  // The reshuffle's deal on modelForDeal() is over: it is recorded as a step (clearable).
  void finishShuffle();
  // The seed step of the next reshuffle: the reshuffles done so far.
  int shufflesDone() const { return history_.shufflesDone(); }
  bool canUndo() const { return playing_ && !won_ && history_.canUndo(); }
  bool canRedo() const { return playing_ && !won_ && history_.canRedo(); }
  // The step undone or redone (its tiles' states before and after), or null.
  const MoveHistory::Step* undo();
  const MoveHistory::Step* redo();
  // A reward: unlimited hints or shuffles for this board.
  void grantUnlimitedHints();
  void grantUnlimitedShuffles();
  // The movable-tiles switch: the clock counts double while it is on (the time since its last
  // move counts at the speed of the moment it moves, as the clock always did).
  void setFreeTilesShown(bool on) { clock_.setDoubleSpeed(on); }
  bool freeTilesShown() const { return clock_.doubleSpeed(); }

  // ==== the store =================================================================================
  // Writes the game in progress (or, won, drops it) and flushes: one transaction with whatever the
  // caller set before. `now` is the time for the clock.
  void save(SessionStore& store, int now);
  // Writes the clock alone (leaving: the store is flushed by whoever leaves).
  void saveClock(SessionStore& store, int now) const;
  // Whether the store holds a game in progress of this board.
  static bool savedFor(const SessionStore& store, const std::string& board);
  // Lays the store's game in progress of `expected` (board and layout hash) on the model built for
  // it: the reason when it does not fit, and then nothing is changed. A position with no tile in
  // play is a win. The clock's time is kept to carry on when play starts.
  std::optional<std::string> restore(const SessionStore& store, const Game& expected, uint32_t maxGameNumber);
  // Drops every key of the game in progress (without flushing).
  static void dropSaved(SessionStore& store);

  // ==== listeners =================================================================================
  void addListener(SessionListener* listener);
  void removeListener(SessionListener* listener);

 private:
  void announce(SessionChange change) const;
  void record(MoveHistory::Step step);
  void afterPositionChange();

  BoardModel model_;
  MoveHistory history_;
  std::vector<BoardSolver::Verdict> verdicts_;  // by the count of steps done
  Game game_;
  Allowance hints_, shuffles_;
  SessionClock clock_;
  std::optional<int> restoredClock_;
  TileId selected_ = kNoTile;
  bool won_ = false, deadEnd_ = false, playing_ = false;
  std::optional<BoardPosition> beforeShuffle_;
  int savedStepCount_ = 0;
  std::vector<SessionListener*> listeners_;
};

}  // namespace mahjong
