// The game screen: starting through the event bus, pause keys, the back key and the win screen.
#include <gtest/gtest.h>

#include "game_screen/EndLevelDialogController.h"
#include "game_screen/GameScreenController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "support/SceneTest.h"
#include "ui/GameEventManager.h"
#include "ui/OptionsDialogController.h"
#include "util/LevelManager.h"

using namespace engine;
using namespace mahjong;

namespace {
// Kept at file scope because the component that raises it is built inside the scene's recipe,
// where a test holds no pointer to it.
int gameStarts = 0;

class GameScreenControllerTest : public testsupport::SceneTest {
 protected:
  GameScreenControllerTest() {
    gameStarts = 0;
    // The recipe is stored here and run when a test loads the scene by name. It can name
    // StartCounter, declared further down, because a member function's body sees the whole class.
    SceneLoader::registerScene("GameScene", [](Scene& s) {
      SceneObject& cam = s.createObject("Main Camera");
      cam.setTag("MainCamera");
      cam.addComponent<Camera>();
      s.createObject("GUICamera").addComponent<Camera>();
      SceneObject& options = s.createObject("OptionsDialog");
      options.transform().setPosition({0, 12, 0});
      options.addComponent<OptionsDialogController>().useSlidingAnimation = true;
      SceneObject& end = s.createObject("EndLevelDialog");
      end.addComponent<EndLevelDialogController>();
      for (const char* n : {"YouWinText", "TimeText", "BestTimeText", "NewHighScoreMessage"}) s.createObject(n, &end);
      s.createObject("ScreenController").addComponent<GameScreenController>();
      s.createObject("Counter").addComponent<StartCounter>();
    });
    SceneLoader::registerScene("Elsewhere", [](Scene&) {});
    // The level the win test expects to find beaten, so this number and the one passed to IsBeaten
    // there must change together.
    LevelManager::levelNo = 7;
  }
  // The registry is static and outlives the fixture, so the recipes are taken out again before
  // another test registers its own.
  ~GameScreenControllerTest() override { SceneLoader::clearRegistry(); }

  struct StartCounter : Component {
    ENGINE_COMPONENT(StartCounter)
   protected:
    void Awake() override {
      // Subscribing in Awake puts the handler on the bus before the screen controller's start
      // event goes out. Subscribed later, it would miss the event and the count would stay 0.
      GameEventManager::GameStart.add({this, "count", [] { ++gameStarts; }});
    }
  };
  // Valid once GameScene has been loaded, as the instance is dereferenced without a check.
  GameScreenController& screen() { return *GameScreenController::instance; }
  // Needs a scene that holds an options dialog: the result is dereferenced unchecked, so calling
  // this in Elsewhere would crash.
  bool optionsShown() { return scene().findObjectOfType<OptionsDialogController>(true)->IsVisible(); }
};
}  // namespace

TEST_F(GameScreenControllerTest, EnteringTheSceneStartsOneGameEvenTheSecondTime) {
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    // Reset on each visit, so the expected 1 is per visit. A handler left behind by the first
    // visit's counter would make the second visit read 2.
    gameStarts = 0;
    ASSERT_TRUE(SceneLoader::loadNow("GameScene"));
    step();
    EXPECT_EQ(GameEventManager::state, GameEventManager::GameStatePlaying);
    EXPECT_EQ(gameStarts, 1);
    EXPECT_FALSE(optionsShown()) << "the options start hidden";
    // Going through an empty scene makes the second visit build the game scene anew. The step
    // after it lets the requested load take place.
    SceneLoader::load("Elsewhere");
    step();
  }
}

TEST_F(GameScreenControllerTest, F1PausesF2ResumesAndTheBackKeyTogglesTheOptionsPausingAsTheGearDoes) {
  ASSERT_TRUE(SceneLoader::loadNow("GameScene"));
  step();
  pressKey(Key::F1);
  EXPECT_TRUE(screen().isPaused);
  pressKey(Key::F2);
  EXPECT_FALSE(screen().isPaused);
  pressKey(Key::Escape);
  EXPECT_TRUE(optionsShown());
  EXPECT_TRUE(screen().isPaused) << "opened with the back key, the options pause the game as the gear's do";
  EXPECT_EQ(Time::timeScale(), 0.0f) << "and the game's clock stands";
  pressKey(Key::Escape);
  EXPECT_FALSE(optionsShown());
  EXPECT_FALSE(screen().isPaused);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GameScreenControllerTest, TheWinShowsTheEndOfLevelDialogMarksTheLevelBeatenAndMutesTheBackKey) {
  ASSERT_TRUE(SceneLoader::loadNow("GameScene"));
  step();
  GameEventManager::TriggerGameOverWin();
  step();
  // Looked up with inactive objects included, so a dialog that stayed hidden fails the expectation
  // instead of giving a null pointer.
  EXPECT_TRUE(scene().findIncludingInactive("EndLevelDialog")->activeSelf());
  EXPECT_TRUE(LevelManager::IsBeaten(7));
  // The same key opens the options in the test above, so here the win alone accounts for its
  // silence.
  pressKey(Key::Escape);
  EXPECT_FALSE(optionsShown()) << "after a win the back key does nothing";
}
