// Entry point of the game as a web page: the page turns its address into a command line
// (?scene=GameScene&board=3 is --scene GameScene --board 3), which is read and checked exactly as
// on the desktop; the engine then runs on the browser's animation frames and main() returns to
// the browser. The desktop's entry point is main.cpp; what differs here is only what the browser
// has instead: the page's canvas, fetch, new tabs, and the data folder in the browser's storage.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AdNetworkSetup.h"
#include "app/BoardTestReport.h"
#include "app/CommandLine.h"
#include "content/BoardsLoader.h"
#include "content/Game.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/backends/openal/OpenAlAudioDevice.h"
#include "platform/backends/web/WebBackend.h"
#include "platform/backends/web/WebHttpClient.h"
#include "platform/backends/web/WebPage.h"
#include "platform/backends/web/WebStorage.h"
#include "platform/backends/web/WebTestHooks.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/storage/KeyValueStore.h"
#include "services/ads/ServiceSettings.h"
#include "util/GameLanguage.h"

using namespace engine;
using namespace mahjong;

namespace {
// Where the page's data package puts the game's pictures, sounds, music, fonts and boards.
constexpr const char* kGameData = "/data";

std::string sceneList() {
  std::string list;
  for (const std::string& name : SceneLoader::sceneNames()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

int refuse(const std::string& message) {
  std::fprintf(stderr, "mahjong: %s\n", message.c_str());
  web::WebPage::showMessage(message);
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto parsed = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!parsed) return refuse(error);
  const app::LaunchOptions& o = *parsed;
  content::registerScenes();
  if (!o.scene.empty() && !SceneLoader::hasScene(o.scene))
    return refuse("there is no scene named '" + o.scene + "'; the scenes are " + sceneList());
  // The browser's console shows warnings and errors; everything with verbose=1.
  Log::setConsoleLevel(o.verbose ? LogLevel::Debug : LogLevel::Warning);

  // One game per browser profile is the page's lock (another tab never gets this far).
  const std::string dataDir = Device::defaultDataDirectory();
  Log::open(dataDir + "/mahjong.log", /*truncate=*/true);
  if (!web::WebStorage::isPersistent())
    Log::warning("mahjong: the browser keeps no storage for this page; progress lasts until the tab closes");

  EngineConfig config;
  Assets::setDataDirectory(kGameData);
  sdl::SdlBackendOptions window;
  const web::WebPage::Size page = web::WebPage::size();
  window.width = page.width;
  window.height = page.height;
  window.renderer = sdl::RendererChoice::OpenGL;  // WebGL; SDL's software renderer when the browser has none
  if (o.renderer != "auto") sdl::parseRendererChoice(o.renderer, window.renderer);
  config.backend = web::WebBackend::open(window);
  if (!config.backend) return refuse("this browser gives the page no drawing context (WebGL or a 2D canvas)");
  config.audio = openal::OpenAlAudioDevice::open();  // null: silent
  config.store = openKeyValueStore(dataDir + "/progress.sqlite");
  web::WebStorage::writeThrough(*config.store);
  config.http = std::make_unique<web::WebHttpClient>();
  config.seed = o.seed;
  auto* engine = new Engine(std::move(config));  // lives as long as the page
  Log::write("mahjong: data in ", dataDir, ", seed ", engine->seed(), ", ", engine->backend().name(), " backend, ",
             engine->audio().name(), " audio");
  Assets::setDataDirectory(kGameData);

  const ServiceSettings& services = ServiceSettings::load(std::string(kGameData) + "/" + ServiceSettings::kFileName);
  app::installAdNetwork(*engine, services, o.ads);
  if (o.dpi) Screen::setDpi(*o.dpi);
  if (!o.deviceModel.empty()) Device::setModel(o.deviceModel);
  if (o.touch) Device::setTouchScreen(true);

  content::BoardsLoader::setAddedBoardsFolder(dataDir + "/boards");
  const size_t boardCount = content::BoardsLoader::gameBoards().size();
  if (o.board > 0 && static_cast<size_t>(o.board) > boardCount)
    return refuse("there is no board " + std::to_string(o.board) + "; the game has " + std::to_string(boardCount));
  // The browser's language, unless the page's address or the options chose one.
  GameLanguage::use(GameLanguage::choose(o.language));
  content::applyLaunchSettings({o.board, o.autoplay, o.game});
  const std::string scene = o.scene.empty() ? content::firstSceneName() : o.scene;
  if (!scene.empty() && !SceneLoader::loadNow(scene))
    return refuse("there is no scene named '" + scene + "'; the scenes are " + sceneList());

  web::setTestReport(&app::boardTestReport);
  web::WebBackend::runFrameLoop(*engine, [] {
    web::WebStorage::sync();
    web::WebPage::showMessage("The game has ended. Reload the page to play again.");
  });
  web::WebPage::started();
  return 0;
}
