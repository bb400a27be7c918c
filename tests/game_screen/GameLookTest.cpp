// The look of the game scene during play: the board fills the area under the bar with even
// margins, the hint marks its pair steadily and in sight, the HUD's badges stay in the bar, and
// the icon buttons are captioned in the first game only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/BoardSceneTest.h"
#include "content/GameHud.h"
#include "game_screen/HintMarker.h"
#include "game_screen/HudCaptions.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "services/ads/RewardAdListener.h"
#include "support/BoardScreenProbe.h"
#include "support/ScreenShapes.h"
#include "tiles/TileController2D.h"

using namespace engine;
using mahjong::TileController;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {

struct Span {
  float lo, hi;  // screen pixels from the bottom or the left
};

class GameLookTest : public BoardSceneTest {
 protected:
  Camera& gui() { return *scene().find("GUICamera")->getComponent<Camera>(); }
  Camera& main() { return *Camera::main(); }
  float containerScale() { return scene().find("TilesContainer")->transform().lossyScale().x; }
  // A tile's footprint with the side it shows below, on the screen (x, then y).
  std::pair<Span, Span> tileOnScreen(const TileController& t) {
    const float s = containerScale();
    const float w = board().tileWidth() * s, h = board().tileHeight() * s, side = w / 8;
    const Vec3 p = t.transform().position();
    const Vec3 lo = main().worldToScreenPoint({p.x - w / 2, p.y - h / 2 - side, p.z});
    const Vec3 hi = main().worldToScreenPoint({p.x + w / 2 + side, p.y + h / 2, p.z});
    return {{lo.x, hi.x}, {lo.y, hi.y}};
  }
  Span boardHeightOnScreen() {
    Span r{1e9f, -1e9f};
    for (const auto& t : board().unmatchedTiles()) {
      const Span y = tileOnScreen(*t).second;
      r = {std::min(r.lo, y.lo), std::max(r.hi, y.hi)};
    }
    return r;
  }
  float barBottom() {
    const Vec3 bar = scene().find("Bar")->transform().position();
    using Hud = mahjong::content::HudLayout;
    return gui().worldToScreenPoint({0, bar.y + Hud::kRowY - Hud::kBandHeight / 2, 0}).y;
  }
};

}  // namespace

TEST_F(GameLookTest, TheBoardFillsTheAreaUnderTheBarWithEvenMarginsAboveAndBelow) {
  for (const testsupport::ScreenShape& c : testsupport::kScreenShapes) {
    SCOPED_TRACE(c.what);
    c.apply();
    build(gameBoard(3));
    ASSERT_TRUE(board().isBoardReady());
    advance(3.5);  // the board's slide and the bar's
    const Span drawn = boardHeightOnScreen();
    const float above = barBottom() - drawn.hi, below = drawn.lo - c.safe.y;
    const float area = barBottom() - c.safe.y;
    EXPECT_GT(above, 0) << "under the bar";
    EXPECT_GT(below, 0) << "inside the safe area";
    EXPECT_NEAR(above, below, std::max(3.0f, 0.01f * area)) << "even margins";
    // The turtle is limited by the height on all of these screens: it takes nearly all of it.
    EXPECT_GT(drawn.hi - drawn.lo, 0.88f * area);
    clearScene();
    Screen::clearSafeArea();
    Device::setModel("");
  }
}

TEST_F(GameLookTest, TheHintMarksBothTilesSteadilyUnderTheirFacesAndAZoomedBoardBringsThemIntoSight) {
  Screen::setSize(1280, 800);
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  advance(3.5);
  const float fitted = containerScale();
  store().setInt("hasSeenZoomPopup", 2);  // no zoom notice in the way
  b.HandleButtonClickByName("ZoomInButton");
  advance(1.5);
  ASSERT_GT(containerScale(), 1.5f * fitted) << "zoomed in: much of the board is out of sight";
  probe(b).onHintButtonClicked();
  step();
  const mahjong::TilesPair hinted = b.hintedPair();
  ASSERT_TRUE(hinted.tile1 && hinted.tile2);
  const auto& marker = the<mahjong::HintMarker>();
  EXPECT_EQ(marker.marked().tile1, hinted.tile1);
  EXPECT_EQ(marker.marked().tile2, hinted.tile2);
  advance(0.5);  // the hint's own un-zoom
  size_t k = 0;
  for (TileController* t : {hinted.tile1.get(), hinted.tile2.get()}) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(t->isHinted());
    EXPECT_TRUE(t->gameObject().find("HintMark")->activeSelf());
    const auto [x, y] = tileOnScreen(*t);
    EXPECT_GE(x.lo, 0);
    EXPECT_LE(x.hi, 1280);
    EXPECT_GE(y.lo, 0);
    EXPECT_LE(y.hi, barBottom()) << "in sight, under the bar";
    // The sparkles glitter over the bodies of the tile's layer and under every face.
    const auto* body = t->gameObject().find("Tile")->getComponent<SpriteRenderer>();
    const auto* face = t->gameObject().find("Image")->getComponent<SpriteRenderer>();
    const auto* effect = b.hintParticleSystems[k].get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_GT(effect->sortingOrder, body->sortingOrder);
    EXPECT_LT(effect->sortingOrder, face->sortingOrder);
    ++k;
  }
  advance(5);
  EXPECT_TRUE(hinted.tile1->isHinted()) << "steadily, until the player acts";
  // Picking another tile lets the hint go, and its marks with it.
  TileController* other = nullptr;
  for (const auto& t : b.unmatchedTiles())
    if (t != hinted.tile1 && t != hinted.tile2 && probe(b).canTileBeMoved(t.get())) other = t.get();
  ASSERT_NE(other, nullptr);
  pressTile(*other);
  step();
  EXPECT_FALSE(hinted.tile1->isHinted());
  EXPECT_FALSE(hinted.tile2->isHinted());
  EXPECT_FALSE(marker.marked().tile1);
}

