// The backwards deal: every deal is a solution; faces come from the face list in pairs; a
// reshuffle keeps the faces in play; hopeless layouts give up on the 31st failed attempt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "board/BackwardsDeal.h"
#include "board/BoardSceneTest.h"
#include "content/HeadlessBoard.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "support/BoardScreenProbe.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileNames.h"

using mahjong::BoardScreenController;
using mahjong::TileController;
using mahjong::TileNames;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {
class BoardDealTest : public BoardSceneTest {
 protected:
  // Plays the deal's pairs in order on the rules alone (matched bits on a copy of the board's
  // model, as the deal itself sets tiles aside): every pair must be free at its turn and equal in
  // face, and together they must clear the board.
  void expectFullSolution(BoardScreenController& b) {
    ASSERT_TRUE(b.isBoardReady());
    ASSERT_EQ(b.pairs().size() * 2, b.unmatchedTiles().size());
    mahjong::BoardModel m = b.model();
    for (const auto& p : b.pairs()) {
      ASSERT_TRUE(p.tile1 && p.tile2);
      ASSERT_NE(p.tile1.get(), p.tile2.get());
      const mahjong::TileId a = idOf(*p.tile1), c = idOf(*p.tile2);
      EXPECT_TRUE(m.isFree(a));
      EXPECT_TRUE(m.isFree(c));
      EXPECT_EQ(p.tile1->getFaceValue(), p.tile2->getFaceValue());
      EXPECT_EQ(m.state(a).face, m.state(c).face);
      m.setMatched(a, true);
      m.setMatched(c, true);
    }
    for (const auto& t : b.unmatchedTiles()) EXPECT_TRUE(m.state(idOf(*t)).matched);
  }

  std::multiset<std::pair<std::string, int>> facesInPlay() {
    std::multiset<std::pair<std::string, int>> out;
    for (const auto& t : board().unmatchedTiles()) out.insert({t->getFaceValue(), t->getFaceValueFrameNumber()});
    return out;
  }
};
}  // namespace

TEST_F(BoardDealTest, EveryDealOfTheTurtleIsAFullSolution) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    engine::Random::seed(seed);
    clearScene();
    expectFullSolution(build(gameBoard(3)));
  }
}

TEST_F(BoardDealTest, AFullStandardBoardDealtFromTheStartGetsExactlyTheStandardSet) {
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  EXPECT_EQ(probe(b).currentCreatorTileIndexAtStart(), 0);
  const auto pictures = TileNames::standardPictureIds();
  std::map<std::string, int> perPicture, perValue;
  for (const auto& t : b.allTiles()) {
    ++perPicture[pictures.at(static_cast<size_t>(t->getFaceValueFrameNumber()))];
    ++perValue[t->getFaceValue()];
  }
  EXPECT_EQ(perValue.size(), 34u + 2u);
  for (const auto& [value, n] : perValue) EXPECT_EQ(n, 4) << value;
  for (const char* one : {"season_spring", "season_summer", "season_autumn", "season_winter", "flower_plum",
                          "flower_orchid", "flower_chrysanthemum", "flower_bamboo"})
    EXPECT_EQ(perPicture[one], 1) << one;
  EXPECT_EQ(perPicture["dots1"], 4);
}

TEST_F(BoardDealTest, TheFirstFaceIsRandomInTheFirstHalfOnlyForSmallerBoardsFromBoardThreeOn) {
  struct Case {
    int board;
    bool mayStartLater;
  };
  // Board 4 of the game has 120 tiles; boards 1 and 2 always start at 0.
  const Case cases[] = {{1, false}, {2, false}, {4, true}};
  const int half = static_cast<int>(TileNames::standardNames().size()) / 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    bool sawLater = false;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
      engine::Random::seed(seed);
      clearScene();
      auto& b = build(gameBoard(4), c.board);
      ASSERT_TRUE(b.isBoardReady());
      EXPECT_GE(probe(b).currentCreatorTileIndexAtStart(), 0);
      EXPECT_LT(probe(b).currentCreatorTileIndexAtStart(), half);
      sawLater = sawLater || probe(b).currentCreatorTileIndexAtStart() > 0;
    }
    EXPECT_EQ(sawLater, c.mayStartLater);
  }
}

