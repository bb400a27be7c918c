// AudioStream: a sound decoded a piece at a time as it plays, for the long tunes that would
// otherwise sit in memory whole (a minute of stereo music is 5 MB of samples, 0.5 MB as Ogg).
//
// A backend provides the decoder (Assets::setAudioStreamOpener); a clip that streams carries a
// way to open a fresh stream of itself (AudioClip::openStream), so any number of voices can play
// it, each with its own position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioStream {
 public:
  virtual ~AudioStream() = default;
  virtual int sampleRate() const = 0;
  virtual int channels() const = 0;
  // The whole length in sample frames.
  virtual int64_t frames() const = 0;
  // Reads up to `frames` frames of interleaved 16-bit samples into `out`; the number read, which
  // is 0 only at the end (or on a decoding error, which the stream logs).
  virtual size_t read(int16_t* out, size_t frames) = 0;
  // Moves to a frame from the start; false when the stream cannot.
  virtual bool seek(int64_t frame) = 0;
};

// Opens the file at `path`; null, with `error` set, when it is not a stream this decoder reads.
using AudioStreamOpener = std::function<std::unique_ptr<AudioStream>(const std::string& path, std::string& error)>;

}  // namespace engine
