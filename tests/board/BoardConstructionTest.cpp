// Building a board: the slot grid, tile positions by layer, centring, and broken layouts.
#include <gtest/gtest.h>

#include <cmath>

#include "board/BoardSceneTest.h"
#include "content/TileTemplates.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "support/BoardScreenProbe.h"
#include "tiles/TileController2D.h"
#include "ui/LoadingScreenController.h"
#include "ui/MessageDialogController.h"
#include "util/LevelManager.h"

using mahjong::BoardScreenController;
using mahjong::TileController;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {
// Adds nothing to the shared scene fixture; it gives these tests a suite name of their own.
class BoardConstructionTest : public BoardSceneTest {};
}  // namespace

TEST_F(BoardConstructionTest, ATileAnchoredAtTheTopLeftFillsFourCellsOfADoubleSizedGrid) {
  // Two tiles, as the deal needs pairs: the second sits on a layer above, apart from the first.
  auto& b = build(layout(4, 2, {{"1000", "0000"}, {"0010", "0000"}}));
  // A refused layout would leave no tiles to look at, so construction is checked before the
  // pointers are used.
  ASSERT_FALSE(probe(b).constructionError());
  TileController* t = tileAt(0, 0, 0);
  ASSERT_NE(t, nullptr);
  // One tile is entered in all four cells it covers, so a lookup by any of them finds the same
  // object.
  for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) EXPECT_EQ(probe(b).slotAt(0, r, c), t);
  EXPECT_EQ(probe(b).slotAt(0, 0, 2), nullptr);
  // A layout 4 wide and 2 high gives 4 rows of 8 columns. Row 3, column 7 is the last cell and
  // empty; row 4 is just outside. slotAt answers null for both.
  EXPECT_EQ(probe(b).slotAt(0, 3, 7), nullptr) << "the grid is 2 x height by 2 x width";
  EXPECT_EQ(probe(b).slotAt(0, 4, 0), nullptr);
}

TEST_F(BoardConstructionTest, LayersStandShiftedUpAndLeftAndNeighboursAreATileWidthAndAGapApart) {
  // The tile on the third layer is there to make the count even, 2 + 1 + 1; the measurements use
  // the lower two layers.
  auto& b = build(layout(4, 2, {{"1010", "0000"}, {"1000", "0000"}, {"0010", "0000"}}));
  ASSERT_FALSE(probe(b).constructionError());
  TileController* bottom = tileAt(0, 0, 0);
  TileController* right = tileAt(0, 0, 2);
  TileController* top = tileAt(1, 0, 0);
  ASSERT_TRUE(bottom && right && top);
  // The getters report positions with the container's scale in them, so differences are divided by
  // it before they are compared with the unscaled tile sizes.
  const float s = b.gameObject().scene().find("TilesContainer")->transform().localScale().x;
  using G = mahjong::content::TileGeometry;
  EXPECT_NEAR((right->getXPosition() - bottom->getXPosition()) / s, b.tileWidth() + 0.2f, 1e-4);
  // Both tiles are anchored at the same cell, so what remains between them is the shift of a
  // single layer: left by the x offset and up by the y offset.
  EXPECT_NEAR((top->getXPosition() - bottom->getXPosition()) / s, -G::kLayerOffset.x, 1e-4);
  EXPECT_NEAR((top->getYPosition() - bottom->getYPosition()) / s, G::kLayerOffset.y, 1e-4);
  EXPECT_LT(top->transform().position().z, bottom->transform().position().z) << "upper layers are nearer the camera";
}

TEST_F(BoardConstructionTest, TheBuiltBoardIsCentredOnTheContainer) {
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  // Each bound starts beyond the far side, so the first tile replaces all four.
  float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
  for (const auto& t : b.allTiles()) {
    // Local positions leave out where the container itself stands and how it is scaled.
    const engine::Vec3 p = t->transform().localPosition();
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::max(top, p.y);
    bottom = std::min(bottom, p.y);
  }
  // A centred board reaches equally far to both sides. Tile positions serve in place of outer
  // edges.
  EXPECT_NEAR(left, -right, 1e-3);
  EXPECT_NEAR(top, -bottom, 1e-3);
  EXPECT_EQ(b.allTiles().size(), 144u);
  EXPECT_EQ(probe(b).numberOfLayers(), 5);
}

