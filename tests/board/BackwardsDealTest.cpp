// The backwards deal on the board's model alone: every deal is a solution, the draws pick by
// place among the free tiles, faces come in pairs from the face list, a reshuffle keeps the faces
// in play, hopeless layouts give up, and a seed deals the same as the game's generator.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include "board/BackwardsDeal.h"
#include "board/ModelLayouts.h"
#include "board/SeededRandom.h"
#include "platform/core/Random.h"
#include "tiles/TileNames.h"

using mahjong::BackwardsDeal;
using mahjong::BoardModel;
using mahjong::kNoTile;
using mahjong::TileId;
using testsupport::model;

namespace {

// Answers the draws from a script, and keeps the ranges it was asked for.
class ScriptedRandom : public mahjong::RandomSource {
 public:
  // The script is taken by value and moved in, so a test can pass a braced list and the object
  // owns its answers.
  explicit ScriptedRandom(std::deque<int> script) : script_(std::move(script)) {}
  // Notes the range before looking at the script, so even an unexpected draw shows up in `asked`.
  // With the script used up it reports a failure and returns the lower bound, since front() on an
  // empty deque is undefined. A scripted value is handed out without a check against the range, so
  // scripts must keep within it.
  int range(int minInclusive, int maxExclusive) override {
    asked.emplace_back(minInclusive, maxExclusive);
    EXPECT_FALSE(script_.empty()) << "an unexpected draw";
    if (script_.empty()) return minInclusive;
    const int v = script_.front();
    script_.pop_front();
    return v;
  }
  // The counterpart of the check in range(): that one catches a draw too many, this one catches
  // draws that never came.
  bool used() const { return script_.empty(); }
  std::vector<std::pair<int, int>> asked;

 private:
  std::deque<int> script_;
};

// The static list lives until the program ends, which firstDeal relies on when it keeps its
// address.
const std::vector<std::string>& standardNames() {
  static const std::vector<std::string> names = mahjong::TileNames::standardNames();
  return names;
}

// The options hold a pointer to the list, not a copy, so a list passed in must outlive them; a
// temporary would leave the pointer dangling. There is one picture per name, and `initial` keeps
// its default, which the reshuffle test turns off.
BackwardsDeal::Options firstDeal(int board, const std::vector<std::string>& names = standardNames()) {
  BackwardsDeal::Options o;
  o.boardNumber = board;
  o.names = &names;
  o.pictureCount = static_cast<int>(names.size());
  return o;
}

BoardModel turtle() {
  std::ifstream in(std::string(MAHJONG_TEST_DATA_DIR) + "/boards/03-turtle.xml");
  std::ostringstream text;
  text << in.rdbuf();
  mahjong::BoardLayoutError e;
  auto layout = mahjong::BoardLayout::parse(text.str(), e);
  EXPECT_TRUE(layout) << e.message;
  return *BoardModel::fromLayout(*layout, e);
}

// Plays the pairs in order on a copy: each must be free at its turn, in play, with equal faces,
// and together they must take every tile that was in play.
void expectFullSolution(const BoardModel& dealt, const std::vector<std::pair<TileId, TileId>>& pairs) {
  // Played on a copy, so the caller can go on examining the dealt board.
  BoardModel play = dealt;
  for (const auto& [a, b] : pairs) {
    ASSERT_NE(a, b);
    ASSERT_TRUE(play.state(a).inPlay && play.state(b).inPlay);
    // Both tiles are tested before either is taken away. A pair in which one tile frees the other
    // would therefore fail here.
    EXPECT_TRUE(play.isFree(a) && play.isFree(b));
    EXPECT_EQ(play.state(a).face, play.state(b).face);
    for (TileId t : {a, b}) {
      // Taking a tile needs all three steps: the matched mark, its cells given up so that
      // neighbours become free, and the in-play flag that inPlayCount() reads at the end.
      play.setMatched(t, true);
      play.removeFromCells(t);
      play.setInPlay(t, false);
    }
  }
  EXPECT_EQ(play.inPlayCount(), 0);
}

// A multiset keeps duplicates and forgets which tile held which face, so two boards compare equal
// when the same faces were merely moved around.
std::multiset<std::pair<int, int>> facesInPlay(const BoardModel& m) {
  std::multiset<std::pair<int, int>> out;
  for (TileId t = 0; t < m.tileCount(); ++t)
    if (m.state(t).inPlay) out.insert({m.state(t).face, m.state(t).picture});
  return out;
}

}  // namespace

