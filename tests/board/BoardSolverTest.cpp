// The solver: "lost" on hand-made lost positions, "clearable" with a valid way on every dealt
// board, "unknown" when its budget or a cancel stops it; and its worker thread answering only
// the newest question, and answering in full after one was replaced.
#include <gtest/gtest.h>

#include <thread>

#include "board/BoardSolver.h"
#include "board/ModelLayouts.h"
#include "board/SolverWorker.h"
#include "content/BoardsLoader.h"
#include "content/HeadlessBoard.h"

using mahjong::BoardModel;
using mahjong::BoardSolver;
using mahjong::SolverWorker;
using mahjong::TileId;
using testsupport::model;
using testsupport::setFaces;
using Verdict = BoardSolver::Verdict;

namespace {

// Plays a solution on a copy by the rules: each pair free and equal at its turn, and together
// they clear every tile in play.
void expectClears(BoardModel m, const std::vector<std::pair<TileId, TileId>>& solution) {
  for (const auto& [a, b] : solution) {
    ASSERT_TRUE(m.state(a).inPlay && m.state(b).inPlay) << a << "," << b;
    ASSERT_TRUE(m.isFree(a) && m.isFree(b)) << a << "," << b;
    ASSERT_EQ(m.state(a).face, m.state(b).face);
    for (TileId t : {a, b}) {
      m.setMatched(t, true);
      m.removeFromCells(t);
      m.setInPlay(t, false);
    }
  }
  EXPECT_EQ(m.inPlayCount(), 0);
}

BoardModel dealt(const std::string& xml, int board, uint64_t game) {
  mahjong::content::HeadlessBoard h(xml, {board, game});
  EXPECT_EQ(h.run(), mahjong::content::HeadlessBoard::Outcome::Dealt);
  return h.model();
}

}  // namespace