TEST_F(BoardConstructionTest, SpriteTilesDrawEveryPieceBetweenTheLayersBelowAndAbove) {
  // Four tiles stacked on one spot, so that layers 2 and 3, counted from 0, overlap and their
  // drawing order matters.
  auto& b = build(layout(2, 2, {{"10", "00"}, {"10", "00"}, {"10", "00"}, {"10", "00"}}));
  auto* layer2 = dynamic_cast<mahjong::TileController2D*>(tileAt(2, 0, 0));
  auto* layer3 = dynamic_cast<mahjong::TileController2D*>(tileAt(3, 0, 0));
  // The casts give null for any other kind of tile, so this also establishes that the board was
  // built from sprite tiles.
  ASSERT_TRUE(layer2 && layer3);
  const auto* face2 = layer2->gameObject().find("Image")->getComponent<engine::SpriteRenderer>();
  const auto* body3 = layer3->gameObject().find("Tile")->getComponent<engine::SpriteRenderer>();
  const auto* body2 = layer2->gameObject().find("Tile")->getComponent<engine::SpriteRenderer>();
  // Layers lie ten orders apart: the body of layer 2 is at 21 and that of layer 3 at 31. The other
  // pieces of layer 2 have to fit in 22 to 30, or they would draw over the tile above.
  EXPECT_EQ(body2->sortingOrder, 21);
  EXPECT_EQ(body3->sortingOrder, 31);
  // The pieces between, in order: the hint's mark on the body, the face (the game's faces carry
  // their own shadow, so its templates have no "ImageShadow"), the hint's rim over the faces of
  // the layer, and then the layer above.
  const int mark = layer2->gameObject().find("HintMark")->getComponent<engine::SpriteRenderer>()->sortingOrder;
  const int rim = layer2->gameObject().find("HintMark/HintRim")->getComponent<engine::SpriteRenderer>()->sortingOrder;
  EXPECT_EQ(mark, 22);
  EXPECT_LT(mark, face2->sortingOrder);
  EXPECT_LT(face2->sortingOrder, rim);
  EXPECT_LT(rim, body3->sortingOrder);
  (void)b;
}

