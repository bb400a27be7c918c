// The game scene as a player meets it: the board under the HUD on phones, tablets and TVs, the
// refit on a resize, the zoom and drag through the buttons, the hint counter and the reward, the
// shuffle indicators, and the new-record rule of the end-of-level dialog.
#include <gtest/gtest.h>

#include "audio/SoundFxManager.h"
#include "board/BoardSceneTest.h"
#include "content/GameHud.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/HintButton.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "game_screen/PinchZoom.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "support/BoardScreenProbe.h"
#include "support/ScreenShapes.h"
#include "ui/GenericDialogController.h"
#include "ui/MessageDialogController.h"
#include "ui/YesNoDialogController.h"
#include "util/Util.h"

using namespace engine;
using mahjong::BoardScreenController;
using mahjong::TileController;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {

// Plays the built game scene by simulated taps and drags and checks the result in screen pixels
// and in the state of the controllers. The HUD and the dialogs are seen by the GUI camera and the
// tiles by the main camera, so their places are compared only after each is projected to the
// screen. A test builds a board, advances a few seconds until it has settled, then taps or resizes
// and advances again for the animations. Tests that build several boards clear the scene between
// cases, because objects are looked up by name.
struct ScreenRect {
  float x0, y0, x1, y1;  // pixels from the bottom-left
  // The comparisons are strict, so rectangles that only share an edge do not overlap: one spanning
  // x 0 to 10 and one spanning 10 to 20 fail 10 < 10.
  bool overlaps(const ScreenRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

class GameSceneTest : public BoardSceneTest {
 protected:
  Camera& gui() { return *scene().find("GUICamera")->getComponent<Camera>(); }
  Camera& main() { return *Camera::main(); }
  // An object of the HUD or a dialog, pressed and released as a finger would.
  void tapGui(const std::string& name) {
    SceneObject* o = scene().find(name);
    ASSERT_NE(o, nullptr) << name;
    tap(gui().worldToScreenPoint(o->transform().position()).xy());
    advance(0.3);  // the rubber buttons click after their animation
  }
  ScreenRect onScreen(const Camera& cam, const Bounds& b) {
    const Vec3 lo = cam.worldToScreenPoint(b.min()), hi = cam.worldToScreenPoint(b.max());
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
  }
  // The picture of a HUD button on the screen.
  ScreenRect buttonRect(const std::string& name) {
    return onScreen(gui(), scene().find(name)->getComponent<SpriteRenderer>()->bounds());
  }
  // The footprint of a tile with the sides it shows below and to the right.
  ScreenRect tileRect(const TileController& t) {
    const float s = scene().find("TilesContainer")->transform().lossyScale().x;
    const float w = board().tileWidth() * s, h = board().tileHeight() * s, side = w / 8;
    const Vec3 p = t.transform().position();
    const Vec3 lo = main().worldToScreenPoint({p.x - w / 2, p.y - h / 2 - side, p.z});
    const Vec3 hi = main().worldToScreenPoint({p.x + w / 2 + side, p.y + h / 2, p.z});
    return {lo.x, lo.y, hi.x, hi.y};
  }
  ScreenRect boardRect() {
    ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& t : board().unmatchedTiles()) {
      const ScreenRect tr = tileRect(*t);
      r = {std::min(r.x0, tr.x0), std::min(r.y0, tr.y0), std::max(r.x1, tr.x1), std::max(r.y1, tr.y1)};
    }
    return r;
  }
  // The lower edge of the bar's band on the screen.
  float barBottom() {
    const Vec3 bar = scene().find("Bar")->transform().position();
    using Hud = mahjong::content::HudLayout;
    return gui().worldToScreenPoint({0, bar.y + Hud::kRowY - Hud::kBandHeight / 2, 0}).y;
  }
  mahjong::ShuffleButton& hudShuffle() {
    return *scene().find("ShuffleButton")->getComponent<mahjong::ShuffleButton>();
  }
  mahjong::MessageDialogController& messageDialog() {
    return *scene().findIncludingInactive("MessagePopupDialog")->getComponent<mahjong::MessageDialogController>();
  }
  // "U" unused, "X" used, "-" hidden, per indicator.
  static std::string indicators(mahjong::ShuffleButton& b) {
    std::string out;
    for (auto& ind : b.indicators) {
      if (!ind->activeSelf()) {
        out += '-';
        continue;
      }
      const bool unused = ind->find("Unused")->getComponent<SpriteRenderer>()->enabled();
      const bool used = ind->find("Used")->getComponent<SpriteRenderer>()->enabled();
      out += unused && !used ? 'U' : used && !unused ? 'X' : '?';
    }
    return out;
  }
  void setFaces(std::initializer_list<std::pair<TileController*, const char*>> faces) {
    int frame = 0;
    for (auto [t, v] : faces) setFace(*t, v, frame++);
  }
};

}  // namespace

TEST_F(GameSceneTest, TheBoardStandsUnderTheBarInsideTheSafeAreaAndClearOfTheHudOnEveryScreen) {
  for (const testsupport::ScreenShape& c : testsupport::kScreenShapes) {
    SCOPED_TRACE(c.what);
    c.apply();
    auto& b = build(gameBoard(3));
    ASSERT_TRUE(b.isBoardReady());
    advance(3.5);  // the board's 3 s settle and the bar's slide
    const ScreenRect board = boardRect();
    EXPECT_LT(board.y1, barBottom()) << "under the bar";
    EXPECT_GE(board.x0, c.safe.x);
    EXPECT_LE(board.x1, c.safe.xMax());
    EXPECT_GE(board.y0, c.safe.y);
    const float unit = static_cast<float>(c.h) / 10;  // pixels per unit of the GUI camera
    const float inset = mahjong::Util::isTV() ? 1.5f * unit : 0.0f;
    for (const char* name : {"OptionsButton", "HintButton", "ShowMovableButton", "ShuffleButton", "ZoomInButton"}) {
      SCOPED_TRACE(name);
      const ScreenRect r = buttonRect(name);
      EXPECT_GE(r.x0, c.safe.x - 1);
      EXPECT_LE(r.x1, c.safe.xMax() - inset + 1);
      EXPECT_LE(r.y1, c.safe.yMax() + 1) << "clear of a notch";
      for (const auto& t : b.unmatchedTiles()) EXPECT_FALSE(r.overlaps(tileRect(*t))) << "a tile under the HUD";
    }
    const ScreenRect timer = onScreen(gui(), scene().find("Timer/Panel")->getComponent<SpriteRenderer>()->bounds());
    EXPECT_GE(timer.x0, c.safe.x + inset - 1);
    EXPECT_LT(timer.x1, buttonRect("ShuffleButton").x0) << "the timer and the row leave each other room";
    clearScene();
    Screen::clearSafeArea();
  }
}

TEST_F(GameSceneTest, AResizeDuringPlayRefitsTheBoardAndSlidesItInButADealIsLeftAlone) {
  Screen::setSize(1280, 800);
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  advance(3.5);
  SceneObject& container = *scene().find("TilesContainer");
  const float before = container.transform().localScale().x;
  const float restY = container.transform().position().y;

  Screen::setSize(800, 800);  // narrower: the width limits the board now
  step();
  EXPECT_NE(container.transform().localScale().x, before) << "refitted in the frame of the change";
  EXPECT_NEAR(container.transform().position().y, 1.0f, 0.05f) << "the slide starts at y = 1";
  advance(3.5);
  EXPECT_NEAR(container.transform().position().y,
              scene().find("TilesContainer")->getComponent<mahjong::PinchZoom>()->originalPos.y, 1e-3f);
  EXPECT_NE(container.transform().position().y, restY);

  probe(b).onShuffleButtonClicked();
  ASSERT_TRUE(b.isStillGenerating());
  const float during = container.transform().localScale().x;
  const Vec3 at = container.transform().position();
  Screen::setSize(1280, 800);
  step(3);
  EXPECT_EQ(container.transform().localScale().x, during) << "no refit while the board is dealt";
  EXPECT_EQ(container.transform().position(), at);
  stepUntilSettled();
  ASSERT_TRUE(b.isBoardReady());
}

TEST_F(GameSceneTest, TheZoomButtonsEnlargeTheBoardWhichADragMovesWithinTheScreenButASlowOneDoesNot) {
  Screen::setSize(1280, 800);
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  advance(3.5);
  auto& zoom = *scene().find("TilesContainer")->getComponent<mahjong::PinchZoom>();
  tapGui("ZoomInButton");
  advance(0.6);
  ASSERT_EQ(zoom.parentObject->transform().localScale().x, 2.0f);
  EXPECT_TRUE(scene().find("ZoomOutButton"));
  EXPECT_FALSE(scene().find("ZoomInButton"));
  auto& notice = *scene().find("ZoomPopupDialog")->getComponent<mahjong::MessageDialogController>();
  EXPECT_TRUE(notice.IsVisible()) << "the first zoom explains itself";
  tapGui("ZoomPopupDialog/OkButton");
  advance(1.6);
  EXPECT_FALSE(notice.IsVisible());

  SceneObject& container = *scene().find("TilesContainer");
  auto drag = [&](Vec2 from, Vec2 stepPixels, int steps) {
    pointerDown(from);
    step();
    Vec2 p = from;
    for (int i = 0; i < steps; ++i) {
      p = p + stepPixels;
      pointerMove(p);
      step();
    }
    pointerUp(p);
    step();
  };
  const Vec3 rest = container.transform().position();
  // 80 pixels are one unit at 1280x800; 4 pixels a frame is 0.05 units, under the dead zone.
  drag({640, 400}, {4, 0}, 40);
  EXPECT_EQ(container.transform().position(), rest) << "too slow to move the board";
  drag({400, 400}, {40, 0}, 4);
  EXPECT_NEAR(container.transform().position().x - rest.x, 4.0f, 1e-3f) << "2 units dragged, doubled by the zoom";
  drag({100, 400}, {100, -40}, 10);  // far beyond the screen's edge
  EXPECT_NEAR(container.transform().position().x, zoom.ScreenSize.x, 1e-3f) << "held at the clamp";
  EXPECT_NEAR(container.transform().position().y, -zoom.ScreenSize.y, 1e-3f);

  tapGui("ZoomOutButton");
  advance(0.6);
  EXPECT_EQ(zoom.parentObject->transform().localScale().x, 1.0f);
  EXPECT_NEAR(container.transform().position().y, zoom.originalPos.y, 1e-3f) << "back in its place";

  // A double tap un-zooms too, and the buttons follow: zoom-in comes back, zoom-out goes.
  tapGui("ZoomInButton");
  advance(0.6);
  ASSERT_TRUE(scene().find("ZoomOutButton"));
  // The notice explains the zoom a second time; presses on it are its own, so it goes first.
  ASSERT_TRUE(notice.IsVisible());
  tapGui("ZoomPopupDialog/OkButton");
  advance(1.6);
  tap({640, 700});
  tap({642, 700});
  advance(0.6);
  EXPECT_EQ(zoom.parentObject->transform().localScale().x, 1.0f);
  EXPECT_TRUE(scene().find("ZoomInButton"));
  EXPECT_FALSE(scene().find("ZoomOutButton"));
}

TEST_F(GameSceneTest, TheHintCounterCountsDownThenTheRewardGivesUnlimitedHintsAndShufflesAtOnce) {
  auto& b = build(layout(10, 2, {{"1010001010", "0000000000"}}));
  ASSERT_TRUE(b.isBoardReady());
  advance(3.5);
  setFaces({{tileAt(0, 0, 0), "x"}, {tileAt(0, 0, 2), "y"}, {tileAt(0, 0, 6), "x"}, {tileAt(0, 0, 8), "y"}});
  auto& hint = the<mahjong::HintButton>();
  auto counter = [&] { return hint.gameObject().find("CounterText")->getComponent<TextMesh>()->text; };
  auto timer = [&] { return scene().find("Timer/Text")->getComponent<TextMesh>()->text; };
  EXPECT_EQ(counter(), "3");
  for (const char* left : {"2", "1", "0"}) {
    const int before = probe(b).gameLengthMilliseconds();
    tapGui("HintButton");
    EXPECT_EQ(counter(), left);
    EXPECT_TRUE(b.hintedPair().tile1) << "a pair is shown";
    probe(b).UpdateTime();
    EXPECT_GE(probe(b).gameLengthMilliseconds() - before, 30000) << "the penalty";
    EXPECT_EQ(timer(),
              mahjong::Util::GetTimeTextFromSeconds(static_cast<float>(probe(b).gameLengthMilliseconds() / 1000)))
        << "shown on the timer";
  }
  auto& reward = the<mahjong::YesNoDialogController>();
  tapGui("HintButton");
  EXPECT_TRUE(reward.IsVisible()) << "no hint left: the reward is offered";
  EXPECT_TRUE(played(b.noMoreHintSound));
  advance(0.3);
  tapGui("ShowRewardVideoForHintYesButton");
  advance(0.2);
  EXPECT_FALSE(reward.IsVisible());
  EXPECT_TRUE(b.session().hints().unlimited);
  EXPECT_TRUE(b.session().hints().any());
  EXPECT_EQ(counter(), "");
  EXPECT_TRUE(hint.unlimitedIndicator->activeSelf());
  EXPECT_TRUE(b.session().shuffles().unlimited);
  EXPECT_EQ(indicators(hudShuffle()), "--");
  EXPECT_TRUE(hudShuffle().unlimitedIndicator->activeSelf());
  EXPECT_TRUE(messageDialog().IsVisible());
  EXPECT_EQ(messageDialog().textField->text, "You earned\nunlimited hints\nand shuffles\nfor this board.");
  tapGui("MessagePopupDialog/OkButton");
  advance(1.6);
  EXPECT_FALSE(messageDialog().IsVisible());

  // Hints now come without end, and the next dead end offers an unlimited shuffle on its dialog.
  tapGui("HintButton");
  EXPECT_TRUE(b.hintedPair().tile1);
  EXPECT_EQ(counter(), "");
  setFaces({{tileAt(0, 0, 0), "p"}, {tileAt(0, 0, 2), "q"}, {tileAt(0, 0, 6), "r"}, {tileAt(0, 0, 8), "s"}});
  probe(b).checkBoardState();
  auto& dead = the<mahjong::NoMoreMovesDialog>();
  ASSERT_TRUE(dead.IsVisible());
  EXPECT_TRUE(dead.shuffleButton->unlimitedIndicator->activeSelf());
  EXPECT_EQ(indicators(*dead.shuffleButton), "--");
}

TEST_F(GameSceneTest, TheShuffleGemsTurnDarkOneByOneAndAnEmptyButtonSaysSo) {
  auto& b = build(layout(10, 2, {{"1010001010", "0000000000"}}));
  ASSERT_TRUE(b.isBoardReady());
  advance(3.5);
  EXPECT_EQ(indicators(hudShuffle()), "UU");
  for (const char* shown : {"UX", "XX"}) {
    tapGui("ShuffleButton");
    EXPECT_TRUE(b.isStillGenerating()) << "the shuffle runs";
    EXPECT_TRUE(scene().find("ShufflingCard")) << "the shuffling card is up";
    stepUntilSettled();
    advance(1.6);  // the shuffling notice slides away
    EXPECT_EQ(indicators(hudShuffle()), shown);
    EXPECT_EQ(indicators(*the<mahjong::NoMoreMovesDialog>().shuffleButton), shown)
        << "the dialog's button counts along";
    if (std::string(shown) == "UX") {
      // A dead end now: the dialog's button shows the same gems once the dialog is up.
      auto& dead = the<mahjong::NoMoreMovesDialog>();
      setFaces({{tileAt(0, 0, 0), "p"}, {tileAt(0, 0, 2), "q"}, {tileAt(0, 0, 6), "r"}, {tileAt(0, 0, 8), "s"}});
      probe(b).checkBoardState();
      ASSERT_TRUE(dead.IsVisible());
      advance(0.3);
      EXPECT_EQ(indicators(*dead.shuffleButton), "UX");
      setFaces({{tileAt(0, 0, 0), "p"}, {tileAt(0, 0, 2), "q"}, {tileAt(0, 0, 6), "p"}, {tileAt(0, 0, 8), "q"}});
      dead.SlideToHide();
      advance(1.6);
    }
  }
  tapGui("ShuffleButton");
  EXPECT_FALSE(b.isStillGenerating());
  EXPECT_TRUE(messageDialog().IsVisible());
  EXPECT_EQ(messageDialog().textField->text, "Sorry, there's\nno more shuffles.");
}

// The deal's card and the shuffle's are one kind: the same card in the same place with the same
// words' size and colour, which dims nothing (the tiles arriving are what to watch) and goes as
// the pairs land.
TEST_F(GameSceneTest, TheDealingAndTheShufflingCardsAreOneKindThatDimsNothingAndGoAsThePairsLand) {
  buildUndealt(layout(10, 2, {{"1010001010", "0000000000"}}));
  step();
  SceneObject* dealing = scene().find("LoaderMovieClip");
  SceneObject* shuffling = scene().findIncludingInactive("ShufflingCard");
  ASSERT_TRUE(dealing && shuffling);
  EXPECT_FALSE(shuffling->activeSelf()) << "no shuffle yet";
  struct Look {
    std::string panel;
    Vec3 at, scale;
    float words = 0;
    Color ink;
    int order = 0;
    bool shades = false;
  };
  auto look = [](SceneObject& card) {
    Look l;
    if (auto* r = card.getComponent<SpriteRenderer>(); r && r->sprite && r->sprite->texture)
      l.panel = r->sprite->texture->name();
    l.at = card.transform().localPosition();
    l.scale = card.transform().localScale();
    if (SceneObject* text = card.find("Text"))
      if (auto* mesh = text->getComponent<TextMesh>()) {
        l.words = mesh->characterSize;
        l.ink = mesh->color;
        l.order = mesh->sortingOrder;
      }
    l.shades = !card.getComponentsInChildren<QuadRenderer>(true).empty();
    return l;
  };
  const Look deal = look(*dealing);
  ASSERT_FALSE(deal.panel.empty());
  ASSERT_GT(deal.words, 0);
  EXPECT_FALSE(deal.shades);
  stepUntilSettled();
  EXPECT_FALSE(scene().find("LoaderMovieClip")) << "the dealing card has gone";
  advance(3.5);
  // As the bar's button and the no-more-moves dialog's do, looked at before the first pairs land.
  probe(board()).onShuffleButtonClicked();
  ASSERT_TRUE(board().isStillGenerating()) << "the shuffle runs";
  ASSERT_TRUE(shuffling->activeSelf());
  EXPECT_FALSE(mahjong::GenericDialogController::isDialogVisible) << "the shuffle opens no dialog";
  const Look mix = look(*shuffling);
  EXPECT_EQ(mix.panel, deal.panel);
  EXPECT_EQ(mix.at, deal.at);
  EXPECT_EQ(mix.scale, deal.scale);
  EXPECT_EQ(mix.words, deal.words);
  EXPECT_EQ(mix.order, deal.order);
  EXPECT_FALSE(mix.shades) << "it dims nothing";
  EXPECT_TRUE(mix.ink.r == deal.ink.r && mix.ink.g == deal.ink.g && mix.ink.b == deal.ink.b);
  stepUntilSettled();
  EXPECT_FALSE(shuffling->activeSelf()) << "the shuffling card has gone";
}

TEST_F(GameSceneTest, TheEndOfLevelDialogShowsANewRecordOnlyForAFasterWin) {
  struct Case {
    const char* what;
    int bestOffsetMilliseconds;  // the stored best against this game's time; 0: no earlier win
    bool record;
  };
  // The record last: the sound it plays stays on its channel through the other cases.
  const Case cases[] = {
      {"the first win", 0, false}, {"as fast, to the second", -1, false}, {"faster than the best", +5000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().deleteAll();
    auto& b = build(layout(4, 2, {{"1010", "0000"}}));
    ASSERT_TRUE(b.isBoardReady());
    advance(7.3);
    TileController* first = tileAt(0, 0, 0);
    TileController* second = tileAt(0, 0, 2);
    // The timer steps now, so that no step falls between the last press and the win.
    probe(b).UpdateTime();
    const int length = probe(b).gameLengthMilliseconds();
    if (c.bestOffsetMilliseconds > 0) store().setInt("level3bestTime", length + c.bestOffsetMilliseconds);
    if (c.bestOffsetMilliseconds < 0) store().setInt("level3bestTime", length / 1000 * 1000);
    pressTile(*first);
    pressTile(*second);
    advance(1.5);  // the win 0.25 s after the match, the buttons 0.75 s later
    ASSERT_TRUE(b.isGameOver());
    auto& dialog = the<mahjong::EndLevelDialogController>();
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(dialog.timeTMP->text, mahjong::Util::GetTimeTextFromSeconds(static_cast<float>(length / 1000)));
    EXPECT_EQ(dialog.newHighScoreMessage->activeInHierarchy(), c.record);
    EXPECT_EQ(dialog.previousBestTimeTMP->gameObject().activeInHierarchy(), c.record);
    EXPECT_EQ(played(mahjong::SoundFxManager::GetInstance()->newHighScoreSound), c.record) << "the record's sound";
    if (c.record) {
      EXPECT_EQ(dialog.previousBestTimeTMP->text,
                "Your previous best time was " +
                    mahjong::Util::GetTimeTextFromSeconds(static_cast<float>((length + 5000) / 1000)));
    }
    for (const char* button : {"NextBoardButton", "RestartButton", "QuitButton"})
      EXPECT_NE(scene().find(button), nullptr) << button;
    clearScene();
  }
}

TEST_F(GameSceneTest, OnATvTheTopRowOfTilesTakesPressesAndTheWiderViewStaysAfterAResize) {
  Screen::setSize(1920, 1080);
  Device::setModel("AFTB");
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  advance(3.5);
  EXPECT_FLOAT_EQ(main().orthographicSize, 6.2f) << "a TV shows 1.2 units more of the world";
  Screen::setSize(1920, 1081);
  step(2);
  Screen::setSize(1920, 1080);
  step(2);
  EXPECT_FLOAT_EQ(main().orthographicSize, 6.2f) << "and no more after each layout";
  advance(3.5);
  // The highest tile of the lowest layer's top row, which a TV's wider view moves closer to the bar.
  TileController* top = nullptr;
  for (const auto& t : b.unmatchedTiles())
    if (probe(b).canTileBeMoved(t.get()) && (!top || t->transform().position().y > top->transform().position().y))
      top = t.get();
  ASSERT_NE(top, nullptr);
  // Near its upper edge, where a bar measured on the wrong camera would have taken the press.
  const float h = b.tileHeight() * scene().find("TilesContainer")->transform().lossyScale().x;
  const Vec3 s = main().worldToScreenPoint(top->transform().position() + Vec3{0, 0.4f * h, 0});
  tap(s.xy());
  EXPECT_EQ(probe(b).selectedTile(), top);
}
