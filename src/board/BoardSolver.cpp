// The search for a way to clear a board: depth first over the splits of the faces into pairs, on
// a compact copy of the position, with the forced matches, the proofs of "lost" checked at every
// node, the lost nodes remembered, restarts in two orders, and a budget checked at every node.
#include "board/BoardSolver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "board/DealRandom.h"

namespace mahjong {

namespace {
// The restarts: the later attempts' limit of nodes (growing by the Luby sequence; the first's is
// in the budget), and how much the order of choices is shaken in them (a tile freed counts 8, a
// layer 2: a strong shake, so that attempts differ from the first move on).
constexpr long long kBase = 50;
constexpr int kShake = 800;
// The move order's weight, per tile of a pair, of the tiles under it (through every stack) and of
// the longer part of its row beside it: tiles that hold many up go first.
constexpr int kUnderWeight = 3;
constexpr int kRowWeight = 1;

using Clock = std::chrono::steady_clock;

// A set of tiles as bits, for the tiles that lie under a tile (all of them, through every stack).
template <int W>
class TileBits {
 public:
  void set(int t) { words_[static_cast<size_t>(t) >> 6] |= 1ull << (t & 63); }
  bool test(int t) const { return (words_[static_cast<size_t>(t) >> 6] >> (t & 63)) & 1u; }
  void reset(int t) { words_[static_cast<size_t>(t) >> 6] &= ~(1ull << (t & 63)); }
  void clear() { words_.fill(0); }
  // Whether a and b have a tile in common.
  static bool meet(const TileBits& a, const TileBits& b) {
    uint64_t any = 0;
    for (size_t k = 0; k < static_cast<size_t>(W); ++k) any |= a.words_[k] & b.words_[k];
    return any != 0;
  }
  // The tiles of both.
  static TileBits both(const TileBits& a, const TileBits& b) {
    TileBits r;
    for (size_t k = 0; k < static_cast<size_t>(W); ++k) r.words_[k] = a.words_[k] & b.words_[k];
    return r;
  }
  // Whether a, b and c have a tile in common.
  static bool meet(const TileBits& a, const TileBits& b, const TileBits& c) {
    for (size_t k = 0; k < static_cast<size_t>(W); ++k)
      if (a.words_[k] & b.words_[k] & c.words_[k]) return true;
    return false;
  }
  bool any() const {
    uint64_t w = 0;
    for (uint64_t x : words_) w |= x;
    return w != 0;
  }
  int count() const {
    int c = 0;
    for (uint64_t w : words_) c += __builtin_popcountll(w);
    return c;
  }
  void merge(const TileBits& other) {
    for (size_t k = 0; k < static_cast<size_t>(W); ++k) words_[k] |= other.words_[k];
  }
  // Each tile of (a and b) or (c and d).
  template <class Visit>
  static void forEachOfEither(const TileBits& a, const TileBits& b, const TileBits& c, const TileBits& d,
                              Visit&& visit) {
    for (size_t k = 0; k < static_cast<size_t>(W); ++k) {
      uint64_t w = (a.words_[k] & b.words_[k]) | (c.words_[k] & d.words_[k]);
      while (w) {
        visit(static_cast<int>(k * 64) + __builtin_ctzll(w));
        w &= w - 1;
      }
    }
  }

 private:
  std::array<uint64_t, W> words_{};
};

// The positions proven lost, by two independent 64-bit keys of the tiles in play (a false "lost"
// would need both to collide). The table is 64 small open-addressing tables chosen by the key's
// top bits, each growing by doubling up to 2^14 slots: memory follows use, and no growth costs
// more than a rehash of 256 KB (a single large table's rehash would hold the search up for
// milliseconds, past its deadline). A full part takes no more, which only costs repeated work,
// never a wrong answer; all parts full hold about 800,000 positions, more than a search of the
// game's budget proves.
class LostPositions {
 public:
  bool contains(uint64_t a, uint64_t b) const {
    if (a == 0 && b == 0) b = 1;
    const Part& part = parts_[a >> 58];
    if (part.slots.empty()) return false;
    for (size_t i = a & part.mask;; i = (i + 1) & part.mask) {
      const Slot& s = part.slots[i];
      if (s.a == 0 && s.b == 0) return false;
      if (s.a == a && s.b == b) return true;
    }
  }
  void insert(uint64_t a, uint64_t b) {
    if (a == 0 && b == 0) b = 1;
    Part& part = parts_[a >> 58];
    if (4 * (part.used + 1) > 3 * part.slots.size()) {
      if (part.slots.size() >= kMaxSlots) return;
      grow(part);
    }
    put(part, a, b);
  }

 private:
  struct Slot {
    uint64_t a = 0, b = 0;
  };
  struct Part {
    std::vector<Slot> slots;
    size_t mask = 0;
    size_t used = 0;
  };
  static constexpr size_t kMaxSlots = size_t{1} << 14;
  static void put(Part& part, uint64_t a, uint64_t b) {
    for (size_t i = a & part.mask;; i = (i + 1) & part.mask) {
      Slot& s = part.slots[i];
      if (s.a == a && s.b == b) return;
      if (s.a == 0 && s.b == 0) {
        s = {a, b};
        ++part.used;
        return;
      }
    }
  }
  static void grow(Part& part) {
    std::vector<Slot> old = std::move(part.slots);
    part.slots.assign(old.empty() ? size_t{1} << 8 : old.size() * 2, Slot{});
    part.mask = part.slots.size() - 1;
    part.used = 0;
    for (const Slot& s : old)
      if (s.a != 0 || s.b != 0) put(part, s.a, s.b);
  }
  std::array<Part, 64> parts_;
};

template <int W>
class Search {
  using TileBits = mahjong::TileBits<W>;

