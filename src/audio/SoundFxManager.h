// SoundFxManager: the single live player of every short sound, over a fixed pool of channels.
//
// It survives scene loads (a later copy destroys itself in its creation step), holds the player's
// sound switch ("soundIsOn", "true"/"false") and the effect volume ("soundVolume", 0..1), and
// hands each sound the next free channel in round-robin order. When every channel is busy the
// channel where the search began is taken over, but a looping channel only when nothing else is
// left. No audio object is created while playing.
#pragma once

#include <vector>

#include "audio/PooledAudioSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace mahjong {

class SoundFxManager : public engine::Component {
  ENGINE_COMPONENT(SoundFxManager)

 public:
  SoundFxManager();

  static constexpr int kPoolSize = 32;

  // ---- the one live manager -------------------------------------------------------------------
  static engine::Ref<SoundFxManager> mInstance;
  // The live manager, or null before the first one was created.
  static SoundFxManager* GetInstance();

  // ---- shared sounds (scene values) -------------------------------------------------------------
  engine::AudioClipRef popupOpenSound, joystickNavSound, buttonClickSound, menuSlidingSound, newHighScoreSound,
      scoreSound, startLevelSound, levelClearSound, levelFailSound, wallCollisionSound, perfectScoreSound,
      perfectScoreSound2, perfectScoreSound3;

  // ---- state -------------------------------------------------------------------------------------
  float globalVolume = 1;
  // The channel pool: a scene value, or built in the creation step.
  std::vector<engine::Ref<PooledAudioSource>> audioSources;
  int currentAudioSourceIndex = 0;
  bool mIsOn = true;

  // ---- playing -------------------------------------------------------------------------------------
  // Nothing plays while sound is off or without a clip (or source).
  void Play(const engine::AudioClipRef& clip);
  void Play(const engine::AudioClipRef& clip, float volume);
  // A source carried by another object (a dialog's own sound), at the effect volume.
  void Play(engine::AudioSource* audioSource);
  // Volume -1 means the effect volume.
  void Play(engine::AudioSource* audioSource, float volume);
  void Play(const engine::AudioClipRef& clip, float volume, float pitch);
  // Pitch 1.65 - r, r uniform in [0, 0.75], when randomising; else 1. Volume -1: the effect volume.
  void PlayRandomPitch(const engine::AudioClipRef& clip, bool shouldRandomizePitch, float volume);
  void PlayClickSound();

  // A loop is started even while sound is off (paused at once) so that switching sound on
  // resumes it. Null for an unset clip.
  PooledAudioSource* Loop(const engine::AudioClipRef& clip);
  PooledAudioSource* Loop(const engine::AudioClipRef& clip, float volume);
  void Loop(engine::AudioSource* audioSource, float volume);

  // Stops every channel, loops included.
  void StopAllSounds();
  // Fades every channel playing the clip to silence (a full-volume sound in 8 s), then stops it.
  void FadeOut(const engine::AudioClipRef& clip);
  bool IsPlaying(const engine::AudioClipRef& clip) const;
  PooledAudioSource* GetAudioSourcePlaying(const engine::AudioClipRef& clip) const;

  // ---- settings ---------------------------------------------------------------------------------
  // Sets and stores the effect volume.
  void SetGlobalVolume(float volume);
  // The volume control's message by name: percent 0..100; not stored.
  void OnSoundVolumeChanged(float percent);
  // Pauses (off) or resumes (on) every looping channel and stores the choice; one-shots play on.
  void TurnOn(bool shouldTurnOn);
  bool IsOn() const { return mIsOn; }
  // Takes the switch and the volume from the store again (after all progress was erased: the
  // defaults); nothing is written.
  void ApplyStoredSettings();

  // The channel for the next sound (see the header comment).
  PooledAudioSource* GetFreeAudioSource();

  static constexpr float kFadeOutPerSecond = 0.125f;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine fadeOutChannel(engine::Ref<PooledAudioSource> channel, engine::AudioClipRef clip);
  float volumeOrGlobal(float volume) const { return volume == -1 ? globalVolume : volume; }
};

}  // namespace mahjong
