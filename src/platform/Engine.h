// Engine: owns the backend and the store, and runs the frame loop.
//
// One frame, in order:
//   events -> clocks -> calls posted from other threads, web requests, the ad network ->
//   input -> Start of new components -> pointer moments -> Update ->
//   timed calls -> routines -> tweens -> audio -> LateUpdate -> drawing and screenshots ->
//   destruction -> scene loads -> wait for the next frame.
// Focus loss and quit flush the key-value store, so nothing the player did is lost.
//
// Frames keep the target frame rate while anything moves. Once a few frames in a row changed
// nothing (the picture stayed, no input came or is held, nothing was started, destroyed or
// loaded, no tween runs, no routine waits for a frame or a condition, no particles fly), the wait
// after the frame lasts until the next scheduled moment instead: the earliest timed call, routine
// wait, tween delay, scripted input, screenshot or the end of the run, and at most
// kMaxIdleSeconds. Input ends the wait at once. The time slept counts in full as game time, so
// clocks and schedules read exactly as if every frame had run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/ads/AdNetwork.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/InputScript.h"
#include "platform/net/HttpRequest.h"
#include "platform/storage/KeyValueStore.h"

namespace engine {

struct EngineConfig {
  std::unique_ptr<Backend> backend;      // null: the null backend (a simulated clock, no pictures)
  std::unique_ptr<KeyValueStore> store;  // null: a memory store
  std::optional<uint64_t> seed;          // null: a seed from the clock
  std::unique_ptr<AudioDevice> audio;    // null: the silent device
  std::unique_ptr<ads::AdNetwork> ads;   // null: no ads (every load fails)
  std::unique_ptr<HttpClient> http;      // null: offline (every web request fails)
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  // Runs one frame.
  void frame();
  struct Limits {
    std::optional<long> frames;     // stop after this many frames
    std::optional<double> seconds;  // stop after this much real (or simulated) time
  };
  // Runs frames until the game quits or a limit is reached; then runs the quit moments.
  void run(const Limits& limits = {});
  // The quit moments and the final flush (run at most once).
  void shutdown();

  Backend& backend() { return *backend_; }
  KeyValueStore& store() { return *store_; }
  AudioDevice& audio() { return *audio_; }
  // Replaces the audio device (tests install a recording one); voices start afresh on it.
  void setAudioDevice(std::unique_ptr<AudioDevice> device);
  uint64_t seed() const { return seed_; }
  ads::AdNetwork& ads() { return *ads_; }
  HttpClient& http() { return *http_; }
  // Replace the ad network or the web client (tests); do it before the game makes any ad object
  // or request, which belong to the one they were made by.
  void setAdNetwork(std::unique_ptr<ads::AdNetwork> network);
  void setHttpClient(std::unique_ptr<HttpClient> client);

  void setInputScript(InputScript script) { script_ = std::move(script); }
  void addScreenshotAt(double seconds, std::string path);
  void setScreenshotAtQuit(std::string path) { screenshotAtQuit_ = std::move(path); }
  bool saveScreenshot(const std::string& path);
  // Screenshots asked for that were not saved (a bad path, a picture too big, a moment never reached).
  int failedScreenshots() const { return failedScreenshots_; }

  // Called by backends from pollEvents.
  void notifyFocus(bool hasFocus);

  // The longest idle wait: something that polls the clock in a frame step, rather than asking
  // for a timed call, is at most this late.
  static constexpr double kMaxIdleSeconds = 1.0;
  // Frames that change nothing before the loop sleeps (a step may act a frame after an input).
  static constexpr int kQuietFramesBeforeIdle = 2;
  // When the loop will next wake up if it is idle now (on the backend's clock), for tests.
  std::optional<double> idleUntil() const { return idleUntil_; }

 private:
  // The kept objects' scene and the active one, in a list kept between frames.
  const std::vector<Scene*>& liveScenes();
  // After a frame: the moment (backend clock) to sleep until, or nothing for the next frame.
  std::optional<double> nextIdleWake(double frameStart, bool busy);

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<ads::AdNetwork> ads_;
  std::unique_ptr<HttpClient> http_;
  std::vector<Scene*> liveScenes_;
  uint64_t seed_ = 0;
  double lastFrameStart_ = -1;
  double lastFramePeriod_ = 0;       // 1 / the frame rate the last wait kept
  std::optional<double> idleUntil_;  // the last wait slept until then
  std::optional<double> runEnd_;     // run()'s time limit, on the backend's clock
  int quietFrames_ = 0;
  std::optional<InputScript> script_;
  struct Shot {
    double at;
    std::string path;
  };
  std::vector<Shot> shots_;
  std::string screenshotAtQuit_;
  int failedScreenshots_ = 0;
  std::optional<bool> pendingFocus_;
  bool shutDown_ = false;
};

}  // namespace engine