 public:
  Search(const BoardModel& model, const BoardSolver::Budget& budget, const std::atomic<bool>* cancel)
      : budget_(budget), cancel_(cancel), deadline_(Clock::now() + budget.time) {
    n_ = model.tileCount();
    tiles_.resize(static_cast<size_t>(n_));
    inPlay_.assign(static_cast<size_t>(n_), 0);
    blocks_.assign(static_cast<size_t>(n_), 0);
    free_.assign(static_cast<size_t>(n_), 0);
    inPlayBits_ = TileBits{};
    DealRandom keys(0x5eed5eedull);
    // Faces are renumbered densely over the tiles in play.
    std::vector<int> faceIndex(static_cast<size_t>(std::max(1, model.faceCount())) + 1, -1);
    for (TileId t = 0; t < n_; ++t) {
      const TileState& s = model.state(t);
      Tile& tile = tiles_[static_cast<size_t>(t)];
      tile.keyA = keys.next();
      tile.keyB = keys.next();
      tile.layer = model.place(t).layer;
      blocks_[static_cast<size_t>(t)] = s.inCells && !s.matched ? 1 : 0;
      if (!s.inPlay) continue;
      inPlay_[static_cast<size_t>(t)] = 1;
      inPlayBits_.set(t);
      ++inPlayCount_;
      keyA_ ^= tile.keyA;
      keyB_ ^= tile.keyB;
      int& f = faceIndex[std::min<size_t>(s.face, faceIndex.size() - 1)];
      if (f < 0) {
        f = static_cast<int>(faces_.size());
        faces_.emplace_back();
      }
      tile.face = f;
      faces_[static_cast<size_t>(f)].tiles.push_back(t);
      ++faces_[static_cast<size_t>(f)].inPlay;
    }
    for (TileId t = 0; t < n_; ++t) {
      Tile& tile = tiles_[static_cast<size_t>(t)];
      const auto side = [&](BoardModel::Side which, std::array<TileId, 4>& out, int& count) {
        const BoardModel::Neighbours nb = model.neighbours(t, which);
        count = 0;
        for (int k = 0; k < nb.count; ++k) {
          const TileId u = nb.tiles[static_cast<size_t>(k)];
          if (u == kNoTile || !blocks_[static_cast<size_t>(u)]) continue;
          if (std::find(out.begin(), out.begin() + count, u) == out.begin() + count)
            out[static_cast<size_t>(count++)] = u;
        }
        return nb.exists;
      };
      side(BoardModel::Side::Above, tile.above, tile.aboveCount);
      tile.leftExists = side(BoardModel::Side::Left, tile.left, tile.leftCount);
      tile.rightExists = side(BoardModel::Side::Right, tile.right, tile.rightCount);
      for (TileId d : model.dependents(t)) tile.dependents.push_back(d);
    }
    // The tiles under each tile in play, through every stack, made once: from the top layer down,
    // each tile's set is its own direct ones and theirs. A tile in play keeps every tile under it
    // in play (none of them can be free before it leaves), so the sets stay true while searching.
    under_.assign(static_cast<size_t>(n_), TileBits{});
    std::vector<TileId> order(static_cast<size_t>(n_));
    for (TileId t = 0; t < n_; ++t) order[static_cast<size_t>(t)] = t;
    std::stable_sort(order.begin(), order.end(), [this](TileId a, TileId b) {
      return tiles_[static_cast<size_t>(a)].layer < tiles_[static_cast<size_t>(b)].layer;
    });
    // Direct "lies on" pairs: u in above(b) lies on b. Sets are built bottom up: under(u) gets b
    // and under(b), and b (a lower layer) is finished before u.
    for (TileId b : order) {
      if (!inPlay_[static_cast<size_t>(b)]) continue;
      const Tile& tb = tiles_[static_cast<size_t>(b)];
      for (int k = 0; k < tb.aboveCount; ++k) {
        const TileId u = tb.above[static_cast<size_t>(k)];
        if (!inPlay_[static_cast<size_t>(u)]) continue;
        under_[static_cast<size_t>(u)].set(b);
        under_[static_cast<size_t>(u)].merge(under_[static_cast<size_t>(b)]);
      }
    }
    below_.assign(static_cast<size_t>(n_), {});
    for (TileId b = 0; b < n_; ++b) {
      if (!inPlay_[static_cast<size_t>(b)]) continue;
      const Tile& tb = tiles_[static_cast<size_t>(b)];
      for (int k = 0; k < tb.aboveCount; ++k)
        if (inPlay_[static_cast<size_t>(tb.above[static_cast<size_t>(k)])])
          below_[static_cast<size_t>(tb.above[static_cast<size_t>(k)])].push_back(b);
    }
    // The rows: every tile reached going left (right) from a tile, neighbour by neighbour. A tile
    // in play keeps those on one side of it that are still there in play on that side (they could
    // only have left through their own far side), so these sets too stay true while searching.
    leftOf_.assign(static_cast<size_t>(n_), TileBits{});
    rightOf_.assign(static_cast<size_t>(n_), TileBits{});
    for (TileId t = 0; t < n_; ++t) {
      if (!inPlay_[static_cast<size_t>(t)]) continue;
      rowWalk(t, true, leftOf_[static_cast<size_t>(t)]);
      rowWalk(t, false, rightOf_[static_cast<size_t>(t)]);
    }
    for (TileId t = 0; t < n_; ++t)
      if (inPlay_[static_cast<size_t>(t)]) {
        free_[static_cast<size_t>(t)] = computeFree(t) ? 1 : 0;
        if (free_[static_cast<size_t>(t)]) ++faces_[static_cast<size_t>(tiles_[static_cast<size_t>(t)].face)].free;
      }
    // For the move order: how many tiles each tile holds up, under it and in its row.
    underCount_.assign(static_cast<size_t>(n_), 0);
    rowCount_.assign(static_cast<size_t>(n_), 0);
    for (TileId t = 0; t < n_; ++t) {
      const size_t i = static_cast<size_t>(t);
      underCount_[i] = under_[i].count();
      rowCount_[i] = std::max(leftOf_[i].count(), rightOf_[i].count());
    }
    // For the most constrained face: how deep each tile lies, by the tiles over it (through every
    // stack) and the shorter part of its row beside it.
    depthCount_.assign(static_cast<size_t>(n_), 0);
    for (TileId t = 0; t < n_; ++t) {
      const size_t i = static_cast<size_t>(t);
      depthCount_[i] += std::min(leftOf_[i].count(), rightOf_[i].count());
      for (TileId u = 0; u < n_; ++u)
        if (under_[static_cast<size_t>(u)].test(t)) ++depthCount_[i];
    }
    node_.assign(static_cast<size_t>(n_), -1);
    ruledOut_.assign(faces_.size(), 0);
    partner_.assign(static_cast<size_t>(n_), kNoTile);
    // A node below another has matched a pair, or narrowed a face's splits (at most twice a face).
    const size_t deepest = static_cast<size_t>(inPlayCount_ / 2) + 3 * faces_.size() + 4;
    moves_.resize(deepest);
    domains_.assign(deepest, std::vector<uint8_t>(faces_.size(), 7));
    domain_.assign(faces_.size(), 7);
    splitKeys_.resize(faces_.size() * 8);
    for (auto& k : splitKeys_) k = {keys.next(), keys.next()};
  }