TEST(BackwardsDealTest, EveryDealIsAFullSolutionWithEveryTileBackInPlay) {
  struct Case {
    const char* name;
    BoardModel board;
  };
  const std::vector<Case> cases = {
      {"a pyramid",
       model(8, 4,
             {{"10101010", "00000000", "10101010", "00000000"}, {"01010100", "00000000", "01010100", "00000000"}})},
      {"half-tile steps", model(10, 4, {{"1010101000", "0000000000", "0010101010", "0000000000"}})},
      {"the turtle", turtle()},
  };
  for (const auto& c : cases) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
      SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
      // The cases are const and serve four seeds each, so every run deals a fresh copy.
      BoardModel m = c.board;
      BackwardsDeal deal;
      mahjong::SeededRandom random(seed);
      int failed = 0;
      std::string error;
      ASSERT_EQ(deal.deal(m, random, firstDeal(3), failed, error), BackwardsDeal::Outcome::Dealt);
      EXPECT_EQ(m.inPlayCount(), m.tileCount());
      // Each tile belongs to one pair: the turtle's 144 tiles give 72 pairs.
      EXPECT_EQ(deal.pairs().size() * 2, static_cast<size_t>(m.tileCount()));
      for (TileId t = 0; t < m.tileCount(); ++t) EXPECT_FALSE(m.state(t).matched);
      expectFullSolution(m, deal.pairs());
    }
  }
}

TEST(BackwardsDealTest, TwoDrawsPickTilesByPlaceAmongTheFreeOnesInListOrderAndTheSamePlaceTwiceIsDrawnAgain) {
  // Four tiles in a row: the ends are free. Board 1 draws no first face.
  BoardModel m = model(8, 2, {{"10101010", "00000000"}});
  const std::vector<std::string> names = {"p", "q"};
  // Each try takes two draws. The first try gets 0 and 0, the same place, and is repeated; the
  // second gets 1 and 0, which are tiles 3 and 0. The last two draws, 0 and 1, pick tiles 1 and 2
  // for the second pair.
  ScriptedRandom random({0, 0, 1, 0, 0, 1});
  BackwardsDeal deal;
  // The steps that deal() goes through are called singly here, and in this order: collect the
  // tiles, begin an attempt, form pairs, finish.
  deal.takeTilesInPlay(m);
  deal.beginAttempt(m, random, firstDeal(1, names));
  auto step = deal.formPair(m, random);
  EXPECT_EQ(step.result, BackwardsDeal::PairStep::Result::Formed);
  EXPECT_EQ(step.tries, 2) << "the first try drew place 0 twice";
  EXPECT_EQ(step.movable, 2);
  EXPECT_EQ(step.first, 3) << "place 1 of the free tiles (0, 3)";
  EXPECT_EQ(step.second, 0);
  step = deal.formPair(m, random);
  EXPECT_EQ(step.first, 1) << "the middle two are free now";
  EXPECT_EQ(step.second, 2);
  EXPECT_TRUE(random.used());
  // Six draws, each between 0 and 2, because two tiles were free at every try. The parentheses
  // matter: they make a vector of six equal pairs.
  EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>(6, {0, 2})));
  // Forming a pair takes its tiles out of play, so after two pairs the board of four is empty
  // until the attempt is finished.
  EXPECT_EQ(m.inPlayCount(), 0);
  deal.finishAttempt(m);
  // The faces in the order of the list: p for the first pair, q for the second.
  EXPECT_EQ(m.faceValue(m.state(3).face), "p");
  EXPECT_EQ(m.faceValue(m.state(0).face), "p");
  EXPECT_EQ(m.faceValue(m.state(1).face), "q");
  // The picture is the position in the name list, and "q" stands at 1.
  EXPECT_EQ(m.state(2).picture, 1);
}

TEST(BackwardsDealTest, TheFirstFaceIsDrawnInTheFirstHalfOnlyFromBoardThreeOnAndNotForAFullStandardBoard) {
  struct Case {
    const char* name;
    BoardModel board;
    int number;
    bool draws;
  };
  const std::vector<Case> cases = {
      {"board 1", model(4, 2, {{"1010", "0000"}}), 1, false},
      {"board 2", model(4, 2, {{"1010", "0000"}}), 2, false},
      {"board 3, two tiles", model(4, 2, {{"1010", "0000"}}), 3, true},
      {"board 3, 144 tiles", turtle(), 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardModel m = c.board;
    // An empty script makes any draw a failure, which is how the cases without a draw are checked.
    // The 5 is an arbitrary place below 38, easy to tell from the default start of 0.
    ScriptedRandom random(c.draws ? std::deque<int>{5} : std::deque<int>{});
    BackwardsDeal deal;
    deal.takeTilesInPlay(m);
    deal.beginAttempt(m, random, firstDeal(c.number));
    EXPECT_EQ(deal.faceIndexAtStart(), c.draws ? 5 : 0);
    if (c.draws) {
      EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 38}})) << "half of 76 names";
    }
    EXPECT_TRUE(random.used());
  }
}

