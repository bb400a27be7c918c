// Pictures of the game scene during play, compared with references by tolerance and checked for
// what must be where: every tile in its place, the blocked tiles dimmed in the movable-tiles mode,
// the selected tile's overlay, the HUD across the top and clear of a phone's cut-out.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/BoardSceneTest.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/BoardScreenProbe.h"
#include "support/Pictures.h"

using namespace engine;
using mahjong::TileController;
using testsupport::pixelAt;
using testsupport::probe;
using testsupport::Rgb;

namespace {
class GameScenePictureTest : public testsupport::BoardSceneTest {
 protected:
  // The picture of the frame, also saved into the build folder to look at.
  const sdl::SoftwareCanvas& picture(const std::string& name) {
    auto& backend = static_cast<HeadlessBackend&>(engine().backend());
    EXPECT_TRUE(backend.saveScreenshot(testsupport::testPicturePath(name), {}));
    return *backend.drawPicture();
  }
  Camera& main() { return *Camera::main(); }
  float tileScale() { return scene().find("TilesContainer")->transform().lossyScale().x; }
  // A point of a tile's top face, in fractions of its half size from its centre.
  Vec2 onTile(const TileController& t, float fx, float fy) {
    const float s = tileScale();
    const Vec3 p = t.transform().position();
    return testsupport::pixelOf(main(),
                                p + Vec3{fx * board().tileWidth() * s / 2, fy * board().tileHeight() * s / 2, 0});
  }
  // Whether nothing lies on the tile (its top face is all in sight).
  bool onTop(const TileController& t) {
    const auto above = board().tilesView().tilesAbove(board().model(), &t);
    return !above || above->empty();
  }
};
}  // namespace

TEST_F(GameScenePictureTest, DuringPlayEveryTileStandsInItsPlaceBlockedOnesAreDimmedAndTheSelectionShows) {
  Screen::setSize(1280, 800);
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  probe(b).onShowMovableButtonClicked();
  // The free tile nearest the upper left corner, selected by a tap.
  TileController* selected = nullptr;
  for (const auto& t : b.unmatchedTiles())
    if (probe(b).canTileBeMoved(t.get()) && onTop(*t) &&
        (!selected || t->transform().position().y - t->transform().position().x >
                          selected->transform().position().y - selected->transform().position().x))
      selected = t.get();
  ASSERT_NE(selected, nullptr);
  advance(3.5);
  pressTile(*selected);
  advance(0.5);
  ASSERT_EQ(probe(b).selectedTile(), selected);
  const sdl::SoftwareCanvas& p = picture("game_scene_1280x800");
  testsupport::expectLikeReference(p, "game_scene_1280x800", 4);

  // Every tile that nothing lies on shows its light body at its place, near the top-left corner
  // of its face (faces keep a margin there); a dimmed one a darker body, but still a tile's.
  const Rgb felt = pixelAt(p, {8, 400});
  int free = 0, blocked = 0;
  Rgb freeBody{0, 0, 0}, blockedBody{0, 0, 0};
  for (const auto& t : b.unmatchedTiles()) {
    if (!onTop(*t) || t.get() == selected) continue;
    const Rgb c = pixelAt(p, onTile(*t, -0.85f, 0.88f));
    EXPECT_GT(c.brightness(), felt.brightness() + 150)
        << t->getLayerIndex() << "," << t->getAnchorRow() << "," << t->getAnchorColumn();
    Rgb& sum = probe(b).canTileBeMoved(t.get()) ? freeBody : blockedBody;
    (probe(b).canTileBeMoved(t.get()) ? free : blocked) += 1;
    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
  }
  ASSERT_GT(free, 0);
  ASSERT_GT(blocked, 0);
  EXPECT_GT(freeBody.brightness() / free, blockedBody.brightness() / blocked + 90) << "blocked tiles are dimmed";

  // The selected tile's golden overlay along the top of its face.
  int gold = 0;
  for (float fx = -0.9f; fx <= 0.9f; fx += 0.05f) {
    const Rgb c = pixelAt(p, onTile(*selected, fx, 1.0f));
    if (c.r > 190 && c.g > 140 && c.b < 120 && c.r > c.b + 90) ++gold;
  }
  EXPECT_GT(gold, 8);
}

