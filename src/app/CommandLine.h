// The command line of the game: what a run should do, parsed from argv.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace mahjong::app {

// What the command line accepts; anything outside is refused with a message naming the flag.
inline constexpr long kMaxBoardNumber = 100000;
inline constexpr long kMaxGameNumber = 999999999;  // the board's own limit (BoardScreenController)
inline constexpr double kMaxSeconds = 86400;       // a day of play
inline constexpr long kMaxFrames = 100000000;
inline constexpr long kMaxWindowSide = 8192;
inline constexpr double kMinDpi = 1, kMaxDpi = 2000;

struct LaunchOptions {
  bool headless = false;
  std::string dataDir;     // empty: the platform's per-user data folder
  std::string scene;       // empty: the game's first scene
  int board = 0;           // 0: not given
  long game = 0;           // the deal's number, with --board; 0: not given (a new number is drawn)
  std::string difficulty;  // "relaxed", "standard" or "hard"; empty: the player's choice
  std::optional<uint64_t> seed;
  std::optional<double> seconds;
  std::optional<long> frames;
  std::string screenshotAtQuit;
  std::vector<std::pair<double, std::string>> screenshotsAt;
  std::string inputScript;
  bool autoplay = false;
  // With autoplay: play to lose, and stop where the board is found lost or at its dead end.
  std::string autoplayGoal;  // empty: win
  std::string logFile;       // empty: mahjong.log in the data folder
  int windowWidth = 1280, windowHeight = 800;
  std::optional<engine::Rect> safeArea;  // screenshot coordinates (from the top-left)
  std::string deviceModel;
  std::string language;  // a shipped BCP 47 code ("pt-BR"); empty: the options' choice, else the device's
  bool touch = false;    // --touch
  std::optional<float> dpi;
  std::string renderer = "auto";  // "auto", "software" or "opengl"
  bool verbose = false;           // the whole log on the console
  std::string captureThumbnails;  // non-empty: draw the boards' pictures into this folder, then quit
  std::string ads;                // "none" or "test"; empty: the services settings file's choice
  bool help = false;
  bool version = false;  // print the name and version, and exit
};

// Parses the arguments; on a mistake returns nothing and sets `error` to a message for the player.
std::optional<LaunchOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* usageText();

}  // namespace mahjong::app
