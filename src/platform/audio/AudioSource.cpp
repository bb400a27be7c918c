// Playback state of a voice.
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"

namespace engine {

namespace {
// Keeps each source's play state as plain fields that advance() moves on by real time, and a list
// of the attached sources. play(), and setTime() on a playing voice, also raise playCount_, which
// tells a device to restart its voice even if it never saw the source stopped.
std::vector<AudioSource*>& registry() {
  static std::vector<AudioSource*> sources;
  return sources;
}
}  // namespace

const std::vector<AudioSource*>& AudioSource::all() {
  return registry();
}
void AudioSource::onAttached() {
  registry().push_back(this);
}
void AudioSource::onDetaching() {
  // Released first, while this pointer is still a valid key for the device.
  if (AudioDevice* d = AudioDevice::current()) d->release(*this);
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void AudioSource::Awake() {
  if (playOnAwake && clip) play();
}

void AudioSource::OnDisable() {
  stop();
}

void AudioSource::play() {
  if (!clip) return;
  playing_ = true;
  paused_ = false;
  position_ = 0;
  ++playCount_;
}

void AudioSource::setTime(float seconds) {
  position_ = seconds < 0 ? 0 : seconds;
  if (playing_) ++playCount_;
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
}

void AudioSource::pause() {
  if (playing_) paused_ = true;
}

void AudioSource::unPause() {
  if (playing_) paused_ = false;
}

void AudioSource::advance(float realSeconds) {
  if (!playing_ || paused_ || !clip) return;
  position_ += realSeconds * pitch;
  float len = clip->length();
  if (position_ >= len) {
    // A 2 s clip at 5.5 s wraps to 1.5 s; a looping clip of zero length ends instead, since
    // subtracting 0 would never finish.
    if (loop && len > 0) {
      while (position_ >= len) position_ -= len;
    } else {
      playing_ = false;
      position_ = 0;
    }
  }
}

}  // namespace engine
