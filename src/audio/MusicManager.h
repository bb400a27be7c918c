// MusicManager: the single live player of the background music, one looping track on one voice.
//
// Each screen hands it its track when it starts; the player switches music on and off
// ("musicIsOn", "true"/"false") and sets its volume ("musicVolume", 0..1). Music stops while the
// application is in the background and starts again from the beginning when it comes back. Like
// the sound-effect manager it survives scene loads and a later copy destroys itself.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace mahjong {

class MusicManager : public engine::Component {
  ENGINE_COMPONENT(MusicManager)

 public:
  MusicManager();

  // ---- class-wide state ---------------------------------------------------------------------------
  static engine::Ref<MusicManager> mInstance;
  static bool mIsOn;                    // music switched on
  static bool mAudioHasBegin;           // the voice was started for the current track
  static bool mWasOnBeforeLosingFocus;  // the switch as it was when focus went away

  float globalVolume = 1;

  static MusicManager* GetInstance();
  static bool IsOn() { return mIsOn; }
  static bool IsPlaying() { return mAudioHasBegin; }
  // The live manager's track while it plays; null otherwise.
  static engine::AudioClipRef GetPlayingAudioClip();

  // Switching on starts the track from its beginning unless it has already begun; switching off
  // stops it. The choice is stored only when asked.
  void TurnOn(bool shouldTurnOn, bool shouldSaveToPref);
  // Puts a new track on the voice; it starts at once when music is on, else waits.
  void SwapMusic(const engine::AudioClipRef& musicClip);
  void StopMusic();
  // Sets the voice's volume and stores it; without a voice the current volume is stored.
  void SetGlobalVolume(float volume);
  // Takes the switch and the volume from the store again (after all progress was erased: the
  // defaults), playing at them at once; nothing is written.
  void ApplyStoredSettings();
  // Lowers the volume to silence (from 0.5 in 10 s of game time), then stops and clears the track.
  void FadeOutMusic();
  // Ends a running fade where it is.
  void StopFadingOut();

  static constexpr float kFadeOutPerSecond = 0.05f;

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  // The voice of the live manager, or null.
  static engine::AudioSource* voice();
  engine::Routine fadeOut();
};

}  // namespace mahjong
