// The board's view: hidden enclosed tiles, the movable-tiles mode, the zoom notice, the back key
// and the fitting into the safe area.
#include <gtest/gtest.h>

#include "board/BoardSceneTest.h"
#include "content/TileTemplates.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/BoardScreenProbe.h"
#include "ui/LoadingScreenController.h"
#include "ui/MessageDialogController.h"
#include "util/BoardsData.h"
#include "util/LevelManager.h"

using mahjong::BoardScreenController;
using mahjong::TileController;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {
class BoardViewTest : public BoardSceneTest {};

// Three by three tiles on two layers: the middle tile of the bottom layer is enclosed.
const std::vector<std::vector<std::string>> kBlock = {{"101010", "000000", "101010", "000000", "101010", "000000"},
                                                      {"101010", "000000", "101010", "000000", "101010", "000000"}};
}  // namespace

// The block has nine tiles on each of two layers. Bottom tile (2, 2) is enclosed by (2, 4) on its
// right and (4, 2) below, while (4, 2) stays on because its lower neighbour would start at row 6,
// the layout's edge.
TEST_F(BoardViewTest, OnlyTilesSurroundedOnTheirLayerAndOverlappedFromAboveAreSwitchedOff) {
  auto& b = build(layout(6, 6, kBlock));
  ASSERT_TRUE(b.isBoardReady());
  // Upper layers stand shifted up and left, so a tile shows only along its right and lower edges:
  // the two bottom tiles in column 2 with neighbours right, below and above them are hidden. Tiles
  // in column 0, or whose right (b + 2) or lower (a + 2) neighbour would reach the layout's edge,
  // always stay on.
  const std::set<std::pair<int, int>> hidden = {{0, 2}, {2, 2}};
  for (const auto& t : b.unmatchedTiles()) {
    // Only layer 0 is looked up in the set, so a tile of the upper layer at the same row and
    // column must stay visible.
    const bool off = t->getLayerIndex() == 0 && hidden.count({t->getAnchorRow(), t->getAnchorColumn()});
    EXPECT_EQ(t->isVisible(), !off) << t->getLayerIndex() << "," << t->getAnchorRow() << "," << t->getAnchorColumn();
  }
  // Once a neighbour has left the grid, the tile can be seen again.
  probe(b).modelForDeal().removeFromCells(idOf(*tileAt(0, 2, 4)));
  // The removal above goes straight to the model, so the test runs the visibility pass itself
  // before it looks at the tile again.
  probe(b).updateVisibility();
  EXPECT_TRUE(tileAt(0, 2, 2)->isVisible());
}

// The row puts tiles at columns 0, 2, 4 and 8, each two columns wide. The one at 2 is shut in on
// both sides, and the gap at column 6 leaves the one at 8 open.
TEST_F(BoardViewTest, TheMovableModeDimsBlockedTilesAndDropsABlockedSelection) {
  auto& b = build(layout(10, 2, {{"1010100010", "0000000000"}}));
  ASSERT_TRUE(b.isBoardReady());
  EXPECT_FALSE(probe(b).shouldShowMovableTiles()) << "off from board 3 on";
  TileController* blocked = tileAt(0, 0, 2);
  TileController* free = tileAt(0, 0, 8);
  ASSERT_FALSE(probe(b).canTileBeMoved(blocked));
  // The click goes to the handler before the mode is switched on, so that switching it on has a
  // blocked selection to drop.
  probe(b).handleTileClicked(blocked, false, true);
  probe(b).onShowMovableButtonClicked();
  EXPECT_TRUE(blocked->isDarkened());
  EXPECT_FALSE(free->isDarkened());
  EXPECT_EQ(probe(b).selectedTile(), nullptr) << "a blocked selection is dropped";
  // The mode is switched off first, so the free tile is selected outside it and the next switch-on
  // puts that selection to the test.
  probe(b).onHideMovableButtonClicked();
  probe(b).handleTileClicked(free, true, true);
  probe(b).onShowMovableButtonClicked();
  EXPECT_EQ(probe(b).selectedTile(), free) << "a free selection stays";
  probe(b).onHideMovableButtonClicked();
  for (const auto& t : b.unmatchedTiles()) EXPECT_FALSE(t->isDarkened());
}

TEST_F(BoardViewTest, BoardsOneAndTwoStartInTheMovableMode) {
  for (int level : {1, 2}) {
    auto& b = build(layout(10, 2, {{"1010100010", "0000000000"}}), level);
    EXPECT_TRUE(probe(b).shouldShowMovableTiles()) << level;
    clearScene();
  }
}

