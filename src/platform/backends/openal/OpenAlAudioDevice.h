// OpenAlAudioDevice: the sources' voices played through OpenAL Soft, one AL source per voice.
//
// Clips are uploaded once into AL buffers (kept in AudioClip::backendHandle). open() returns
// null when the machine has no audio device; the game then runs on the silent device.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine::openal {

class OpenAlAudioDevice : public AudioDevice {
 public:
  static std::unique_ptr<OpenAlAudioDevice> open();
  ~OpenAlAudioDevice() override;
  const char* name() const override { return "OpenAL"; }

  struct Buffer;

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
  OpenAlAudioDevice() = default;
  unsigned bufferFor(const AudioClip& clip);
  unsigned sourceFor(Voice voice);  // 0 when none can be made

  void* device_ = nullptr;   // ALCdevice*
  void* context_ = nullptr;  // ALCcontext*
  std::unordered_map<Voice, unsigned> sources_;
  std::vector<std::weak_ptr<Buffer>> buffers_;
};

}  // namespace engine::openal
