// Game time, real time and the frame clock.
//
// Game time is scaled by the time scale: at 0 the game is paused, and timed calls, game-time
// routines and game-time tweens stand still, while real time (and what runs on it) goes on.
// In the headless backend both clocks are simulated and advance by a fixed step per frame.
#pragma once

namespace engine {

class Time {
 public:
  static float time();                  // game time since start, seconds
  static float deltaTime();             // game time of this frame
  static float unscaledTime();          // real time since start, as seen by the frame loop
  static float unscaledDeltaTime();     // real time of this frame
  static float realtimeSinceStartup();  // same clock as unscaledTime, read at the call
  static float timeSinceLevelLoad();    // game time since the active scene loaded
  static float timeScale();
  static void setTimeScale(float scale);  // negative values are taken as 0
  static int frameCount();
  // The longest frame the game clock accepts; a longer stall is clamped so that nothing jumps.
  // Time the frame loop slept on purpose (nothing was due) is not a stall and counts in full.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  // Double-precision readings for schedulers, so that 0.1 s at 100 frames per second is exactly
  // ten frames however long the game runs.
  static double timeExact();
  static double unscaledTimeExact();

  // ---- driven by the frame loop ---------------------------------------------------------------
  static void reset();
  // Starts a frame that lasted realSeconds of real time, idleSeconds of them asleep on purpose.
  static void advance(double realSeconds, double idleSeconds = 0);
  static void markLevelLoaded();
};

class Application {
 public:
  // The frame rate the frame loop aims at (frames per second); 0 or below means the backend's own.
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
  static bool isFocused();
  static bool isQuitting();
  // Ends the frame loop after the current frame (the quit moments run first).
  static void quit();

  // ---- driven by the frame loop ---------------------------------------------------------------
  static void reset();
  static void setFocused(bool focused);
  static bool quitRequested();
  static void setQuitting(bool quitting);
};

}  // namespace engine
