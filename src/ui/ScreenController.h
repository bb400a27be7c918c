// ScreenController: the section that owns a scene (one object named "ScreenController" per scene).
//
// It fits the main camera to the 14:10 design, computes the safe-area anchor points, hands the
// scene's music to the music manager, runs the services' set-up of a screen (ui/ScreenServices:
// the game's ads, which the framework does not know), and offers the pause and volume operations
// that the concrete screens call; the screens ask the ads themselves (services/ScreenAds). Buttons without a handler
// report here. A screen never records its initial position nor runs an initialAction: its creation and first-enable
// steps replace the section's. The screen-size watch is not left to Update: the engine runs it before every frame step
// of every screen, so a screen's own Update cannot drop it.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "ui/SectionController.h"

namespace mahjong {

class ScreenController : public SectionController {
  ENGINE_COMPONENT(ScreenController)

 public:
  ScreenController();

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
  // ---- moments ---------------------------------------------------------------------------------------
  // Creation: fits the main camera to 14:10 and computes bottomPosition and topPosition. A screen's
  // own Awake calls it to keep them (the board and the game screen do their own).
  void Awake() override;
  // First enable: records the time scale, hands the scene's music to the music manager, runs the
  // services' screen set-up. A screen's own Start calls it to keep them (the board, game and loading screens do their
  // own).
  void Start() override;
  // Frame step: nothing of the screen base's own, so a screen's Update need not call it.
  void Update() override;
  // Quit: flushes the key-value store, then logs. A screen's own quit step calls it, or the
  // player's last changes may be lost.
  void OnApplicationQuit() override;

 private:
  // Run by the engine before every Update: the screen-size watch (watchScreenSize).
  void baseFrameStep() final;
};

}  // namespace mahjong
