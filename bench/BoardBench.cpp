// The board's model without an engine: reading and validating layouts, a whole first deal (the
// turtle, and boards of growing size up to the most a board may have, to show that the deal stays
// near-linear in the tile count), the rules' questions on a full 144-tile board, and positions
// copied, compared, hashed.
//
//   build/release/bench/mahjong_bench --benchmark_filter='Deal|Validat|FreeP|Position|Movable|AnyMore'
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <unordered_set>

#include "AllocationCounter.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "content/HeadlessBoard.h"

using mahjong::BoardLayout;
using mahjong::BoardLayoutError;
using mahjong::BoardModel;
using mahjong::TileId;
using mahjong::content::HeadlessBoard;

namespace {

std::string turtle() {
  std::ifstream in(std::string(MAHJONG_BENCH_DATA_DIR) + "/boards/03-turtle.xml");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A board of `tiles` tiles on the widest grid the game takes: rows of 30 tiles side by side, the
// last row as long as needed, and a second layer of a third of the tiles on the first, shifted by
// half a tile (so that tiles lie on one another and wait for the layer above).
std::string boardOf(int tiles) {
  const int w = BoardLayout::kMaximumWidth;
  const int below = tiles * 2 / 3 / 2 * 2, above = tiles - below;
  const int height = 2 * ((below + 29) / 30) + 1;
  auto layer = [&](int count, int shift) {
    std::string text;
    for (int r = 0; r < height; ++r) {
      std::string row(static_cast<size_t>(w), '0');
      if (r % 2 == 0 && r + 1 < height)
        for (int k = 0; k < 30 - shift && count > 0; ++k, --count) row[static_cast<size_t>(shift + 2 * k)] = '1';
      text += (r ? "+" : "") + row;
    }
    return text;
  };
  return "<board><width>" + std::to_string(w) + "</width><height>" + std::to_string(height) + "</height><layer>" +
         layer(below, 0) + "</layer><layer>" + layer(above, 1) + "</layer></board>";
}

int tilesOf(const std::string& xml) {
  BoardLayoutError e;
  auto layout = BoardLayout::parse(xml, e);
  return layout ? layout->tileCount() : 0;
}

// A dealt turtle, ready for play: 144 tiles in play with their faces.
BoardModel dealtTurtle() {
  HeadlessBoard board(turtle(), {});
  board.run();
  return board.model();
}

}  // namespace

// One whole first deal of the turtle from its document (reading, validation, the model, every
// attempt), a different seed each time, as `mahjong-layout stats` runs it.
static void BM_FirstDealOfTheTurtle(benchmark::State& state) {
  const std::string xml = turtle();
  uint64_t seed = 1;
  for (auto _ : state) {
    HeadlessBoard board(xml, {3, seed++});
    if (board.run() != HeadlessBoard::Outcome::Dealt) state.SkipWithError("the deal did not finish");
  }
}
BENCHMARK(BM_FirstDealOfTheTurtle)->Unit(benchmark::kMicrosecond);

// Boards of 40 to 400 tiles (the most a board may have): time per deal against the tile count.
static void BM_FirstDealOfABoard(benchmark::State& state) {
  const std::string xml = boardOf(static_cast<int>(state.range(0)));
  uint64_t seed = 1;
  int gaveUp = 0;
  for (auto _ : state) {
    HeadlessBoard board(xml, {3, seed++});
    const auto outcome = board.run();
    if (outcome == HeadlessBoard::Outcome::Failed) state.SkipWithError(board.error()->message.c_str());
    gaveUp += outcome == HeadlessBoard::Outcome::GaveUp ? 1 : 0;
  }
  state.counters["gave_up"] = gaveUp;
  state.SetComplexityN(tilesOf(xml));
}
BENCHMARK(BM_FirstDealOfABoard)
    ->Arg(40)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->ArgName("tiles")
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

// Reading and validating a board and making its model, against the tile count.
static void BM_ValidateABoard(benchmark::State& state) {
  const std::string xml = boardOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    BoardLayoutError e;
    auto layout = BoardLayout::parse(xml, e);
    auto model = layout ? BoardModel::fromLayout(*layout, e) : std::nullopt;
    if (!model) state.SkipWithError(e.message.c_str());
    benchmark::DoNotOptimize(model);
  }
  state.SetComplexityN(tilesOf(xml));
}
BENCHMARK(BM_ValidateABoard)
    ->Arg(40)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->ArgName("tiles")
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

// The rules' questions on the full turtle; each reports the allocations per query (none).
static void BM_IsThereAnyMoreMoveOnAFullBoard(benchmark::State& state) {
  const BoardModel model = dealtTurtle();
  benchmark::DoNotOptimize(model.hasFreePair());  // the walk's lists take their size once
  const long before = bench::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(model.hasFreePair());
  state.counters["allocs_per_query"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IsThereAnyMoreMoveOnAFullBoard);

static void BM_AllFreePairsOnAFullBoard(benchmark::State& state) {
  const BoardModel model = dealtTurtle();
  model.hasFreePair();
  const long before = bench::allocationCount();
  for (auto _ : state) {
    int pairs = 0;
    model.forEachFreePair([&](TileId, TileId) {
      ++pairs;
      return false;
    });
    benchmark::DoNotOptimize(pairs);
  }
  state.counters["allocs_per_query"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AllFreePairsOnAFullBoard);

static void BM_GetArrayOfMovableTilesOnAFullBoard(benchmark::State& state) {
  const BoardModel model = dealtTurtle();
  std::vector<TileId> free;
  model.freeTilesInPlay(free);
  const long before = bench::allocationCount();
  for (auto _ : state) {
    model.freeTilesInPlay(free);
    benchmark::DoNotOptimize(free.data());
  }
  state.counters["allocs_per_query"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GetArrayOfMovableTilesOnAFullBoard);

// What undo and a solver do with positions: copy one, compare it, hash it.
static void BM_CopyCompareAndHashAPosition(benchmark::State& state) {
  const BoardModel model = dealtTurtle();
  for (auto _ : state) {
    mahjong::BoardPosition copy = model.position();
    benchmark::DoNotOptimize(copy == model.position());
    benchmark::DoNotOptimize(copy.hash());
  }
}
BENCHMARK(BM_CopyCompareAndHashAPosition);
