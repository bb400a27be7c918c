// The level progress store: keys, unlocking, wins and best times, as the store holds them.
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/Log.h"
#include "progression/LevelManager.h"
#include "support/SceneTest.h"

using mahjong::LevelManager;

namespace {
// Calls the static LevelManager functions and reads the results straight from the key-value store,
// so these tests fix the key names as well as the values. win() makes the calls that record one
// won game; other tests write raw values with setInt to see how the getters read them.
class LevelManagerTest : public testsupport::SceneTest {
 protected:
  void win(int level, int ms) {
    // Winning a board opens the next one as newly unlocked, which the store holds as 2: win(3,
    // ...) leaves level4isUnlocked at 2.
    LevelManager::SetNewlyUnlocked(level + 1);
    LevelManager::AddWinningGame(level);
    LevelManager::SaveIfBestTimeMiliseconds(level, ms);
    LevelManager::SetBeaten(level);
  }
};
}  // namespace

TEST_F(LevelManagerTest, AFreshInstallHasOnlyTheFirstLevelOpenAndNothingRecorded) {
  EXPECT_TRUE(LevelManager::IsUnlocked(1));
  EXPECT_FALSE(LevelManager::IsUnlocked(2));
  EXPECT_EQ(LevelManager::GetLastPlayedLevelNumber(), 1);
  // No key holds 2 yet, so there is no such level and the answer is -1, even though level 1 is
  // open.
  EXPECT_EQ(LevelManager::GetLastNewlyUnlockedLevelNumber(), -1);
  EXPECT_EQ(LevelManager::GetBestTimeMiliseconds(1), 0);
  EXPECT_EQ(LevelManager::levelNo, -1);
  EXPECT_EQ(LevelManager::FRAME_RATE, 25);
  EXPECT_EQ(LevelManager::QUICKJOB_FRAME_RATE, 100);
}

TEST_F(LevelManagerTest, WinsCountUpAndOnlyAStrictlyShorterTimeReplacesTheBest) {
  win(3, 95000);
  EXPECT_EQ(store().getInt("level4isUnlocked"), 2);
  EXPECT_EQ(store().getInt("level3wins"), 1);
  EXPECT_EQ(store().getInt("level3bestTime"), 95000);
  EXPECT_EQ(store().getInt("level3isBeaten"), 1);
  win(3, 97000);
  EXPECT_EQ(store().getInt("level3bestTime"), 95000);
  EXPECT_EQ(store().getInt("level3wins"), 2);
  // The capture starts only here, so the line found below must come from this third win, where
  // 95000 is not shorter than 95000.
  engine::Log::Capture log;
  win(3, 95000);
  EXPECT_TRUE(log.contains("bestTime=95000 newTimeMiliseconds=95000"));
  EXPECT_EQ(store().getInt("level3bestTime"), 95000);
  win(3, 90000);
  EXPECT_EQ(store().getInt("level3bestTime"), 90000);
  EXPECT_TRUE(LevelManager::IsUnlocked(4));
}

TEST_F(LevelManagerTest, StoredValuesOfZeroOrBelowReadAsAbsent) {
  store().setInt("level5wins", -3);
  store().setInt("level5bestTime", 0);
  EXPECT_EQ(LevelManager::GetNumberOfWins(5), 0);
  EXPECT_EQ(LevelManager::GetBestTimeMiliseconds(5), 0);
  // The count goes on from the 0 that is read, not from the stored -3, so the result is 1 and not
  // -2.
  LevelManager::AddWinningGame(5);
  EXPECT_EQ(store().getInt("level5wins"), 1);
  // Taken as a real time, the stored 0 could never be beaten; read as absent, it gives way to
  // 50000.
  LevelManager::SaveIfBestTimeMiliseconds(5, 50000);
  EXPECT_EQ(store().getInt("level5bestTime"), 50000);
}

TEST_F(LevelManagerTest, TheLastNewlyUnlockedLevelIsTheHighestHoldingTwo) {
  LevelManager::SetNewlyUnlocked(7);
  LevelManager::SetNewlyUnlocked(12);
  // Plain unlocking does not store 2, so level 20 is passed over although it is higher than 12.
  LevelManager::SetUnlocked(20);
  EXPECT_EQ(LevelManager::GetLastNewlyUnlockedLevelNumber(), 12);
  LevelManager::SetNewlyUnlocked(200);
  EXPECT_EQ(LevelManager::GetLastNewlyUnlockedLevelNumber(), 200);
  EXPECT_EQ(LevelManager::levelKey(-2, "wins"), "level-2wins");
}

TEST_F(LevelManagerTest, ResetStatsForgetsEveryKeyOfEveryScreen) {
  win(1, 1000);
  store().setString("tileSpriteSetButtonName", "TileSetButton2");
  store().setFloat("soundVolume", 0.2f);
  LevelManager::SetLastPlayedLevelNumber(9);
  LevelManager::ResetStats();
  EXPECT_TRUE(store().entries().empty());
  EXPECT_FALSE(LevelManager::IsUnlocked(2));
  EXPECT_EQ(LevelManager::GetLastPlayedLevelNumber(), 1);
}

TEST_F(LevelManagerTest, ExtremeStoredValuesNeverOverflowAndReadAsSafeValues) {
  // A win count at the largest int stays there (one more would wrap round to a negative count).
  store().setInt("level1wins", INT_MAX);
  engine::Log::Capture log;
  LevelManager::AddWinningGame(1);
  EXPECT_EQ(LevelManager::GetNumberOfWins(1), INT_MAX);
  EXPECT_TRUE(log.contains("level1wins is at its largest value"));

  // The last played level names a board, or reads as the first, so the level select can step
  // from it to its neighbours.
  struct Case {
    int stored;
    int reads;
  };
  // The number of levels sets the upper limit for the cases below: with 24 levels, 24 reads as
  // itself and 25 reads as 1.
  LevelManager::numberOfLevels = 24;
  for (const Case c : {Case{INT_MIN, 1}, {-1, 1}, {0, 1}, {1, 1}, {7, 7}, {24, 24}, {25, 1}, {INT_MAX, 1}}) {
    SCOPED_TRACE(c.stored);
    store().setInt("lastPlayedLevelNumber", c.stored);
    EXPECT_EQ(LevelManager::GetLastPlayedLevelNumber(), c.reads);
    EXPECT_EQ(store().getInt("lastPlayedLevelNumber"), c.stored) << "reading does not rewrite the key";
  }

  // The total of the best scores stops at the largest int too.
  store().setInt("level1score", INT_MAX);
  store().setInt("level2score", INT_MAX);
  EXPECT_EQ(LevelManager::GetTotalScore(), INT_MAX);
}
