// AudioRecorder: a test component that writes down every sound the game starts, and when.
//
// It watches the playback state of every engine voice once per frame (in its late frame step,
// after the audio pass), so a sound started during a frame is recorded with that frame's real
// time. Put it on an object of the scene under test:
//   auto& rec = scene().createObject("Recorder").addComponent<testsupport::AudioRecorder>();
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace testsupport {

class AudioRecorder : public engine::Component {
  ENGINE_COMPONENT(AudioRecorder)

 public:
  struct Played {
    float realTime = 0;  // engine real time of the frame in which it started
    std::string clip;
    float volume = 0;
    float pitch = 0;
    bool loop = false;
  };
  const std::vector<Played>& played() const { return played_; }
  // How many times a clip of that name was started.
  size_t count(const std::string& clip) const;
  // The voices playing now (not paused), by clip name.
  static std::vector<std::string> playingNow();
  void clear() { played_.clear(); }
  // Records what started since the last look; the late frame step calls it.
  void poll();

 protected:
  void LateUpdate() override { poll(); }

 private:
  struct Seen {
    const engine::AudioClip* clip = nullptr;
    bool playing = false;
    float time = 0;
  };
  std::map<const engine::AudioSource*, Seen> seen_;
  std::vector<Played> played_;
};

}  // namespace testsupport
