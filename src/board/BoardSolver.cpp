// The search for a way to clear a board: depth first, with the forced matches of faces whose
// tiles are all free, the hopeless positions remembered, and a budget.
#include "board/BoardSolver.h"

#include <algorithm>
#include <unordered_set>

#include "board/DealRandom.h"

namespace mahjong {

namespace {

using Clock = std::chrono::steady_clock;

class Search {
 public:
  Search(const BoardModel& model, const BoardSolver::Budget& budget, const std::atomic<bool>* cancel)
      : model_(model), budget_(budget), cancel_(cancel), deadline_(Clock::now() + budget.time) {
    const int n = model_.tileCount();
    zobrist_.resize(static_cast<size_t>(n));
    DealRandom keys(0x5eed5eedull);
    for (auto& z : zobrist_) z = keys.next();
    // One list of free tiles per depth, made before the search: a list must not move while a
    // deeper call works.
    free_.resize(static_cast<size_t>(n / 2 + 2));
    byFace_.resize(static_cast<size_t>(std::max(1, model_.faceCount())));
    for (TileId t = 0; t < n; ++t) {
      if (!model_.state(t).inPlay) continue;
      key_ ^= zobrist_[static_cast<size_t>(t)];
      byFace_[model_.state(t).face].push_back(t);
    }
  }

  // Attempts with a growing limit of positions each (the Luby sequence: 1 1 2 1 1 2 4 ...), the
  // later ones with the move order shaken: a depth-first search that took a wrong turn early can
  // spend its whole budget below it, and a restart in another order usually finds a way at once.
  // The hopeless positions found stay known across attempts; only an attempt that ran to its end
  // without reaching its limit proves a board lost.
  BoardSolver::Result run() {
    const auto start = Clock::now();
    BoardSolver::Result r;
    bool found = false;
    for (int attempt = 0; !stopped_; ++attempt) {
      attemptLimit_ = positions_ + 2000 * luby(attempt + 1);
      attemptStopped_ = false;
      shake_ = DealRandom(static_cast<uint64_t>(attempt));
      shaken_ = attempt > 0;
      found = search(0);
      if (found || !attemptStopped_) break;
    }
    r.positions = positions_;
    r.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (found) {
      r.verdict = BoardSolver::Verdict::Clearable;
      r.solution = path_;
    } else {
      r.verdict = interrupted() ? BoardSolver::Verdict::Unknown : BoardSolver::Verdict::Lost;
    }
    return r;
  }

 private:
  struct Move {
    TileId a, b;
    int score;
  };

  void remove(TileId t) {
    model_.setMatched(t, true);
    model_.removeFromCells(t);
    model_.setInPlay(t, false);
    key_ ^= zobrist_[static_cast<size_t>(t)];
  }
  void restore(TileId t, const TileState& was) {
    model_.setState(t, was);
    key_ ^= zobrist_[static_cast<size_t>(t)];
  }

  static long long luby(int i) {
    // The i-th term (from 1) of 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ...
    for (long long k = 1;; ++k) {
      const long long full = (1ll << k) - 1;
      if (i == full) return 1ll << (k - 1);
      if (i < full) return luby(static_cast<int>(i - ((1ll << (k - 1)) - 1)));
    }
  }

  bool overBudget() {
    if (stopped_ || attemptStopped_) return true;
    if (++positions_ >= budget_.positions) stopped_ = true;
    if ((positions_ & 255) == 0 && (Clock::now() >= deadline_ || (cancel_ && cancel_->load()))) stopped_ = true;
    if (positions_ >= attemptLimit_) attemptStopped_ = true;
    return stopped_ || attemptStopped_;
  }
  bool interrupted() const { return stopped_ || attemptStopped_; }

  // Whether `top` lies on `bottom`, directly or on tiles that lie on it: then `bottom` is never
  // free while `top` is in play, and the two can never be matched with each other.
  bool liesOn(TileId top, TileId bottom) const {
    TileId stack[64];
    int n = 0;
    stack[n++] = bottom;
    while (n > 0) {
      const TileId t = stack[--n];
      const BoardModel::Neighbours above = model_.neighbours(t, BoardModel::Side::Above);
      for (int k = 0; k < above.count; ++k) {
        const TileId u = above.tiles[static_cast<size_t>(k)];
        if (u == kNoTile || !model_.state(u).inPlay) continue;
        if (u == top) return true;
        if (n < 64) stack[n++] = u;
      }
    }
    return false;
  }
  bool canPair(TileId a, TileId b) const { return !liesOn(a, b) && !liesOn(b, a); }

