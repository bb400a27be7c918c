// Drawing only what changed gives, pixel for pixel, the picture of a full redraw: checked on the
// game scene during play (the board settling, a selection pulsing, a match, a hint's sparkles,
// the movable tiles marked, a dialog sliding in and out, the zoom, a resize, a shuffle and a board
// played to its win sequence), frame by frame as a window draws it, through the layer of the world
// behind the interface.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board/BoardSceneTest.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SoftwareCanvas.h"
#include "platform/render/ChangeWatch.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/DrawList.h"
#include "support/BoardScreenProbe.h"
#include "support/Pictures.h"
#include "tiles/TileController.h"
#include "ui/GenericDialogController.h"

using namespace engine;
using testsupport::probe;

namespace {
class RedrawOnPlayedGameTest : public testsupport::BoardSceneTest {
 protected:
  // One frame of the game, then the picture brought up to date from what changed, as a window
  // does it; a frame in which the watch saw nothing must be one the list finds unchanged.
  void frame() {
    engine().frame();
    const bool changed = watch.changed();
    list.build();
    const auto& areas = damage.update(list, Screen::width(), Screen::height());
    if (!changed) {
      EXPECT_TRUE(areas.empty()) << "the change watch missed a change at frame " << Time::frameCount();
    }
    if (areas.empty()) return;
    ASSERT_TRUE(picture.resize(Screen::width(), Screen::height()));
    picture.drawChanges(list, damage);
    ++drawnFrames;
  }

  // The picture drawn from changes against the whole frame drawn again.
  void expectAsFullRedraw(sdl::SoftwareCanvas& full, const std::string& when) {
    ASSERT_TRUE(full.resize(Screen::width(), Screen::height()));
    full.draw(list);
    const int w = Screen::width(), h = Screen::height();
    ASSERT_EQ(picture.width(), w);
    const uint8_t* a = picture.pixels();
    const uint8_t* b = full.pixels();
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < static_cast<size_t>(w) * static_cast<size_t>(h); ++i)
      if (std::memcmp(a + i * 4, b + i * 4, 4) != 0 && differing++ == 0) first = i;
    EXPECT_EQ(differing, 0u) << when << ": first at (" << first % static_cast<size_t>(w) << ", "
                             << first / static_cast<size_t>(w) << ")";
    if (differing && !saved) {
      saved = true;
      sdl::writePng(testsupport::testPicturePath("redraw_from_changes"), w, h, a);
      sdl::writePng(testsupport::testPicturePath("redraw_whole"), w, h, b);
    }
  }

  // Plays on for a while, comparing every few frames and at the end.
  void play(double seconds, const std::string& what) {
    const double end = Time::unscaledTimeExact() + seconds - 1e-9;
    for (int n = 1; Time::unscaledTimeExact() < end; ++n) {
      frame();
      if (n % 6 == 0) expectAsFullRedraw(whole, what + ", frame " + std::to_string(n));
    }
    expectAsFullRedraw(whole, what + ", at its end");
  }

  sdl::SoftwareCanvas picture, whole;
  DrawList list;
  DamageTracker damage;
  ChangeWatch watch;
  int drawnFrames = 0;
  bool saved = false;
};
}  // namespace

TEST_F(RedrawOnPlayedGameTest, EveryFrameDrawnFromItsChangesIsTheFullRedraw) {
  Screen::setSize(1280, 800);
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  static_cast<HeadlessBackend&>(engine().backend()).drawPicture();  // opens the fonts
  play(3.5, "the board settling into its place");

  const auto pairs = b.tilesView().freePairs(b.model());
  ASSERT_FALSE(pairs.empty());
  const mahjong::TilesPair pair = pairs.front();
  pressTile(*pair.tile1);
  play(1.0, "a selected tile pulsing");
  pressTile(*pair.tile2);
  play(1.5, "a pair matched");

  probe(b).onHintButtonClicked();
  play(1.5, "a hint's sparkles");
  probe(b).onShowMovableButtonClicked();
  play(1.0, "the movable tiles marked");

  SceneObject* dialogObject = scene().findIncludingInactive("NoMoreMovesPopupDialog");
  ASSERT_NE(dialogObject, nullptr);
  auto* dialog = dialogObject->getComponent<mahjong::GenericDialogController>();
  ASSERT_NE(dialog, nullptr);
  dialog->SlideToShow();
  play(1.0, "a dialog sliding in");
  dialog->SlideToHide();
  play(1.8, "the dialog sliding out");

  probe(b).onZoomInButtonClicked();  // with its notice the first time
  play(1.5, "zooming in");
  probe(b).onZoomOutButtonClicked();
  play(1.5, "zooming out");

  Screen::setSize(1000, 700);
  play(1.0, "after a resize");

  // Drawn from changes most of the time, and the same pixels as a drawer that starts afresh.
  EXPECT_GT(drawnFrames, 100);
  sdl::SoftwareCanvas fresh;
  expectAsFullRedraw(fresh, "against a drawer without a cache");
}

TEST_F(RedrawOnPlayedGameTest, AShuffleAndABoardPlayedToItsWinDrawnFromChangesAreTheFullRedraw) {
  Screen::setSize(1280, 800);
  auto& b = build(gameBoard(2));
  ASSERT_TRUE(b.isBoardReady());
  static_cast<HeadlessBackend&>(engine().backend()).drawPicture();  // opens the fonts
  play(3.5, "the board settling into its place");
  probe(b).onShuffleButtonClicked();
  play(3.0, "a shuffle");
  for (int pairs = 0; !b.isGameOver() && pairs < 40; ++pairs) {
    const auto movable = b.tilesView().freePairs(b.model());
    if (movable.empty()) break;
    const mahjong::TilesPair pair = movable.front();
    pressTile(*pair.tile1);
    pressTile(*pair.tile2);
    play(0.6, "pair " + std::to_string(pairs + 1) + " matched");
  }
  ASSERT_TRUE(b.isGameOver()) << "the board was won; tiles left: " << b.unmatchedTiles().size();
  play(5.0, "the win sequence");
}
