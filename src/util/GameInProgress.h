// GameInProgress: the keys of the one game in progress in the store, beside the progress, so that
// a game left in any way (quit, the back key, the window closed, focus lost, the process killed)
// can be carried on. The play session (PlaySession::save) writes them after every move in one
// flush (one transaction), so a kill loses at most the move being made, and drops them in the
// win's own flush; README.md lists the keys. This header is plain (the standard library only), so
// that the session, which knows no engine, can name the keys.
//
// The board is named by its progress key stem ("level7", "board[castle.xml]"), which stays with
// its board when added boards come and go, and by a hash of its layout text, so that a saved game
// of a layout that has changed since is never laid on the new one.
#pragma once

#include <string>
#include <string_view>

namespace mahjong {

class GameInProgress {
 public:
  static constexpr std::string_view kBoard = "savedGame.board";                    // string: the board's key stem
  static constexpr std::string_view kLayout = "savedGame.layout";                  // string: the layout's hash
  static constexpr std::string_view kGame = "savedGame.game";                      // int: the game number
  static constexpr std::string_view kDifficulty = "savedGame.difficulty";          // string: the deal's difficulty
  static constexpr std::string_view kPosition = "savedGame.position";              // string: the position now
  static constexpr std::string_view kSteps = "savedGame.steps";                    // int: steps kept (done and undone)
  static constexpr std::string_view kDone = "savedGame.done";                      // int: steps done
  static constexpr std::string_view kStepPrefix = "savedGame.step.";               // + index: string, one step
  static constexpr std::string_view kClock = "savedGame.clock";                    // int: the game's clock in ms
  static constexpr std::string_view kHints = "savedGame.hints";                    // int: hints left
  static constexpr std::string_view kShuffles = "savedGame.shuffles";              // int: shuffles left
  static constexpr std::string_view kFreeTilesShown = "savedGame.freeTilesShown";  // int: 1 in that mode

  // The key stem of the board that has a game in progress, or empty.
  static std::string savedBoard();
  // Whether board `level` (by number, as the level select and the game count them) has one.
  static bool existsFor(int level);
  // The hash written under kLayout for a layout text (FNV-1a, in hex).
  static std::string layoutHash(std::string_view xml);
  // Deletes every key of the game in progress and flushes.
  static void discard();
  // The same without the flush, for a caller whose own flush follows (the win).
  static void deleteKeys();
  // The number of the board the game in progress is of (1 up to `boardCount`), or 0.
  static int savedLevel(int boardCount);

  static std::string stepKey(int index) { return std::string(kStepPrefix) + std::to_string(index); }
};

}  // namespace mahjong
