// The board's costs: a full first deal of the turtle in the layout tool's headless scene, the
// rules on a full 144-tile board, and the board hit test.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "board/BoardScreenController.h"
#include "content/HeadlessBoard.h"
#include "platform/core/Log.h"
#include "tiles/TileController.h"

using mahjong::content::HeadlessBoard;

namespace {

std::string turtle() {
  std::ifstream in(std::string(MAHJONG_BENCH_DATA_DIR) + "/boards/03-turtle.xml");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A dealt turtle, ready for play.
std::unique_ptr<HeadlessBoard> dealtTurtle() {
  engine::Log::setStandardError(false);
  HeadlessBoard::Options o;
  auto board = std::make_unique<HeadlessBoard>(turtle(), o);
  board->run();
  return board;
}

}  // namespace

// Wall time of one whole first deal (construction, 24+ pairing steps, hand-over) on the
// simulated clock, a fresh engine each time, as `mahjong-layout stats` runs it.
static void BM_FirstDealOfTheTurtle(benchmark::State& state) {
  engine::Log::setStandardError(false);
  const std::string xml = turtle();
  uint64_t seed = 1;
  for (auto _ : state) {
    HeadlessBoard::Options o;
    o.seed = seed++;
    HeadlessBoard board(xml, o);
    benchmark::DoNotOptimize(board.run());
    if (board.outcome() != HeadlessBoard::Outcome::Dealt) state.SkipWithError("the deal did not finish");
  }
}
BENCHMARK(BM_FirstDealOfTheTurtle)->Unit(benchmark::kMillisecond);

static void BM_IsThereAnyMoreMoveOnAFullBoard(benchmark::State& state) {
  auto board = dealtTurtle();
  for (auto _ : state) benchmark::DoNotOptimize(board->board().isThereAnyMoreMove());
}
BENCHMARK(BM_IsThereAnyMoreMoveOnAFullBoard);

static void BM_GetArrayOfMovableTilesOnAFullBoard(benchmark::State& state) {
  auto board = dealtTurtle();
  for (auto _ : state) benchmark::DoNotOptimize(board->board().getArrayOfMovableTiles());
}
BENCHMARK(BM_GetArrayOfMovableTilesOnAFullBoard);

// The hit test of a release, at each tile's position in turn.
static void BM_BoardHitTest(benchmark::State& state) {
  auto board = dealtTurtle();
  std::vector<engine::Vec2> points;
  for (const auto& t : board->board().unmatchedTiles()) points.push_back(t->transform().position().xy());
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board->board().pickTileAt(points[i]));
    i = (i + 1) % points.size();
  }
}
BENCHMARK(BM_BoardHitTest);
