// Playing the board with keys and a game pad: the frame's moves, pressing a tile, and handing the
// focus to the HUD and back, in the real game scene.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "board/BoardSceneTest.h"
#include "game_screen/TileCursor.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/BoardScreenProbe.h"
#include "ui/ButtonController.h"
#include "ui/GenericButton.h"
#include "util/Util.h"

using engine::Vec3;
using mahjong::TileController;
using mahjong::TileCursor;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {
class TileCursorTest : public BoardSceneTest {
 protected:
  // Two rows of four tiles, and two more lying on the middle two of the top row. Every tile gets
  // a face of its own, so that no press matches.
  mahjong::BoardScreenController& buildBoard() {
    auto& b = build(layout(
        8, 4, {{"10101010", "00000000", "10101010", "00000000"}, {"00101000", "00000000", "00000000", "00000000"}}));
    int face = 0;
    for (const auto& t : b.unmatchedTiles()) setFace(*t, "face" + std::to_string(face), face), ++face;
    return b;
  }
  TileCursor& cursor() { return the<TileCursor>(); }
  mahjong::ButtonController& hud() { return *scene().find("HudFocus")->getComponent<mahjong::ButtonController>(); }
  bool frameShown() { return scene().findIncludingInactive("TileCursor/Frame")->activeSelf(); }
  static void pad(int button) {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::PadButtonDown;
    e.button = button;
    engine::Input::push(e);
    e.type = engine::InputEvent::Type::PadButtonUp;
    engine::Input::push(e);
  }
};
}  // namespace

TEST_F(TileCursorTest, ArrowsMoveTheFrameOverTheTilesNothingLiesOnAndReturnPressesTheTile) {
  auto& b = buildBoard();
  ASSERT_TRUE(b.isBoardReady());
  step();
  EXPECT_FALSE(frameShown()) << "no frame on a board before the first key";
  pressKey(engine::Key::Right);
  ASSERT_TRUE(frameShown()) << "a key brings the frame up";
  // Start from the lower left corner: from anywhere, enough moves left and down lead there.
  for (int i = 0; i < 4; ++i) pressKey(engine::Key::Left);
  for (int i = 0; i < 2; ++i) pressKey(engine::Key::Down);
  EXPECT_EQ(cursor().tile(), tileAt(0, 2, 0));
  pressKey(engine::Key::Right);
  EXPECT_EQ(cursor().tile(), tileAt(0, 2, 2));
  pressKey(engine::Key::Up);
  // Straight above lies the tile on the second layer; the one under it is skipped.
  EXPECT_EQ(cursor().tile(), tileAt(1, 0, 2));
  pressKey(engine::Key::Return);
  EXPECT_EQ(probe(b).selectedTile(), tileAt(1, 0, 2));
  pressKey(engine::Key::Right);
  EXPECT_EQ(cursor().tile(), tileAt(1, 0, 4)) << "the next tile nothing lies on";
  pad(0);
  step();
  EXPECT_EQ(probe(b).selectedTile(), tileAt(1, 0, 4)) << "pad button 0 presses as Return does";
}

TEST_F(TileCursorTest, UpFromTheTopRowGivesTheHudTheFocusAndDownBringsItBack) {
  auto& b = buildBoard();
  ASSERT_TRUE(b.isBoardReady());
  step();
  for (int i = 0; i < 4 && cursor().isOnBoard(); ++i) pressKey(engine::Key::Up);
  EXPECT_FALSE(cursor().isOnBoard());
  step();
  EXPECT_FALSE(frameShown());
  ASSERT_TRUE(hud().enabled());
  ASSERT_TRUE(hud().activeButton);
  EXPECT_TRUE(hud().activeButton->highlighter->activeSelf());
  const std::string focused = mahjong::buttonName(hud().activeButton.get());
  pressKey(engine::Key::Up);
  EXPECT_EQ(mahjong::buttonName(hud().activeButton.get()), focused) << "nothing is above the bar";
  EXPECT_TRUE(hud().activeButton->highlighter->activeSelf());
  pressKey(engine::Key::Right);
  EXPECT_NE(mahjong::buttonName(hud().activeButton.get()), focused) << "the HUD's group moves the focus now";
  // A hint chosen on the bar puts the frame on its first tile.
  hud().SetActiveButton(scene().find("HintButton")->getComponent<mahjong::GenericButton>());
  for (const auto& t : b.unmatchedTiles()) setFace(*t, "same", 0);
  pressKey(engine::Key::Return);
  advance(0.3);
  ASSERT_TRUE(b.hintedPair().tile1);
  step();
  EXPECT_EQ(cursor().tile(), b.hintedPair().tile1.get());
  const TileController* before = cursor().tile();
  pressKey(engine::Key::Down);
  step();
  EXPECT_TRUE(cursor().isOnBoard());
  EXPECT_TRUE(frameShown());
  EXPECT_FALSE(hud().enabled());
  EXPECT_EQ(cursor().tile(), before) << "the key that brought the focus back does not move the frame";
}

