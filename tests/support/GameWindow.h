// The whole game in a real test window: the engine on a test window (see WindowRun.h) with the
// game's data and scenes, its log captured and kept off the console until the test ends, however
// it ends. `engine` is null when SDL cannot open a window here; the test then skips.
//
//   testsupport::GameWindow game(1280, 800, /*seed*/ 4);
//   if (!game.engine) GTEST_SKIP() << "SDL cannot open a window here";
#pragma once

#include <cstdint>
#include <memory>

#include "content/Game.h"
#include "platform/Engine.h"
#include "platform/ads/AdNetwork.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "support/WindowRun.h"

namespace testsupport {

class GameWindow {
 public:
  GameWindow(int width, int height, uint64_t seed, std::unique_ptr<engine::ads::AdNetwork> ads = nullptr) {
    std::unique_ptr<engine::sdl::SdlBackend> window = openTestWindow(width, height);
    if (!window) return;
    engine::Log::setStandardError(false);
    engine::EngineConfig config;
    config.backend = std::move(window);
    config.seed = seed;
    config.ads = std::move(ads);
    engine = std::make_unique<engine::Engine>(std::move(config));
    engine::Assets::setDataDirectory(MAHJONG_TEST_DATA_DIR);
    mahjong::content::registerScenes();
  }
  ~GameWindow() {
    engine.reset();
    engine::Log::setStandardError(true);
  }
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  engine::Log::Capture log;
  std::unique_ptr<engine::Engine> engine;
};

}  // namespace testsupport
