// AudioSource: one voice that plays a clip with a volume, a pitch and a loop flag.
//
// The source keeps its own playback state (playing, paused, position), so game logic behaves the
// same with a real audio device, a silent one or the recording one of the tests (AudioDevice.h:
// the frame loop mirrors this state onto the device). Playback runs on real time: pausing the
// game does not pause sounds.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  AudioClipRef clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;

  void play();  // from the start
  void stop();
  void pause();
  void unPause();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  float time() const { return position_; }
  // Moves the play position; a playing voice continues from there.
  void setTime(float seconds);
  // Counts play() calls and moves of a playing voice: the audio device restarts its voice from
  // time() whenever this changes.
  uint64_t playCount() const { return playCount_; }

  // Advances playback by a frame of real time (called by the frame loop for every source).
  void advance(float realSeconds);
  // Every source that sits on an object, for the frame loop.
  static const std::vector<AudioSource*>& all();

 protected:
  void Awake() override;
  void OnDisable() override;
  void onAttached() override;
  void onDetaching() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  float position_ = 0;
  uint64_t playCount_ = 0;
};

}  // namespace engine
