// The solver and undo: the answer for freshly dealt boards (the turtle, which is also the largest
// of the built-in boards at 144 tiles, the dragon at 142 and the pyramid, whose deep stacks make
// the hardest searches) under the game's own budget, for random placements of the turtle's faces
// (not dealt backwards, so some are lost), and for every position reached by play on every
// built-in board; one undo on the model, and one move's save of the game in progress into the
// store's file.
//
//   build/release/bench/mahjong_bench --benchmark_filter='Solve|Undo|SaveOneMove'
//
// Each iteration solves another game number (or placement, or position), so the figures are over
// many questions: the mean time per answer (CPU time, one thread) and "withinBudget", the share
// answered before the budget ran out (an answer of "unknown" counts against it). "positions" is
// the mean number of positions looked at, "lost" the share found lost, "maxMs" the slowest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/BoardModel.h"
#include "board/BoardSolver.h"
#include "board/DealDifficulty.h"
#include "board/DealRandom.h"
#include "board/MoveHistory.h"
#include "board/RandomFaces.h"
#include "board/SavedPosition.h"
#include "content/HeadlessBoard.h"
#include "platform/storage/KeyValueStore.h"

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

// Random placements 1, 2, ... of the turtle's faces (as `mahjong-layout solve --random-deal N`),
// each with a budget of one second.
void BM_SolveRandomTurtle(benchmark::State& state) {
  mahjong::content::HeadlessBoard deal(boardFile("03-turtle.xml"), {3, 1});
  deal.run();
  uint64_t placement = 1;
  long long decided = 0, lost = 0, runs = 0;
  double maxMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BoardModel m = deal.model();
    mahjong::RandomFaces::place(m, placement++);
    state.ResumeTiming();
    const auto r = BoardSolver::solve(m, {std::chrono::milliseconds(1000), 1'000'000'000});
    ++runs;
    decided += r.verdict != BoardSolver::Verdict::Unknown ? 1 : 0;
    lost += r.verdict == BoardSolver::Verdict::Lost ? 1 : 0;
    maxMs = std::max(maxMs, r.milliseconds);
  }
  state.counters["withinBudget"] = static_cast<double>(decided) / static_cast<double>(runs);
  state.counters["lost"] = static_cast<double>(lost) / static_cast<double>(runs);
  state.counters["maxMs"] = maxMs;
}
BENCHMARK(BM_SolveRandomTurtle)->Unit(benchmark::kMillisecond)->Iterations(300);

// Every position reached by play on every built-in board: game 1 of each is played by a player
// who picks a free pair at random, and the solver is asked after each match, as in the game.
void BM_SolvePositionsDuringPlay(benchmark::State& state) {
  std::vector<BoardModel> positions;
  int board = 1;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(MAHJONG_BENCH_DATA_DIR) + "/boards")) {
    if (entry.path().extension() != ".xml") continue;
    mahjong::content::HeadlessBoard deal(boardFile(entry.path().filename().string().c_str()), {board++, 1});
    if (deal.run() != mahjong::content::HeadlessBoard::Outcome::Dealt) continue;
    BoardModel m = deal.model();
    mahjong::DealRandom player(static_cast<uint64_t>(board));
    mahjong::DealDifficulty::playAtRandom(m, player, [&positions](const BoardModel& p) { positions.push_back(p); });
  }
  size_t next = 0;
  long long decided = 0, runs = 0;
  double maxMs = 0;
  for (auto _ : state) {
    const auto r = BoardSolver::solve(positions[next++ % positions.size()], kGameBudget);
    ++runs;
    decided += r.verdict != BoardSolver::Verdict::Unknown ? 1 : 0;
    maxMs = std::max(maxMs, r.milliseconds);
  }
  state.counters["withinBudget"] = static_cast<double>(decided) / static_cast<double>(runs);
  state.counters["maxMs"] = maxMs;
  state.counters["positionsOfPlay"] = static_cast<double>(positions.size());
}
BENCHMARK(BM_SolvePositionsDuringPlay)->Unit(benchmark::kMillisecond)->Iterations(2000);

// One undo and its redo of a match on the dealt turtle's model: the states of the two tiles put
// back, and the count of tiles in play kept.
void BM_UndoOneMatch(benchmark::State& state) {
  mahjong::content::HeadlessBoard deal(boardFile("03-turtle.xml"), {3, 1});
  deal.run();
  BoardModel m = deal.model();
  const auto [a, b] = deal.pairs().back();  // the last pair formed is free on the dealt board
  const mahjong::BoardPosition before = m.position();
  for (TileId t : {a, b}) m.takeOut(t);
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

// One move's save of the game in progress into the SQLite file, as the board makes it: the
// position text of a dealt turtle, the new step, the counts and the clock, in one flush (one
// transaction). The file lies in the temporary folder, so the figure includes its sync to disk.
namespace {

void BM_SaveOneMoveToTheStoreFile(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "mahjong-save-bench").string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto store = engine::openKeyValueStore(dir + "/progress.sqlite");
  if (!store->isPersistent()) {
    state.SkipWithError("no SQLite store could be opened");
    return;
  }
  mahjong::content::HeadlessBoard deal(boardFile("03-turtle.xml"), {3, 1});
  deal.run();
  BoardModel m = deal.model();
  const auto& pairs = deal.pairs();
  int move = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration another pair leaves (and the board is dealt again when it is clear).
    if (move == static_cast<int>(pairs.size())) {
      m = deal.model();
      move = 0;
    }
    const mahjong::BoardPosition before = m.position();
    const auto [a, b] = pairs[pairs.size() - 1 - static_cast<size_t>(move)];
    for (TileId t : {a, b}) m.takeOut(t);
    const auto step = mahjong::MoveHistory::difference(mahjong::MoveHistory::Kind::Match, before, m.position());
    state.ResumeTiming();
    store->setString("savedGame.position", mahjong::SavedPosition::write(m));
    store->setString("savedGame.step." + std::to_string(move), mahjong::SavedPosition::writeStep(step));
    store->setInt("savedGame.steps", move + 1);
    store->setInt("savedGame.done", move + 1);
    store->setInt("savedGame.clock", 1000 * move);
    benchmark::DoNotOptimize(store->flush());
    ++move;
  }
  store.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveOneMoveToTheStoreFile)->Unit(benchmark::kMicrosecond);

}  // namespace
