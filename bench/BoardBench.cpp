// The board's model without an engine: reading and validating layouts, a whole first deal (the
// turtle, and full boards of growing size to show that the deal stays near-linear in the tile
// count), the rules' questions on a full 144-tile board, and positions copied, compared, hashed.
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

// The widest and highest board the game takes, every layer full of tiles side by side, each
// layer shifted by half a tile against the one below (so tiles lie on two or four others). The
// shifted layers have 17 rows of 28 tiles, the others 18 of 30, so every count is even.
std::string fullBoard(int layers) {
  const int w = BoardLayout::kMaximumWidth, h = BoardLayout::kMaximumHeight;
  std::string xml = "<board><width>" + std::to_string(w) + "</width><height>" + std::to_string(h) + "</height>";
  for (int l = 0; l < layers; ++l) {
    const int shift = l % 2;
    const int perRow = shift ? 28 : 30;
    xml += "<layer>";
    for (int r = 0; r < h; ++r) {
      std::string row(static_cast<size_t>(w), '0');
      if (r % 2 == shift && r + 1 < h)
        for (int k = 0; k < perRow; ++k) row[static_cast<size_t>(shift + 2 * k)] = '1';
      xml += (r ? "+" : "") + row;
    }
    xml += "</layer>";
  }
  return xml + "</board>";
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

// Full boards of 1 to 15 layers (540 to 8100 tiles): time per deal against the tile count.
static void BM_FirstDealOfAFullBoard(benchmark::State& state) {
  const std::string xml = fullBoard(static_cast<int>(state.range(0)));
  uint64_t seed = 1;
  for (auto _ : state) {
    HeadlessBoard board(xml, {3, seed++});
    if (board.run() == HeadlessBoard::Outcome::Failed) state.SkipWithError(board.error()->message.c_str());
  }
  state.SetComplexityN(tilesOf(xml));
}
BENCHMARK(BM_FirstDealOfAFullBoard)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->ArgName("layers")
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// Reading and validating a full board and making its model, against the tile count.
static void BM_ValidateAFullBoard(benchmark::State& state) {
  const std::string xml = fullBoard(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    BoardLayoutError e;
    auto layout = BoardLayout::parse(xml, e);
    auto model = layout ? BoardModel::fromLayout(*layout, e) : std::nullopt;
    if (!model) state.SkipWithError(e.message.c_str());
    benchmark::DoNotOptimize(model);
  }
  state.SetComplexityN(tilesOf(xml));
}
BENCHMARK(BM_ValidateAFullBoard)
    ->Arg(1)
    ->Arg(4)
    ->Arg(15)
    ->ArgName("layers")
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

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
