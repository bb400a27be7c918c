// Whose keys they are in the game scene: while a dialog or a notice is up over the board, the
// arrows and the confirm key are the dialog's, and the board's frame neither moves nor presses;
// the focus comes back to the board when the last of them goes.
#include <gtest/gtest.h>

#include "board/BoardSceneTest.h"
#include "game_screen/TileCursor.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "support/BoardScreenProbe.h"
#include "ui/MessageDialogController.h"
#include "ui/OptionsDialogController.h"

using namespace engine;
using namespace mahjong;
using testsupport::BoardSceneTest;

namespace {

class FocusOwnerTest : public BoardSceneTest {
 protected:
  // Two rows of four tiles, each of a face of its own, so that no press matches.
  BoardScreenController& buildBoard() {
    auto& b = build(layout(8, 4, {{"10101010", "00000000", "10101010", "00000000"}}));
    int face = 0;
    for (const auto& t : b.unmatchedTiles()) setFace(*t, "face" + std::to_string(face), face), ++face;
    return b;
  }
  TileCursor& cursor() { return the<TileCursor>(); }
  Vec2 onScreen(const std::string& path) {
    SceneObject* o = scene().find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    const Camera* cam = nullptr;
    for (Camera* c : Camera::allCameras())
      if (c->isActiveAndEnabled() && c->seesLayer(o->layer()) && (!cam || c->depth > cam->depth)) cam = c;
    return cam ? cam->worldToScreenPoint(o->transform().position()).xy() : Vec2{};
  }
  // The keys reach the board: the frame is up on a tile, and it moves with the arrows.
  void bringTheFrameUp() {
    pressKey(Key::Right);
    for (int i = 0; i < 4; ++i) pressKey(Key::Left);
    ASSERT_NE(cursor().tile(), nullptr) << "the keys play the board";
  }
  // The arrows, as a player on a remote tries them while something is up.
  void tryTheArrows() {
    for (Key k : {Key::Right, Key::Down, Key::Right}) pressKey(k);
  }
};

}  // namespace

TEST_F(FocusOwnerTest, TheBoardTakesNoKeysWhileTheZoomNoticeIsStillUpUnderAClosedOptionsDialog) {
  Screen::setSize(1280, 800);
  auto& b = buildBoard();
  ASSERT_TRUE(b.isBoardReady());
  advance(0.5);
  bringTheFrameUp();
  TileController* framed = cursor().tile();
  tap(onScreen("ZoomInButton"));
  advance(1.5);
  auto& notice = *scene().find("ZoomPopupDialog")->getComponent<MessageDialogController>();
  ASSERT_TRUE(notice.IsVisible());
  auto& options = *scene().findObjectOfType<OptionsDialogController>(true);
  struct Case {
    const char* what;
    bool optionsOpenedAndClosed;
  };
  for (const Case c : {Case{"the notice alone", false}, Case{"after the options dialog came and went over it", true}}) {
    SCOPED_TRACE(c.what);
    if (c.optionsOpenedAndClosed) {
      pressKey(Key::Escape);
      advance(0.6);
      ASSERT_TRUE(options.IsVisible()) << "the back key opens the options dialog over the notice";
      pressKey(Key::Escape);
      advance(0.6);
      ASSERT_FALSE(options.IsVisible());
    }
    ASSERT_TRUE(notice.IsVisible()) << "the notice waits for its own button";
    tryTheArrows();
    EXPECT_EQ(cursor().tile(), framed) << "the board's frame stays where it was";
  }
  // The confirm key is the notice's: it puts the notice away and presses no tile behind it.
  pressKey(Key::Return);
  advance(2);
  ASSERT_FALSE(notice.IsVisible());
  EXPECT_EQ(testsupport::probe(b).selectedTile(), nullptr);
  pressKey(Key::Right);
  pressKey(Key::Right);
  EXPECT_NE(cursor().tile(), framed) << "the frame moves again once the notice is gone";
}
