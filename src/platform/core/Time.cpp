// The engine's clocks.
#include "platform/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
// Holds the game clock, the real clock and the application flags in function-local statics.
// Time::advance moves both clocks once per call, and the getters return what it stored, so
// readings stand still until the next advance or reset. Totals are kept as doubles and narrowed to
// float only on the way out. Application::quit just raises a flag for quitRequested to report.
struct Clock {
  double time = 0, delta = 0;
  double unscaled = 0, unscaledDelta = 0;
  double levelLoad = 0;
  float scale = 1;
  int frames = 0;
};
Clock& clock() {
  static Clock c;
  return c;
}
struct AppState {
  int targetFrameRate = 60;
  bool focused = true;
  bool quitRequested = false;
  bool quitting = false;
};
AppState& app() {
  static AppState a;
  return a;
}
}  // namespace

float Time::time() {
  return static_cast<float>(clock().time);
}
float Time::deltaTime() {
  return static_cast<float>(clock().delta);
}
float Time::unscaledTime() {
  return static_cast<float>(clock().unscaled);
}
float Time::unscaledDeltaTime() {
  return static_cast<float>(clock().unscaledDelta);
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(clock().unscaled);
}
float Time::timeSinceLevelLoad() {
  // Subtracted as doubles before narrowing, so a short span stays precise late in a long run.
  return static_cast<float>(clock().time - clock().levelLoad);
}
float Time::timeScale() {
  return clock().scale;
}
void Time::setTimeScale(float scale) {
  // A scale of at least 0 keeps game time from running backwards; a new scale first counts at the
  // next advance.
  clock().scale = std::max(0.0f, scale);
}
int Time::frameCount() {
  return clock().frames;
}
double Time::timeExact() {
  return clock().time;
}
double Time::unscaledTimeExact() {
  return clock().unscaled;
}

void Time::reset() {
  clock() = Clock{};
}

void Time::advance(double realSeconds, double idleSeconds) {
  Clock& c = clock();
  const double real = std::max(realSeconds, 0.0);
  // real is raised to 0 first because std::clamp needs an upper bound no lower than its lower one.
  const double idle = std::clamp(idleSeconds, 0.0, real);
  c.unscaledDelta = real;
  c.unscaled += real;
  // Only the busy part is capped: a 2 s frame with 1.5 s idle gives 1/3 + 1.5, about 1.83 s of
  // game time at scale 1, while real time gains 2 s.
  c.delta = (std::min(real - idle, static_cast<double>(kMaximumDeltaTime)) + idle) * c.scale;
  c.time += c.delta;
  ++c.frames;
}

void Time::markLevelLoaded() {
  clock().levelLoad = clock().time;
}

int Application::targetFrameRate() {
  return app().targetFrameRate;
}
void Application::setTargetFrameRate(int fps) {
  app().targetFrameRate = fps;
}
bool Application::isFocused() {
  return app().focused;
}
bool Application::isQuitting() {
  return app().quitting;
}
void Application::quit() {
  app().quitRequested = true;
}
void Application::reset() {
  app() = AppState{};
}
void Application::setFocused(bool focused) {
  app().focused = focused;
}
bool Application::quitRequested() {
  return app().quitRequested;
}
void Application::setQuitting(bool quitting) {
  app().quitting = quitting;
}

}  // namespace engine
