// The game scene in a real window (SDL, offscreen driver), played with the mouse, the keyboard
// and a virtual game pad through SDL's own event queue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "content/Game.h"
#include "game_screen/BoardScreenController.h"
#include "game_screen/HintButton.h"
#include "game_screen/TileCursor.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/backends/sdl/SdlVirtualInput.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/BoardScreenProbe.h"
#include "support/GameWindow.h"
#include "support/WindowRun.h"
#include "tiles/TileController.h"
#include "ui/TutorialDialogsController.h"

using namespace engine;

namespace {

using testsupport::probe;
using testsupport::runFor;
using testsupport::windowPoint;

bool runUntil(Engine& engine, const std::function<bool()>& condition, double seconds = 5.0) {
  return testsupport::runUntil(engine, condition, seconds);
}

void click(Engine& engine, Vec2 at) {
  sdl::pushMouseMotion(at);
  sdl::pushMouseButton(at, true);
  runFor(engine, 0.08);
  sdl::pushMouseButton(at, false);
  runFor(engine, 0.08);
}

void key(Engine& engine, Key k) {
  sdl::pushKey(k, true);
  runFor(engine, 0.08);
  sdl::pushKey(k, false);
  runFor(engine, 0.08);
}

}  // namespace

TEST(GameSceneWindowTest, ABoardAnswersTheMouseTheKeyboardAndAGamePadInARealWindow) {
  testsupport::GameWindow game(1280, 800, 9);
  if (!game.engine) GTEST_SKIP() << "SDL cannot open a window here";
  Engine& engine = *game.engine;
  Log::Capture& log = game.log;
  mahjong::content::applyLaunchSettings({1, false});
  ASSERT_TRUE(SceneLoader::loadNow("GameScene"));
  Scene& scene = SceneLoader::activeScene();
  auto* board = scene.findObjectOfType<mahjong::BoardScreenController>();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(runUntil(
      engine, [&] { return board->isBoardReady(); }, 15));
  runFor(engine, 3.2);  // the board settles into its place
  const Camera& main = *Camera::main();
  const Camera& gui = *scene.find("GUICamera")->getComponent<Camera>();

  // A new player's first game opens with its page; the click that puts it away is the page's
  // alone: it presses no tile under it.
  const auto pair = board->pairs().front();
  auto* page = scene.findObjectOfType<mahjong::TutorialDialogsController>(true);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->IsVisible());
  click(engine, windowPoint(main, pair.tile1->transform().position()));
  EXPECT_FALSE(page->IsVisible());
  EXPECT_EQ(probe(*board).selectedTile(), nullptr);

  // The mouse takes the deal's first pair, which is free on the full board.
  click(engine, windowPoint(main, pair.tile1->transform().position()));
  EXPECT_EQ(probe(*board).selectedTile(), pair.tile1.get());
  click(engine, windowPoint(main, pair.tile2->transform().position()));
  EXPECT_TRUE(pair.tile1->isMatched());
  EXPECT_TRUE(pair.tile2->isMatched());

  // The mouse on the bar: a hint.
  auto* hint = scene.find("HintButton")->getComponent<mahjong::HintButton>();
  const int hints = board->session().hints().left;
  click(engine, windowPoint(gui, hint->transform().position()));
  EXPECT_TRUE(runUntil(engine, [&] { return board->session().hints().left == hints - 1; }));
  EXPECT_EQ(hint->textMesh->text, std::to_string(hints - 1));

  // The keyboard: an arrow brings the frame back (the mouse had hidden it), Return presses its tile.
  auto* cursor = scene.findObjectOfType<mahjong::TileCursor>();
  ASSERT_NE(cursor, nullptr);
  key(engine, Key::Left);
  ASSERT_TRUE(runUntil(engine, [&] { return scene.findIncludingInactive("TileCursor/Frame")->activeSelf(); }));
  mahjong::TileController* framed = cursor->tile();
  ASSERT_NE(framed, nullptr);
  key(engine, Key::Return);
  EXPECT_EQ(probe(*board).selectedTile(), framed);

  // A game pad plugged in: the stick moves the frame, A presses the tile under it.
  auto pad = sdl::VirtualGamePad::attach();
  ASSERT_NE(pad, nullptr);
  ASSERT_TRUE(runUntil(engine, [&] { return log.contains("SdlBackend: game controller"); }));
  mahjong::TileController* before = cursor->tile();
  pad->setStick(1, 0);
  runFor(engine, 0.1);
  pad->setStick(0, 0);
  runFor(engine, 0.2);
  ASSERT_NE(cursor->tile(), before) << "the stick moved the frame";
  mahjong::TileController* padTile = cursor->tile();
  pad->setButton(0, true);
  runFor(engine, 0.1);
  pad->setButton(0, false);
  runFor(engine, 0.1);
  EXPECT_TRUE(probe(*board).selectedTile() == padTile || padTile->isMatched()) << "A pressed the framed tile";

  // Undo through the window: Ctrl+Z takes the last match back, the pad's Y does it again and its
  // X takes it back once more.
  const size_t done = probe(*board).history().doneCount();
  ASSERT_GE(done, 1u);
  sdl::pushKey(Key::Control, true);
  sdl::pushKey(Key::Z, true);
  runFor(engine, 0.08);
  sdl::pushKey(Key::Z, false);
  sdl::pushKey(Key::Control, false);
  runFor(engine, 0.08);
  EXPECT_EQ(probe(*board).history().doneCount(), done - 1) << "Ctrl+Z";
  for (auto [button, expected] : {std::pair{3, done}, std::pair{2, done - 1}}) {
    pad->setButton(button, true);
    runFor(engine, 0.1);
    pad->setButton(button, false);
    runFor(engine, 0.1);
    EXPECT_EQ(probe(*board).history().doneCount(), expected) << "pad button " << button;
  }
  pad.reset();
  mahjong::content::applyLaunchSettings({});
}
