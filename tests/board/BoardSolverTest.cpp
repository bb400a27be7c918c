// The solver: "lost" on hand-made lost positions and exactly where an exhaustive search finds no
// way, "clearable" with a way that replays, "unknown" when its budget or a cancel stops it, its
// budget kept on the largest layout the game accepts; and its worker thread answering only the
// newest question, and answering in full after one was replaced.
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "board/BoardSolver.h"
#include "board/ModelLayouts.h"
#include "board/RandomFaces.h"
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

// An exhaustive search by the model's own rules, with no pruning but the positions already seen:
// whether the tiles in play can all be cleared. For boards of a few dozen tiles at most.
bool clearableByTryingEverything(BoardModel& m, std::map<std::vector<bool>, bool>& seen) {
  if (m.inPlayCount() == 0) return true;
  std::vector<bool> key(static_cast<size_t>(m.tileCount()));
  for (TileId t = 0; t < m.tileCount(); ++t) key[static_cast<size_t>(t)] = m.state(t).inPlay;
  if (auto it = seen.find(key); it != seen.end()) return it->second;
  std::vector<std::pair<TileId, TileId>> pairs;
  m.forEachFreePair([&pairs](TileId a, TileId b) {
    pairs.emplace_back(a, b);
    return false;
  });
  bool clearable = false;
  for (const auto& [a, b] : pairs) {
    const mahjong::TileState sa = m.state(a), sb = m.state(b);
    for (TileId t : {a, b}) {
      m.setMatched(t, true);
      m.removeFromCells(t);
      m.setInPlay(t, false);
    }
    clearable = clearableByTryingEverything(m, seen);
    m.setState(b, sb);
    m.setState(a, sa);
    if (clearable) break;
  }
  seen.emplace(std::move(key), clearable);
  return clearable;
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

TEST(BoardSolverTest, GroupsThatBlockOneAnotherAreLostBeforeAnyMove) {
  struct Case {
    const char* what;
    BoardModel board;
    std::vector<std::string> faces;
  };
  Case cases[] = {
      // In a row each tile waits for all those on one side of it: each pair waits for the other.
      // (x, free at both ends, would be matched first by a search.)
      {"two pairs interleaved in a row",
       model(12, 2, {{"101010101010", std::string(12, '0')}}),
       {"x", "a", "b", "a", "b", "x"}},
      {"interleaved with others between",
       model(20, 2, {{"10101010101010101010", std::string(20, '0')}}),
       {"x", "a", "c", "b", "c", "d", "a", "d", "b", "x"}},
      // Two stacks of two: the top of each is the partner of the bottom of the other.
      {"two stacks crossed",
       model(12, 2, {{"100010001010", std::string(12, '0')}, {"100010000000", std::string(12, '0')}}),
       {"a", "b", "x", "x", "b", "a"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    setFaces(c.board, c.faces);
    const auto r = BoardSolver::solve(c.board, {});
    EXPECT_EQ(r.verdict, Verdict::Lost);
    EXPECT_EQ(r.positions, 1) << "proven at the first position";
  }
}

TEST(BoardSolverTest, LostExactlyWhereAnExhaustiveSearchFindsNoWay) {
  struct Case {
    const char* what;
    BoardModel board;
    std::vector<std::string> faces;  // the faces to place at random, one a tile
  };
  Case cases[] = {
      // Two rows of five under four tiles on the half, each lying on four.
      {"a half-offset stack",
       model(10, 4,
             {{"1010101010", "0000000000", "1010101010", "0000000000"},
              {"0000000000", "0101010100", "0000000000", "0000000000"}}),
       {"a", "a", "a", "a", "b", "b", "b", "b", "c", "c", "c", "c", "d", "d"}},
      // Three rows of six, the middle one a row down on the half, two tiles over it, one on them.
      {"rows on the half and a peak",
       model(12, 7,
             {{"101010101010", "000000000000", "010101010100", "000000000000", "101010101010", std::string(12, '0'),
               std::string(12, '0')},
              {std::string(12, '0'), std::string(12, '0'), "000010100000", std::string(12, '0'), std::string(12, '0'),
               std::string(12, '0'), std::string(12, '0')},
              {std::string(12, '0'), std::string(12, '0'), "000001000000", std::string(12, '0'), std::string(12, '0'),
               std::string(12, '0'), std::string(12, '0')}}),
       {"a", "a", "a", "a", "b", "b", "b", "b", "c", "c", "c", "c", "d", "d", "d", "d", "e", "e", "f", "f"}},
      // Two rows of eight, four tiles on the half between them: rows long enough for three of a
      // face to be free while the fourth waits, and tiles left alone with nothing beside them.
      {"long rows under four",
       model(16, 4,
             {{"1010101010101010", std::string(16, '0'), "1010101010101010", std::string(16, '0')},
              {std::string(16, '0'), "0001010101000000", std::string(16, '0'), std::string(16, '0')}}),
       {"a", "a", "a", "a", "b", "b", "b", "b", "c", "c", "c", "c", "d", "d", "d", "d", "e", "e", "e", "e"}},
      // Two rows of six joined at their left end by a tile between them (a tile with two rows on
      // one side), three tiles over the rows: the rows' rule, with a side of two rows.
      {"two rows joined at one end",
       model(14, 4,
             {{"00101010101010", "10000000000000", "00101010101010", std::string(14, '0')},
              {std::string(14, '0'), "00000101010000", std::string(14, '0'), std::string(14, '0')}}),
       {"a", "a", "a", "a", "b", "b", "b", "b", "c", "c", "c", "c", "d", "d", "d", "d"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.board.tileCount(), static_cast<int>(c.faces.size()));
    setFaces(c.board, c.faces);
    int lost = 0, clearable = 0;
    for (uint64_t n = 1; n <= 150; ++n) {
      BoardModel m = c.board;
      mahjong::RandomFaces::place(m, n);
      std::map<std::vector<bool>, bool> seen;
      const bool truth = clearableByTryingEverything(m, seen);
      // Both ways of choosing: the first attempt's (at the best match), and, with that attempt
      // cut off at once, the next one's (at the most constrained face, after the probe).
      for (long long first : {400'000'000ll, 1ll}) {
        BoardSolver::Budget budget{std::chrono::minutes(1), 100'000'000};
        budget.firstAttempt = first;
        const auto r = BoardSolver::solve(m, budget);
        ASSERT_EQ(r.verdict, truth ? Verdict::Clearable : Verdict::Lost) << "placement " << n << ", first " << first;
        if (truth) expectClears(m, r.solution);
      }
      (truth ? clearable : lost) += 1;
    }
    EXPECT_GT(lost, 10) << "the placements must try the proofs of lost";
    EXPECT_GT(clearable, 10);
  }
}

TEST(BoardSolverTest, RandomTurtlePlacementsAreDecidedAndTheirWaysReplay) {
  const auto boards = mahjong::content::BoardsLoader::load(std::string(MAHJONG_TEST_DATA_DIR) + "/boards");
  const BoardModel turtle = dealt(boards.at(2).xmlTextData, 3, 1);
  int decided = 0;
  for (uint64_t n = 1; n <= 12; ++n) {
    SCOPED_TRACE("placement " + std::to_string(n));
    BoardModel m = turtle;
    mahjong::RandomFaces::place(m, n);
    const auto r = BoardSolver::solve(m, {std::chrono::seconds(20), 100'000'000});
    if (r.verdict == Verdict::Clearable) expectClears(m, r.solution);
    decided += r.verdict != Verdict::Unknown ? 1 : 0;
  }
  EXPECT_GE(decided, 11);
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
  EXPECT_LE(cancelled.positions, 1) << "a cancel made before the question is seen at the first position";
  EXPECT_EQ(turtle.inPlayCount(), 144) << "the search played on its own copy";
}

// The largest board the game accepts, made to be slow to walk: 15 layers of 400 tiles, each tile
// of the three-wide pyramid lying on two tiles half a tile apart (so a tile lies on thousands of
// ways down to the bottom), and a flat block beside it. A hundred faces of four, placed at random.
BoardModel largestBoard(uint64_t placement) {
  constexpr int kWidth = 60, kHeight = 36, kLayers = 15;
  std::vector<std::vector<std::string>> layers(kLayers, std::vector<std::string>(kHeight, std::string(kWidth, '0')));
  for (int l = 0; l < kLayers; ++l)
    for (int i = 0; i < kLayers - l; ++i)
      for (int j = 0; j < 3; ++j)
        layers[static_cast<size_t>(l)][static_cast<size_t>(l + 2 * i)][static_cast<size_t>(2 * j)] = '1';
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 10; ++c) layers[0][static_cast<size_t>(2 * r)][static_cast<size_t>(20 + 2 * c)] = '1';
  BoardModel m = model(kWidth, kHeight, layers);
  EXPECT_EQ(m.tileCount(), 400);
  std::vector<std::string> faces;
  for (int k = 0; k < m.tileCount(); ++k) faces.push_back("f" + std::to_string(k / 4));
  setFaces(m, faces);
  mahjong::RandomFaces::place(m, placement);
  return m;
}

TEST(BoardSolverTest, TheLargestBoardIsAnsweredWithinItsBudgetAndACancelIsSeenAtOnce) {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  for (uint64_t placement : {1u, 2u, 3u}) {
    SCOPED_TRACE("placement " + std::to_string(placement));
    const BoardModel m = largestBoard(placement);
    const auto start = Clock::now();
    const auto r = BoardSolver::solve(m, {std::chrono::milliseconds(300), 1'000'000'000});
    // A generous allowance above the budget: the clock is read every few positions.
    EXPECT_LT(ms(Clock::now() - start), 300 + 250) << BoardSolver::verdictName(r.verdict);
    if (r.verdict == Verdict::Clearable) expectClears(m, r.solution);
  }
  // A cancel from another thread, in the middle of a long question: the first random turtle
  // that the solver does not decide in twice the time this test waits.
  const auto boards = mahjong::content::BoardsLoader::load(std::string(MAHJONG_TEST_DATA_DIR) + "/boards");
  const BoardModel turtle = dealt(boards.at(2).xmlTextData, 3, 1);
  BoardModel m = turtle;
  bool slow = false;
  for (uint64_t placement = 1; placement <= 2000 && !slow; ++placement) {
    m = turtle;
    mahjong::RandomFaces::place(m, placement);
    slow = BoardSolver::solve(m, {std::chrono::milliseconds(200), 1'000'000'000}).verdict == Verdict::Unknown;
  }
  ASSERT_TRUE(slow) << "no random turtle takes the solver long enough to cancel it";
  std::atomic<bool> cancel{false};
  Clock::time_point cancelledAt;
  std::thread canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    cancelledAt = Clock::now();
    cancel = true;
  });
  const auto r = BoardSolver::solve(m, {std::chrono::seconds(30), 1'000'000'000}, &cancel);
  const auto returnedAt = Clock::now();
  canceller.join();
  EXPECT_EQ(r.verdict, Verdict::Unknown);
  EXPECT_LT(ms(returnedAt - cancelledAt), 100) << "the cancel is looked at within a millisecond's work";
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

TEST(BoardSolverTest, QuestionsAfterAReplacedOneAreAnsweredInFullOnAFullSizeBoard) {
  // The proof takes the search past several of its looks at the cancel flag (one every 16
  // positions), so a flag left set by a replaced question would make every later answer unknown.
  // The turtle is the first random placement of its faces that the search has to work to prove
  // lost (hand-made ones the solver's rules see through at once).
  const auto boards = mahjong::content::BoardsLoader::load(std::string(MAHJONG_TEST_DATA_DIR) + "/boards");
  const BoardModel turtle = dealt(boards.at(2).xmlTextData, 3, 1);
  const BoardSolver::Budget budget{std::chrono::seconds(60), 5'000'000};
  BoardModel lost = turtle;
  BoardSolver::Result alone;
  for (uint64_t n = 1; n <= 2000; ++n) {
    lost = turtle;
    mahjong::RandomFaces::place(lost, n);
    const auto quick = BoardSolver::solve(lost, {std::chrono::milliseconds(200), 1'000'000});
    if (quick.verdict == Verdict::Lost && quick.positions > 3 * 16) {
      alone = BoardSolver::solve(lost, budget);
      break;
    }
  }
  ASSERT_EQ(alone.verdict, Verdict::Lost) << "no random turtle among 2000 that takes a search to prove lost";
  ASSERT_GT(alone.positions, 3 * 16);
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
