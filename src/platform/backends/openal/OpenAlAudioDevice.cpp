// Voices on OpenAL Soft.
#include "platform/backends/openal/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace engine::openal {

namespace {

// While the device opens, OpenAL and the ALSA library below it print their own complaints on
// standard error (a dozen lines on a machine without a sound card). The player's console is not
// the place for them: this holds standard error in a temporary file and hands its lines to the
// log file instead.
class StandardErrorToLog {
 public:
  StandardErrorToLog() {
    std::fflush(stderr);
    held_ = std::tmpfile();
    saved_ = held_ ? dup(STDERR_FILENO) : -1;
    if (saved_ >= 0) dup2(fileno(held_), STDERR_FILENO);
  }
  ~StandardErrorToLog() {
    if (saved_ < 0) {
      if (held_) std::fclose(held_);
      return;
    }
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    std::rewind(held_);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, held_)) {
      std::string line(buffer);
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      if (!line.empty()) Log::write("Audio: ", line);
    }
    std::fclose(held_);
  }
  StandardErrorToLog(const StandardErrorToLog&) = delete;
  StandardErrorToLog& operator=(const StandardErrorToLog&) = delete;

 private:
  std::FILE* held_ = nullptr;
  int saved_ = -1;
};

}  // namespace

struct OpenAlAudioDevice::Buffer {
  ALuint id = 0;
  const OpenAlAudioDevice* owner = nullptr;
  ~Buffer() {
    if (id) alDeleteBuffers(1, &id);
  }
};

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::open() {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool current = false;
  {
    StandardErrorToLog quiet;
    device = alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, nullptr);
    if (context) current = alcMakeContextCurrent(context);
  }
  if (!device) {
    Log::write("Audio: no audio device; sound is silent");
    return nullptr;
  }
  if (!context || !current) {
    Log::warning("Audio: the audio device does not start; sound is silent");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  std::unique_ptr<OpenAlAudioDevice> d(new OpenAlAudioDevice());
  d->device_ = device;
  d->context_ = context;
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  Log::write("Audio: OpenAL on ", name ? name : "the default device");
  return d;
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
  for (auto& [voice, id] : sources_) {
    alSourceStop(id);
    alDeleteSources(1, &id);
  }
  sources_.clear();
  // Buffers still referenced by clips are deleted now, while the context exists.
  for (auto& w : buffers_)
    if (auto b = w.lock()) {
      if (b->id) alDeleteBuffers(1, &b->id);
      b->id = 0;
      b->owner = nullptr;
    }
  alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

unsigned OpenAlAudioDevice::bufferFor(const AudioClip& clip) {
  auto* b = static_cast<Buffer*>(clip.backendHandle.get());
  if (b && b->owner == this && b->id) return b->id;
  if (clip.samples.empty() || clip.sampleRate <= 0 || clip.channels < 1 || clip.channels > 2) return 0;
  auto fresh = std::make_shared<Buffer>();
  fresh->owner = this;
  alGenBuffers(1, &fresh->id);
  alBufferData(fresh->id, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
               static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    Log::warning("Audio: cannot load ", clip.name, " into the device");
    return 0;
  }
  // backendHandle is the cache the engine lets audio backends fill.
  const_cast<AudioClip&>(clip).backendHandle = fresh;
  buffers_.erase(std::remove_if(buffers_.begin(), buffers_.end(), [](const auto& w) { return w.expired(); }),
                 buffers_.end());
  buffers_.push_back(fresh);
  return fresh->id;
}

unsigned OpenAlAudioDevice::sourceFor(Voice voice) {
  if (auto it = sources_.find(voice); it != sources_.end()) return it->second;
  ALuint id = 0;
  alGenSources(1, &id);
  if (alGetError() != AL_NO_ERROR) return 0;
  sources_.emplace(voice, id);
  return id;
}

void OpenAlAudioDevice::onStart(Voice voice, const AudioClip& clip, float fromSeconds, float volume, float pitch,
                                bool loop) {
  ALuint buffer = bufferFor(clip);
  ALuint id = sourceFor(voice);
  if (!buffer || !id) return;
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(id, AL_GAIN, std::max(0.0f, volume));
  alSourcef(id, AL_PITCH, std::clamp(pitch, 0.01f, 4.0f));
  alSourcei(id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(id, AL_SEC_OFFSET, std::max(0.0f, fromSeconds));
  alSourcePlay(id);
}

void OpenAlAudioDevice::onStop(Voice voice) {
  if (auto it = sources_.find(voice); it != sources_.end()) alSourceStop(it->second);
}
void OpenAlAudioDevice::onPause(Voice voice) {
  if (auto it = sources_.find(voice); it != sources_.end()) alSourcePause(it->second);
}
void OpenAlAudioDevice::onResume(Voice voice) {
  if (auto it = sources_.find(voice); it != sources_.end()) alSourcePlay(it->second);
}
void OpenAlAudioDevice::onVolume(Voice voice, float volume) {
  if (auto it = sources_.find(voice); it != sources_.end()) alSourcef(it->second, AL_GAIN, std::max(0.0f, volume));
}
void OpenAlAudioDevice::onPitch(Voice voice, float pitch) {
  if (auto it = sources_.find(voice); it != sources_.end())
    alSourcef(it->second, AL_PITCH, std::clamp(pitch, 0.01f, 4.0f));
}
void OpenAlAudioDevice::onLoop(Voice voice, bool loop) {
  if (auto it = sources_.find(voice); it != sources_.end())
    alSourcei(it->second, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}
void OpenAlAudioDevice::onRelease(Voice voice) {
  if (auto it = sources_.find(voice); it != sources_.end()) {
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    sources_.erase(it);
  }
}

}  // namespace engine::openal
