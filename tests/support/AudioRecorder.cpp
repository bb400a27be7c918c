// The test recorder of started sounds.
#include "support/AudioRecorder.h"

#include "platform/core/Time.h"

namespace testsupport {

using namespace engine;

size_t AudioRecorder::count(const std::string& clip) const {
  size_t n = 0;
  for (const auto& p : played_)
    if (p.clip == clip) ++n;
  return n;
}

std::vector<std::string> AudioRecorder::playingNow() {
  std::vector<std::string> out;
  for (AudioSource* s : AudioSource::all())
    if (s->isPlaying() && s->clip) out.push_back(s->clip->name);
  return out;
}

void AudioRecorder::poll() {
  std::map<const AudioSource*, Seen> now;
  for (AudioSource* s : AudioSource::all()) {
    Seen before = seen_.count(s) ? seen_[s] : Seen{};
    const bool playing = s->isPlaying() || s->isPaused();
    // A voice counts as started when it begins to play, changes clip, or jumps back to its start
    // (a one-shot played again on the same channel); a loop wrapping around is not a new start.
    const bool started = playing && (!before.playing || before.clip != s->clip.get() ||
                                     (!s->loop && s->time() + 1e-6f < before.time));
    if (started && s->clip)
      played_.push_back({Time::unscaledTime(), s->clip->name, s->volume, s->pitch, s->loop});
    now[s] = {s->clip.get(), playing, s->time()};
  }
  seen_ = std::move(now);
}

}  // namespace testsupport
