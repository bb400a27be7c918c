// Parsing the game's command line.
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "board/DealDifficulty.h"
#include "text/Languages.h"

namespace mahjong::app {

namespace {
// Whole numbers in decimal digits only: no sign other than a leading minus, no spaces, and a
// value that fits the type (4294967297 is not quietly read as 1).
bool toInt(const std::string& s, long& out) {
  // from_chars stops at the first character it cannot use and still reports success: "12x" gives
  // 12. Only the comparison of r.ptr with the end of the text refuses it.
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
// For an unsigned type from_chars takes no minus sign, so "-1" is refused instead of wrapping
// round to the largest value.
bool toUnsigned(const std::string& s, uint64_t& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
// Finite decimal numbers only ("nan", "inf" and hexadecimal floats are refused).
bool toDouble(const std::string& s, double& out) {
  // strtod itself would accept "nan", "inf", "0x10" and leading spaces, so the characters are
  // filtered before it is called.
  if (s.empty() || s.find_first_not_of("0123456789.-+eE") != std::string::npos) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The filter still lets through texts like "1.2.3", where strtod stops after 1.2, and "1e999",
  // which overflows to infinity; these two checks refuse them.
  return end == s.c_str() + s.size() && std::isfinite(out);
}
// Words the limits for the error messages, so that a message follows the constant when a limit is
// changed.
std::string range(double lowest, double highest) {
  auto text = [](double v) {
    std::string t = std::to_string(v);
    // std::to_string writes six decimals: 8192 becomes "8192.000000", loses its zeros to give
    // "8192.", then its point. The point stops the stripping, so 100 keeps its own zeros; 0.5 ends
    // as "0.5".
    t.erase(t.find_last_not_of('0') + 1);
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
  };
  return "from " + text(lowest) + " to " + text(highest);
}
}  // namespace

// The pieces form one string literal, so the pointer stays valid for the whole run and must not be
// freed. The error for an unknown option sends the player here, so an option added to the parser
// needs its lines in this text too.
const char* usageText() {
  return "usage: mahjong [options]\n"
         "  --headless               no window and no audio device; a simulated clock in fixed steps\n"
         "                           (stops after 60 s of game time unless --seconds or --frames is given)\n"
         "  --data-dir DIR           where the player's progress and settings are kept\n"
         "                           (one game at a time: a second copy on it exits with status 3)\n"
         "  --scene NAME             the scene to start in\n"
         "  --board N                the board to play (with --scene GameScene)\n"
         "  --game N                 the deal's game number (1 to 999999999; needs --board): the same\n"
         "                           number deals the same faces on every machine\n"
         "  --difficulty NAME        relaxed, standard or hard: how hard the deals are (default: the\n"
         "                           choice on the tile-style screen); with a game number, the same\n"
         "                           board, number and difficulty deal the same faces\n"
         "  --seed N                 seed of the random source, for a replayable run\n"
         "  --seconds S              quit cleanly after S seconds\n"
         "  --frames N               quit cleanly after N frames\n"
         "  --screenshot FILE        save a PNG of the last frame at quit\n"
         "  --screenshot-at S FILE   save a PNG after S seconds (repeatable)\n"
         "  --input-script FILE      play scripted pointer and key input (format in README.md)\n"
         "  --autoplay               a demo that plays the deal's own solution\n"
         "  --autoplay-to GOAL       the demo plays to lose instead: each press takes the free pair\n"
         "                           that leaves the fewest moves, up to the first position found lost\n"
         "                           (lost) or to the dead end (dead-end)\n"
         "  --log FILE               write the debug log to FILE (default: mahjong.log in the data folder)\n"
         "  --window WxH             window or screen size in pixels (default 1280x800, at most 8192x8192)\n"
         "  --safe-area X,Y,W,H      emulate cut-outs: the visible part of the screen, from the top-left\n"
         "  --language CODE          the language to speak, a BCP 47 code (en, zh-Hans, zh-Hant, ja, ko,\n"
         "                           es, pt-BR, fr, de, it, ru, ...; default: the one chosen in the\n"
         "                           options, else the device's)\n"
         "  --device-model TEXT      emulate a device (\"AFTB\" is a TV box)\n"
         "  --touch                  emulate a phone or tablet, driven by touch alone\n"
         "  --dpi N                  emulate a screen density\n"
         "  --renderer NAME          software, opengl, or auto (default: OpenGL only on a real GPU)\n"
         "  --verbose                show the whole log on the console, not only warnings and errors\n"
         "  --capture-thumbnails DIR draw the level select's picture of every board into DIR (headless;\n"
         "                           the build does this)\n"
         "  --ads none|test          the ad network (default: ads.backend of data/services.conf)\n"
         "  --version                the game's name and version\n"
         "  --help                   this text\n";
}

// Reads the arguments from left to right and stops at the first bad one, returning nullopt with
// the reason in `error`; on success `error` is left untouched. `args` must not contain the
// program's name, because the first entry is already read as an option. When an option with a
// value is repeated the last one wins, except for --screenshot-at, which collects. Rules that join
// two options are checked after the loop, so the order of the options does not matter.
std::optional<LaunchOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves `i` onto it, so the loop does not read it as
    // an option of its own. Whatever follows is taken, even with a leading dash, which lets
    // "--board -3" reach the range check and its message. The pointer refers into `args`; null
    // means that `error` is already set.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    long n = 0;
    double d = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--autoplay-to") {
      auto v = value("lost or dead-end");
      if (!v) return std::nullopt;
      // The comma expression sets the message first and then yields nullopt as the value returned;
      // the refusals below use the same form.
      if (*v != "lost" && *v != "dead-end")
        return error = "--autoplay-to needs lost or dead-end, not " + *v, std::nullopt;
      // A goal switches the demo on by itself, so --autoplay need not be given as well.
      o.autoplay = true;
      o.autoplayGoal = *v;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after --help, so a bad argument behind it is still reported as an error.
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--capture-thumbnails") {
      auto v = value("a folder");
      if (!v) return std::nullopt;
      o.captureThumbnails = *v;
      // Capturing implies a headless run, whether or not --headless is given.
      o.headless = true;
    } else if (a == "--data-dir") {
      auto v = value("a folder");
      if (!v) return std::nullopt;
      // An empty name would mean the real profile folder, which is exactly what a test or a
      // script naming a folder does not want to touch.
      if (v->empty()) return error = "--data-dir needs a folder, not an empty name", std::nullopt;
      o.dataDir = *v;
    } else if (a == "--scene") {
      auto v = value("a scene name");
      if (!v) return std::nullopt;
      o.scene = *v;
    } else if (a == "--board") {
      auto v = value("a board number");
      if (!v) return std::nullopt;
      // toInt comes first because `n` has a meaning only once it succeeds. The range is checked
      // while the number is still a long, before it is narrowed to int.
      if (!toInt(*v, n) || n < 1 || n > kMaxBoardNumber)
        return error = "--board needs a board number " + range(1, kMaxBoardNumber) + ", not '" + *v + "'", std::nullopt;
      o.board = static_cast<int>(n);
    } else if (a == "--game") {
      auto v = value("a game number");
      if (!v) return std::nullopt;
      if (!toInt(*v, n) || n < 1 || n > kMaxGameNumber)
        return error = "--game needs a game number " + range(1, kMaxGameNumber) + ", not '" + *v + "'", std::nullopt;
      // Zero was refused above, so a value over 0 can stand for "a game number was given" in the
      // check after the loop.
      o.game = n;
    } else if (a == "--seed") {
      auto v = value("a number");
      if (!v) return std::nullopt;
      // A seed may use all 64 bits, which a signed long cannot hold, hence the separate reader; 0
      // is a valid seed.
      uint64_t seed = 0;
      if (!toUnsigned(*v, seed))
        return error = "--seed needs a whole number from 0 to 18446744073709551615, not '" + *v + "'", std::nullopt;
      o.seed = seed;
    } else if (a == "--seconds") {
      auto v = value("a number of seconds");
      if (!v) return std::nullopt;
      if (!toDouble(*v, d) || d < 0 || d > kMaxSeconds)
        return error = "--seconds needs a number of seconds " + range(0, kMaxSeconds) + ", not '" + *v + "'",
               std::nullopt;
      o.seconds = d;
    } else if (a == "--frames") {
      auto v = value("a number of frames");
      if (!v) return std::nullopt;
      if (!toInt(*v, n) || n < 0 || n > kMaxFrames)
        return error = "--frames needs a number of frames " + range(0, kMaxFrames) + ", not '" + *v + "'", std::nullopt;
      o.frames = n;
    } else if (a == "--screenshot") {
      auto v = value("a file name");
      if (!v) return std::nullopt;
      o.screenshotAtQuit = *v;
    } else if (a == "--screenshot-at") {
      auto t = value("seconds and a file name");
      if (!t) return std::nullopt;
      if (!toDouble(*t, d) || d < 0 || d > kMaxSeconds)
        return error = "--screenshot-at needs seconds " + range(0, kMaxSeconds) + " first, not '" + *t + "'",
               std::nullopt;
      // The first call left `i` on the seconds, so this one reads the argument after them.
      auto f = value("a file name after the seconds");
      if (!f) return std::nullopt;
      // Pairs are kept in the order they were given, not sorted by time.
      o.screenshotsAt.emplace_back(d, *f);
    } else if (a == "--input-script") {
      auto v = value("a file name");
      if (!v) return std::nullopt;
      o.inputScript = *v;
    } else if (a == "--log") {
      auto v = value("a file name");
      if (!v) return std::nullopt;
      o.logFile = *v;
    } else if (a == "--window") {
      auto v = value("a size like 1280x800");
      if (!v) return std::nullopt;
      size_t x = v->find('x');
      long w = 0, h = 0;
      // "1280x800" splits at index 4 into "1280" and "800", while "1280x800x2" leaves "800x2",
      // which toInt refuses. The npos test must come first: npos + 1 wraps to 0, so a plain "1280"
      // would be read as 1280x1280.
      if (x == std::string::npos || !toInt(v->substr(0, x), w) || !toInt(v->substr(x + 1), h) || w < 1 || h < 1)
        return error = "--window needs a size like 1280x800, not '" + *v + "'", std::nullopt;
      // A picture of the window must stay well inside what the renderer can allocate; 8192 is
      // larger than any screen the game is played on.
      if (w > kMaxWindowSide || h > kMaxWindowSide)
        return error = "--window " + *v + " is larger than a screen can be (each side at most " +
                       std::to_string(kMaxWindowSide) + " pixels)",
               std::nullopt;
      o.windowWidth = static_cast<int>(w);
      o.windowHeight = static_cast<int>(h);
    } else if (a == "--safe-area") {
      auto v = value("X,Y,W,H");
      if (!v) return std::nullopt;
      std::vector<long> parts;
      size_t from = 0;
      for (;;) {
        size_t comma = v->find(',', from);
        long part = 0;
        // The last part has no comma behind it; npos as the length then takes the rest of the
        // text.
        if (!toInt(v->substr(from, comma == std::string::npos ? std::string::npos : comma - from), part)) break;
        parts.push_back(part);
        if (comma == std::string::npos) break;
        from = comma + 1;
      }
      // The count is tested first, so the subscripts are reached only when all four parts exist. A
      // corner may lie at 0, but a side must be at least 1.
      const bool bad = parts.size() != 4 || parts[0] < 0 || parts[1] < 0 || parts[2] < 1 || parts[3] < 1 ||
                       parts[0] > kMaxWindowSide || parts[1] > kMaxWindowSide || parts[2] > kMaxWindowSide ||
                       parts[3] > kMaxWindowSide;
      if (bad) return error = "--safe-area needs X,Y,W,H in pixels, not '" + *v + "'", std::nullopt;
      o.safeArea = engine::Rect{static_cast<float>(parts[0]), static_cast<float>(parts[1]),
                                static_cast<float>(parts[2]), static_cast<float>(parts[3])};
    } else if (a == "--touch") {
      o.touch = true;
    } else if (a == "--device-model") {
      auto v = value("a model text");
      if (!v) return std::nullopt;
      o.deviceModel = *v;
    } else if (a == "--language") {
      auto v = value("a language code");
      if (!v) return std::nullopt;
      // What is stored is the code that the lookup returns, not the text as typed.
      auto code = mahjong::Languages::exact(*v);
      if (!code)
        return error = "--language needs one of the game's languages (" + mahjong::Languages::list() + "), not '" + *v +
                       "'",
               std::nullopt;
      o.language = *code;
    } else if (a == "--difficulty") {
      auto v = value("relaxed, standard or hard");
      if (!v) return std::nullopt;
      // The parsed value serves only as a test here; the options keep the name as text.
      if (!mahjong::DealDifficulty::parse(*v))
        return error = "--difficulty needs relaxed, standard or hard, not '" + *v + "'", std::nullopt;
      o.difficulty = *v;
    } else if (a == "--renderer") {
      auto v = value("software, opengl or auto");
      if (!v) return std::nullopt;
      if (*v != "software" && *v != "opengl" && *v != "auto")
        return error = "--renderer needs software, opengl or auto, not '" + *v + "'", std::nullopt;
      o.renderer = *v;
    } else if (a == "--dpi") {
      auto v = value("a number");
      if (!v) return std::nullopt;
      if (!toDouble(*v, d) || d < kMinDpi || d > kMaxDpi)
        return error = "--dpi needs a screen density " + range(kMinDpi, kMaxDpi) + ", not '" + *v + "'", std::nullopt;
      o.dpi = static_cast<float>(d);
    } else if (a == "--ads") {
      auto v = value("none or test");
      if (!v) return std::nullopt;
      if (*v != "none" && *v != "test") return error = "--ads needs none or test, not '" + *v + "'", std::nullopt;
      o.ads = *v;
    } else {
      // A bare word without dashes ends up here too, since there are no positional arguments.
      error = "unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  // --board accepts nothing below 1, so a 0 here means that it was not given. Checking after the
  // loop accepts "--game 5 --board 3" as well as the reverse order.
  if (o.game > 0 && o.board == 0) {
    error = "--game needs --board: a game number deals one board";
    return std::nullopt;
  }
  // This waits for the end of the loop because --window may come after --safe-area; without
  // --window the default size is what counts.
  if (o.safeArea) {
    const engine::Rect& r = *o.safeArea;
    // Negative corners were refused above, so only the right and bottom edges are left to check.
    // Touching an edge is allowed: in a window 1280 wide, x 80 with width 1200 fits, while x 100
    // reaches 1300 and is refused.
    if (r.x + r.width > static_cast<float>(o.windowWidth) || r.y + r.height > static_cast<float>(o.windowHeight)) {
      error = "--safe-area must lie inside the " + std::to_string(o.windowWidth) + "x" +
              std::to_string(o.windowHeight) + " window";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace mahjong::app