TEST_F(GameLookTest, TheUnlimitedBadgesStayInsideTheBarAndClearOfTheMiddleOfTheirIcons) {
  Screen::setSize(2340, 1080);
  Screen::setSafeArea({90, 0, 2250, 1080});
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  advance(3.5);
  for (mahjong::RewardAdListener* listener : scene().findObjectsOfType<mahjong::RewardAdListener>()) {
    listener->OnRewardVideoCompleted();
    listener->OnRewardVideoClosed();
  }
  advance(1);
  for (const char* badge : {"HintButton/UnlimitedIndicator", "ShuffleButton/Unlimited"}) {
    SCOPED_TRACE(badge);
    SceneObject* o = scene().find(badge);
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->activeInHierarchy());
    const Bounds mine = o->getComponent<SpriteRenderer>()->bounds();
    const Bounds icon = o->parent()->getComponent<SpriteRenderer>()->bounds();
    const float top = gui().worldToScreenPoint(mine.max()).y;
    EXPECT_LT(top, 1080 - 4) << "clear of the window's top edge";
    EXPECT_GT(gui().worldToScreenPoint(mine.min()).y, barBottom()) << "on the bar";
    // The middle third of the icon, where its glyph is, stays in sight.
    const Vec3 c = icon.center, e = icon.size * (1.0f / 6);
    const bool covers =
        mine.min().x < c.x + e.x && mine.max().x > c.x - e.x && mine.min().y < c.y + e.y && mine.max().y > c.y - e.y;
    EXPECT_FALSE(covers);
  }
  // The hint's counter disc lies wholly under its unlimited badge.
  const Bounds disc = scene().find("HintButton/CounterBadge")->getComponent<SpriteRenderer>()->bounds();
  const Bounds badge = scene().find("HintButton/UnlimitedIndicator")->getComponent<SpriteRenderer>()->bounds();
  EXPECT_LE(badge.min().x, disc.min().x);
  EXPECT_GE(badge.max().x, disc.max().x);
  EXPECT_LE(badge.min().y, disc.min().y);
  EXPECT_GE(badge.max().y, disc.max().y);
}

TEST_F(GameLookTest, TheIconButtonsAreCaptionedForTenSecondsOfTheFirstGameOnly) {
  Screen::setSize(1280, 800);
  auto captionsShown = [&] {
    int shown = 0;
    for (const char* button : {"OptionsButton", "HintButton", "ShuffleButton", "ZoomInButton"})
      if (SceneObject* b = scene().findIncludingInactive(button))
        if (SceneObject* c = b->find("Caption"); c && c->activeSelf()) ++shown;
    return shown;
  };
  build(gameBoard(3));
  ASSERT_TRUE(board().isBoardReady());
  step();
  EXPECT_EQ(captionsShown(), 4) << "the first game: every icon button says what it does";
  advance(mahjong::HudCaptions::kSeconds - 1);
  EXPECT_EQ(captionsShown(), 4);
  advance(1.5);
  EXPECT_EQ(captionsShown(), 0) << "then they go";
  EXPECT_EQ(store().getInt(mahjong::HudCaptions::kSeenKey, 0), 1);
  EXPECT_FALSE(the<mahjong::HudCaptions>().enabled()) << "nothing runs once they are gone";

  clearScene();
  build(gameBoard(3));
  ASSERT_TRUE(board().isBoardReady());
  step();
  EXPECT_EQ(captionsShown(), 0) << "a later game starts without them";
  // None of them, on any button of the bar.
  SceneObject* bar = scene().find("Bar");
  ASSERT_NE(bar, nullptr);
  for (size_t i = 0; i < bar->childCount(); ++i)
    if (SceneObject* c = bar->child(i).find("Caption")) {
      EXPECT_FALSE(c->activeSelf()) << bar->child(i).name();
    }
}

TEST_F(GameLookTest, ThePickUpSparklesOfASelectedTileStayOnIt) {
  Screen::setSize(1280, 800);
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  advance(3.5);
  TileController* picked = nullptr;
  for (const auto& t : b.unmatchedTiles())
    if (probe(b).canTileBeMoved(t.get())) picked = t.get();
  ASSERT_NE(picked, nullptr);
  pressTile(*picked);
  ASSERT_EQ(probe(b).selectedTile(), picked);
  // The tile's top face in the world, with the particles' own half size for a margin.
  const float s = containerScale();
  const Vec3 c = picked->transform().position();
  const float halfW = b.tileWidth() * s / 2, halfH = b.tileHeight() * s / 2;
  size_t seen = 0;
  for (float t = 0; t < 1.0f; t += 0.1f) {
    advance(0.1);
    for (const ParticleSystem* effect :
         {b.pickupParticleSystems[0].get(),
          picked->gameObject().find("PickupParticleSystem")->getComponent<ParticleSystem>()})
      for (const auto& p : effect->particles()) {
        ++seen;
        EXPECT_LE(std::fabs(p.position.x - c.x), halfW + p.size / 2);
        EXPECT_LE(std::fabs(p.position.y - c.y), halfH + p.size / 2);
      }
  }
  EXPECT_GT(seen, 0u) << "there are sparkles";
}
