// The title and the stand-in level select: the way on from a finished game, by keys.
#include <gtest/gtest.h>

#include "content/BoardsLoader.h"
#include "content/Game.h"
#include "content/StandInScreenController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Renderer.h"
#include "progression/LevelManager.h"
#include "support/SceneTest.h"
#include "tiles/CurrentGameSettings.h"
#include "ui/LoadingScreenController.h"

using namespace engine;
using mahjong::LevelManager;
using mahjong::LoadingScreenController;
using mahjong::content::StandInScreenController;

namespace {
class StandInScenesTest : public testsupport::SceneTest {
 protected:
  StandInScenesTest() { mahjong::content::registerScenes(); }
  ~StandInScenesTest() override { SceneLoader::clearRegistry(); }
  StandInScreenController& screen() { return *scene().findObjectOfType<StandInScreenController>(); }
  std::string text(const char* path) { return scene().find(path)->getComponent<TextMesh>()->text; }
};
}  // namespace

TEST_F(StandInScenesTest, AfterAWonBoardTheLevelSelectOffersTheNextAndArrowsChooseAroundTheList) {
  LevelManager::levelNo = 3;
  store().setInt("level3isBeaten", 1);
  store().setInt("level3wins", 1);
  store().setInt("level3bestTime", 100000);
  ASSERT_TRUE(SceneLoader::loadNow("LevelSelectScene"));
  step();
  const auto& boards = mahjong::content::BoardsLoader::gameBoards();
  ASSERT_EQ(boards.size(), 24u);
  EXPECT_EQ(screen().chosenBoard(), 4);
  EXPECT_EQ(text("BoardCard/BoardNumber"), "Board 4");
  EXPECT_EQ(text("BoardCard/BoardName"), boards[3].name);
  EXPECT_EQ(text("BoardCard/BoardStats"), "Not won yet");
  pressKey(Key::Left);
  EXPECT_EQ(screen().chosenBoard(), 3);
  EXPECT_EQ(text("BoardCard/BoardStats"), "Won 1 time  \u00b7  best 01:40");
  for (int i = 0; i < 3; ++i) pressKey(Key::Left);
  EXPECT_EQ(screen().chosenBoard(), 24) << "past the first board, the last";
  pressKey(Key::Right);
  EXPECT_EQ(screen().chosenBoard(), 1);

  pressKey(Key::Right);
  pressKey(Key::Return);
  EXPECT_EQ(LoadingScreenController::nextSceneName, "GameScene");
  EXPECT_EQ(LevelManager::levelNo, 2);
  EXPECT_EQ(store().getInt("lastPlayedLevelNumber"), 2);
  advance(1.0);
  ASSERT_EQ(scene().name(), "GameScene") << "through the loading scene";
  ASSERT_NE(mahjong::CurrentGameSettings::instance.get(), nullptr);
  EXPECT_EQ(mahjong::CurrentGameSettings::instance->boardData.xmlTextData, boards[1].xmlTextData) << "the board chosen";
}

TEST_F(StandInScenesTest, TheTitleLeadsToTheLevelSelectAndEscapeLeadsBack) {
  ASSERT_TRUE(SceneLoader::loadNow("TitleScene"));
  advance(0.5);  // the title board drops in; the focus is on its play button
  pressKey(Key::Return);
  advance(0.3);  // the button's press animation
  EXPECT_EQ(LoadingScreenController::nextSceneName, "LevelSelectScene");
  advance(1.0);
  ASSERT_EQ(scene().name(), "LevelSelectScene") << "through the loading scene";
  pressKey(Key::Escape);
  EXPECT_EQ(LoadingScreenController::nextSceneName, "TitleScene");
}
