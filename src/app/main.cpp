// Entry point of the game: reads the command line, sets up the engine and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AdNetworkSetup.h"
#include "app/CommandLine.h"
#include "content/BoardsLoader.h"
#include "content/Game.h"
#include "content/HelpTexts.h"
#include "content/ThumbnailCapture.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/backends/curl/CurlHttpClient.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/openal/OpenAlAudioDevice.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/backends/sdl/SdlMessageBox.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/KeyValueStore.h"
#include "services/ads/ServiceSettings.h"
#include "text/Texts.h"
#include "util/GameLanguage.h"

using namespace engine;
using namespace mahjong;

namespace {
constexpr double kHeadlessDefaultSeconds = 60;
// The exit status of a run that wanted a window where there is no display.
constexpr int kNoDisplayStatus = 4;
constexpr size_t kLogFileBytes = 8u << 20;

std::string sceneList() {
  std::string list;
  for (const std::string& name : SceneLoader::sceneNames()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// A screenshot whose folder does not exist would be lost at the end of a long run: refuse it first.
bool screenshotFolderExists(const std::string& path, std::string& error) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
  error = "cannot save a screenshot as " + path + ": there is no folder " + folder.string();
  return false;
}

// The game's pictures, sounds and fonts: MAHJONG_DATA if set, else "data" next to the program
// (a build folder), else share/mahjong beside the program's bin/ folder (an installed game,
// wherever its prefix is).
std::string gameDataDirectory(const char* argv0) {
  if (const char* env = std::getenv("MAHJONG_DATA"); env && *env) return env;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  const std::filesystem::path beside = exe.parent_path() / "data";
  const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "mahjong";
  if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed / "assets", ec))
    return installed.string();
  return beside.string();
}
}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto parsed = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!parsed) {
    std::fprintf(stderr, "mahjong: %s\n", error.c_str());
    return 2;
  }
  const app::LaunchOptions& o = *parsed;
  content::registerScenes();
  if (o.help) {
    std::fputs(app::usageText(), stdout);
    std::printf("\nScenes: %s\n", sceneList().c_str());
    return 0;
  }
  if (o.version) {
    Texts::use(gameDataDirectory(argv[0]) + "/locale", "en");
    std::printf("%s %s\n", content::gameName().c_str(), content::gameVersion().c_str());
    return 0;
  }
  if (!o.scene.empty() && !SceneLoader::hasScene(o.scene)) {
    std::fprintf(stderr, "mahjong: there is no scene named '%s'; the scenes are %s\n", o.scene.c_str(),
                 sceneList().c_str());
    return 2;
  }
  {
    std::vector<std::string> shots;
    if (!o.screenshotAtQuit.empty()) shots.push_back(o.screenshotAtQuit);
    for (const auto& shot : o.screenshotsAt) shots.push_back(shot.second);
    for (const std::string& shot : shots)
      if (!screenshotFolderExists(shot, error)) {
        std::fprintf(stderr, "mahjong: %s\n", error.c_str());
        return 2;
      }
  }
  // The console shows what a player may need to act on; the log file keeps everything.
  Log::setConsoleLevel(o.verbose ? LogLevel::Debug : LogLevel::Warning);

  const std::string dataDir = o.dataDir.empty() ? Device::defaultDataDirectory() : o.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  // One game per data folder, held until the process ends: a second copy would write its own
  // progress over the first's. It stops before it touches anything there, the log included.
  const DataFolderLock folderLock = DataFolderLock::acquire(dataDir);
  if (folderLock.state() == DataFolderLock::State::HeldElsewhere) {
    const std::string message = "Mahjong Solitaire is already running with the data folder " + dataDir + " (" +
                                folderLock.holder() + "); this copy exits without changing anything there.";
    std::fprintf(stderr, "mahjong: %s\n", message.c_str());
    if (!o.headless) sdl::showMessageBox("Mahjong Solitaire", message);
    return 3;
  }
  const std::string logFile = o.logFile.empty() ? dataDir + "/mahjong.log" : o.logFile;
  // A day-long run logs tens of megabytes: the file is cut into this run's newest part and the
  // part before it (mahjong.log.1, which at launch holds the previous run's log).
  Log::setMaxFileBytes(kLogFileBytes);
  Log::open(logFile, /*truncate=*/true);
  if (folderLock.state() == DataFolderLock::State::Unavailable)
    Log::warning("mahjong: the data folder cannot be locked (", folderLock.why(),
                 "); the game runs, but a second copy on it would not be stopped");
  // The capture of the boards' pictures runs in the build, whose output stays short.
  if (!o.captureThumbnails.empty()) Log::setStandardError(false);

  EngineConfig config;
  // The store first: a file another program holds locked is waited for before a window opens,
  // so the player never looks at an empty window meanwhile. The capture draws pictures for the
  // build and touches no player's progress.
  if (o.captureThumbnails.empty()) config.store = openKeyValueStore(dataDir + "/progress.sqlite");
  const std::string gameData = gameDataDirectory(argv[0]);
  // Fonts and the icon are read while the window opens.
  Assets::setDataDirectory(gameData);
  const bool headless = o.headless;
  if (!headless) {
    sdl::SdlBackendOptions window;
    window.width = o.windowWidth;
    window.height = o.windowHeight;
    window.iconPath = gameData + "/icon.png";
    window.screenshotFolder = dataDir;
    window.keepDpi = o.dpi.has_value();
    sdl::parseRendererChoice(o.renderer, window.renderer);
    // The older switch of the environment still asks for the software renderer, unless the
    // command line chose.
    if (o.renderer == "auto" && std::getenv("MAHJONG_SOFTWARE_RENDERER"))
      window.renderer = sdl::RendererChoice::Software;
    config.backend = sdl::SdlBackend::open(window);
    if (!config.backend) {
      // A window nobody can see would wait for ever on its first question: the player is told.
      std::fprintf(stderr,
                   "mahjong: there is no display to open the game's window on (is DISPLAY or WAYLAND_DISPLAY "
                   "set?); --headless runs the game without one\n");
      Log::write("mahjong: no window can be opened; the game exits");
      return kNoDisplayStatus;
    }
    config.audio = openal::OpenAlAudioDevice::open();  // null: silent
  }
  if (headless) config.backend = std::make_unique<HeadlessBackend>();
  config.seed = o.seed;
  Engine engine(std::move(config));
  Log::write("mahjong: data in ", dataDir, ", seed ", engine.seed(), ", ", engine.backend().name(), " backend, ",
             engine.audio().name(), " audio");
  Assets::setDataDirectory(gameData);

  // The services: the ad network of the settings file (or the command line's), and the web. A
  // headless run stays offline, so that its outcome never depends on a network.
  const ServiceSettings& services = ServiceSettings::load(gameData + "/" + ServiceSettings::kFileName);
  app::installAdNetwork(engine, services, o.ads);
  if (!headless) engine.setHttpClient(std::make_unique<curl::CurlHttpClient>());
  Log::write("mahjong: ", engine.ads().name(), " ads, ", engine.http().name(), " web requests");

  // A window reports its own drawable size; a headless run draws at the emulated one.
  if (headless) Screen::setSize(o.windowWidth, o.windowHeight);
  if (o.safeArea) {
    // Given in window pixels from the top-left; kept from the bottom-left, scaled to the drawable.
    Rect a = *o.safeArea;
    const float k = static_cast<float>(Screen::width()) / static_cast<float>(o.windowWidth);
    Screen::setSafeArea(
        {a.x * k, static_cast<float>(Screen::height()) - (a.y + a.height) * k, a.width * k, a.height * k});
  }
  if (o.dpi) Screen::setDpi(*o.dpi);
  if (!o.deviceModel.empty()) Device::setModel(o.deviceModel);
  if (o.touch) Device::setTouchScreen(true);

  if (!o.inputScript.empty()) {
    auto script = InputScript::load(o.inputScript, error);
    if (!script) {
      std::fprintf(stderr, "mahjong: input script %s: %s\n", o.inputScript.c_str(), error.c_str());
      return 2;
    }
    engine.setInputScript(std::move(*script));
  }
  for (const auto& [at, path] : o.screenshotsAt) engine.addScreenshotAt(at, path);
  if (!o.screenshotAtQuit.empty()) engine.setScreenshotAtQuit(o.screenshotAtQuit);

  if (!o.captureThumbnails.empty()) {
    Screen::setSize(content::kThumbnailWidth, content::kThumbnailHeight);
    return content::captureThumbnails(engine, gameData + "/boards", o.captureThumbnails) ? 0 : 1;
  }

  // Boards the player adds: layout files in the "boards" folder of their data folder.
  content::BoardsLoader::setAddedBoardsFolder(dataDir + "/boards");
  const size_t boardCount = content::BoardsLoader::gameBoards().size();
  if (o.board > 0 && static_cast<size_t>(o.board) > boardCount) {
    std::fprintf(stderr, "mahjong: there is no board %d; the game has %zu\n", o.board, boardCount);
    return 2;
  }
  // The texts before the first screen is built: every screen looks its words up.
  GameLanguage::use(GameLanguage::choose(o.language));
  content::applyLaunchSettings({o.board, o.autoplay, o.game, o.autoplayGoal, o.difficulty});
  const std::string scene = o.scene.empty() ? content::firstSceneName() : o.scene;
  if (!scene.empty() && !SceneLoader::loadNow(scene)) {
    std::fprintf(stderr, "mahjong: there is no scene named '%s'; the scenes are %s\n", scene.c_str(),
                 sceneList().c_str());
    return 2;
  }

  Engine::Limits limits{o.frames, o.seconds};
  if (headless && !limits.frames && !limits.seconds) limits.seconds = kHeadlessDefaultSeconds;
  engine.run(limits);
  Log::write("mahjong: quit after ", Time::frameCount(), " frames, ", Time::unscaledTime(), " s");
  if (engine.failedScreenshots() > 0) {
    std::fprintf(stderr, "mahjong: %d screenshot(s) could not be saved (see the log, %s)\n", engine.failedScreenshots(),
                 logFile.c_str());
    return 1;
  }
  return 0;
}