TEST_F(GameScenePictureTest, OnAPhoneTheBarSpansTheScreenAndTheTimerStandsClearOfTheCutOut) {
  Screen::setSize(1170, 540);
  Screen::setSafeArea({45, 0, 1125, 540});  // a cut-out on the left
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  advance(3.5);
  const sdl::SoftwareCanvas& p = picture("game_scene_phone_1170x540");
  testsupport::expectLikeReference(p, "game_scene_phone_1170x540", 4);

  // The bar's lacquer from edge to edge, between the buttons (their row's gaps) and the timer.
  const float barY = 540.0f / 10 * 0.12f;  // 0.12 units down from the top
  for (int x = 2; x < 1170; x += 97) {
    const Rgb c = pixelAt(p, {static_cast<float>(x), barY});
    EXPECT_GT(c.g, c.r + 20) << x;
    EXPECT_LT(c.brightness(), 480) << x;
  }
  // The timer's panel starts right of the cut-out.
  const Bounds panel = scene().find("Timer/Panel")->getComponent<SpriteRenderer>()->bounds();
  const Vec2 left = testsupport::pixelOf(*scene().find("GUICamera")->getComponent<Camera>(), panel.min());
  EXPECT_GT(left.x, 45);
}

TEST_F(GameScenePictureTest, TheLostBoardNoticeStandsInTheBarInPlaceOfTheTitleAndTheCounts) {
  Screen::setSize(1280, 800);
  // The upper row can never be cleared; the lower one has moves left.
  auto& b = build(layout(12, 4, {{"101010101010", std::string(12, '0'), "101010100000", std::string(12, '0')}}));
  const char* faces[] = {"dots1", "dots2", "dots3", "dots2", "dots3", "dots1", "dots4", "dots5", "dots5", "dots4"};
  for (size_t k = 0; k < 10; ++k) setFace(*b.allTiles()[k], faces[k], static_cast<int>(k));
  advance(3.5);
  ASSERT_NE(scene().find("BoardTitle"), nullptr);
  pressTile(*b.allTiles()[6]);
  pressTile(*b.allTiles()[9]);
  for (int k = 0; k < 4000 && probe(b).solverVerdict() != mahjong::BoardSolver::Verdict::Lost; ++k) step();
  step(2);
  ASSERT_TRUE(b.bar().showsLostBoardNotice()) << "shown with the solver's answer";
  const sdl::SoftwareCanvas& p = picture("lost_board_notice_1280x800");
  const Camera& gui = *scene().find("GUICamera")->getComponent<Camera>();
  // The strip's dark ground in the bar's band (the top 80 pixels), between the timer and the
  // buttons, where the title and the counts stood: they are put away while it shows.
  const Bounds strip = scene().find("LostBoardNotice")->getComponent<QuadRenderer>()->bounds();
  const Vec2 low = testsupport::pixelOf(gui, strip.min()), high = testsupport::pixelOf(gui, strip.max());
  EXPECT_GE(std::min(low.y, high.y), 0);
  EXPECT_LT(std::max(low.y, high.y), 80) << "in the bar";
  EXPECT_LT(pixelAt(p, {low.x + 6, (low.y + high.y) / 2}).brightness(), 150);
  const Bounds timer = scene().find("Timer/Panel")->getComponent<SpriteRenderer>()->bounds();
  const Bounds undo = scene().find("UndoButton")->getComponent<SpriteRenderer>()->bounds();
  EXPECT_GT(low.x, testsupport::pixelOf(gui, timer.max()).x);
  EXPECT_LT(high.x, testsupport::pixelOf(gui, undo.min()).x);
  EXPECT_EQ(scene().find("BoardTitle"), nullptr);
  EXPECT_EQ(scene().find("BoardCounts"), nullptr);
  // The way back: the title comes back with the position that could be cleared.
  probe(b).undoToLastClearablePosition();
  step(2);
  EXPECT_FALSE(b.bar().showsLostBoardNotice());
  EXPECT_NE(scene().find("BoardTitle"), nullptr);
}
