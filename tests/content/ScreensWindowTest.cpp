// The screens before a game in a real window (SDL, offscreen driver), through SDL's own event
// queue: the title, the level select by arrows, the tile-style screen by the mouse, the game that
// follows in the chosen faces, and the way back from each screen with Escape and pad B.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Game.h"
#include "game_screen/BoardScreenController.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/backends/sdl/SdlVirtualInput.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "progression/LevelSelectPlane.h"
#include "support/GameWindow.h"
#include "support/WindowRun.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileController2D.h"
#include "util/BoardsData.h"
#include "util/LevelManager.h"

using namespace engine;
using testsupport::runFor;

namespace {

// Runs one continuous session on the whole engine: the helpers put key and mouse events into SDL's
// queue and let the engine run so that it takes them up, and the test then waits for the scene
// they should lead to. Each stage starts from the scene, page and chosen board the stage before
// left, so the steps hold only in this order. A scene that does not come within the limit makes
// reach() return false, and the ASSERT around each call ends the test there.
bool reach(Engine& engine, const std::string& scene) {
  return testsupport::runUntil(
      engine, [&] { return SceneLoader::activeScene().name() == scene; }, 10);
}

// The engine runs between press and release, so the key is seen held, and again after it, so that
// calls in a row, like the three Rights below, count as separate presses.
void key(Engine& engine, Key k) {
  sdl::pushKey(k, true);
  runFor(engine, 0.08);
  sdl::pushKey(k, false);
  runFor(engine, 0.08);
}

// Aims at the object's own position through the main camera. The motion goes first, so the pointer
// is already there when the button goes down. A path that is not found fails the test but returns
// from this helper only.
void click(Engine& engine, const std::string& path) {
  SceneObject* o = SceneLoader::activeScene().find(path);
  ASSERT_NE(o, nullptr) << path;
  const Vec2 at = testsupport::windowPoint(*Camera::main(), o->transform().position());
  sdl::pushMouseMotion(at);
  sdl::pushMouseButton(at, true);
  runFor(engine, 0.08);
  sdl::pushMouseButton(at, false);
  runFor(engine, 0.3);
}

}  // namespace

TEST(ScreensWindowTest, TitleLevelSelectTileStyleAndGameByKeysPadAndMouseAndBackFromEachScreen) {
  testsupport::GameWindow game(1280, 800, 3);
  // No window is a matter of the machine, so the test is skipped, not failed.
  if (!game.engine) GTEST_SKIP() << "SDL cannot open a window here";
  Engine& engine = *game.engine;
  auto pad = sdl::VirtualGamePad::attach();
  ASSERT_NE(pad, nullptr);
  auto padB = [&] {
    pad->setButton(1, true);
    runFor(engine, 0.1);
    pad->setButton(1, false);
    runFor(engine, 0.1);
  };

  ASSERT_TRUE(SceneLoader::loadNow("TitleScene"));
  runFor(engine, 0.5);
  key(engine, Key::Return);
  ASSERT_TRUE(reach(engine, "LevelSelectScene"));
  runFor(engine, 0.5);
  padB();
  ASSERT_TRUE(reach(engine, "TitleScene")) << "pad B leaves the level select";
  key(engine, Key::Return);
  ASSERT_TRUE(reach(engine, "LevelSelectScene"));
  runFor(engine, 0.5);

  // Arrows: along the top row of page 1 and on to page 2, whose first board is 7.
  for (int i = 0; i < 3; ++i) key(engine, Key::Right);
  runFor(engine, 0.4);
  auto* plane = SceneLoader::activeScene().find("ScrollingPlane")->getComponent<mahjong::LevelSelectPlane>();
  // Pages count from 0, so 1 is page 2.
  EXPECT_EQ(plane->currentPageIndex, 1);
  key(engine, Key::Return);
  ASSERT_TRUE(reach(engine, "TileSelectScene"));
  EXPECT_EQ(mahjong::LevelManager::levelNo, 7);
  runFor(engine, 0.5);
  key(engine, Key::Escape);
  ASSERT_TRUE(reach(engine, "LevelSelectScene")) << "Escape leaves the tile-style screen";
  runFor(engine, 0.5);
  // The scene was loaded again, so the plane must be looked up anew: the old pointer belongs to
  // the scene that was left.
  plane = SceneLoader::activeScene().find("ScrollingPlane")->getComponent<mahjong::LevelSelectPlane>();
  EXPECT_EQ(plane->currentPageIndex, 1) << "the page of the board played last";
  key(engine, Key::Return);
  ASSERT_TRUE(reach(engine, "TileSelectScene"));
  runFor(engine, 0.5);
  padB();
  ASSERT_TRUE(reach(engine, "LevelSelectScene")) << "pad B leaves the tile-style screen";
  runFor(engine, 0.5);
  key(engine, Key::Escape);
  ASSERT_TRUE(reach(engine, "TitleScene")) << "Escape leaves the level select";
  key(engine, Key::Return);
  ASSERT_TRUE(reach(engine, "LevelSelectScene"));
  runFor(engine, 0.5);
  key(engine, Key::Return);
  ASSERT_TRUE(reach(engine, "TileSelectScene"));
  runFor(engine, 0.5);

  // The mouse: the large-print faces, then Play.
  click(engine, "TileSettingsBoard/TileSetButton2");
  // Checked before Play, so that a choice not stored is told apart from a choice not used by the
  // game.
  EXPECT_EQ(engine.store().getString("tileSpriteSetButtonName", ""), "TileSetButton2");
  click(engine, "TileSettingsBoard/ContinueButton");
  ASSERT_TRUE(reach(engine, "GameScene"));
  auto* board = SceneLoader::activeScene().findObjectOfType<mahjong::BoardScreenController>();
  ASSERT_TRUE(testsupport::runUntil(
      engine, [&] { return board->isBoardReady(); }, 15));
  // The list counts from 0: board 7 is entry 6.
  EXPECT_EQ(mahjong::CurrentGameSettings::instance->boardData.name,
            SceneLoader::activeScene().findObjectOfType<mahjong::BoardsData>()->boardsData[6].name);
  int classic = 0, largePrint = 0;
  for (auto* tile : SceneLoader::activeScene().findObjectsOfType<mahjong::TileController2D>())
    for (const auto& face : tile->faceRenderers())
      if (face && face->sprite) (face->sprite->name.starts_with("faces/largeprint/") ? largePrint : classic) += 1;
  // Without this the next check would also pass on a board that shows no faces at all.
  EXPECT_GT(largePrint, 0);
  EXPECT_EQ(classic, 0) << "every face is of the chosen set";
  pad.reset();
}
