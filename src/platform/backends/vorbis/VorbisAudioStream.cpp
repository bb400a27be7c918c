// Ogg Vorbis decoding through libvorbisfile.
#include "platform/backends/vorbis/VorbisAudioStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace engine::vorbis {

namespace {

class VorbisAudioStream : public AudioStream {
 public:
  // libvorbisfile's state points into itself, so it is opened in place and never copied.
  explicit VorbisAudioStream(std::string path) : path_(std::move(path)) {}
  // Returns 0 or libvorbisfile's error code. `opened_` is set only on success, because ov_clear is
  // meant for a file that was opened.
  int open() {
    const int result = ov_fopen(path_.c_str(), &file_);
    if (result != 0) return result;
    opened_ = true;
    const vorbis_info* info = ov_info(&file_, -1);
    rate_ = info ? static_cast<int>(info->rate) : 0;
    channels_ = info ? info->channels : 0;
    // Negative when the length cannot be told; it is then kept as 0.
    const ogg_int64_t total = ov_pcm_total(&file_, -1);
    frames_ = total > 0 ? total : 0;
    return 0;
  }
  ~VorbisAudioStream() override {
    if (opened_) ov_clear(&file_);
  }
  VorbisAudioStream(const VorbisAudioStream&) = delete;
  VorbisAudioStream& operator=(const VorbisAudioStream&) = delete;

  int sampleRate() const override { return rate_; }
  int channels() const override { return channels_; }
  int64_t frames() const override { return frames_; }

  // Returns whole frames, fewer than asked at the end of the stream or after an error. `out` needs
  // room for frames * channels samples.
  size_t read(int16_t* out, size_t frames) override {
    if (failed_ || channels_ <= 0) return 0;
    const size_t frameBytes = static_cast<size_t>(channels_) * sizeof(int16_t);
    char* at = reinterpret_cast<char*>(out);
    size_t bytesLeft = frames * frameBytes;
    size_t done = 0;
    // ov_read may deliver less than requested, so it is called until the buffer is full. Each
    // request is capped at 65536 bytes, which keeps the cast to int in range.
    while (bytesLeft >= frameBytes) {
      int section = 0;
      // Little-endian, 16-bit, signed: what OpenAL's 16-bit formats take.
      const long n = ov_read(&file_, at, static_cast<int>(std::min<size_t>(bytesLeft, 1 << 16)), 0, 2, 1, &section);
      if (n == 0) break;  // the end
      if (n < 0) {
        if (n == OV_HOLE) continue;  // a gap in the data: vorbisfile goes on after it
        Log::warning("Audio: cannot decode ", path_, " (error ", n, ")");
        // Makes later reads return 0 at once, without another warning, until a seek clears it.
        failed_ = true;
        break;
      }
      at += n;
      bytesLeft -= static_cast<size_t>(n);
      done += static_cast<size_t>(n);
    }
    // In stereo a frame is 4 bytes, so 4096 decoded bytes count as 1024 frames.
    return done / frameBytes;
  }

  bool seek(int64_t frame) override {
    failed_ = false;
    return ov_pcm_seek(&file_, std::clamp<int64_t>(frame, 0, frames_)) == 0;
  }

 private:
  OggVorbis_File file_{};
  bool opened_ = false;
  std::string path_;
  int rate_ = 0, channels_ = 0;
  int64_t frames_ = 0;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<AudioStream> openStream(const std::string& path, std::string& error) {
  auto stream = std::make_unique<VorbisAudioStream>(path);
  if (const int result = stream->open(); result != 0) {
    error = result == OV_ENOTVORBIS ? path + " is not an Ogg Vorbis file" : "cannot read " + path;
    return nullptr;
  }
  // Missing stream information was stored as zeros by open() and is refused here as well.
  if (stream->channels() < 1 || stream->channels() > 2 || stream->sampleRate() <= 0) {
    error = path + " is neither mono nor stereo";
    return nullptr;
  }
  return stream;
}

}  // namespace engine::vorbis
