// Small in-memory sound clips of a known length, for tests that must not depend on data files.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace testsupport {

inline engine::AudioClipRef makeClip(const std::string& name, float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->sampleRate = 1000;
  clip->channels = 1;
  clip->samples.assign(static_cast<size_t>(seconds * 1000.0f), 0);
  return clip;
}

}  // namespace testsupport