TEST_F(TileCursorTest, ThePointerHidesTheFrameAndAMatchedTileHandsItToTheNearestTileLeft) {
  auto& b = buildBoard();
  ASSERT_TRUE(b.isBoardReady());
  step();
  pressTile(*tileAt(0, 2, 6));
  EXPECT_FALSE(frameShown());
  pressKey(engine::Key::Left);  // any arrow brings the keys back
  step();
  EXPECT_TRUE(frameShown());
  TileController* on = cursor().tile();
  ASSERT_NE(on, nullptr);
  // The tile under the frame and a partner leave the board.
  TileController* partner = on == tileAt(0, 2, 0) ? tileAt(0, 2, 2) : tileAt(0, 2, 0);
  setFace(*on, "x", 0);
  setFace(*partner, "x", 1);
  probe(b).handleTileClicked(on, true, true);
  probe(b).handleTileClicked(partner, true, true);
  ASSERT_TRUE(on->isMatched());
  step();
  ASSERT_NE(cursor().tile(), nullptr);
  EXPECT_FALSE(cursor().tile()->isMatched());
  EXPECT_TRUE(frameShown());
}

TEST_F(TileCursorTest, TheFrameWaitsForAKeyExceptOnATvAndTheWakingPressNeitherMovesNorPresses) {
  struct Case {
    const char* what;
    const char* model;
    bool shownAtStart;
  };
  const Case cases[] = {{"a desktop", "Desktop", false}, {"a phone", "Pixel 7", false}, {"a TV box", "AFTB", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Device::setModel(c.model);
    auto& b = buildBoard();
    ASSERT_TRUE(b.isBoardReady());
    step();
    EXPECT_EQ(frameShown(), c.shownAtStart);
    EXPECT_EQ(cursor().keysInUse(), c.shownAtStart);
    // The pointer takes the board over; then each kind of press only brings the frame back.
    for (int press = 0; press < 3; ++press) {
      SCOPED_TRACE(press);
      pressTile(*tileAt(0, 2, 6));
      probe(b).unselectAllTiles();
      step();
      EXPECT_FALSE(frameShown()) << "never on a board the player touches";
      TileController* before = cursor().tile();
      if (press == 0) pressKey(engine::Key::Left);
      if (press == 1) pressKey(engine::Key::Return);
      if (press == 2) pad(0), step();
      step();
      EXPECT_TRUE(frameShown());
      if (before) {
        EXPECT_EQ(cursor().tile(), before) << "the waking press does not move the frame";
      }
      EXPECT_EQ(probe(b).selectedTile(), nullptr) << "nor press a tile";
    }
    clearScene();
    engine::Device::setModel("");
  }
}

TEST_F(TileCursorTest, EveryBoardIsPlayedToTheWinWithTheArrowsAndThePadAlone) {
  for (int number : {1, 3, 7, 14, 15, 24}) {
    SCOPED_TRACE(number);
    auto& b = build(gameBoard(number));
    ASSERT_TRUE(b.isBoardReady());
    advance(3.5);
    pressKey(engine::Key::Left);  // the first key brings the frame up
    // The deal's own solution, tile by tile: the shortest way of arrow presses from the frame to
    // the tile, found over the moves the cursor offers from every tile (so every tile must be
    // reachable from every other), is pressed, then the tile with Return or, every other pair,
    // with pad button 0.
    const auto pairs = b.pairs();
    const engine::Key keys[] = {engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down};
    const engine::Vec2 directions[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    for (size_t k = 0; k < pairs.size(); ++k) {
      for (TileController* target : {pairs[k].tile1.get(), pairs[k].tile2.get()}) {
        ASSERT_NE(target, nullptr);
        TileController* start = cursor().tile();
        ASSERT_NE(start, nullptr);
        // Breadth first over the tiles nothing lies on.
        std::map<TileController*, std::pair<TileController*, int>> cameFrom{{start, {nullptr, -1}}};
        std::vector<TileController*> queue{start};
        for (size_t q = 0; q < queue.size() && !cameFrom.count(target); ++q)
          for (int d = 0; d < 4; ++d) {
            cursor().setTile(queue[q]);
            if (!cursor().move(directions[d]) || cameFrom.count(cursor().tile())) continue;
            cameFrom[cursor().tile()] = {queue[q], d};
            queue.push_back(cursor().tile());
          }
        cursor().setTile(start);
        ASSERT_TRUE(cameFrom.count(target)) << "pair " << k << ": no way of arrows to " << target->getLayerIndex()
                                            << "," << target->getAnchorRow() << "," << target->getAnchorColumn();
        std::vector<int> way;
        for (TileController* t = target; t != start; t = cameFrom[t].first) way.insert(way.begin(), cameFrom[t].second);
        for (int d : way) pressKey(keys[d]);
        ASSERT_EQ(cursor().tile(), target) << "pair " << k;
        if (k % 2 == 0) {
          pressKey(engine::Key::Return);
        } else {
          pad(0);
          step();
        }
      }
      advance(0.6);  // the pair's match sequence
    }
    advance(1.0);
    EXPECT_TRUE(b.isGameOver());
    EXPECT_TRUE(b.unmatchedTiles().empty());
    clearScene();
  }
}
