// From launch in a real window (SDL, offscreen driver), driven through SDL's own event queue: the
// first screen asks about the ads, the key answers, and it gives way to the title; the mouse opens the help page and
// the back key returns; the keys reach the options and back; a game pad's B asks whether to leave and A answers "stay";
// then Play leads through the level select and the tile-style screen into a game, whose back key opens its options
// dialog.
#include <gtest/gtest.h>

#include "content/Game.h"
#include "game_screen/BoardScreenController.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/backends/sdl/SdlVirtualInput.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "screens/HelpBoardController.h"
#include "screens/OptionsBoardController.h"
#include "screens/TitleBoardController.h"
#include "services/GDPRDialogController.h"
#include "support/GameWindow.h"
#include "support/WindowRun.h"
#include "ui/ConfirmDialog.h"
#include "ui/OptionsDialogController.h"

using namespace engine;
using testsupport::runFor;
using testsupport::runUntil;

namespace {

void key(Engine& engine, Key k) {
  sdl::pushKey(k, true);
  runFor(engine, 0.08);
  sdl::pushKey(k, false);
  runFor(engine, 0.08);
}

void click(Engine& engine, Vec2 at) {
  sdl::pushMouseMotion(at);
  sdl::pushMouseButton(at, true);
  runFor(engine, 0.08);
  sdl::pushMouseButton(at, false);
  runFor(engine, 0.3);
}

void pad(Engine& engine, sdl::VirtualGamePad& p, int button) {
  p.setButton(button, true);
  runFor(engine, 0.1);
  p.setButton(button, false);
  runFor(engine, 0.1);
}

Scene& active() {
  return SceneLoader::activeScene();
}

template <class T>
T* the() {
  return active().findObjectOfType<T>(true);
}

}  // namespace

TEST(LaunchWindowTest, FromLaunchTheMenusAnswerTheMouseTheKeysAndAGamePadAndLeadIntoAGame) {
  testsupport::GameWindow game(1280, 800, 4);
  if (!game.engine) GTEST_SKIP() << "SDL cannot open a window here";
  Engine& engine = *game.engine;
  Log::Capture& log = game.log;
  engine.store().setInt("hasSeenTutorial_FirstGame", 1);
  ASSERT_TRUE(SceneLoader::loadNow(mahjong::content::firstSceneName()));
  // A first launch asks about the ads first; Return answers with the focused "yes".
  ASSERT_TRUE(runUntil(
      engine, [] { return mahjong::GDPRDialogController::isVisible; }, 5));
  runFor(engine, 0.5);
  key(engine, Key::Return);
  EXPECT_EQ(engine.store().getString(mahjong::GDPRDialogController::kChoiceKey), "pa");
  ASSERT_TRUE(runUntil(
      engine, [] { return active().name() == "TitleScene"; }, 20))
      << (log.lines().empty() ? "" : log.lines().back());
  runFor(engine, 1.0);
  auto titleUp = [] {
    auto* b = the<mahjong::TitleBoardController>();
    return b && b->IsVisible() && b->gameObject().activeSelf();
  };
  ASSERT_TRUE(titleUp());

  // The mouse on "How to play"; the back key returns.
  const Camera& gui = *active().find("GUICamera")->getComponent<Camera>();
  click(engine, testsupport::windowPoint(gui, active().find("TitleBoard/HelpButton")->transform().position()));
  ASSERT_TRUE(runUntil(
      engine, [] { return the<mahjong::HelpBoardController>()->IsVisible(); }, 2));
  key(engine, Key::Escape);
  ASSERT_TRUE(runUntil(
      engine, [&] { return !the<mahjong::HelpBoardController>()->IsVisible() && titleUp(); }, 2));

  // The keys: Up from Play to the options icon, Return opens the options; Escape returns.
  key(engine, Key::Up);
  key(engine, Key::Return);
  ASSERT_TRUE(runUntil(
      engine, [] { return the<mahjong::OptionsBoardController>()->IsVisible(); }, 2));
  runFor(engine, 1.0);
  key(engine, Key::Escape);
  ASSERT_TRUE(runUntil(
      engine, [&] { return !the<mahjong::OptionsBoardController>()->IsVisible() && titleUp(); }, 2));

  // A game pad: B asks whether to leave, A answers with the selected "stay".
  auto gamePad = sdl::VirtualGamePad::attach();
  ASSERT_NE(gamePad, nullptr);
  ASSERT_TRUE(runUntil(
      engine, [&] { return log.contains("SdlBackend: game controller"); }, 2));
  auto* exit = active().findIncludingInactive("ExitConfirmDialog")->getComponent<mahjong::ConfirmDialog>();
  pad(engine, *gamePad, 1);
  ASSERT_TRUE(exit->IsShown());
  pad(engine, *gamePad, 0);
  EXPECT_FALSE(exit->IsShown());
  EXPECT_FALSE(Application::quitRequested());
  runFor(engine, 0.6);

  // The focus is still on the options icon: Down reaches Play; then the level select's Return.
  key(engine, Key::Down);
  key(engine, Key::Return);
  ASSERT_TRUE(runUntil(
      engine, [] { return active().name() == "LevelSelectScene"; }, 5));
  runFor(engine, 1.0);  // the page of the board played last comes into view
  key(engine, Key::Return);
  ASSERT_TRUE(runUntil(
      engine, [] { return active().name() == "TileSelectScene"; }, 5));
  runFor(engine, 0.5);
  key(engine, Key::Return);  // the tile-style screen starts on Play
  ASSERT_TRUE(runUntil(
      engine, [] { return active().name() == "GameScene"; }, 15));
  auto* board = the<mahjong::BoardScreenController>();
  ASSERT_TRUE(runUntil(
      engine, [&] { return board->isBoardReady(); }, 15));
  key(engine, Key::Escape);
  ASSERT_TRUE(runUntil(
      engine, [] { return the<mahjong::OptionsDialogController>()->IsVisible(); }, 2));
  key(engine, Key::Escape);
  EXPECT_TRUE(runUntil(
      engine, [] { return !the<mahjong::OptionsDialogController>()->IsVisible(); }, 2));
  gamePad.reset();
}
