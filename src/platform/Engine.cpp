// The frame loop and the engine's lifetime.
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "platform/NullBackend.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/NoneAdNetwork.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/TimedCalls.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/links/LinkOpener.h"
#include "platform/net/OfflineHttpClient.h"
#include "platform/render/Font.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"

namespace engine {

namespace {
// Sets up the engine's shared state, steps the game frame by frame and takes it all down again.
// The facilities are static, so just one Engine may live at a time, and this pointer is how the
// rest of the program finds it. The constructor clears the facilities before it starts the
// backend, store and audio device. run() then repeats frame() until a quit or a limit and ends
// with shutdown(), which callers that step frame() themselves must call on their own.
Engine* gCurrent = nullptr;

void resetFacilities() {
  Time::reset();
  Application::reset();
  TimedCalls::reset();
  Routines::reset();
  Tweens::reset();
  Input::reset();
  PointerEvents::reset();
  Screen::reset();
  Device::reset();
  Assets::reset();
  GlyphAtlas::reset();
  LinkOpener::reset();
  ClassState::resetAll();
  MainThread::reset();
}
}  // namespace

Engine::Engine(EngineConfig config) {
  assert(!gCurrent && "only one Engine at a time");
  gCurrent = this;
  SceneLoader::reset();
  resetFacilities();
  backend_ = config.backend ? std::move(config.backend) : std::make_unique<NullBackend>();
  backend_->start();
  store_ = config.store ? std::move(config.store) : std::make_unique<MemoryKeyValueStore>();
  KeyValueStore::setInstance(store_.get());
  setAudioDevice(std::move(config.audio));
  setAdNetwork(std::move(config.ads));
  setHttpClient(std::move(config.http));
  seed_ =
      config.seed ? *config.seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  Random::seed(seed_);
}

Engine::~Engine() {
  // Scenes go before the facilities their objects use. The scenes registered during this engine's
  // life go with it, so the next engine (the next test) finds only what it registers itself.
  SceneLoader::reset();
  SceneLoader::clearRegistry();
  resetFacilities();
  KeyValueStore::setInstance(nullptr);
  AudioDevice::setCurrent(nullptr);
  audio_.reset();
  // The game's ad objects went with the class-wide state above; the network's thread stops here.
  ads::AdNetwork::setCurrent(nullptr);
  ads_.reset();
  Http::setClient(nullptr);
  http_.reset();
  MainThread::reset();
  gCurrent = nullptr;
}

void Engine::setAdNetwork(std::unique_ptr<ads::AdNetwork> network) {
  ads_ = network ? std::move(network) : std::make_unique<ads::NoneAdNetwork>();
  ads::AdNetwork::setCurrent(ads_.get());
}

void Engine::setHttpClient(std::unique_ptr<HttpClient> client) {
  http_ = client ? std::move(client) : std::make_unique<OfflineHttpClient>();
  Http::setClient(http_.get());
}

void Engine::setAudioDevice(std::unique_ptr<AudioDevice> device) {
  // Voices belong to the old device and must be released before it is destroyed. The constructor's
  // call finds no device yet and skips this.
  if (audio_)
    for (AudioSource* a : AudioSource::all()) audio_->release(*a);
  audio_ = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
  AudioDevice::setCurrent(audio_.get());
}

Engine& Engine::current() {
  assert(gCurrent && "no Engine is running");
  return *gCurrent;
}

bool Engine::exists() {
  return gCurrent != nullptr;
}

// Refills one member vector, so the reference held by frame() stays valid when a screenshot calls
// this again in the same frame.
const std::vector<Scene*>& Engine::liveScenes() {
  liveScenes_.clear();
  liveScenes_.push_back(&SceneLoader::keep());
  liveScenes_.push_back(&SceneLoader::activeScene());
  return liveScenes_;
}

void Engine::notifyFocus(bool hasFocus) {
  pendingFocus_ = hasFocus;
}

void Engine::addScreenshotAt(double seconds, std::string path) {
  shots_.push_back({seconds, std::move(path)});
}

bool Engine::saveScreenshot(const std::string& path) {
  const bool saved = backend_->saveScreenshot(path, liveScenes());
  if (!saved) ++failedScreenshots_;
  return saved;
}

void Engine::frame() {
  const double start = backend_->now();
  backend_->pollEvents();
  if (script_) script_->pushDue(start);
  int fps = Application::targetFrameRate();
  double dt = lastFrameStart_ < 0 ? 1.0 / (fps > 0 ? fps : 60) : start - lastFrameStart_;
  // What the loop slept past its frame on purpose is no stall: it counts in full.
  const double idle = idleUntil_ && lastFrameStart_ >= 0 ? std::max(0.0, dt - lastFramePeriod_) : 0;
  lastFrameStart_ = start;
  Time::advance(dt, idle);
  // What other threads handed over (ad events), then the web requests and the ad network's step,
  // so that everything they change is seen by this frame's input and components.
  MainThread::runPending();
  http_->poll();
  ads_->frame();
  Input::beginFrame();

  const std::vector<Scene*>& scenes = liveScenes();
  if (pendingFocus_) {
    bool focus = *pendingFocus_;
    pendingFocus_.reset();
    if (focus != Application::isFocused()) {
      Application::setFocused(focus);
      for (Scene* s : scenes) s->runFocusChange(focus);
      if (!focus) store_->flush();
    }
  }

  for (Scene* s : scenes) s->runStarts();
  PointerEvents::process();
  for (Scene* s : scenes) s->runUpdates();
  TimedCalls::fireDue();
  Routines::resumeDue();
  Tweens::step(Time::deltaTime(), Time::unscaledDeltaTime());
  // The device hears of a sound started this frame from its first sample; the source's own
  // clock then counts the frame the device will play.
  for (AudioSource* a : AudioSource::all()) {
    audio_->sync(*a);
    a->advance(Time::unscaledDeltaTime());
  }
  for (Scene* s : scenes) s->runLateUpdates();

  bool busy = backend_->render(scenes);
  const double now = Time::unscaledTimeExact();
  for (auto it = shots_.begin(); it != shots_.end();) {
    if (now + 1e-9 >= it->at) {
      saveScreenshot(it->path);
      it = shots_.erase(it);
    } else {
      ++it;
    }
  }

  busy = busy || SceneLoader::isLoading();
  for (Scene* s : scenes) {
    busy = busy || s->hasQueuedWork();
    s->processDestroyQueue();
  }
  SceneLoader::processPendingLoads();
  fps = Application::targetFrameRate();
  lastFramePeriod_ = 1.0 / (fps > 0 ? fps : 60);
  idleUntil_ = nextIdleWake(start, busy);
  backend_->waitForNextFrame(start, fps, idleUntil_);
}

std::optional<double> Engine::nextIdleWake(double frameStart, bool busy) {
  // Work handed over by other threads, web transfers in flight and an ad network with something
  // under way (a load to answer, a video playing) are looked at every frame, so they keep it awake.
  busy = busy || MainThread::pendingCount() > 0 || http_->isBusy() || ads_->isBusy();
  if (busy || !Input::isStill() || Application::quitRequested() || ParticleSystem::anyAnimating()) {
    quietFrames_ = 0;
    return std::nullopt;
  }
  double wait = std::min(
      {kMaxIdleSeconds, TimedCalls::secondsUntilNext(), Routines::secondsUntilNext(), Tweens::secondsUntilNext()});
  if (wait <= 0) {
    quietFrames_ = 0;
    return std::nullopt;
  }
  if (++quietFrames_ < kQuietFramesBeforeIdle) return std::nullopt;
  // Scripted input, screenshots and the run's end are due on the clocks of the frame's start.
  if (script_) wait = std::min(wait, script_->nextTime() - frameStart);
  for (const Shot& s : shots_) wait = std::min(wait, s.at - Time::unscaledTimeExact());
  if (runEnd_) wait = std::min(wait, *runEnd_ - frameStart);
  if (wait <= lastFramePeriod_) return std::nullopt;
  return frameStart + wait;
}

void Engine::run(const Limits& limits) {
  long frames = 0;
  const double begin = backend_->now();
  if (limits.seconds) runEnd_ = begin + *limits.seconds;
  while (!Application::quitRequested()) {
    if (limits.frames && frames >= *limits.frames) break;
    if (limits.seconds && backend_->now() - begin >= *limits.seconds - 1e-9) break;
    frame();
    ++frames;
  }
  shutdown();
}

void Engine::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  Application::setQuitting(true);
  for (Scene* s : liveScenes()) s->runQuit();
  if (!screenshotAtQuit_.empty()) saveScreenshot(screenshotAtQuit_);
  // A picture asked for a moment the run never reached is as missing as one that failed to save.
  for (const Shot& shot : shots_) {
    Log::warning("Screenshot ", shot.path, " not saved: the run ended before ", shot.at, " s");
    ++failedScreenshots_;
  }
  shots_.clear();
  if (!store_->flush()) Log::error("Engine: the store could not be written at quit");
}

}  // namespace engine
