// Playing the board with keys and a game pad: the frame's moves, pressing a tile, and handing the
// focus to the HUD and back, in the real game scene.
#include <gtest/gtest.h>

#include "board/BoardSceneTest.h"
#include "game_screen/TileCursor.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "ui/ButtonController.h"
#include "ui/GenericButton.h"
#include "util/Util.h"

using mahjong::TileController;
using mahjong::TileCursor;
using testsupport::BoardSceneTest;

namespace {
class TileCursorTest : public BoardSceneTest {
 protected:
  // Two rows of four tiles, and two more lying on the middle two of the top row. Every tile gets
  // a face of its own, so that no press matches.
  mahjong::BoardScreenController& buildBoard() {
    auto& b = build(layout(
        8, 4, {{"10101010", "00000000", "10101010", "00000000"}, {"00101000", "00000000", "00000000", "00000000"}}));
    int face = 0;
    for (const auto& t : b.unmatchedTiles())
      t->setFaceValue("face" + std::to_string(face), face, false, nullptr), ++face;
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
  ASSERT_TRUE(frameShown()) << "a fresh game is in key mode until the pointer is used";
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
  EXPECT_EQ(b.selectedTile(), tileAt(1, 0, 2));
  pressKey(engine::Key::Right);
  EXPECT_EQ(cursor().tile(), tileAt(1, 0, 4)) << "the next tile nothing lies on";
  pad(0);
  step();
  EXPECT_EQ(b.selectedTile(), tileAt(1, 0, 4)) << "pad button 0 presses as Return does";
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
  TileController* before = cursor().tile();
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
  on->setFaceValue("x", 0, false, nullptr);
  partner->setFaceValue("x", 1, false, nullptr);
  b.handleTileClicked(on, true, true);
  b.handleTileClicked(partner, true, true);
  ASSERT_TRUE(on->isMatched());
  step();
  ASSERT_NE(cursor().tile(), nullptr);
  EXPECT_FALSE(cursor().tile()->isMatched());
  EXPECT_TRUE(frameShown());
}
