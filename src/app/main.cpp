// Entry point of the game: reads the command line, sets up the engine and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "content/Game.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/storage/KeyValueStore.h"

using namespace engine;
using namespace mahjong;

namespace {
constexpr double kHeadlessDefaultSeconds = 60;

// The game's pictures, sounds and fonts: MAHJONG_DATA if set, else "data" next to the program.
std::string gameDataDirectory(const char* argv0) {
  if (const char* env = std::getenv("MAHJONG_DATA"); env && *env) return env;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return (exe.parent_path() / "data").string();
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
  if (o.help) {
    std::fputs(app::usageText(), stdout);
    return 0;
  }

  const std::string dataDir = o.dataDir.empty() ? Device::defaultDataDirectory() : o.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  const std::string logFile = o.logFile.empty() ? dataDir + "/mahjong.log" : o.logFile;
  Log::open(logFile, /*truncate=*/true);

  // A window backend comes with the drawing code; until then every run is headless.
  const bool headless = true;
  if (!o.headless) Log::write("mahjong: no window backend in this build; running headless");

  EngineConfig config;
  config.store = openKeyValueStore(dataDir + "/progress.sqlite");
  config.seed = o.seed;
  Engine engine(std::move(config));
  Log::write("mahjong: data in ", dataDir, ", seed ", engine.seed());
  Assets::setDataDirectory(gameDataDirectory(argv[0]));

  Screen::setSize(o.windowWidth, o.windowHeight);
  if (o.safeArea) {
    Rect a = *o.safeArea;  // given from the top-left, kept from the bottom-left
    Screen::setSafeArea({a.x, static_cast<float>(o.windowHeight) - a.y - a.height, a.width, a.height});
  }
  if (o.dpi) Screen::setDpi(*o.dpi);
  if (!o.deviceModel.empty()) Device::setModel(o.deviceModel);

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

  content::registerScenes();
  content::applyLaunchSettings({o.board, o.autoplay});
  const std::string scene = o.scene.empty() ? content::firstSceneName() : o.scene;
  if (!scene.empty() && !SceneLoader::loadNow(scene)) {
    std::fprintf(stderr, "mahjong: there is no scene named '%s'\n", scene.c_str());
    return 2;
  }

  Engine::Limits limits{o.frames, o.seconds};
  if (headless && !limits.frames && !limits.seconds) limits.seconds = kHeadlessDefaultSeconds;
  engine.run(limits);
  Log::write("mahjong: quit after ", Time::frameCount(), " frames, ", Time::unscaledTime(), " s");
  return 0;
}
