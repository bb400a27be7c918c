// What the game asked of the audio device, for tests: the recording device put into the engine,
// the sounds it started, and the voices playing now.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"

namespace testsupport {

// Swaps the engine's device for a recording one and returns it (owned by the engine).
inline engine::RecordingAudioDevice& recordAudio(engine::Engine& e) {
  auto device = std::make_unique<engine::RecordingAudioDevice>();
  engine::RecordingAudioDevice& ref = *device;
  e.setAudioDevice(std::move(device));
  return ref;
}

// The sounds started, in order.
inline std::vector<engine::RecordingAudioDevice::Event> starts(const engine::RecordingAudioDevice& d) {
  return d.eventsOf(engine::RecordingAudioDevice::Event::Kind::Start);
}

inline size_t startsOf(const engine::RecordingAudioDevice& d, const std::string& clip) {
  size_t n = 0;
  for (const auto& e : starts(d))
    if (e.clip == clip) ++n;
  return n;
}

// The clips of the voices that are playing (not paused) now.
inline std::vector<std::string> playingNow() {
  std::vector<std::string> out;
  for (engine::AudioSource* s : engine::AudioSource::all())
    if (s->isPlaying() && s->clip) out.push_back(s->clip->name);
  return out;
}

}  // namespace testsupport