  BoardSolver::Result run() {
    const auto start = Clock::now();
    BoardSolver::Result r;
    bool found = false;
    // Attempts with a growing limit of positions each (the Luby sequence: 1 1 2 1 1 2 4 ...),
    // the later ones with the move order shaken: a depth-first search that took a wrong turn
    // early can spend its whole budget below it, and a restart in another order usually finds a
    // way at once. The lost positions found stay known across attempts; only an attempt that ran
    // to its end without reaching its limit proves a board lost.
    for (int attempt = 0; !stopped_; ++attempt) {
      attemptLimit_ = positions_ + (attempt == 0 ? budget_.firstAttempt : kBase * luby(attempt));
      attemptStopped_ = false;
      shake_ = DealRandom(static_cast<uint64_t>(attempt) * 0x9e3779b97f4a7c15ull + 1);
      shaken_ = attempt > 0;
      failFirst_ = (attempt & 1) != 0;
      found = node(0);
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
  struct Tile {
    std::array<TileId, 4> above{}, left{}, right{};
    int aboveCount = 0, leftCount = 0, rightCount = 0;
    bool leftExists = false, rightExists = false;
    int face = -1;  // dense face index, -1 for tiles not in play
    int layer = 0;
    uint64_t keyA = 0, keyB = 0;
    std::vector<TileId> dependents;
  };
  struct Face {
    std::vector<TileId> tiles;  // the tiles of the face in play at the start
    int inPlay = 0, free = 0;
  };
  struct Move {
    TileId a, b;
    int score;
  };
  // A face's tiles in play, for the proofs of lost: with four, the ways to split them into two
  // pairs that are still open (bits of kSplits); a negative count for a face too large to split.
  struct Group {
    std::array<TileId, 16> tiles{};
    int count = 0;
    int splits = 0;
    int face = 0;
  };
  static constexpr int kSplits[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};

  static long long luby(int i) {
    // The i-th term (from 1) of 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ...
    for (long long k = 1;; ++k) {
      const long long full = (1ll << k) - 1;
      if (i == full) return 1ll << (k - 1);
      if (i < full) return luby(static_cast<int>(i - ((1ll << (k - 1)) - 1)));
    }
  }

  void rowWalk(TileId from, bool left, TileBits& out) {
    std::vector<TileId> todo{from};
    while (!todo.empty()) {
      const TileId t = todo.back();
      todo.pop_back();
      const Tile& x = tiles_[static_cast<size_t>(t)];
      const auto& side = left ? x.left : x.right;
      const int count = left ? x.leftCount : x.rightCount;
      for (int k = 0; k < count; ++k) {
        const TileId u = side[static_cast<size_t>(k)];
        if (!inPlay_[static_cast<size_t>(u)] || out.test(u)) continue;
        out.set(u);
        todo.push_back(u);
      }
    }
  }

  // The game's rule: nothing lies on it, and one side (left or right) holds nothing.
  bool computeFree(TileId t) const {
    const Tile& x = tiles_[static_cast<size_t>(t)];
    for (int k = 0; k < x.aboveCount; ++k)
      if (blocks_[static_cast<size_t>(x.above[static_cast<size_t>(k)])]) return false;
    if (!x.leftExists) return true;
    bool leftClear = true;
    for (int k = 0; k < x.leftCount; ++k)
      if (blocks_[static_cast<size_t>(x.left[static_cast<size_t>(k)])]) leftClear = false;
    if (leftClear || !x.rightExists) return true;
    for (int k = 0; k < x.rightCount; ++k)
      if (blocks_[static_cast<size_t>(x.right[static_cast<size_t>(k)])]) return false;
    return true;
  }

  void refresh(TileId t) {
    const size_t i = static_cast<size_t>(t);
    if (!inPlay_[i]) return;
    const char now = computeFree(t) ? 1 : 0;
    if (now == free_[i]) return;
    free_[i] = now;
    faces_[static_cast<size_t>(tiles_[i].face)].free += now ? 1 : -1;
  }

  void remove(TileId t) {
    const size_t i = static_cast<size_t>(t);
    Tile& x = tiles_[i];
    Face& f = faces_[static_cast<size_t>(x.face)];
    inPlay_[i] = 0;
    inPlayBits_.reset(t);
    blocks_[i] = 0;
    --f.inPlay;
    if (free_[i]) --f.free;
    free_[i] = 0;
    --inPlayCount_;
    keyA_ ^= x.keyA;
    keyB_ ^= x.keyB;
    for (TileId d : x.dependents) refresh(d);
  }
  void restore(TileId t) {
    const size_t i = static_cast<size_t>(t);
    Tile& x = tiles_[i];
    Face& f = faces_[static_cast<size_t>(x.face)];
    inPlay_[i] = 1;
    inPlayBits_.set(t);
    blocks_[i] = 1;
    ++f.inPlay;
    ++inPlayCount_;
    keyA_ ^= x.keyA;
    keyB_ ^= x.keyB;
    free_[i] = computeFree(t) ? 1 : 0;
    if (free_[i]) ++f.free;
    for (TileId d : x.dependents) refresh(d);
  }

  // The budget: the nodes counted, the clock and the cancel looked at every node (a node costs
  // tens of microseconds at most, so well within a millisecond).
  bool overBudget() {
    if (stopped_ || attemptStopped_) return true;
    ++positions_;
    if (positions_ >= budget_.positions) stopped_ = true;
    if (cancel_ && cancel_->load(std::memory_order_relaxed)) stopped_ = true;
    if (Clock::now() >= deadline_) stopped_ = true;
    if (positions_ >= attemptLimit_) attemptStopped_ = true;
    return stopped_ || attemptStopped_;
  }
  bool interrupted() const { return stopped_ || attemptStopped_; }
  // The clock and the cancel, for work that takes longer than a position (a probe).
  bool outOfTime() {
    if ((cancel_ && cancel_->load(std::memory_order_relaxed)) || Clock::now() >= deadline_) stopped_ = true;
    return stopped_;
  }

  // Whether no tile in play waits for this one to leave (none lies under it or beside it).
  bool holdsNothing(TileId t) const {
    for (TileId d : tiles_[static_cast<size_t>(t)].dependents)
      if (inPlay_[static_cast<size_t>(d)]) return false;
    return true;
  }
  // Whether matching a and b (two of a face of four) splits the face in a way found impossible.
  bool ruledOutPair(const Face& f, TileId a, TileId b) const {
    const uint8_t rules = ruledOut_[static_cast<size_t>(tiles_[static_cast<size_t>(a)].face)];
    if (!rules) return false;
    int i = 0, j = 0;
    for (int k = 0; k < 4; ++k) {
      if (f.tiles[static_cast<size_t>(k)] == a) i = k;
      if (f.tiles[static_cast<size_t>(k)] == b) j = k;
    }
    for (int k = 0; k < 3; ++k)
      for (int half = 0; half < 4; half += 2)
        if ((rules & (1 << k)) && std::min(i, j) == kSplits[k][half] && std::max(i, j) == kSplits[k][half + 1])
          return true;
    return false;
  }
  bool liesOn(TileId top, TileId bottom) const { return under_[static_cast<size_t>(top)].test(bottom); }
  bool canPair(TileId a, TileId b) const { return !liesOn(a, b) && !liesOn(b, a); }

  // Whether the tiles in `left` (an even number) can be split into pairs of which neither lies
  // on the other. Small lists only (a face has a few tiles).
  bool pairable(TileId* left, int count) const {
    if (count == 0) return true;
    for (int k = 1; k < count; ++k) {
      if (!canPair(left[0], left[k])) continue;
      TileId rest[16];
      int m = 0;
      for (int j = 1; j < count; ++j)
        if (j != k) rest[m++] = left[j];
      if (pairable(rest, m)) return true;
    }
    return false;
  }

  // Proofs of "lost" that need no search.
  //  1. Each face's tiles in play must split into pairs of tiles neither of which lies on the
  //     other (an odd count never clears).
  //  2. The order of removals: a tile leaves before every tile it lies on, and the two tiles of a
  //     pair leave at once. With the pairs that are fixed (the last two of a face, or four whose
  //     tiles can be paired in one way only) taken as one removal, a cycle in "leaves before" is a
  //     set of tiles that block one another. A tile between the two tiles of a fixed pair in their
  //     row also leaves after that pair (it waits for all tiles on one of its sides).
  //  3. What must leave after what, through the whole graph, rules out more ways to pair the
  //     four tiles of a face (a tile cannot be matched with one that must leave after it); a face
  //     left with one way gives new fixed pairs, and 2 is looked at again, a few rounds at most.
  bool hopeless() {
    groups_.clear();
    for (Face& f : faces_) {
      if (f.inPlay == 0) continue;
      if (f.inPlay & 1) return true;
      Group g;
      g.face = static_cast<int>(&f - faces_.data());
      for (TileId t : f.tiles)
        if (inPlay_[static_cast<size_t>(t)]) {
          if (g.count == 16) break;
          g.tiles[static_cast<size_t>(g.count++)] = t;
        }
      if (g.count < f.inPlay) {
        g.count = -g.count;  // too many tiles of one face to try every split: each on its own
      } else if (g.count == 2) {
        if (!canPair(g.tiles[0], g.tiles[1])) return true;
        if (ruledOut_[static_cast<size_t>(g.face)] && f.tiles.size() == 4) {
          // The pair that left and these two were one way of splitting the four, and a way
          // found impossible before stays impossible.
          int i = 0, j = 0;
          for (int k = 0; k < 4; ++k) {
            if (f.tiles[static_cast<size_t>(k)] == g.tiles[0]) i = k;
            if (f.tiles[static_cast<size_t>(k)] == g.tiles[1]) j = k;
          }
          for (int k = 0; k < 3; ++k)
            if ((ruledOut_[static_cast<size_t>(g.face)] & (1 << k)) &&
                ((kSplits[k][0] == i && kSplits[k][1] == j) || (kSplits[k][2] == i && kSplits[k][3] == j)))
              return true;
        }
      } else if (g.count == 4) {
        for (int k = 0; k < 3; ++k)
          if (canPair(g.tiles[kSplits[k][0]], g.tiles[kSplits[k][1]]) &&
              canPair(g.tiles[kSplits[k][2]], g.tiles[kSplits[k][3]]))
            g.splits |= 1 << k;
        if (f.tiles.size() == 4) g.splits &= ~ruledOut_[static_cast<size_t>(g.face)];
        g.splits &= domain_[static_cast<size_t>(g.face)];
        if (g.splits == 0) return true;
      } else if (g.count <= 8 && !pairable(g.tiles.data(), g.count)) {
        return true;  // (more than eight tiles of a face: too many splits to try at every position)
      }
      groups_.push_back(g);
    }
    return !propagate();
  }

  // Rounds of 2 and 3 above; false when a proof of lost is found.
  //  4. A tile with tiles on both sides in its row leaves after every tile of one side: when a
  //     tile of one side must leave after it (or is its fixed partner, leaving with it), the other
  //     side must all leave before it; both sides so is a proof of lost.
  bool propagate() {
    derived_.clear();
    sideForced_.assign(static_cast<size_t>(n_), 0);
    // The tiles in play with tiles in play on both sides, the only ones the rows' rule is about.
    twoSided_.clear();
    for (TileId z = 0; z < n_; ++z) {
      const size_t i = static_cast<size_t>(z);
      if (!inPlay_[i]) continue;
      const TileBits left = TileBits::both(leftOf_[i], inPlayBits_), right = TileBits::both(rightOf_[i], inPlayBits_);
      if (left.any() && right.any()) twoSided_.push_back({z, left, right});
    }
    for (int round = 0; round < 4; ++round) {
      const int nodes = assignNodes();
      if (!orderNodes(nodes)) return false;
      if (!rowsRule(nodes)) return false;
      if (round == 3) break;
      bool changed = false;
      for (Group& g : groups_) {
        if (g.count != 4 || (g.splits & (g.splits - 1)) == 0) continue;
        for (int k = 0; k < 3; ++k)
          if ((g.splits & (1 << k)) && (mustFollow(g.tiles[kSplits[k][0]], g.tiles[kSplits[k][1]]) ||
                                        mustFollow(g.tiles[kSplits[k][2]], g.tiles[kSplits[k][3]]))) {
            g.splits &= ~(1 << k);
            changed = true;
          }
        if (g.splits == 0) return false;
      }
      if (!changed) break;
    }
    return true;
  }

  // Rule 4 until it finds no more, on the order just made: each side it forces is added to what
  // must leave after each node in place (a node with a tile of that side, or one that must leave
  // before one, now leaves before the tile and all that follows it), and kept as edges for the
  // next ordering. False on a cycle.
  bool rowsRule(int nodes) {
    for (bool again = true; again;) {
      again = false;
      for (const Sides& sides : twoSided_) {
        const TileId z = sides.tile;
        const size_t i = static_cast<size_t>(z);
        if (sideForced_[i]) continue;
        const TileBits& left = sides.left;
        const TileBits& right = sides.right;
        const int zNode = node_[i];
        const TileBits& later = after_[static_cast<size_t>(zNode)];
        const TileId partner = partner_[i];
        const bool leftWaits = TileBits::meet(later, left) || (partner != kNoTile && left.test(partner));
        const bool rightWaits = TileBits::meet(later, right) || (partner != kNoTile && right.test(partner));
        if (leftWaits && rightWaits) return false;
        if (!leftWaits && !rightWaits) continue;
        sideForced_[i] = 1;
        again = true;
        const TileBits& first = leftWaits ? right : left;
        TileBits::forEachOfEither(first, first, first, first, [&](int t) { derived_.emplace_back(t, z); });
        // Nothing to add when every tile of that side must already leave before this one.
        bool known = true;
        TileBits::forEachOfEither(first, first, first, first, [&](int t) {
          known = known && after_[static_cast<size_t>(node_[static_cast<size_t>(t)])].test(z);
        });
        if (known) continue;
        TileBits follows = later;
        markNode(follows, zNode);
        for (int v = 0; v < nodes; ++v) {
          if (v == zNode) continue;
          const TileId vt = nodeTile_[static_cast<size_t>(v)];
          const TileId vp = partner_[static_cast<size_t>(vt)];
          const bool before = TileBits::meet(after_[static_cast<size_t>(v)], first) || first.test(vt) ||
                              (vp != kNoTile && first.test(vp));
          if (!before) continue;
          if (later.test(vt)) return false;  // it must leave both before the tile and after it
          after_[static_cast<size_t>(v)].merge(follows);
        }
      }
    }
    return true;
  }

  // Probing, once at the start: each way of splitting a face of four that is still open is
  // tried on its own with the proofs above; a way that leads to a proof of lost is ruled out for
  // the whole search (no way to clear the board can use it). A face left with no way proves the
  // board lost. Returns false then.
  bool probe() {
    for (int pass = 0; pass < 3; ++pass) {
      if (hopeless()) return false;
      bool changed = false;
      const std::vector<Group> start = groups_;
      for (size_t gi = 0; gi < start.size(); ++gi) {
        const Group& g = start[gi];
        if (g.count != 4 || faces_[static_cast<size_t>(g.face)].tiles.size() != 4 || (g.splits & (g.splits - 1)) == 0)
          continue;
        for (int k = 0; k < 3; ++k) {
          if (!(g.splits & (1 << k))) continue;
          if (outOfTime()) return true;
          groups_ = start;
          groups_[gi].splits = 1 << k;
          if (!propagate()) {
            ruledOut_[static_cast<size_t>(g.face)] |= static_cast<uint8_t>(1 << k);
            changed = true;
          }
        }
        if ((g.splits & ~ruledOut_[static_cast<size_t>(g.face)]) == 0) return false;
      }
      // A tile with tiles on both sides leaves after all of one side: each side tried on its
      // own, and a side that leads to a proof of lost makes the other one the rule.
      for (TileId d = 0; d < n_; ++d) {
        if (!inPlay_[static_cast<size_t>(d)]) continue;
        if (outOfTime()) return true;  // no proof: the search stops at its next position
        const auto side = [&](const TileBits& bits) {
          std::vector<std::pair<TileId, TileId>> edges;
          TileBits::forEachOfEither(bits, bits, bits, bits, [&](int t) {
            if (inPlay_[static_cast<size_t>(t)]) edges.emplace_back(t, d);
          });
          return edges;
        };
        const auto left = side(leftOf_[static_cast<size_t>(d)]), right = side(rightOf_[static_cast<size_t>(d)]);
        if (left.empty() || right.empty()) continue;
        bool known = false;  // already learnt one way
        for (const auto& e : learnt_) known = known || e.second == d;
        if (known) continue;
        const auto fails = [&](const std::vector<std::pair<TileId, TileId>>& edges) {
          trial_ = edges;
          groups_ = start;
          const bool lost = !propagate();
          trial_.clear();
          return lost;
        };
        const bool leftFails = fails(left), rightFails = fails(right);
        if (leftFails && rightFails) return false;
        if (leftFails || rightFails) {
          const auto& rule = leftFails ? right : left;
          learnt_.insert(learnt_.end(), rule.begin(), rule.end());
          changed = true;
        }
      }
      groups_ = start;
      if (!changed) break;
    }
    return !hopeless();
  }

  // Whether one of the two must leave after the other (from the last ordering of the nodes).
  bool mustFollow(TileId a, TileId b) const {
    return after_[static_cast<size_t>(node_[static_cast<size_t>(a)])].test(b) ||
           after_[static_cast<size_t>(node_[static_cast<size_t>(b)])].test(a);
  }

  // One node per fixed pair, one per other tile; returns the count.
  int assignNodes() {
    int next = 0;
    fixedPairs_.clear();
    for (const Group& g : groups_) {
      const auto pair = [&](TileId x, TileId y) {
        node_[static_cast<size_t>(x)] = node_[static_cast<size_t>(y)] = next++;
        partner_[static_cast<size_t>(x)] = y;
        partner_[static_cast<size_t>(y)] = x;
        fixedPairs_.emplace_back(x, y);
      };
      if (g.count == 2) {
        pair(g.tiles[0], g.tiles[1]);
      } else if (g.count == 4 && (g.splits & (g.splits - 1)) == 0) {
        const int k = g.splits == 1 ? 0 : g.splits == 2 ? 1 : 2;
        pair(g.tiles[kSplits[k][0]], g.tiles[kSplits[k][1]]);
        pair(g.tiles[kSplits[k][2]], g.tiles[kSplits[k][3]]);
      } else {
        for (TileId t : faces_[static_cast<size_t>(g.face)].tiles)
          if (inPlay_[static_cast<size_t>(t)]) {
            node_[static_cast<size_t>(t)] = next++;
            partner_[static_cast<size_t>(t)] = kNoTile;
          }
      }
    }
    return next;
  }

  // The "leaves before" graph, as lists of edges by node: a tile before each tile it lies on
  // directly, and a fixed pair before each tile that lies between its two tiles in their row.
  // False when it has a cycle; else after_ holds, for each node, every tile that must leave
  // after it.
  bool orderNodes(int nodes) {
    edgeFrom_.clear();
    edgeTo_.clear();
    for (TileId t = 0; t < n_; ++t) {
      if (!inPlay_[static_cast<size_t>(t)]) continue;
      for (TileId d : below_[static_cast<size_t>(t)])
        if (inPlay_[static_cast<size_t>(d)]) addEdge(node_[static_cast<size_t>(t)], node_[static_cast<size_t>(d)]);
    }
    for (const std::vector<std::pair<TileId, TileId>>* list : {&learnt_, &trial_, &derived_})
      for (const auto& [a, b] : *list)
        if (inPlay_[static_cast<size_t>(a)] && inPlay_[static_cast<size_t>(b)])
          addEdge(node_[static_cast<size_t>(a)], node_[static_cast<size_t>(b)]);
    for (const auto& [x, y] : fixedPairs_) {
      const int from = node_[static_cast<size_t>(x)];
      TileBits::forEachOfEither(leftOf_[static_cast<size_t>(x)], rightOf_[static_cast<size_t>(y)],
                                rightOf_[static_cast<size_t>(x)], leftOf_[static_cast<size_t>(y)], [&](int d) {
                                  if (inPlay_[static_cast<size_t>(d)]) addEdge(from, node_[static_cast<size_t>(d)]);
                                });
    }
    // The edges by node (a counting sort), then Kahn's order: a cycle leaves nodes unordered.
    first_.assign(static_cast<size_t>(nodes) + 1, 0);
    for (int f : edgeFrom_) ++first_[static_cast<size_t>(f) + 1];
    for (int v = 0; v < nodes; ++v) first_[static_cast<size_t>(v) + 1] += first_[static_cast<size_t>(v)];
    fill_.assign(first_.begin(), first_.end() - 1);
    targets_.resize(edgeTo_.size());
    indegree_.assign(static_cast<size_t>(nodes), 0);
    for (size_t e = 0; e < edgeFrom_.size(); ++e) {
      targets_[static_cast<size_t>(fill_[static_cast<size_t>(edgeFrom_[e])]++)] = edgeTo_[e];
      ++indegree_[static_cast<size_t>(edgeTo_[e])];
    }
    order_.clear();
    for (int v = 0; v < nodes; ++v)
      if (indegree_[static_cast<size_t>(v)] == 0) order_.push_back(v);
    for (size_t k = 0; k < order_.size(); ++k) {
      const int v = order_[k];
      for (int e = first_[static_cast<size_t>(v)]; e < first_[static_cast<size_t>(v) + 1]; ++e)
        if (--indegree_[static_cast<size_t>(targets_[static_cast<size_t>(e)])] == 0)
          order_.push_back(targets_[static_cast<size_t>(e)]);
    }
    if (static_cast<int>(order_.size()) < nodes) return false;
    // What must leave after each node, from the last in order back.
    if (after_.size() < static_cast<size_t>(nodes)) after_.resize(static_cast<size_t>(nodes), TileBits{});
    nodeTile_.assign(static_cast<size_t>(nodes), kNoTile);
    for (TileId t = 0; t < n_; ++t)
      if (inPlay_[static_cast<size_t>(t)]) nodeTile_[static_cast<size_t>(node_[static_cast<size_t>(t)])] = t;
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
      TileBits& mine = after_[static_cast<size_t>(*it)];
      mine.clear();
      for (int e = first_[static_cast<size_t>(*it)]; e < first_[static_cast<size_t>(*it) + 1]; ++e) {
        const int w = targets_[static_cast<size_t>(e)];
        mine.merge(after_[static_cast<size_t>(w)]);
        markNode(mine, w);
      }
    }
    return true;
  }
  // The tiles of a node into a set: its one tile, or both of its pair.
  void markNode(TileBits& bits, int v) const {
    const TileId t = nodeTile_[static_cast<size_t>(v)];
    bits.set(t);
    const TileId other = partner_[static_cast<size_t>(t)];
    if (other != kNoTile) bits.set(other);
  }
  void addEdge(int from, int to) {
    edgeFrom_.push_back(from);
    edgeTo_.push_back(to);
  }

  // How many tiles in play become free when a and b leave, and how high they lie.
  int score(TileId a, TileId b) {
    int s = 0;
    remove(a);
    remove(b);
    for (TileId t : {a, b})
      for (TileId d : tiles_[static_cast<size_t>(t)].dependents)
        if (inPlay_[static_cast<size_t>(d)] && free_[static_cast<size_t>(d)]) s += 8;
    restore(b);
    restore(a);
    for (TileId t : {a, b}) {
      for (TileId d : tiles_[static_cast<size_t>(t)].dependents)
        if (inPlay_[static_cast<size_t>(d)] && free_[static_cast<size_t>(d)]) s -= 8;  // free before too
      s += 2 * tiles_[static_cast<size_t>(t)].layer + kUnderWeight * underCount_[static_cast<size_t>(t)] +
           kRowWeight * rowCount_[static_cast<size_t>(t)];
    }
    if (faces_[static_cast<size_t>(tiles_[static_cast<size_t>(a)].face)].inPlay == 2) s += 6;  // a face done
    return s;
  }

  // The tiles of a face still in play, in the order of its list (the order the splits of four
  // are numbered in).
  int playTiles(const Face& f, TileId* out, int most) const {
    int count = 0;
    for (TileId t : f.tiles)
      if (inPlay_[static_cast<size_t>(t)] && count < most) out[count++] = t;
    return count;
  }
  bool bothFree(TileId a, TileId b) const { return free_[static_cast<size_t>(a)] && free_[static_cast<size_t>(b)]; }
  void take(TileId a, TileId b) {
    remove(a);
    remove(b);
    path_.emplace_back(a, b);
  }
  void undoTo(size_t mark) {
    while (path_.size() > mark) {
      const auto [a, b] = path_.back();
      path_.pop_back();
      restore(b);
      restore(a);
    }
  }
  // The splits of a face's four tiles in play that have a pair free now, as bits.
  int freeSplits(const TileId* t) const {
    int bits = 0;
    for (int k = 0; k < 3; ++k)
      if (bothFree(t[kSplits[k][0]], t[kSplits[k][1]]) || bothFree(t[kSplits[k][2]], t[kSplits[k][3]])) bits |= 1 << k;
    return bits;
  }

  // The matches no choice is left about, and the proofs of lost, until neither finds more:
  //  - the last two of a face, both free, are matched (they can only go together);
  //  - a face of four whose tiles are all free is matched in either allowed split (they only
  //    ever hold others up, and all four leave now whichever split);
  //  - a face of four down to one allowed split has each of its pairs matched as soon as both
  //    tiles are free (with the pairs fixed, taking a free pair early never spoils a way: every
  //    other tile is as free as before or freer);
  //  - a larger face whose tiles are all free is matched at once;
  //  - the proofs of lost, which also narrow the splits allowed.
  // False on a proof of lost (or when the clock ran out: the caller asks interrupted()).
  bool settle() {
    for (;;) {
      bool progress = false;
      for (size_t fi = 0; fi < faces_.size(); ++fi) {
        Face& f = faces_[fi];
        if (f.inPlay == 0) continue;
        if (f.inPlay & 1) return false;
        TileId t[16];
        if (f.inPlay == 2) {
          if (f.free == 2) {
            playTiles(f, t, 2);
            take(t[0], t[1]);
            progress = true;
          }
          continue;
        }
        if (f.inPlay == 4) {
          const int d = domain_[fi];
          if (d == 0) return false;
          if (f.free < 2) continue;
          playTiles(f, t, 4);
          if (f.free == 4) {
            const int k = __builtin_ctz(static_cast<unsigned>(d));
            take(t[kSplits[k][0]], t[kSplits[k][1]]);
            take(t[kSplits[k][2]], t[kSplits[k][3]]);
            progress = true;
          } else if (f.free == 2 && (d & (d - 1)) != 0) {
            // Two free that hold no tile in play up: pairing them now is never better than
            // pairing each with one of the other two when that one is free (they can wait at no
            // cost, and the other two need not wait for each other), so that split goes when
            // another is still allowed.
            int idle[2], count = 0;
            for (int k = 0; k < 4; ++k)
              if (free_[static_cast<size_t>(t[k])] && holdsNothing(t[k])) idle[count++] = k;
            if (count == 2)
              for (int k = 0; k < 3; ++k)
                if ((d & (1 << k)) && ((kSplits[k][0] == idle[0] && kSplits[k][1] == idle[1]) ||
                                       (kSplits[k][2] == idle[0] && kSplits[k][3] == idle[1]))) {
                  domain_[fi] = static_cast<uint8_t>(d & ~(1 << k));
                  progress = true;
                }
          } else if ((d & (d - 1)) == 0) {
            const int k = __builtin_ctz(static_cast<unsigned>(d));
            for (int half = 0; half < 4; half += 2)
              if (bothFree(t[kSplits[k][half]], t[kSplits[k][half + 1]])) {
                take(t[kSplits[k][half]], t[kSplits[k][half + 1]]);
                progress = true;
                break;  // the other pair is the face's last two: the next round sees them
              }
          }
          continue;
        }
        if (f.free == f.inPlay) {
          const int count = playTiles(f, t, 16) & ~1;
          for (int k = 0; k < count; k += 2) take(t[k], t[k + 1]);
          progress = true;
        }
      }
      if (progress) continue;
      if (outOfTime()) return false;
      if (hopeless()) return false;
      // The splits the proofs ruled out are ruled out below this position too; a face left with
      // one split may have a pair to match now.
      bool more = false;
      for (const Group& g : groups_) {
        if (g.count != 4) continue;
        uint8_t& d = domain_[static_cast<size_t>(g.face)];
        if (d == g.splits) continue;
        d = static_cast<uint8_t>(g.splits);
        if ((d & (d - 1)) == 0 && (freeSplits(g.tiles.data()) & d)) more = true;
      }
      if (!more) return true;
    }
  }

  // The position and the splits still allowed, as two keys.
  std::pair<uint64_t, uint64_t> stateKey() const {
    uint64_t a = keyA_, b = keyB_;
    for (size_t fi = 0; fi < faces_.size(); ++fi)
      if (faces_[fi].inPlay == 4) {
        a ^= splitKeys_[fi * 8 + domain_[fi]].first;
        b ^= splitKeys_[fi * 8 + domain_[fi]].second;
      }
    return {a, b};
  }

  // One node of the search: the forced matches, then a choice. What a way to clear the board
  // must do is split each face of four into two pairs; once a split is chosen, when its pairs
  // leave needs no choice (as soon as they are free). So the search chooses splits, not moves:
  // at a node it takes a face of four with a pair free now in an allowed split, and tries each
  // such split, then (when there is one) the rest of the splits together, which leave the face
  // for later. Orders of independent moves, which a search over moves would tell apart, are
  // one node here. Faces of more than four are matched move by move.
  bool node(int depth) {
    if (overBudget()) return false;
    const size_t mark = path_.size();
    if (domains_.size() <= static_cast<size_t>(depth)) domains_.resize(static_cast<size_t>(depth) + 1);
    domains_[static_cast<size_t>(depth)] = domain_;
    if (depth == 0 && shaken_ && !probed_) {
      // What a probe learns holds for the whole search (every attempt).
      probed_ = true;
      if (!probe()) {
        if (!interrupted()) lost_.insert(keyA_, keyB_);
        return false;
      }
    }
    bool found = false;
    if (settle()) {
      if (inPlayCount_ == 0) return true;
      const auto [a, b] = stateKey();
      if (!lost_.contains(a, b)) {
        found = choose(depth);
        if (!found && !interrupted()) lost_.insert(a, b);
      }
    }
    if (found) return true;
    undoTo(mark);
    domain_ = domains_[static_cast<size_t>(depth)];
    return false;
  }

  bool choose(int depth) {
    struct Option {
      int face;
      uint8_t splits;
      int score;
    };
    Option best[4];
    int bestCount = 0, bestScore = 0;
    for (size_t fi = 0; fi < faces_.size(); ++fi) {
      const Face& f = faces_[fi];
      const int d = domain_[fi];
      if (f.inPlay != 4 || f.free < 2 || (d & (d - 1)) == 0) continue;
      TileId t[4];
      playTiles(f, t, 4);
      const int open = freeSplits(t) & d;
      if (open == 0) continue;
      Option options[4];
      int count = 0, top = -1000000;
      // Three free and the fourth not: a free tile that holds no tile in play up can wait for
      // the fourth at no cost, so the split that pairs it with the fourth is the only one tried.
      // (A way that matches it with one of the other two can match that one with the fourth, at
      // the same time, and the other two now: everything else is as free as before or freer.)
      if (f.free == 3) {
        int waiting = -1, idle = -1;
        for (int k = 0; k < 4; ++k) {
          if (!free_[static_cast<size_t>(t[k])])
            waiting = k;
          else if (idle < 0 && holdsNothing(t[k]))
            idle = k;
        }
        if (idle >= 0) {
          for (int k = 0; k < 3; ++k) {
            const bool pairsThem = (kSplits[k][0] == idle && kSplits[k][1] == waiting) ||
                                   (kSplits[k][0] == waiting && kSplits[k][1] == idle) ||
                                   (kSplits[k][2] == idle && kSplits[k][3] == waiting) ||
                                   (kSplits[k][2] == waiting && kSplits[k][3] == idle);
            if (pairsThem && (d & (1 << k))) {
              domain_[fi] = static_cast<uint8_t>(1 << k);
              return node(depth + 1);
            }
          }
        }
      }
      for (int k = 0; k < 3; ++k) {
        if (!(open & (1 << k))) continue;
        const int half = bothFree(t[kSplits[k][0]], t[kSplits[k][1]]) ? 0 : 2;
        const int s = score(t[kSplits[k][half]], t[kSplits[k][half + 1]]) + (shaken_ ? shake_.range(0, kShake) : 0);
        options[count++] = {static_cast<int>(fi), static_cast<uint8_t>(1 << k), s};
        top = std::max(top, s);
      }
      if (d & ~open) options[count++] = {static_cast<int>(fi), static_cast<uint8_t>(d & ~open), -1000000};
      // The face to choose at: the one with the best match.
      if (bestCount == 0 || top > bestScore) {
        std::copy(options, options + count, best);
        bestCount = count;
        bestScore = top;
      }
    }
    // Every other attempt chooses where a proof of lost is nearest instead: at the face with the
    // fewest splits left, whether or not it can move now, trying each split (a way to clear the
    // board uses one of them, and its pairs leave when free).
    if (failFirst_) {
      int pickFace = -1, fewest = 4, pickTie = 0;
      for (size_t fi = 0; fi < faces_.size(); ++fi) {
        const int d = domain_[fi];
        if (faces_[fi].inPlay != 4 || (d & (d - 1)) == 0) continue;
        const int splits = __builtin_popcount(static_cast<unsigned>(d));
        int tie = shaken_ ? shake_.range(0, kShake) : 0;
        for (TileId t : faces_[fi].tiles)
          if (inPlay_[static_cast<size_t>(t)]) tie += 16 * depthCount_[static_cast<size_t>(t)];
        if (splits < fewest || (splits == fewest && tie > pickTie)) {
          pickFace = static_cast<int>(fi);
          fewest = splits;
          pickTie = tie;
        }
      }
      if (pickFace >= 0) {
        const size_t fi = static_cast<size_t>(pickFace);
        TileId t[4];
        playTiles(faces_[fi], t, 4);
        const int d = domain_[fi], open = freeSplits(t) & d;
        bestCount = 0;
        for (int k = 0; k < 3; ++k) {
          if (!(d & (1 << k))) continue;
          int sc = -1000000;
          if (open & (1 << k)) {
            const int half = bothFree(t[kSplits[k][0]], t[kSplits[k][1]]) ? 0 : 2;
            sc = score(t[kSplits[k][half]], t[kSplits[k][half + 1]]);
          }
          best[bestCount++] = {pickFace, static_cast<uint8_t>(1 << k), sc + (shaken_ ? shake_.range(0, kShake) : 0)};
        }
      }
    }
    if (bestCount > 0) {
      std::stable_sort(best, best + bestCount, [](const Option& x, const Option& y) { return x.score > y.score; });
      const size_t fi = static_cast<size_t>(best[0].face);
      const uint8_t before = domain_[fi];
      for (int k = 0; k < bestCount; ++k) {
        domain_[fi] = best[k].splits;
        if (node(depth + 1)) return true;
        domain_[fi] = before;
        if (interrupted()) return false;
      }
      return false;
    }
    // No face of four can move: the larger faces' free pairs, move by move.
    std::vector<Move>& moves = moves_[static_cast<size_t>(std::min<int>(depth, static_cast<int>(moves_.size()) - 1))];
    moves.clear();
    for (Face& f : faces_) {
      if (f.inPlay <= 4 || f.free < 2) continue;
      TileId pick[16];
      int count = 0;
      for (TileId t : f.tiles)
        if (inPlay_[static_cast<size_t>(t)] && free_[static_cast<size_t>(t)] && count < 16) pick[count++] = t;
      for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
          moves.push_back({pick[i], pick[j], score(pick[i], pick[j]) + (shaken_ ? shake_.range(0, kShake) : 0)});
    }
    std::stable_sort(moves.begin(), moves.end(), [](const Move& x, const Move& y) { return x.score > y.score; });
    // Each depth has its own list, so deeper calls leave this one alone.
    for (size_t k = 0; k < moves.size(); ++k) {
      const Move m = moves[k];
      const size_t fi = static_cast<size_t>(tiles_[static_cast<size_t>(m.a)].face);
      const uint8_t before = domain_[fi];
      take(m.a, m.b);
      if (faces_[fi].inPlay == 4) domain_[fi] = 7;
      if (node(depth + 1)) return true;
      domain_[fi] = before;
      undoTo(path_.size() - 1);
      if (interrupted()) return false;
    }
    return false;
  }
  BoardSolver::Budget budget_;
  const std::atomic<bool>* cancel_;
  Clock::time_point deadline_;
  int n_ = 0;
  std::vector<Tile> tiles_;
  std::vector<Face> faces_;
  std::vector<TileBits> under_;
  std::vector<TileBits> leftOf_, rightOf_;  // the tiles in play at the start on a tile's left (right), through its row
  std::vector<std::vector<TileId>> below_;  // the tiles a tile lies on directly
  std::vector<char> inPlay_, blocks_, free_;
  int inPlayCount_ = 0;
  uint64_t keyA_ = 0, keyB_ = 0;
  LostPositions lost_;
  std::vector<std::vector<Move>> moves_;
  std::vector<std::pair<TileId, TileId>> path_;
  // The working lists of the "lost" proofs, kept between positions so that they allocate once.
  std::vector<Group> groups_;
  std::vector<std::pair<TileId, TileId>> learnt_, trial_;  // more "leaves before" edges: proven at the start, tried
  std::vector<std::pair<TileId, TileId>> derived_;         // and found by the rows' rule at this position
  std::vector<char> sideForced_;                           // by tile: the rows' rule has chosen its side
  struct Sides {
    TileId tile;
    TileBits left, right;  // the tiles in play on each side, through its row
  };
  std::vector<Sides> twoSided_;  // the tiles the rows' rule looks at
  TileBits inPlayBits_;
  std::vector<uint8_t> ruledOut_;              // by face: the ways of splitting its four tiles found impossible
  bool probed_ = false;                        // the probe is made once, at the start of the second attempt
  std::vector<uint8_t> domain_;                // by face, for faces with four tiles in play: the splits still allowed
  std::vector<std::vector<uint8_t>> domains_;  // by depth: domain_ as the node found it
  std::vector<std::pair<uint64_t, uint64_t>> splitKeys_;  // by face and set of splits: their part of the keys
  std::vector<int> node_, first_, fill_, targets_, edgeFrom_, edgeTo_, indegree_, order_;
  std::vector<TileId> nodeTile_, partner_;
  std::vector<TileBits> after_;
  std::vector<std::pair<TileId, TileId>> fixedPairs_;
  long long positions_ = 0;
  long long attemptLimit_ = 0;
  bool stopped_ = false;         // the budget or a cancel: no more attempts
  bool attemptStopped_ = false;  // this attempt's limit
  DealRandom shake_{0};
  bool shaken_ = false;
  bool failFirst_ = false;  // this attempt chooses at the most constrained face (see choose)
  std::vector<int> underCount_, rowCount_, depthCount_;  // by tile: the tiles under it, the longer side of its row
};

}  // namespace

BoardSolver::Result BoardSolver::solve(const BoardModel& model, const Budget& budget, const std::atomic<bool>* cancel) {
  // The sets of tiles are as wide as the board needs, in words of 64 tiles, fixed for the
  // compiler (the layouts the game accepts have 400 tiles at most).
  const int n = model.tileCount();
  if (n <= 64) return Search<1>(model, budget, cancel).run();
  if (n <= 192) return Search<3>(model, budget, cancel).run();
  if (n <= 448) return Search<7>(model, budget, cancel).run();
  if (n <= 1024) return Search<16>(model, budget, cancel).run();
  return {};  // larger than any layout the game reads: not searched, "unknown"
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
