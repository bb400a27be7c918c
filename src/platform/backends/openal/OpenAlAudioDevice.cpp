// Voices on OpenAL Soft.
#include "platform/backends/openal/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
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
  // Flushing first sends text already buffered to the real standard error. The redirection works
  // on the descriptor, so it catches every library in the process that writes there. If the
  // temporary file or the dup fails, saved_ stays -1 and standard error is left as it was.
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
    // Text still in the stdio buffer has to reach the temporary file before the descriptor points
    // back at the console.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    // Writes through the duplicated descriptor moved the shared file offset to the end, so without
    // this the loop would read nothing.
    std::rewind(held_);
    char buffer[512];
    // A line longer than 511 characters arrives in pieces, each logged as a line of its own.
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

namespace {
// A streamed voice keeps two seconds decoded ahead of what is heard (four half-second buffers),
// refilled four times a second: the thread wakes rarely, and a busy machine does not starve it.
constexpr int kStreamBuffers = 4;
// At 44100 Hz a buffer holds 22050 frames. Even at pitch 4, the highest the device sets, four
// buffers last half a second, twice the refill period.
constexpr double kStreamBufferSeconds = 0.5;
constexpr auto kStreamPeriod = std::chrono::milliseconds(250);
}  // namespace

// The state of one streamed voice. While it is in streams_ it is touched only under streamsMutex_;
// startStream fills it before that and endStream takes it apart after. Its OpenAL buffers are
// deleted by endStream, not by a destructor.
struct OpenAlAudioDevice::StreamVoice {
  std::unique_ptr<AudioStream> stream;
  ALuint source = 0;
  std::array<ALuint, kStreamBuffers> buffers{};
  ALenum format = AL_FORMAT_STEREO16;
  int rate = 0, channels = 0;
  bool loop = false;
  bool paused = false;
  bool ended = false;  // the stream gave its last samples and does not loop
  std::vector<int16_t> scratch;

  // Decodes the next buffer's worth into `buffer`; false when nothing was left.
  bool fill(ALuint buffer) {
    // Counted in frames, one sample for each channel: stereo at 44100 Hz wants 22050 frames, which
    // is 44100 values in scratch.
    const size_t want = static_cast<size_t>(kStreamBufferSeconds * rate);
    scratch.resize(want * static_cast<size_t>(channels));
    size_t got = 0;
    bool rewound = false;
    while (got < want && !ended) {
      const size_t n = stream->read(scratch.data() + got * static_cast<size_t>(channels), want - got);
      got += n;
      if (n > 0) {
        rewound = false;
        continue;
      }
      // The end: a looping voice starts over without a gap, once per empty read.
      if (loop && !rewound && stream->seek(0)) {
        // Stays set until a read brings samples, so a stream that is still empty after seeking to
        // 0 ends instead of looping here forever.
        rewound = true;
        continue;
      }
      // Nothing clears this again: later calls skip the decoding and return false.
      ended = true;
    }
    if (got == 0) return false;
    // The last buffer may be short and is given its true length: 10000 stereo frames make 10000 *
    // 2 * 2 = 40000 bytes. OpenAL copies the data, so scratch is free for the next buffer.
    alBufferData(buffer, format, scratch.data(), static_cast<ALsizei>(got * static_cast<size_t>(channels) * 2), rate);
    return true;
  }
};

// A clip's samples inside the device. The clip owns it through backendHandle and the device keeps
// only a weak pointer, so the OpenAL buffer goes when the clip lets go of it. A clip that outlives
// the device finds id 0 here and makes no OpenAL call.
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
    // Lives only to the end of this block, so standard error is back before the messages below are
    // logged.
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
  // Started once the device and context are stored. The raw pointer stays valid because the
  // destructor joins the thread before anything is torn down.
  d->streamer_ = std::thread([raw = d.get()] { raw->streamLoop(); });
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  Log::write("Audio: OpenAL on ", name ? name : "the default device");
  return d;
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
  {
    // Setting the flag under the mutex keeps the thread from missing it between testing its wait
    // condition and going to sleep.
    std::lock_guard<std::mutex> lock(streamsMutex_);
    stopStreaming_ = true;
  }
  streamsWake_.notify_all();
  if (streamer_.joinable()) streamer_.join();
  // endStream erases from streams_, so the voices are copied out before the loop. The thread has
  // been joined, so no lock is needed to read the map.
  std::vector<Voice> streamed;
  for (auto& [voice, stream] : streams_) streamed.push_back(voice);
  for (Voice voice : streamed) endStream(voice);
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

