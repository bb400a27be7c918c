// OpenAlAudioDevice: the sources' voices played through OpenAL Soft, one AL source per voice.
//
// Clips are uploaded once into AL buffers (kept in AudioClip::backendHandle). A clip that streams
// (the tunes) plays from a short queue of buffers that a streaming thread of this device refills
// from the clip's decoder, so a tune never sits whole in memory and keeps playing while the frame
// loop sleeps. open() returns null when the machine has no audio device; the game then runs on
// the silent device.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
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
  struct StreamVoice;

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
  bool startStream(Voice voice, unsigned source, const AudioClip& clip, float fromSeconds, bool loop);
  // Stops the voice's stream, if it has one, and gives its buffers back.
  void endStream(Voice voice);
  void streamLoop();
  // Refills the buffers the source has played (with streamsMutex_ held).
  static void refill(StreamVoice& stream);

  void* device_ = nullptr;   // ALCdevice*
  void* context_ = nullptr;  // ALCcontext*
  std::unordered_map<Voice, unsigned> sources_;
  std::vector<std::weak_ptr<Buffer>> buffers_;

  // Streaming: the voices that play a streamed clip, and the thread that keeps them fed.
  std::mutex streamsMutex_;
  std::condition_variable streamsWake_;
  std::unordered_map<Voice, std::unique_ptr<StreamVoice>> streams_;
  bool stopStreaming_ = false;
  std::thread streamer_;
};

}  // namespace engine::openal
