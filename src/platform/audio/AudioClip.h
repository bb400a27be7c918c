// AudioClip: a sound loaded once and shared by every source that plays it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioStream.h"

namespace engine {

// Either the whole sound in memory (`samples`: short effects), or a clip that streams: then
// `samples` stays empty, `streamFrames` gives its length and `openStream` a fresh decoder for
// each voice that plays it.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;         // interleaved
  std::shared_ptr<void> backendHandle;  // the audio backend's buffer, made on first play
  int64_t streamFrames = 0;
  std::function<std::unique_ptr<AudioStream>()> openStream;

  bool isStreamed() const { return static_cast<bool>(openStream); }
  // Length in seconds.
  float length() const {
    if (channels <= 0 || sampleRate <= 0) return 0.0f;
    const double frames = isStreamed() ? static_cast<double>(streamFrames)
                                       : static_cast<double>(samples.size()) / static_cast<double>(channels);
    return static_cast<float>(frames / sampleRate);
  }
};
using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace engine