TEST_F(BoardDealTest, TheFaceWalkGivesSeasonsAndFlowersTwoPicturesAndNeverRunsOffTheList) {
  const auto names = TileNames::standardNames();
  ASSERT_EQ(names.size(), 76u);
  int index = 68;
  mahjong::BackwardsDeal::FacePairDraw draw;
  ASSERT_TRUE(mahjong::BackwardsDeal::drawFacePair(names, index, draw));
  EXPECT_EQ(draw.first, 68);
  EXPECT_EQ(draw.second, 69);
  EXPECT_EQ(index, 70) << "the next pair starts two entries further on";
  // Every start in the first half, for as many pairs as the largest board needs, stays aligned.
  for (int start = 0; start < 38; ++start) {
    int i = start;
    for (int pair = 0; pair < 72; ++pair) {
      ASSERT_TRUE(mahjong::BackwardsDeal::drawFacePair(names, i, draw)) << start << " " << pair;
      EXPECT_EQ(names[static_cast<size_t>(draw.first)], names[static_cast<size_t>(draw.second)]);
      for (int second : {69, 71, 73, 75}) EXPECT_NE(draw.first, second) << "start " << start;
    }
  }
  // A two-picture entry at the very end has no partner: an error, not a read past the list.
  std::vector<std::string> broken{"dots1", "season"};
  index = 1;
  EXPECT_FALSE(mahjong::BackwardsDeal::drawFacePair(broken, index, draw));
}

TEST_F(BoardDealTest, AReshuffleKeepsTheFacesInPlayAndCosts120SecondsInEitherTimerMode) {
  for (bool movable : {false, true}) {
    SCOPED_TRACE(movable);
    clearScene();
    auto& b = build(gameBoard(4));
    ASSERT_TRUE(b.isBoardReady());
    if (movable) probe(b).onShowMovableButtonClicked();
    advance(2.0);
    probe(b).UpdateTime();
    const auto before = facesInPlay();
    const int lengthBefore = probe(b).gameLengthMilliseconds();
    const double timeBefore = engine::Time::timeExact();
    probe(b).onShuffleButtonClicked();
    EXPECT_TRUE(b.isStillGenerating());
    stepUntilSettled();
    ASSERT_TRUE(b.isBoardReady());
    EXPECT_FALSE(probe(b).isInitialShuffle());
    EXPECT_EQ(facesInPlay(), before);
    expectFullSolution(b);
    probe(b).UpdateTime();
    const int elapsed = engine::roundToInt((engine::Time::timeExact() - timeBefore) * 1000);
    EXPECT_NEAR(probe(b).gameLengthMilliseconds() - lengthBefore, 120000 + elapsed * (movable ? 2 : 1), 2);
  }
}

TEST_F(BoardDealTest, ALayoutThatAlwaysStrandsTilesIsRetriedThirtyTimesThenGivenUp) {
  // Two tiles, one on the other: only one is ever free.
  auto& b = build(layout(2, 2, {{"10", "00"}, {"10", "00"}}));
  auto& dialog = the<mahjong::NoMoreMovesDialog>();
  EXPECT_TRUE(probe(b).hasGivenUp());
  EXPECT_EQ(probe(b).numberOfFailedReshuffleAttempts(), BoardScreenController::MAX_FAILED_RESHUFFLE_ATTEMPTS);
  EXPECT_EQ(log_.count("mNumberOfFailedReshuffleAttempts="), 31u);
  EXPECT_TRUE(log_.contains("mNumberOfFailedReshuffleAttempts=30"));
  EXPECT_FALSE(b.isStillGenerating());
  EXPECT_TRUE(dialog.IsVisible());
  step(100);
  EXPECT_NE(probe(b).boardCreationStep(), BoardScreenController::BOARD_CREATION_STEP_DONE)
      << "the board takes no presses";
}

TEST_F(BoardDealTest, AFaceSetWithTooFewPicturesStopsTheDealWithAnError) {
  // The game scene's settings object takes the standard set; take away its last pictures.
  auto& b = build(layout(2, 2, {{"10", "00"}, {"00", "00"}}));
  (void)b;
  clearScene();
  auto* settings = mahjong::CurrentGameSettings::instance.get();
  ASSERT_NE(settings, nullptr);
  auto shortSet = std::make_shared<mahjong::TileSpritesSet>(*settings->tileSpritesSet);
  shortSet->sprites.resize(1);
  settings->tileSpritesSet = shortSet;
  engine::Random::seed(5);
  auto& again = build(gameBoard(3));
  ASSERT_TRUE(probe(again).constructionError());
  EXPECT_NE(probe(again).constructionError()->message.find("no entry"), std::string::npos);
  EXPECT_TRUE(again.isStillGenerating());
}

TEST_F(BoardDealTest, TheLayoutToolDealsWhatTheGameDealsForTheSameGameNumber) {
  // A number drawn from the engine's seed, and one asked for (as `--game` does).
  for (auto [number, asked] : {std::pair{3, 0u}, std::pair{15, 0u}, std::pair{3, 424242u}}) {
    SCOPED_TRACE(number);
    const std::string xml = gameBoard(number);
    engine::Random::seed(7);
    if (asked) play_.gameNumber = asked;
    clearScene();
    auto& b = build(xml, number);
    ASSERT_TRUE(b.isBoardReady());
    if (asked) {
      EXPECT_EQ(probe(b).gameNumber(), asked);
    }
    mahjong::content::HeadlessBoard tool(xml, {number, probe(b).gameNumber()});
    ASSERT_EQ(tool.run(), mahjong::content::HeadlessBoard::Outcome::Dealt);
    ASSERT_EQ(tool.pairs().size(), b.pairs().size());
    for (size_t k = 0; k < b.pairs().size(); ++k) {
      const auto& [a, c] = tool.pairs()[k];
      EXPECT_EQ(b.pairs()[k].tile1->indexOnBoard(), a) << "pair " << k;
      EXPECT_EQ(b.pairs()[k].tile2->indexOnBoard(), c) << "pair " << k;
    }
    for (const auto& t : b.allTiles()) {
      const auto& s = tool.model().state(t->indexOnBoard());
      EXPECT_EQ(t->getFaceValue(), tool.model().faceValue(s.face));
      EXPECT_EQ(t->getFaceValueFrameNumber(), s.picture);
    }
  }
}