// Uploads a clip on its first play and returns the cached buffer afterwards; 0 means it cannot be
// played. A handle filled by another device fails the owner test and is replaced by a new upload.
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
  // Entries of clips that have gone are dropped at each upload, so the list does not grow with
  // every clip ever played.
  buffers_.erase(std::remove_if(buffers_.begin(), buffers_.end(), [](const auto& w) { return w.expired(); }),
                 buffers_.end());
  buffers_.push_back(fresh);
  return fresh->id;
}

// A voice keeps one source from its first start until onRelease. When OpenAL has no source left
// this returns 0 and onStart plays nothing.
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
  // A stream left from the voice's previous clip is removed first; otherwise the thread would go
  // on queueing its buffers on the source that is about to be reused.
  endStream(voice);
  ALuint id = sourceFor(voice);
  if (!id) return;
  if (clip.isStreamed()) {
    alSourceStop(id);
    alSourcef(id, AL_GAIN, std::max(0.0f, volume));
    alSourcef(id, AL_PITCH, std::clamp(pitch, 0.01f, 4.0f));
    // The stream loops itself; a looping source would replay its few queued buffers.
    alSourcei(id, AL_LOOPING, AL_FALSE);
    if (startStream(voice, id, clip, fromSeconds, loop)) alSourcePlay(id);
    return;
  }
  ALuint buffer = bufferFor(clip);
  if (!buffer) return;
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
  // OpenAL rejects a negative gain and a pitch of zero or less, so a volume of -0.2 becomes 0 and
  // a pitch of 0 becomes 0.01.
  alSourcef(id, AL_GAIN, std::max(0.0f, volume));
  alSourcef(id, AL_PITCH, std::clamp(pitch, 0.01f, 4.0f));
  alSourcei(id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(id, AL_SEC_OFFSET, std::max(0.0f, fromSeconds));
  alSourcePlay(id);
}