  // Each tile must be matched with one of its face that neither lies on it nor under it: a face
  // whose tiles in play cannot be split into such pairs can never be cleared.
  bool hopeless() const {
    for (const auto& tiles : byFace_) {
      TileId left[4];
      int n = 0;
      for (TileId t : tiles)
        if (model_.state(t).inPlay) {
          if (n == 4) break;
          left[n++] = t;
        }
      if (n == 2 && !canPair(left[0], left[1])) return true;
      if (n == 4) {
        const bool some = (canPair(left[0], left[1]) && canPair(left[2], left[3])) ||
                          (canPair(left[0], left[2]) && canPair(left[1], left[3])) ||
                          (canPair(left[0], left[3]) && canPair(left[1], left[2]));
        if (!some) return true;
      }
    }
    return false;
  }

  // How much a tile holds up: the tiles in play it lies on or beside, and its height.
  int weight(TileId t) const {
    int w = 4 * model_.place(t).layer;
    for (TileId d : model_.dependents(t)) w += model_.state(d).inPlay ? 1 : 0;
    return w;
  }

  bool search(int depth) {
    if (model_.inPlayCount() == 0) return true;
    if (overBudget()) return false;
    if (failed_.count(key_)) return false;
    if (hopeless()) {
      failed_.insert(key_);
      return false;
    }
    std::vector<TileId>& free = free_[static_cast<size_t>(depth)];
    model_.freeTilesInPlay(free);

    // The forced matches: a face whose tiles in play are all free.
    for (const auto& tiles : byFace_) {
      int inPlay = 0, freeCount = 0;
      TileId pick[4];
      for (TileId t : tiles) {
        if (!model_.state(t).inPlay) continue;
        ++inPlay;
        if (std::find(free.begin(), free.end(), t) != free.end() && freeCount < 4) pick[freeCount++] = t;
      }
      if (inPlay == 0 || inPlay != freeCount || (inPlay != 2 && inPlay != 4)) continue;
      std::vector<std::pair<TileId, TileState>> saved;
      for (int k = 0; k < inPlay; ++k) saved.emplace_back(pick[k], model_.state(pick[k]));
      for (int k = 0; k < inPlay; ++k) remove(pick[k]);
      for (int k = 0; k < inPlay; k += 2) path_.emplace_back(pick[k], pick[k + 1]);
      const bool ok = search(depth + 1);
      if (ok) return true;
      for (int k = 0; k < inPlay; k += 2) path_.pop_back();
      for (auto it = saved.rbegin(); it != saved.rend(); ++it) restore(it->first, it->second);
      if (!interrupted()) failed_.insert(key_);
      return false;
    }

    std::vector<Move> moves;
    for (size_t i = 0; i < free.size(); ++i)
      for (size_t j = i + 1; j < free.size(); ++j)
        if (model_.state(free[i]).face == model_.state(free[j]).face)
          moves.push_back(
              {free[i], free[j], 8 * (weight(free[i]) + weight(free[j])) + (shaken_ ? shake_.range(0, 48) : 0)});
    std::stable_sort(moves.begin(), moves.end(), [](const Move& x, const Move& y) { return x.score > y.score; });
    for (const Move& m : moves) {
      const TileState sa = model_.state(m.a), sb = model_.state(m.b);
      remove(m.a);
      remove(m.b);
      path_.emplace_back(m.a, m.b);
      if (search(depth + 1)) return true;
      path_.pop_back();
      restore(m.b, sb);
      restore(m.a, sa);
      if (interrupted()) return false;
    }
    if (!interrupted()) failed_.insert(key_);
    return false;
  }

  BoardModel model_;
  BoardSolver::Budget budget_;
  const std::atomic<bool>* cancel_;
  Clock::time_point deadline_;
  std::vector<uint64_t> zobrist_;
  std::vector<std::vector<TileId>> byFace_;
  uint64_t key_ = 0;
  std::unordered_set<uint64_t> failed_;
  std::vector<std::vector<TileId>> free_;
  std::vector<std::pair<TileId, TileId>> path_;
  long long positions_ = 0;
  long long attemptLimit_ = 0;
  bool stopped_ = false;         // the budget or a cancel: no more attempts
  bool attemptStopped_ = false;  // this attempt's limit
  DealRandom shake_{0};
  bool shaken_ = false;
};

}  // namespace

BoardSolver::Result BoardSolver::solve(const BoardModel& model, const Budget& budget, const std::atomic<bool>* cancel) {
  return Search(model, budget, cancel).run();
}

const char* BoardSolver::verdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Clearable:
      return "clearable";
    case Verdict::Lost:
      return "lost";
    case Verdict::Unknown:
      break;
  }
  return "unknown";
}

}  // namespace mahjong