// The deal is shown the right way round: the tiles come onto an empty table pair by pair, faces up,
// each only after every tile it rests on, and never leave again; the last pair lands within the
// deal's time and the board stands complete where it is played. A tap finishes it at once.
TEST_F(BoardDealTest, TheDealBringsThePairsOntoTheTableRestingTilesFirstAndATapFinishesIt) {
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  // Where each tile stood when the tap dealt the rest.
  std::map<const TileController*, engine::Vec3> place;
  // The tiles a tile rests on: the ones of the layer below that share one of its cells.
  auto below = [&](const TileController& t) {
    std::vector<const TileController*> out;
    for (const auto& o : b.allTiles())
      if (o->getLayerIndex() == t.getLayerIndex() - 1 && std::abs(o->getAnchorRow() - t.getAnchorRow()) < 2 &&
          std::abs(o->getAnchorColumn() - t.getAnchorColumn()) < 2)
        out.push_back(o.get());
    return out;
  };
  for (bool tapped : {false, true}) {
    SCOPED_TRACE(tapped ? "tapped" : "watched");
    probe(b).restart();
    const double start = engine::Time::timeExact();
    std::set<const TileController*> shown, vanished;
    size_t mostShown = 0;
    int framesWithSomeShown = 0;
    while (b.isStillGenerating() && engine::Time::timeExact() - start < 10) {
      step();
      std::set<const TileController*> now;
      for (const auto& t : b.allTiles())
        if (t->isVisible()) now.insert(t.get());
      for (const TileController* t : shown)
        if (!now.count(t)) vanished.insert(t);
      for (const TileController* t : now) {
        if (shown.count(t)) continue;
        for (const TileController* under : below(*t)) EXPECT_TRUE(now.count(under)) << "it rests on a dealt tile";
        EXPECT_NE(t->gameObject().find("Image")->getComponent<engine::SpriteRenderer>()->sprite, nullptr)
            << "its face shows";
      }
      shown = now;
      mostShown = std::max(mostShown, now.size());
      if (!now.empty() && now.size() < b.allTiles().size()) ++framesWithSomeShown;
      // Half the board down: a tap deals the rest in the same frame.
      if (tapped && now.size() >= 40) {
        tap({640, 400});
        size_t after = 0;
        for (const auto& t : b.allTiles()) after += t->isVisible() ? 1 : 0;
        EXPECT_EQ(after, b.allTiles().size()) << "the whole board, never a part";
        mostShown = after;
        for (const auto& t : b.allTiles()) place[t.get()] = t->transform().localPosition();
        break;
      }
    }
    stepUntilSettled();
    ASSERT_TRUE(b.isBoardReady());
    if (!tapped) {
      EXPECT_LE(engine::Time::timeExact() - start, 3.3) << "the deal keeps its time";
      EXPECT_GT(framesWithSomeShown, 60) << "pair by pair over the deal's time, not at once";
    }
    EXPECT_EQ(mostShown, b.allTiles().size());
    // A dealt tile stays; only one hidden under others is put away once the board stands (it
    // cannot be seen).
    auto covered = [&](const TileController& t) {
      for (const auto& o : b.allTiles())
        if (o->getLayerIndex() == t.getLayerIndex() + 1 && std::abs(o->getAnchorRow() - t.getAnchorRow()) < 2 &&
            std::abs(o->getAnchorColumn() - t.getAnchorColumn()) < 2)
          return true;
      return false;
    };
    for (const TileController* t : vanished) {
      EXPECT_FALSE(t->isVisible());
      EXPECT_TRUE(covered(*t));
    }
    for (const auto& t : b.allTiles()) {
      if (!t->isVisible()) {
        EXPECT_TRUE(covered(*t)) << "every tile on the table";
      }
      // Tapped: every tile was in its place at once, not on its way there.
      if (tapped) {
        const engine::Vec3 at = t->transform().localPosition();
        EXPECT_NEAR(at.x, place[t.get()].x, 1e-4);
        EXPECT_NEAR(at.y, place[t.get()].y, 1e-4);
      }
    }
    expectFullSolution(b);
  }
}
