// AudioClip: a sound loaded once and shared by every source that plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;         // interleaved
  std::shared_ptr<void> backendHandle;  // the audio backend's buffer, made on first play

  // Length in seconds.
  float length() const {
    return channels > 0 && sampleRate > 0
               ? static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate)
               : 0.0f;
  }
};
using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace engine
