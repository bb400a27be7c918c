#include "platform/backends/web/WebBackend.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/backends/web/WebLinkOpener.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/links/LinkOpener.h"
#include "platform/render/Screen.h"

namespace engine::web {

namespace {
WebBackend* gLoop = nullptr;
// How long a sleep of the loop lasts at most while a game pad is connected: 20 reads a second.
constexpr double kPadPollMs = 50;

// The insets in canvas pixels: top, right, bottom, left.
EM_JS(void, page_safe_area, (float* out), {
  const a = Module.mahjongSafeArea ? Module.mahjongSafeArea() : [ 0, 0, 0, 0 ];
  for (let i = 0; i < 4; i++) HEAPF32[(out >> 2) + i] = a[i];
});
EM_JS(float, page_density, (), {
  const coarse = window.matchMedia && window.matchMedia("(pointer: coarse)").matches;
  return (coarse ? 160 : 96) * (window.devicePixelRatio || 1);
});
// A phone or tablet: a coarse pointer (a finger) and no fine one (a mouse) anywhere.
EM_JS(int, page_touch_only, (), {
  if (!window.matchMedia) return 0;
  return window.matchMedia("(pointer: coarse)").matches && !window.matchMedia("(any-pointer: fine)").matches ? 1 : 0;
});

// The browser's languages, most preferred first, as one string "de-CH,de,en" (navigator.languages;
// navigator.language where the list is missing), cut to fit `size` bytes.
EM_JS(void, page_languages, (char* out, int size), {
  const list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
  stringToUTF8(list.join(","), out, size);
});

std::vector<std::string> browserLanguages() {
  std::vector<std::string> languages;
  char joined[512] = {};
  page_languages(joined, static_cast<int>(sizeof joined));
  const std::string all = joined;
  size_t start = 0;
  while (start <= all.size()) {
    const size_t comma = std::min(all.find(',', start), all.size());
    if (comma > start) languages.push_back(all.substr(start, comma - start));
    start = comma + 1;
  }
  return languages;
}

// Every event SDL queues passes here first, from the browser's event handler: input ends a sleep
// of the loop before the next animation frame.
int wakeOnEvent(void* self, SDL_Event*) {
  static_cast<WebBackend*>(self)->wakeNow();
  return 1;
}
}  // namespace

// Counts for the page's benchmark and tests (window.mahjongFrames(), window.mahjongSleeps()).
extern "C" EMSCRIPTEN_KEEPALIVE long mahjong_frames_run() {
  return gLoop ? gLoop->framesRun() : 0;
}
extern "C" EMSCRIPTEN_KEEPALIVE long mahjong_loop_sleeps() {
  return gLoop ? gLoop->sleeps() : 0;
}
extern "C" EMSCRIPTEN_KEEPALIVE double mahjong_frame_seconds() {
  return gLoop ? gLoop->frameSeconds() : 0;
}

std::unique_ptr<WebBackend> WebBackend::open(const sdl::SdlBackendOptions& options) {
  auto sdl = sdl::SdlBackend::open(options);
  if (!sdl) return nullptr;
  return std::unique_ptr<WebBackend>(new WebBackend(std::move(sdl), options.keepDpi));
}

void WebBackend::start() {
  sdl_->start();
  LinkOpener::setCurrent(std::make_unique<WebLinkOpener>());
  // The page's language is the browser's, not the one SDL reads from the (empty) environment.
  Device::Hooks hooks;
  hooks.preferredLanguages = &browserLanguages;
  Device::setHooks(std::move(hooks));
  SDL_AddEventWatch(&wakeOnEvent, this);
  if (page_touch_only()) Device::setTouchScreen(true);
}

void WebBackend::pollEvents() {
  sdl_->pollEvents();
  if (Screen::width() != pageWidth_ || Screen::height() != pageHeight_) followPage();
}

void WebBackend::followPage() {
  pageWidth_ = Screen::width();
  pageHeight_ = Screen::height();
  float inset[4] = {};
  page_safe_area(inset);
  const float w = static_cast<float>(pageWidth_), h = static_cast<float>(pageHeight_);
  if (inset[0] + inset[1] + inset[2] + inset[3] > 0)
    Screen::setSafeArea(
        {inset[3], inset[2], std::max(1.0f, w - inset[1] - inset[3]), std::max(1.0f, h - inset[0] - inset[2])});
  else
    Screen::clearSafeArea();
  if (!keepDpi_) Screen::setDpi(page_density());
}

void WebBackend::waitForNextFrame(double, int, std::optional<double> idleUntil) {
  // Never waits: the browser calls the next frame. Only the moment the engine may sleep until is kept.
  idleUntil_ = idleUntil;
}

void WebBackend::runFrameLoop(Engine& engine, std::function<void()> onQuit) {
  auto& self = static_cast<WebBackend&>(engine.backend());
  self.engine_ = &engine;
  self.onQuit_ = std::move(onQuit);
  gLoop = &self;
  // 0 frames per second: the browser's animation frames. Returns to the browser at once.
  emscripten_set_main_loop_arg(&WebBackend::animationFrame, &self, 0, false);
}

void WebBackend::animationFrame(void* arg) {
  auto* self = static_cast<WebBackend*>(arg);
  if (self->sleeping_) return;
  const double start = emscripten_get_now();
  self->engine_->frame();
  self->frameSeconds_ += (emscripten_get_now() - start) / 1000.0;
  ++self->framesRun_;
  if (Application::quitRequested()) {
    emscripten_cancel_main_loop();
    self->engine_->shutdown();
    if (self->onQuit_) self->onQuit_();
    return;
  }
  if (self->idleUntil_) self->sleepUntil(*self->idleUntil_);
}

void WebBackend::sleepUntil(double moment) {
  // No animation frames are asked for while asleep: the browser runs nothing of ours per frame.
  double ms = std::max(1.0, std::ceil((moment - now()) * 1000.0));
  // The browser's Gamepad API has no events for buttons, only a state to read: with a pad
  // connected, the loop wakes often enough to read it (SDL does, at each frame's event poll).
  if (SDL_NumJoysticks() > 0) ms = std::min(ms, kPadPollMs);
  sleeping_ = true;
  ++sleeps_;
  emscripten_pause_main_loop();
  timer_ = emscripten_set_timeout(&WebBackend::wake, ms, this);
}

void WebBackend::wake(void* arg) {
  auto* self = static_cast<WebBackend*>(arg);
  self->timer_ = 0;
  self->wakeNow();
}

void WebBackend::wakeNow() {
  if (!sleeping_) return;
  sleeping_ = false;
  if (timer_) emscripten_clear_timeout(timer_);
  timer_ = 0;
  emscripten_resume_main_loop();
}

}  // namespace engine::web