TEST_F(BoardConstructionTest, ABrokenLayoutStopsConstructionInTheGeneratingStateAndTouchesNothing) {
  struct Case {
    std::string name, xml, message;
    // Eight containers are enough for these layouts. The case that asks for 1 has two layers, so
    // the search for the second layer's container fails.
    int layerContainers = 8;
  };
  const std::vector<Case> cases = {
      {"not well-formed", "<board><width>2", "not well-formed"},
      {"no board element", "<x/>", "no \"board\" element"},
      {"no height", "<board><width>2</width><layer>10+00</layer></board>", "no \"height\""},
      {"not an integer", "<board><width>x</width><height>2</height><layer>10+00</layer></board>", "not an integer"},
      {"too few rows", layout(2, 3, {{"10", "00"}}), "has 2 rows"},
      {"a short row", layout(4, 2, {{"1010", "00"}}), "has 2 characters"},
      {"no layer container", layout(2, 2, {{"10", "00"}, {"10", "00"}}), "Layer2", 1},
      {"an odd tile count", layout(4, 2, {{"1010", "0000"}, {"1000", "0000"}}), "3 tiles"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case in a scene of its own.
    clearScene();
    // Emptied so that the error found below comes from this case and not from the one before.
    log_.clear();
    auto& b = build(c.xml, 3, c.layerContainers);
    // Thirty more frames, to show that the failed board stays where it stopped and does not carry
    // on later.
    step(30);
    ASSERT_TRUE(probe(b).constructionError());
    EXPECT_NE(probe(b).constructionError()->message.find(c.message), std::string::npos)
        << probe(b).constructionError()->message;
    // The board keeps reporting that it is generating, and the creation step never reaches done,
    // so no half-built board can pass for a ready one.
    EXPECT_TRUE(b.isStillGenerating());
    EXPECT_NE(probe(b).boardCreationStep(), BoardScreenController::BOARD_CREATION_STEP_DONE);
    EXPECT_TRUE(log_.contains("BoardScreenController error: "));
    // A layout that failed must leave no progress stored.
    EXPECT_TRUE(progressKeys().empty());
  }
}

TEST_F(BoardConstructionTest, TheDebugModeRejectsTilesThatShareACellAndLogsBothRows) {
  // Set before build(), because the check runs while the board is being constructed.
  mahjong::LevelManager::DEBUG_MODE = true;
  // The first tile covers columns 0 and 1, and the second is anchored at column 1. The message
  // counts from 1, so the tile at row 0, column 0 of the lowest layer is named as row 1, column 1
  // of layer 1.
  auto& b = build(layout(4, 2, {{"1100", "0000"}}));
  ASSERT_TRUE(probe(b).constructionError());
  EXPECT_EQ(probe(b).constructionError()->message,
            "Invalid tile on the E direction of the tile at row 1, column 1 of layer 1");
  EXPECT_TRUE(log_.contains("1100"));
  EXPECT_TRUE(b.isStillGenerating());
}

TEST_F(BoardConstructionTest, TheGameRefusesWhatTheValidationRefusesWithItsWordsAndOkLeadsBackToTheBoards) {
  struct Case {
    std::string name, xml;
  };
  const std::string board = layout(4, 2, {{"1010", "0000"}});
  // The edge cases hold two tiles each, so they cannot be refused for an odd count. In the one 3
  // wide, the tile at column 2 would need column 3; in the one 3 high, the tile at row 2 would
  // need row 3.
  const std::vector<Case> cases = {
      {"tiles sharing a cell", layout(4, 2, {{"1100", "0000"}})},
      {"a tile past the right edge", layout(3, 2, {{"101", "000"}})},
      {"a tile past the bottom edge", layout(4, 3, {{"1000", "0000", "0010"}})},
      {"a letter among the cells", layout(4, 2, {{"1x10", "0000"}})},
      {"two root elements", board + board},
      {"a width with a plus sign", "<board><width>+4</width><height>2</height><layer>1010+0000</layer></board>"},
      {"no tiles", layout(4, 2, {{"0000", "0000"}})},
      {"an odd count", layout(4, 2, {{"1010", "0000"}, {"1000", "0000"}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clearScene();
    // The name is static and outlives the scene, so a value left from earlier would spoil the
    // check that nothing has been loaded yet.
    mahjong::LoadingScreenController::nextSceneName.clear();
    mahjong::BoardLayoutError expected;
    // The expected words come from the layout code itself. If parsing fails, `expected` already
    // holds the reason; if it succeeds, validate() supplies one. Should neither object, the
    // message stays empty and the assertion below reports that the case is not a broken layout
    // after all.
    if (auto read = mahjong::BoardLayout::parse(c.xml, expected)) expected = read->validate().value_or(expected);
    ASSERT_FALSE(expected.message.empty());
    auto& b = build(c.xml);
    step(10);
    ASSERT_TRUE(probe(b).constructionError());
    EXPECT_EQ(probe(b).constructionError()->message, expected.message) << "the same words as the layout tool";
    EXPECT_TRUE(b.allTiles().empty()) << "nothing of a refused board is built";
    EXPECT_TRUE(b.isStillGenerating()) << "the board takes no presses";
    EXPECT_FALSE(scene().find("LoaderMovieClip")) << "no loading indicator promises a board";
    auto& dialog = *scene().find("MessagePopupDialog")->getComponent<mahjong::MessageDialogController>();
    ASSERT_TRUE(dialog.IsVisible());
    // The dialog may break the message over several lines, so line breaks become spaces in a copy
    // before the search.
    std::string shown = dialog.textField->text;
    for (char& ch : shown)
      if (ch == '\n') ch = ' ';
    EXPECT_NE(shown.find(expected.message), std::string::npos) << shown;
    EXPECT_TRUE(mahjong::LoadingScreenController::nextSceneName.empty()) << "the player reads the message first";
  }
  // OK puts the message away, and the level select comes through the loading scene.
  auto& gui = *scene().find("GUICamera")->getComponent<engine::Camera>();
  // The scene of the last case is still up with its dialog open. The button's world position goes
  // through the GUI camera to give the screen point to tap.
  tap(gui.worldToScreenPoint(scene().find("MessagePopupDialog/OkButton")->transform().position()).xy());
  // Time for the dialog to close and the change of scene to be requested.
  advance(2.0);
  EXPECT_EQ(mahjong::LoadingScreenController::nextSceneName, "LevelSelectScene");
}