TEST(BoardSolverTest, HandMadeLostPositionsAreLostAndTheirNearTwinsClearable) {
  struct Case {
    const char* what;
    std::vector<std::string> faces;
    Verdict expected;
  };
  // Six tiles in a row: only the two ends are ever free at first.
  const Case cases[] = {
      {"the ends match, then b and c face each other", {"a", "b", "c", "b", "c", "a"}, Verdict::Lost},
      {"no pair is free at all", {"a", "b", "c", "a", "b", "c"}, Verdict::Lost},
      {"nested pairs clear from the outside in", {"a", "b", "c", "c", "b", "a"}, Verdict::Clearable},
      {"the ends differ from the start", {"a", "a", "b", "b", "c", "c"}, Verdict::Lost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoardModel m = model(12, 2, {{"101010101010", std::string(12, '0')}});
    setFaces(m, c.faces);
    const auto r = BoardSolver::solve(m, {});
    EXPECT_EQ(r.verdict, c.expected);
    if (c.expected == Verdict::Clearable) expectClears(m, r.solution);
  }
  // Two equal tiles, one on the other, beside a free pair: the stacked pair can never match.
  BoardModel stacked = model(6, 2, {{"101010", "000000"}, {"100000", "000000"}});
  setFaces(stacked, {"x", "y", "y", "x"});
  EXPECT_EQ(BoardSolver::solve(stacked, {}).verdict, Verdict::Lost);
}

TEST(BoardSolverTest, EveryDealtBuiltInBoardIsClearableAndTheWayFoundClearsIt) {
  const auto boards = mahjong::content::BoardsLoader::load(std::string(MAHJONG_TEST_DATA_DIR) + "/boards");
  ASSERT_FALSE(boards.empty());
  for (size_t k = 0; k < boards.size(); ++k) {
    for (uint64_t game : {1u, 77u}) {
      SCOPED_TRACE("board " + std::to_string(k + 1) + ", game " + std::to_string(game));
      const BoardModel m = dealt(boards[k].xmlTextData, static_cast<int>(k) + 1, game);
      const auto r = BoardSolver::solve(m, {std::chrono::minutes(10), 2'000'000});
      ASSERT_EQ(r.verdict, Verdict::Clearable);
      expectClears(m, r.solution);
    }
  }
}

TEST(BoardSolverTest, ItGivesUpCleanlyOnItsBudgetOrWhenCancelled) {
  const auto boards = mahjong::content::BoardsLoader::load(std::string(MAHJONG_TEST_DATA_DIR) + "/boards");
  const BoardModel turtle = dealt(boards.at(2).xmlTextData, 3, 5);
  const auto few = BoardSolver::solve(turtle, {std::chrono::milliseconds(10000), 10});
  EXPECT_EQ(few.verdict, Verdict::Unknown);
  EXPECT_TRUE(few.solution.empty());
  EXPECT_LE(few.positions, 10);
  std::atomic<bool> cancel{true};
  const auto cancelled = BoardSolver::solve(turtle, {}, &cancel);
  EXPECT_EQ(cancelled.verdict, Verdict::Unknown);
  EXPECT_LE(cancelled.positions, 256) << "a cancel is seen within a few hundred positions";
  EXPECT_EQ(turtle.inPlayCount(), 144) << "the search played on its own copy";
}

TEST(BoardSolverTest, TheWorkerAnswersTheNewestQuestionOnly) {
  BoardModel lost = model(12, 2, {{"101010101010", std::string(12, '0')}});
  setFaces(lost, {"a", "b", "c", "b", "c", "a"});
  BoardModel clearable = lost;
  setFaces(clearable, {"a", "b", "c", "c", "b", "a"});
  SolverWorker worker;
  std::atomic<int> told{0};
  worker.onAnswer = [&told] { ++told; };
  EXPECT_FALSE(worker.takeAnswer());
  worker.ask(lost, 1, {});
  worker.ask(clearable, 2, {});
  std::optional<SolverWorker::Answer> answer;
  for (int k = 0; k < 2000 && !answer; ++k) {
    answer = worker.takeAnswer();
    if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->ticket, 2);
  EXPECT_EQ(answer->result.verdict, Verdict::Clearable);
  EXPECT_FALSE(worker.takeAnswer()) << "an answer is taken once";
  for (int k = 0; k < 200 && worker.isBusy(); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(worker.takeAnswer()) << "the replaced question never answers";
  // The first question may have been answered before the second replaced it: at least one call.
  EXPECT_GE(told.load(), 1) << "the game is woken for the answer";
}

namespace {

// A turtle that can no longer be cleared, though far from its end: a dealt turtle played along
// its way to 64 tiles, then four tiles side by side in a row given the faces x y x y of two faces
// with no other tile in play (swapped with the tiles that had them). Neither middle tile can go
// before an end does, and neither end has its mate free, so the search has to try the other 60
// tiles every way before it can say so.
BoardModel lostTurtle() {
  const auto boards = mahjong::content::BoardsLoader::load(std::string(MAHJONG_TEST_DATA_DIR) + "/boards");
  BoardModel m = dealt(boards.at(2).xmlTextData, 3, 5);
  const auto way = BoardSolver::solve(m, {std::chrono::minutes(1), 2'000'000}).solution;
  const size_t left = 32;  // pairs
  EXPECT_EQ(way.size(), 72u);
  for (size_t k = 0; k + left < way.size(); ++k)
    for (TileId t : {way[k].first, way[k].second}) {
      m.setMatched(t, true);
      m.removeFromCells(t);
      m.setInPlay(t, false);
    }
  auto inPlayWith = [&m](mahjong::FaceId f) {
    int n = 0;
    for (TileId t = 0; t < m.tileCount(); ++t) n += m.state(t).inPlay && m.state(t).face == f ? 1 : 0;
    return n;
  };
  std::vector<std::pair<TileId, TileId>> lone;  // pairs of the way whose face no other tile in play has
  for (size_t k = way.size() - left; k < way.size(); ++k)
    if (inPlayWith(m.state(way[k].first).face) == 2) lone.push_back(way[k]);
  EXPECT_GE(lone.size(), 2u);
  if (lone.size() < 2) return m;
  auto swap = [&m](TileId a, TileId b) {
    const mahjong::TileState sa = m.state(a), sb = m.state(b);
    m.setFace(a, sb.face, sb.picture);
    m.setFace(b, sa.face, sa.picture);
  };
  for (TileId first = 0; first < m.tileCount(); ++first) {
    std::vector<TileId> row{first};
    while (row.size() < 4) {
      const auto right = m.neighbours(row.back(), BoardModel::Side::Right);
      TileId next = mahjong::kNoTile;
      for (int i = 0; i < right.count; ++i)
        if (m.state(right.tiles[static_cast<size_t>(i)]).inPlay) next = right.tiles[static_cast<size_t>(i)];
      if (next == mahjong::kNoTile) break;
      row.push_back(next);
    }
    bool usable = row.size() == 4 && m.state(first).inPlay;
    for (TileId t : row)
      for (const auto& [a, b] : {lone[0], lone[1]}) usable = usable && t != a && t != b;
    if (!usable) continue;
    swap(row[0], lone[0].first);
    swap(row[2], lone[0].second);
    swap(row[1], lone[1].first);
    swap(row[3], lone[1].second);
    return m;
  }
  ADD_FAILURE() << "no four tiles side by side";
  return m;
}

}  // namespace

TEST(BoardSolverTest, QuestionsAfterAReplacedOneAreAnsweredInFullOnAFullSizeBoard) {
  // The proof takes the search well past the few hundred positions between two looks at its
  // cancel flag, so a flag left set by a replaced question would make every later answer unknown.
  const BoardModel lost = lostTurtle();
  const BoardSolver::Budget budget{std::chrono::seconds(60), 5'000'000};
  const auto alone = BoardSolver::solve(lost, budget);
  ASSERT_EQ(alone.verdict, Verdict::Lost);
  ASSERT_GT(alone.positions, 500);
  SolverWorker worker;
  auto await = [&worker] {
    std::optional<SolverWorker::Answer> answer;
    for (int k = 0; k < 12000 && !answer; ++k) {
      answer = worker.takeAnswer();
      if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return answer;
  };
  worker.ask(lost, 1, budget);
  worker.ask(lost, 2, budget);  // replaces the first, cancelling it if it has begun
  auto answer = await();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->ticket, 2);
  EXPECT_EQ(answer->result.verdict, Verdict::Lost);
  EXPECT_EQ(answer->result.positions, alone.positions) << "the whole search, not one cut short";
  // Once the worker is idle, and again right after a replaced question.
  for (long long ticket : {3, 5}) {
    SCOPED_TRACE(ticket);
    if (ticket == 5) worker.ask(lost, 4, budget);
    worker.ask(lost, ticket, budget);
    answer = await();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ticket, ticket);
    EXPECT_EQ(answer->result.verdict, Verdict::Lost);
  }
}
