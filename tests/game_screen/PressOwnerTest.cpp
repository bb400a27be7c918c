// Whose press it is in the game scene: a dialog, a page or a notice over the board keeps its
// presses (down, drag and release) and the back key from the board behind it.
#include <gtest/gtest.h>

#include "board/BoardSceneTest.h"
#include "game_screen/GameScreenController.h"
#include "game_screen/PinchZoom.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "support/BoardScreenProbe.h"
#include "ui/LoadingScreenController.h"
#include "ui/MessageDialogController.h"
#include "ui/OptionsDialogController.h"
#include "ui/TutorialDialogsController.h"

using namespace engine;
using namespace mahjong;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {

class PressOwnerTest : public BoardSceneTest {
 protected:
  GameScreenController& game() { return *GameScreenController::instance; }
  // Where an object stands on the screen, through the frontmost camera that draws it.
  Vec2 onScreen(const std::string& path) {
    SceneObject* o = scene().find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    const Camera* cam = nullptr;
    for (Camera* c : Camera::allCameras())
      if (c->isActiveAndEnabled() && c->seesLayer(o->layer()) && (!cam || c->depth > cam->depth)) cam = c;
    return cam ? cam->worldToScreenPoint(o->transform().position()).xy() : Vec2{};
  }
  Vec2 onScreen(const TileController& tile) {
    return Camera::main()->worldToScreenPoint(tile.transform().position()).xy();
  }
  static bool flashesBlocked(const TileController& tile) {
    return tile.mCantBeSelectedOverlay && tile.mCantBeSelectedOverlay->activeInHierarchy();
  }
};

}  // namespace

TEST_F(PressOwnerTest, TheTapThatPutsTheFirstGamePageAwayPressesNoTileUnderIt) {
  // Four tiles in a row: the two at the ends are free, the two between them are blocked.
  build(layout(8, 2, {{"10101010", "00000000"}}));
  ASSERT_TRUE(board().isBoardReady());
  struct Case {
    const char* what;
    int column;
  };
  for (const Case c : {Case{"over a free tile", 0}, Case{"over a blocked tile", 2}}) {
    SCOPED_TRACE(c.what);
    TileController* tile = tileAt(0, 0, c.column);
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(probe(board()).canTileBeMoved(tile), c.column == 0);
    game().ShowTutorial(TutorialDialogsController::kFirstGame);
    auto& page = *scene().findObjectOfType<TutorialDialogsController>(true);
    ASSERT_TRUE(page.IsVisible());
    advance(1.3);  // one tap puts the page away after its first second
    tap(onScreen(*tile));
    step();
    EXPECT_FALSE(page.IsVisible());
    EXPECT_EQ(probe(board()).selectedTile(), nullptr) << "no tile was selected";
    EXPECT_FALSE(tile->isTileSelected());
    EXPECT_FALSE(flashesBlocked(*tile)) << "no blocked tile flashed";
    advance(1.0);
  }
}

TEST_F(PressOwnerTest, ResumeOnTheOptionsDialogMatchesNothingUnderTheButtonNorDoesAPressOnItAsItLeaves) {
  // One pair: the right tile is selected, the left one lies nearest to the dialog's Resume.
  build(layout(10, 2, {{"1000000010", "0000000000"}}));
  ASSERT_TRUE(board().isBoardReady());
  TileController* right = tileAt(0, 0, 8);
  ASSERT_NE(right, nullptr);
  pressTile(*right);
  ASSERT_EQ(probe(board()).selectedTile(), right);
  tap(onScreen("Bar/OptionsButton"));
  advance(0.6);
  auto& options = *scene().findObjectOfType<OptionsDialogController>(true);
  ASSERT_TRUE(options.IsVisible());
  const Vec2 resume = onScreen("OptionsDialog/CloseButton");
  tap(resume);
  for (int i = 0; i < 60 && options.IsVisible(); ++i) step();
  EXPECT_FALSE(options.IsVisible()) << "Resume puts the dialog away";
  EXPECT_EQ(board().unmatchedTiles().size(), 2u) << "and matches nothing";
  // A second, impatient press on Resume while the dialog slides away is the dialog's too.
  ASSERT_NE(scene().find("OptionsDialog/CloseButton"), nullptr) << "still on its way out";
  tap(resume);
  advance(0.5);
  EXPECT_EQ(board().unmatchedTiles().size(), 2u) << "the tile under the button was not taken";
}

TEST_F(PressOwnerTest, ADragOnTheZoomedInNoticeDoesNotPanTheBoard) {
  Screen::setSize(1280, 800);
  build(gameBoard(3));
  ASSERT_TRUE(board().isBoardReady());
  advance(3.5);
  tap(onScreen("ZoomInButton"));
  advance(1.5);  // the zoom has settled
  auto& notice = *scene().find("ZoomPopupDialog")->getComponent<MessageDialogController>();
  ASSERT_TRUE(notice.IsVisible());
  SceneObject& container = *scene().find("TilesContainer");
  const Vec3 rest = container.transform().position();
  // On the notice's panel, well clear of its button.
  Vec2 p = onScreen("ZoomPopupDialog/Title");
  pointerDown(p);
  step();
  for (int i = 0; i < 4; ++i) {
    p = p + Vec2{40, 0};
    pointerMove(p);
    step();
  }
  pointerUp(p);
  step();
  EXPECT_EQ(container.transform().position(), rest) << "the board behind the notice stays where it was";
}

TEST_F(PressOwnerTest, TheBackKeyDuringTheDealLeavesTheBoardAndOpensNothing) {
  buildUndealt(gameBoard(3));
  for (int i = 0; i < 600 && !board().isStillGenerating(); ++i) step();
  ASSERT_TRUE(board().isStillGenerating()) << "the deal is under way";
  LoadingScreenController::nextSceneName.clear();
  pressKey(Key::Escape);
  auto& options = *scene().findObjectOfType<OptionsDialogController>(true);
  EXPECT_EQ(LoadingScreenController::nextSceneName, "LevelSelectScene") << "the deal's back key leaves the board";
  EXPECT_FALSE(options.IsVisible()) << "and the same key opened no options dialog";
}
