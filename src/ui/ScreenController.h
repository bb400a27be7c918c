// ScreenController: the section that owns a scene (one object named "ScreenController" per scene).
//
// It fits the main camera to the 14:10 design, computes the safe-area anchor points, hands the
// scene's music to the music manager, runs the services' set-up of a screen (ui/ScreenServices:
// the game's ads, which the framework does not know), and offers the pause and volume operations
// that the concrete screens call; the screens ask the ads themselves (services/ScreenAds). Buttons without a handler
// report here. A screen never records its initial position nor runs an initialAction: its creation and first-enable
// steps replace the section's. The engine runs them before a screen's own Awake and Start, and the screen-size watch
// before every frame step, so a screen's own moments call nothing of the base's; a screen says at construction which
// parts of the set-up it takes (ScreenSetUp), and fills in onQuit for its part of the quit step.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "ui/SectionController.h"

namespace mahjong {

// The parts of the screen set-up a screen takes; a screen that does its own leaves them out.
struct ScreenSetUp {
  bool designCamera = true;  // creation: the main camera fitted to 14:10, the safe-area points
  bool screenStart = true;   // first enable: the time scale, the scene's music, the services' set-up
};

class ScreenController : public SectionController {
  ENGINE_COMPONENT(ScreenController)

 public:
  explicit ScreenController(ScreenSetUp setUp = {});

  // ---- fields ---------------------------------------------------------------------------------------
  engine::AudioClipRef musicAudioClip;  // the scene's music, may be none
  engine::Vec3 bottomPosition;          // left edge of the screen at the bottom of the safe area
  engine::Vec3 topPosition;             // left edge of the safe area at its top
  bool isPaused = false;
  float mOriginalTimeScale = 1;  // the time scale when the screen started

  // ---- pause and settings -----------------------------------------------------------------------------
  // Time scale 0 while paused; un-pausing restores the time scale the screen started with.
  void Pause(bool shouldPause);
  bool IsPaused() const { return isPaused; }
  // Messages by name of the volume sliders: percent 0..100.
  void OnSoundVolumeChanged(float value);
  void OnMusicVolumeChanged(float value);

 protected:
  // ---- moments (run by the engine before the screen's own) ---------------------------------------------
  // Creation, where the screen takes designCamera: fits the main camera to 14:10 and computes
  // bottomPosition and topPosition.
  void baseAwake() final;
  // First enable, where the screen takes screenStart: records the time scale, hands the scene's
  // music to the music manager, runs the services' screen set-up.
  void baseStart() final;
  // Quit: the screen's onQuit, then the key-value store is flushed, so that none of the player's
  // last changes is lost.
  void OnApplicationQuit() final;
  // The screen's own part of the quit step. Here: nothing.
  virtual void onQuit() {}

 private:
  ScreenSetUp mSetUp;
};

}  // namespace mahjong
