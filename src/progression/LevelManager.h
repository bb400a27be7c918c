// LevelManager: the player's progress per board in the key-value store, and the run-long values
// that carry the current choice from scene to scene (levelNo, the frame-rate settings, debug mode).
//
// Every operation is class-wide and reads the store afresh: the store is the single source of
// truth. Keys are "level" + number + suffix ("level7bestTime"); README.md lists them with types.
// Stored values are made safe where they are read: counts stop at the largest int instead of
// wrapping, and a last played level that names no board reads as 1, so that callers may step
// from any value these operations return without overflowing.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace mahjong {

class LevelManager {
 public:
  // ---- run-long values (reset with every engine) ----------------------------------------------
  static int levelNo;
  static int numberOfLevels;
  static std::string cardSetName;
  static int targetFrameRate;
  static int FRAME_RATE;
  static int QUICKJOB_FRAME_RATE;
  static bool DEBUG_MODE;
  static bool STATE_TILE_USE_SHADE;
  static bool STATE_TILE_USE_GLOW;
  static engine::Color STATE_TILE_GLOW_GOLOR;
  static std::string STATE_TILE_CUBE_NAME;
  static bool doQuickGame;
  static int currentBackgroundTextureIndex;
  static std::string COINS_KEY;

  // ---- keys ------------------------------------------------------------------------------------
  // "level" + n + suffix, with no separator; for a board with a key stem of its own, the stem +
  // suffix.
  static std::string levelKey(int level, const std::string& suffix);
  // Boards a player adds keep their progress under a stem of their own ("board[castle.xml]"), so
  // that no built-in board, and no file added or removed later, takes it over. The board list names
  // them here when it is read; a level without a stem uses "level" + n.
  static void SetLevelKeyStem(int level, std::string stem);
  static void ClearLevelKeyStems();

  // ---- unlocking -------------------------------------------------------------------------------
  static bool IsUnlocked(int level);
  static void SetUnlocked(int level);
  static void SetNewlyUnlocked(int level);
  static int GetLastNewlyUnlockedLevelNumber();

  // ---- results ---------------------------------------------------------------------------------
  static void SetBeaten(int level);
  static bool IsBeaten(int level);
  static int GetBestTimeMiliseconds(int level);
  static void SaveIfBestTimeMiliseconds(int level, int newTimeMiliseconds);
  static void AddWinningGame(int level);
  static int GetNumberOfWins(int level);
  static int GetBestScore(int level);
  static int GetTotalScore();

  // ---- the level select's memory ---------------------------------------------------------------
  // 1 to numberOfLevels: a stored number outside them reads as 1.
  static int GetLastPlayedLevelNumber();
  static void SetLastPlayedLevelNumber(int level);

  // Deletes every key of the store, the other screens' settings included.
  static void ResetStats();

 private:
  // A stored value, or 0 when absent or not above 0.
  static int positiveOrZero(const std::string& key);
};

}  // namespace mahjong
