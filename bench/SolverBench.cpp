// The solver and undo: the answer for freshly dealt boards (the turtle, which is also the largest
// of the built-in boards at 144 tiles, the dragon at 142 and the pyramid, whose deep stacks make
// the hardest searches) under the game's own budget, and one undo on the model.
//
//   build/release/bench/mahjong_bench --benchmark_filter='Solve|Undo'
//
// Each iteration solves another game number, so the figures are over many deals: the mean time
// per answer (CPU time, one thread) and "withinBudget", the share of deals answered before the
// budget ran out (an answer of "unknown" counts against it). "positions" is the mean number of
// positions looked at.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "board/BoardModel.h"
#include "board/BoardSolver.h"
#include "board/MoveHistory.h"
#include "content/HeadlessBoard.h"

using mahjong::BoardModel;
using mahjong::BoardSolver;
using mahjong::TileId;

namespace {

std::string boardFile(const char* name) {
  std::ifstream in(std::string(MAHJONG_BENCH_DATA_DIR) + "/boards/" + name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The budget the game gives the solver after each move.
const BoardSolver::Budget kGameBudget{std::chrono::milliseconds(1500), 50'000'000};

void solveDeals(benchmark::State& state, const char* file, int board) {
  const std::string xml = boardFile(file);
  uint64_t game = 1;
  long long answered = 0, runs = 0, positions = 0;
  for (auto _ : state) {
    state.PauseTiming();
    mahjong::content::HeadlessBoard deal(xml, {board, game++});
    const bool dealt = deal.run() == mahjong::content::HeadlessBoard::Outcome::Dealt;
    state.ResumeTiming();
    if (!dealt) continue;
    const auto r = BoardSolver::solve(deal.model(), kGameBudget);
    ++runs;
    answered += r.verdict != BoardSolver::Verdict::Unknown ? 1 : 0;
    positions += r.positions;
  }
  state.counters["withinBudget"] = runs ? static_cast<double>(answered) / static_cast<double>(runs) : 0;
  state.counters["positions"] = runs ? static_cast<double>(positions) / static_cast<double>(runs) : 0;
  state.counters["deals"] = static_cast<double>(runs);
}

void BM_SolveDealtTurtle(benchmark::State& state) {
  solveDeals(state, "03-turtle.xml", 3);
}
BENCHMARK(BM_SolveDealtTurtle)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_SolveDealtDragon(benchmark::State& state) {
  solveDeals(state, "24-dragon.xml", 24);
}
BENCHMARK(BM_SolveDealtDragon)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_SolveDealtPyramid(benchmark::State& state) {
  solveDeals(state, "04-pyramid.xml", 4);
}
BENCHMARK(BM_SolveDealtPyramid)->Unit(benchmark::kMillisecond)->Iterations(100);

// One undo and its redo of a match on the dealt turtle's model: the states of the two tiles put
// back, and the count of tiles in play kept.
void BM_UndoOneMatch(benchmark::State& state) {
  mahjong::content::HeadlessBoard deal(boardFile("03-turtle.xml"), {3, 1});
  deal.run();
  BoardModel m = deal.model();
  const auto [a, b] = deal.pairs().back();  // the last pair formed is free on the dealt board
  const mahjong::BoardPosition before = m.position();
  for (TileId t : {a, b}) {
    m.setMatched(t, true);
    m.removeFromCells(t);
    m.setInPlay(t, false);
  }
  mahjong::MoveHistory history;
  history.record(mahjong::MoveHistory::difference(mahjong::MoveHistory::Kind::Match, before, m.position()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(history.undo(m));
    benchmark::DoNotOptimize(history.redo(m));
  }
  state.SetLabel("an undo and a redo");
}
BENCHMARK(BM_UndoOneMatch);

}  // namespace