TEST(BackwardsDealTest, ASeasonGivesItsPairTwoPicturesAndTooFewPicturesStopTheDeal) {
  const std::vector<std::string> names = {"season", "season", "dots1"};
  BoardModel m = model(4, 2, {{"1010", "0000"}});
  BackwardsDeal deal;
  mahjong::SeededRandom random(1);
  int failed = 0;
  std::string error;
  ASSERT_EQ(deal.deal(m, random, firstDeal(1, names), failed, error), BackwardsDeal::Outcome::Dealt);
  EXPECT_EQ(m.state(0).face, m.state(1).face);
  EXPECT_EQ(m.faceValue(m.state(0).face), "season");
  // Which tile gets which picture depends on the draws, so the two are compared as a set.
  std::set<int> pictures{m.state(0).picture, m.state(1).picture};
  EXPECT_EQ(pictures, (std::set<int>{0, 1}));

  // Four tiles need two pairs. The first uses entries 0 and 1, both seasons, so the second starts
  // at entry 2, which has a name but no picture once the count is cut to 2.
  BoardModel short_ = model(8, 2, {{"10101010", "00000000"}});
  auto o = firstDeal(1, names);
  o.pictureCount = 2;  // the second pair needs picture 2
  EXPECT_EQ(deal.deal(short_, random, o, failed, error), BackwardsDeal::Outcome::Broken);
  EXPECT_NE(error.find("no entry 2 (3 names, 2 pictures)"), std::string::npos) << error;
}

TEST(BackwardsDealTest, AReshuffleKeepsTheFacesInPlayLeavesTheRestAloneAndClearsTheBoard) {
  BoardModel m = turtle();
  BackwardsDeal deal;
  mahjong::SeededRandom random(9);
  int failed = 0;
  std::string error;
  ASSERT_EQ(deal.deal(m, random, firstDeal(3), failed, error), BackwardsDeal::Outcome::Dealt);
  // The player takes the first twenty pairs of the solution.
  const auto solution = deal.pairs();
  // Following the order of the solution means each pair is free when it is taken, so the board
  // left over is one a player could really reach.
  for (size_t k = 0; k < 20; ++k)
    for (TileId t : {solution[k].first, solution[k].second}) {
      m.setMatched(t, true);
      m.removeFromCells(t);
      m.setInPlay(t, false);
    }
  const auto before = facesInPlay(m);
  // A snapshot from before the reshuffle, against which the taken tiles are compared below.
  const BoardModel played = m;
  auto o = firstDeal(3);
  o.initial = false;
  // A new object knows nothing of the first deal's pairs, so the reshuffle has to work from the
  // model alone.
  BackwardsDeal reshuffle;
  ASSERT_EQ(reshuffle.deal(m, random, o, failed, error), BackwardsDeal::Outcome::Dealt);
  EXPECT_EQ(facesInPlay(m), before);
  // Twenty pairs are 40 tiles, which leaves 104 in play and so 52 new pairs.
  EXPECT_EQ(m.inPlayCount(), 144 - 40);
  EXPECT_EQ(reshuffle.pairs().size(), 52u);
  for (TileId t = 0; t < m.tileCount(); ++t) {
    if (played.state(t).inPlay) continue;
    EXPECT_EQ(m.state(t), played.state(t)) << "tile " << t << " was taken";
  }
  expectFullSolution(m, reshuffle.pairs());
}

TEST(BackwardsDealTest, TwoTilesOneOnTheOtherAreRetriedThirtyTimesThenGivenUp) {
  // The lower tile is covered, so one tile is free and no attempt can form a pair, whatever the
  // seed.
  BoardModel m = model(2, 2, {{"10", "00"}, {"10", "00"}});
  BackwardsDeal deal;
  mahjong::SeededRandom random(1);
  int failed = 0;
  std::string error;
  EXPECT_EQ(deal.deal(m, random, firstDeal(3), failed, error), BackwardsDeal::Outcome::GaveUp);
  EXPECT_EQ(failed, BackwardsDeal::kMaxFailedAttempts);
}

TEST(BackwardsDealTest, ASeedDrawsWhatTheGamesGeneratorDrawsForIt) {
  for (uint64_t seed : {1u, 42u, 123456789u}) {
    engine::Random::seed(seed);
    mahjong::SeededRandom own(seed);
    for (int k = 0; k < 200; ++k) {
      // The upper bound runs from 1 to 97 and starts over, so many range sizes are compared. Both
      // generators go on from their own state, so a draw that used up a different amount of it
      // would also upset the draws after it.
      const int hi = 1 + k % 97;
      ASSERT_EQ(own.range(0, hi), engine::Random::range(0, hi)) << "seed " << seed << ", draw " << k;
    }
    EXPECT_EQ(own.range(3, 3), 3) << "an empty range";
  }
}

TEST(BackwardsDealTest, TheDebugDealGivesTheFacesOfTheListInTurn) {
  // Six tiles in one row and four names: the fifth and sixth tiles start the list again with "a"
  // and "b". Faces go to single tiles in index order here, not to pairs, and no random source is
  // involved.
  BoardModel m = model(12, 2, {{"101010101010", std::string(12, '0')}});
  const std::vector<std::string> names = {"a", "b", "c", "d"};
  BackwardsDeal deal;
  deal.takeTilesInPlay(m);
  deal.dealInListOrder(m, names);
  std::string faces;
  for (TileId t = 0; t < m.tileCount(); ++t) faces += m.faceValue(m.state(t).face);
  EXPECT_EQ(faces, "abcdab");
  EXPECT_EQ(m.state(5).picture, 1);
}
