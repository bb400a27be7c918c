// The level progress store.
#include "progression/LevelManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace mahjong {

using engine::KeyValueStore;

// Reads and writes the progress of each board in the key-value store and holds the values that
// last for a run. Per-board reads and writes build their key through levelKey, so one stem set for
// a level redirects all of that level's values together. Stems therefore have to be in place
// before a level's progress is touched. Nothing read from the store is cached, so a write shows in
// the next read. The "isUnlocked" value carries two states: 1 for unlocked and 2 for newly
// unlocked.
int LevelManager::levelNo;
int LevelManager::numberOfLevels;
std::string LevelManager::cardSetName;
int LevelManager::targetFrameRate;
int LevelManager::FRAME_RATE;
int LevelManager::QUICKJOB_FRAME_RATE;
bool LevelManager::DEBUG_MODE;
bool LevelManager::STATE_TILE_USE_SHADE;
bool LevelManager::STATE_TILE_USE_GLOW;
engine::Color LevelManager::STATE_TILE_GLOW_GOLOR;
std::string LevelManager::STATE_TILE_CUBE_NAME;
bool LevelManager::doQuickGame;
int LevelManager::currentBackgroundTextureIndex;
std::string LevelManager::COINS_KEY;

namespace {
// Held in memory only, so the stems must be set again after a reset.
std::map<int, std::string> gKeyStems;

// Defined after the fields and the map, because objects in one source file are initialised in
// order: the function never meets a string or map that is not yet built.
const bool kRegistered = engine::ClassState::onReset([] {
  gKeyStems.clear();
  LevelManager::levelNo = -1;
  LevelManager::numberOfLevels = 24;
  LevelManager::cardSetName.clear();
  LevelManager::targetFrameRate = 30;
  LevelManager::FRAME_RATE = 25;
  LevelManager::QUICKJOB_FRAME_RATE = 100;
  LevelManager::DEBUG_MODE = false;
  LevelManager::STATE_TILE_USE_SHADE = false;
  LevelManager::STATE_TILE_USE_GLOW = false;
  LevelManager::STATE_TILE_GLOW_GOLOR = engine::Color::yellow();
  LevelManager::STATE_TILE_CUBE_NAME.clear();
  LevelManager::doQuickGame = false;
  LevelManager::currentBackgroundTextureIndex = -1;
  LevelManager::COINS_KEY = "coins";
});

KeyValueStore& store() {
  return KeyValueStore::instance();
}
}  // namespace

// A stem replaces the number too: level 30 with stem "board[castle.xml]" and suffix "wins" gives
// "board[castle.xml]wins", without one "level30wins".
std::string LevelManager::levelKey(int level, const std::string& suffix) {
  if (auto stem = gKeyStems.find(level); stem != gKeyStems.end()) return stem->second + suffix;
  return "level" + std::to_string(level) + suffix;
}

// Replaces an earlier stem of the level; values stored under the old keys are not moved.
void LevelManager::SetLevelKeyStem(int level, std::string stem) {
  gKeyStems[level] = std::move(stem);
}

void LevelManager::ClearLevelKeyStems() {
  gKeyStems.clear();
}

int LevelManager::positiveOrZero(const std::string& key) {
  if (!store().hasKey(key)) return 0;
  int v = store().getInt(key, 0);
  return v > 0 ? v : 0;
}

// Board 1 needs no stored value; for the others both 1 and 2 count as unlocked.
bool LevelManager::IsUnlocked(int level) {
  return level == 1 || store().getInt(levelKey(level, "isUnlocked"), 0) > 0;
}
// Writing 1 over a 2 also ends the newly unlocked state.
void LevelManager::SetUnlocked(int level) {
  store().setInt(levelKey(level, "isUnlocked"), 1);
}
void LevelManager::SetNewlyUnlocked(int level) {
  store().setInt(levelKey(level, "isUnlocked"), 2);
}

int LevelManager::GetLastNewlyUnlockedLevelNumber() {
  // Counts down so that the highest marked level wins: with 5 and 9 both at 2 the result is 9.
  for (int level = 200; level >= 0; --level)
    if (store().getInt(levelKey(level, "isUnlocked"), 0) == 2) return level;
  return -1;
}

void LevelManager::SetBeaten(int level) {
  store().setInt(levelKey(level, "isBeaten"), 1);
}
bool LevelManager::IsBeaten(int level) {
  return store().getInt(levelKey(level, "isBeaten"), 0) == 1;
}

int LevelManager::GetBestTimeMiliseconds(int level) {
  return positiveOrZero(levelKey(level, "bestTime"));
}

void LevelManager::SaveIfBestTimeMiliseconds(int level, int newTimeMiliseconds) {
  const int current = GetBestTimeMiliseconds(level);
  engine::Log::write("bestTime=", current, " newTimeMiliseconds=", newTimeMiliseconds);
  // 0 stands for no time yet, so the first result is saved; after 60000, a 59000 replaces it and a
  // 61000 does not.
  if (current == 0 || newTimeMiliseconds < current) store().setInt(levelKey(level, "bestTime"), newTimeMiliseconds);
}

void LevelManager::AddWinningGame(int level) {
  engine::Log::write("AddWinningGame levelNumber=", level);
  const std::string key = levelKey(level, "wins");
  const int wins = positiveOrZero(key);
  // The count stops at the largest int rather than wrapping round to a negative one.
  if (wins == INT_MAX) {
    engine::Log::write("AddWinningGame ", key, " is at its largest value ", wins, "; the count stays there");
    return;
  }
  store().setInt(key, wins + 1);
}

int LevelManager::GetNumberOfWins(int level) {
  return positiveOrZero(levelKey(level, "wins"));
}
int LevelManager::GetBestScore(int level) {
  return positiveOrZero(levelKey(level, "score"));
}

int LevelManager::GetTotalScore() {
  // Summed in 64 bits because 99 scores near the largest int would overflow an int; the result is
  // capped on return.
  std::int64_t total = 0;
  for (int level = 1; level <= 99; ++level) total += GetBestScore(level);
  return total > INT_MAX ? INT_MAX : static_cast<int>(total);
}

int LevelManager::GetLastPlayedLevelNumber() {
  // A number that names no board reads as the default, so that the level select can step from
  // it to the neighbouring boards without running past the ends of an int.
  const int level = store().getInt("lastPlayedLevelNumber", 1);
  // The max keeps 1 valid even when numberOfLevels is 0. With 24 boards, 24 passes and 25 does
  // not.
  if (level >= 1 && level <= std::max(1, numberOfLevels)) return level;
  engine::Log::write("LevelManager lastPlayedLevelNumber=", level, " names no board of ", numberOfLevels,
                     "; it reads as 1");
  return 1;
}
// Stored unchecked; the range test happens at the read, against the board count of that moment.
void LevelManager::SetLastPlayedLevelNumber(int level) {
  store().setInt("lastPlayedLevelNumber", level);
}

void LevelManager::ResetStats() {
  store().deleteAll();
}

}  // namespace mahjong