TEST_F(BoardViewTest, TheZoomNoticeIsShownOnTheFirstTwoZoomInsEver) {
  auto& b = build(layout(6, 6, kBlock));
  auto& notice = *scene().find("ZoomPopupDialog")->getComponent<mahjong::MessageDialogController>();
  std::vector<bool> shown;
  // Four rounds go two past the limit, so both the notices shown and the silence afterwards are
  // checked.
  for (int i = 0; i < 4; ++i) {
    probe(b).onZoomInButtonClicked();
    shown.push_back(notice.IsVisible());
    // Hiding the notice keeps this round's answer out of the next one, and zooming out lets the
    // next press zoom in again.
    notice.SlideToHide();
    probe(b).onZoomOutButtonClicked();
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
  // The stored count stays at 2 after four zoom-ins: it stops with the last notice instead of
  // counting every zoom.
  EXPECT_EQ(store().getInt("hasSeenZoomPopup"), 2);
}

TEST_F(BoardViewTest, TheBackKeyLeavesForTheLevelSelectDuringADealAndForTheTitleAfterAWin) {
  auto& b = build(layout(6, 6, kBlock));
  probe(b).restart();
  // Three frames leave the new deal unfinished, which the assertion below confirms before the key
  // is pressed.
  step(3);
  ASSERT_TRUE(b.isStillGenerating());
  pressKey(engine::Key::Escape);
  EXPECT_EQ(mahjong::LoadingScreenController::nextSceneName, "LevelSelectScene");

  clearScene();
  // Two tiles side by side form the only pair, so a single match wins the game.
  auto& won = build(layout(4, 2, {{"1010", "0000"}}));
  TileController* first = tileAt(0, 0, 0);
  TileController* second = tileAt(0, 0, 2);
  probe(won).handleTileClicked(first, true, true);
  probe(won).handleTileClicked(second, true, true);
  advance(1.0);
  ASSERT_TRUE(won.isGameOver());
  pressKey(engine::Key::Escape);
  EXPECT_EQ(mahjong::LoadingScreenController::nextSceneName, "TitleScene");
}

TEST_F(BoardViewTest, ABoardThatFitsIsDrawnAtThreeTimesItsSizeAndAWideOneAtTheLargestScaleThatFits) {
  engine::Screen::setSize(1400, 1000);
  auto& small = build(layout(4, 2, {{"1010", "0000"}}));
  ASSERT_TRUE(small.isBoardReady());
  // Two tiles fit three times over once the camera shows a world ten times wider; a resize refits.
  engine::Camera::main()->orthographicSize = 50;
  engine::Screen::setSize(1400, 1001);
  step();
  EXPECT_FLOAT_EQ(scene().find("TilesContainer")->transform().localScale().x, 3.0f);
  // Camera and screen go back to their earlier values before the second build, so the wide board
  // is not fitted to the enlarged world.
  engine::Camera::main()->orthographicSize = 5;
  engine::Screen::setSize(1400, 1000);
  clearScene();

  auto& wide = build(gameBoard(14));  // the great wall: wide and low
  ASSERT_TRUE(wide.isBoardReady());
  const float s = scene().find("TilesContainer")->transform().localScale().x;
  const auto e = probe(wide).extents();
  // The width is in the container's unscaled units, so it is multiplied by the scale before being
  // compared with the world width below.
  const float layerWidth = (e.rightMostX - e.leftMostX) + 1.35f * wide.tileWidth();
  engine::Camera* cam = engine::Camera::main();
  const engine::Rect safe = engine::Screen::safeArea();
  const float targetWidth =
      0.99f * (cam->screenToWorldPoint({safe.xMax(), 0, 0}).x - cam->screenToWorldPoint({safe.x, 0, 0}).x);
  // Staying under 3 shows that the upper limit did not decide this scale.
  EXPECT_LT(s, 3.0f);
  // With a layer width of 20 and a target of 15.01, the scale would be 0.750: 15.00 fits, while
  // 0.7511 gives 15.022 and does not. The extra 0.0001 beyond one step leaves room for float
  // rounding.
  EXPECT_LE(layerWidth * s, targetWidth);
  EXPECT_GT(layerWidth * (s + 0.0011f), targetWidth) << "the largest scale in steps of 0.001";
}

TEST_F(BoardViewTest, TheEndOfGameButtonsLeaveThroughTheLoadingScreen) {
  struct Case {
    const char* button;
    const char* scene;
  };
  const Case cases[] = {
      {"NextBoardButton", "LevelSelectScene"}, {"RestartButton", "GameScene"}, {"QuitButton", "TitleScene"}};
  auto& b = build(layout(4, 2, {{"1010", "0000"}}));
  ASSERT_TRUE(b.isBoardReady());
  for (const auto& c : cases) {
    // The name is static and keeps its last value, so it is emptied before each click to prove
    // that this button set it.
    mahjong::LoadingScreenController::nextSceneName.clear();
    b.HandleButtonClickByName(c.button);
    EXPECT_EQ(mahjong::LoadingScreenController::nextSceneName, c.scene) << c.button;
  }
  mahjong::LoadingScreenController::nextSceneName.clear();
  probe(b).restart();
  step(2);
  b.HandleButtonClickByName("QuitButton");
  EXPECT_TRUE(mahjong::LoadingScreenController::nextSceneName.empty())
      << "buttons are ignored while a board is generated";
}

TEST_F(BoardViewTest, TheDebugBoardSwitchDealsTheNextBoardWithEveryFaceInOrder) {
  auto& b = build(layout(4, 2, {{"1010", "0000"}}));
  auto& list = *scene().findObjectOfType<mahjong::BoardsData>();
  // With just two entries the second switch has to wrap. The first repeats the layout being played
  // and the second has four tiles instead of two, so the tile count tells which board was dealt.
  list.boardsData.resize(2);
  list.boardsData[0].xmlTextData = layout(4, 2, {{"1010", "0000"}});
  list.boardsData[1].xmlTextData = layout(8, 2, {{"10101010", "00000000"}});
  EXPECT_EQ(probe(b).FindCurrentBoardInBoardData(), 0);
  b.HandleButtonClickByName("CheatToNextBoardButton");
  stepUntilSettled();
  ASSERT_TRUE(b.isBoardReady());
  EXPECT_TRUE(mahjong::LevelManager::DEBUG_MODE);
  ASSERT_EQ(b.allTiles().size(), 4u);
  // Tile i carries picture i, giving 0, 1, 2, 3 here, where an ordinary deal would place matching
  // faces.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(b.allTiles()[i]->getFaceValueFrameNumber(), static_cast<int>(i));
  EXPECT_EQ(probe(b).FindCurrentBoardInBoardData(), 1);
  b.HandleButtonClickByName("CheatToNextBoardButton");
  stepUntilSettled();
  EXPECT_EQ(probe(b).FindCurrentBoardInBoardData(), 0) << "past the last board it wraps to the first";
}
