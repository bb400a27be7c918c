// AudioDevice: what makes AudioSource voices audible (or records them).
//
// AudioSource keeps the playback state (clip, playing, paused, position, volume, pitch, loop) and
// is the single source of truth; once per frame the engine hands every source to the device,
// which compares it with what it last applied and mirrors the difference onto its own voice:
// start, stop, pause, resume, volume, pitch and loop changes. A device therefore never decides
// anything, and game logic behaves the same with OpenAL, with the silent device of headless runs
// and CI, and with the recording device of the tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioSource;
struct AudioClip;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual const char* name() const = 0;

  // Mirrors the source's state onto its voice (called every frame for every source).
  void sync(const AudioSource& source);
  // The source is going away: its voice stops and is given back.
  void release(const AudioSource& source);
  size_t voiceCount() const { return applied_.size(); }

  // The device of the running engine (null between engines).
  static AudioDevice* current();
  static void setCurrent(AudioDevice* device);

 protected:
  using Voice = const AudioSource*;
  // Hooks a device implements; `voice` identifies the source until onRelease.
  virtual void onStart(Voice voice, const AudioClip& clip, float fromSeconds, float volume, float pitch, bool loop) = 0;
  virtual void onStop(Voice voice) = 0;
  virtual void onPause(Voice voice) = 0;
  virtual void onResume(Voice voice) = 0;
  virtual void onVolume(Voice voice, float volume) = 0;
  virtual void onPitch(Voice voice, float pitch) = 0;
  virtual void onLoop(Voice voice, bool loop) = 0;
  virtual void onRelease(Voice voice) = 0;

 private:
  struct Applied {
    const AudioClip* clip = nullptr;
    uint64_t playCount = 0;
    bool playing = false, paused = false, loop = false;
    float volume = 1, pitch = 1;
  };
  std::unordered_map<Voice, Applied> applied_;
};

// No sound at all: for headless runs and machines without an audio device. The sources still
// keep their whole state, so everything that depends on it works.
class SilentAudioDevice : public AudioDevice {
 public:
  const char* name() const override { return "silent"; }

 protected:
  void onStart(Voice, const AudioClip&, float, float, float, bool) override {}
  void onStop(Voice) override {}
  void onPause(Voice) override {}
  void onResume(Voice) override {}
  void onVolume(Voice, float) override {}
  void onPitch(Voice, float) override {}
  void onLoop(Voice, bool) override {}
  void onRelease(Voice) override {}
};

// Records what the device was asked to do and when (real time of the frame), for tests.
class RecordingAudioDevice : public AudioDevice {
 public:
  struct Event {
    enum class Kind { Start, Stop, Pause, Resume, Volume, Pitch, Loop, Release };
    Kind kind;
    double time;         // Time::unscaledTimeExact() of the frame
    std::string source;  // the name of the source's object
    std::string clip;    // Start: the clip's name
    float value = 0;     // Start: volume; Volume: volume; Pitch: pitch; Loop: 1 or 0
    float pitch = 1;     // Start
    bool loop = false;   // Start
    float from = 0;      // Start: position in seconds
  };
  const char* name() const override { return "recording"; }
  const std::vector<Event>& events() const { return events_; }
  // The events of one kind, in order.
  std::vector<Event> eventsOf(Event::Kind kind) const;
  void clear() { events_.clear(); }

 protected:
  void onStart(Voice voice, const AudioClip& clip, float fromSeconds, float volume, float pitch, bool loop) override;
  void onStop(Voice voice) override;
  void onPause(Voice voice) override;
  void onResume(Voice voice) override;
  void onVolume(Voice voice, float volume) override;
  void onPitch(Voice voice, float pitch) override;
  void onLoop(Voice voice, bool loop) override;
  void onRelease(Voice voice) override;

 private:
  void add(Event::Kind kind, Voice voice, float value = 0);
  std::vector<Event> events_;
};

}  // namespace engine