void OpenAlAudioDevice::onStop(Voice voice) {
  endStream(voice);
  if (auto it = sources_.find(voice); it != sources_.end()) alSourceStop(it->second);
}
void OpenAlAudioDevice::onPause(Voice voice) {
  std::lock_guard<std::mutex> lock(streamsMutex_);
  // Pausing does nothing to a source that has already run dry and stopped; the flag is what keeps
  // refill from starting it again. Flag and source change under one lock, so refill sees them
  // agree.
  if (auto s = streams_.find(voice); s != streams_.end()) s->second->paused = true;
  if (auto it = sources_.find(voice); it != sources_.end()) alSourcePause(it->second);
}
void OpenAlAudioDevice::onResume(Voice voice) {
  std::lock_guard<std::mutex> lock(streamsMutex_);
  if (auto s = streams_.find(voice); s != streams_.end()) s->second->paused = false;
  if (auto it = sources_.find(voice); it != sources_.end()) alSourcePlay(it->second);
}
void OpenAlAudioDevice::onVolume(Voice voice, float volume) {
  // No lock is needed: the streaming thread uses the source id kept in StreamVoice and never reads
  // sources_.
  if (auto it = sources_.find(voice); it != sources_.end()) alSourcef(it->second, AL_GAIN, std::max(0.0f, volume));
}
void OpenAlAudioDevice::onPitch(Voice voice, float pitch) {
  if (auto it = sources_.find(voice); it != sources_.end())
    alSourcef(it->second, AL_PITCH, std::clamp(pitch, 0.01f, 4.0f));
}
void OpenAlAudioDevice::onLoop(Voice voice, bool loop) {
  {
    std::lock_guard<std::mutex> lock(streamsMutex_);
    if (auto s = streams_.find(voice); s != streams_.end()) {
      // Acts when fill next reaches the end of the stream. The source's own looping stays off,
      // hence the return.
      s->second->loop = loop;
      return;
    }
  }
  if (auto it = sources_.find(voice); it != sources_.end())
    alSourcei(it->second, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}
void OpenAlAudioDevice::onRelease(Voice voice) {
  endStream(voice);
  if (auto it = sources_.find(voice); it != sources_.end()) {
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    sources_.erase(it);
  }
}

// ---- streaming ------------------------------------------------------------------------------------

bool OpenAlAudioDevice::startStream(Voice voice, unsigned source, const AudioClip& clip, float fromSeconds, bool loop) {
  auto voiceStream = std::make_unique<StreamVoice>();
  voiceStream->stream = clip.openStream();
  if (!voiceStream->stream) return false;
  voiceStream->source = source;
  voiceStream->loop = loop;
  voiceStream->rate = voiceStream->stream->sampleRate();
  voiceStream->channels = voiceStream->stream->channels();
  voiceStream->format = voiceStream->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  // The position is in frames: 1.5 seconds at 44100 Hz seeks to 66150.
  if (fromSeconds > 0) voiceStream->stream->seek(static_cast<int64_t>(fromSeconds * voiceStream->rate));
  alGenBuffers(kStreamBuffers, voiceStream->buffers.data());
  if (alGetError() != AL_NO_ERROR) {
    Log::warning("Audio: no buffers to stream ", clip.name);
    return false;
  }
  // A source holding an ordinary clip's buffer refuses queued ones, so that buffer is detached
  // first.
  alSourcei(source, AL_BUFFER, 0);
  int queued = 0;
  // Decoding happens before the voice is shared, so it holds up nobody. A clip of 0.8 seconds that
  // does not loop fills two buffers, of 0.5 and 0.3 seconds, and the third fill ends the loop.
  for (ALuint buffer : voiceStream->buffers) {
    if (!voiceStream->fill(buffer)) break;
    alSourceQueueBuffers(source, 1, &buffer);
    ++queued;
  }
  {
    std::lock_guard<std::mutex> lock(streamsMutex_);
    // Stored even when nothing was queued, so that endStream later deletes its buffers.
    streams_[voice] = std::move(voiceStream);
  }
  streamsWake_.notify_all();
  return queued > 0;
}

// Does nothing for a voice that is not streamed. Refilling holds the mutex throughout, so once the
// entry is out of the map the thread cannot reach it and the rest runs without the lock.
void OpenAlAudioDevice::endStream(Voice voice) {
  std::unique_ptr<StreamVoice> ended;
  {
    std::lock_guard<std::mutex> lock(streamsMutex_);
    auto it = streams_.find(voice);
    if (it == streams_.end()) return;
    ended = std::move(it->second);
    streams_.erase(it);
  }
  // Buffers can be deleted only once no source holds them.
  alSourceStop(ended->source);
  // Detaching releases the whole queue, including buffers not yet played, which unqueueing would
  // not.
  alSourcei(ended->source, AL_BUFFER, 0);
  alDeleteBuffers(kStreamBuffers, ended->buffers.data());
}

// Called with streamsMutex_ held. Played buffers are decoded into again and put back at the end of
// the queue; one that gets no samples stays off it, so the queue of a finished stream drains.
void OpenAlAudioDevice::refill(StreamVoice& voice) {
  ALint processed = 0;
  alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(voice.source, 1, &buffer);
    if (voice.fill(buffer)) alSourceQueueBuffers(voice.source, 1, &buffer);
  }
  // A source that ran dry (the machine was busy) stops by itself; start it again where it was.
  ALint state = 0, queued = 0;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
  // After a long stall all four buffers are played and the source has stopped; they were refilled
  // above, so queued is 4 and it restarts. A stream that reached its end has queued 0 and stays
  // stopped.
  if (!voice.paused && state == AL_STOPPED && queued > 0) alSourcePlay(voice.source);
}

void OpenAlAudioDevice::streamLoop() {
  std::unique_lock<std::mutex> lock(streamsMutex_);
  while (!stopStreaming_) {
    // Without a streamed voice the thread sleeps until one starts.
    if (streams_.empty()) {
      streamsWake_.wait(lock, [this] { return stopStreaming_ || !streams_.empty(); });
      continue;
    }
    for (auto& [voice, stream] : streams_) refill(*stream);
    // Waiting releases the mutex, which lets the voice calls in between rounds. A voice added
    // meanwhile does not cut the wait short; startStream has already filled its buffers.
    streamsWake_.wait_for(lock, kStreamPeriod, [this] { return stopStreaming_; });
  }
}

}  // namespace engine::openal
