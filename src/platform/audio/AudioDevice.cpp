// Mirroring the sources' state onto a device's voices.
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
// Turns the state of each source into hook calls on a device by comparing it with a remembered
// copy. sync() finds the source's entry in applied_, starts or stops the voice first, then passes
// on pause, volume, pitch and loop differences and updates the entry as it goes. release() ends
// the voice and drops the entry; it must come before the source's address goes away, as that
// address is the key. The recording device appends one event per hook.
AudioDevice* gCurrent = nullptr;
}

AudioDevice* AudioDevice::current() {
  return gCurrent;
}
void AudioDevice::setCurrent(AudioDevice* device) {
  gCurrent = device;
}

void AudioDevice::sync(const AudioSource& s) {
  const bool playing = s.isPlaying() || s.isPaused();
  auto it = applied_.find(&s);
  if (it == applied_.end()) {
    if (!playing) return;  // a source gets a voice the first time it plays
    it = applied_.emplace(&s, Applied{}).first;
  }
  Applied& a = it->second;
  const AudioClip* clip = s.clip.get();
  // A new play() (or a new clip) restarts the voice from the source's position.
  if (playing && clip && (!a.playing || a.playCount != s.playCount() || a.clip != clip)) {
    // The old voice ends before the new one begins, so the hooks see Stop then Start even when the
    // clip is the same.
    if (a.playing) onStop(&s);
    onStart(&s, *clip, s.time(), s.volume, s.pitch, s.loop);
    // paused is recorded as false because onStart begins unpaused: a source that was played and
    // paused within one frame gets onStart here and onPause just below.
    a = {clip, s.playCount(), true, false, s.loop, s.volume, s.pitch};
  } else if (!playing || !clip) {
    if (a.playing) onStop(&s);
    a.playing = a.paused = false;
    a.clip = nullptr;
    return;
  }
  if (s.isPaused() != a.paused) {
    a.paused = s.isPaused();
    if (a.paused)
      onPause(&s);
    else
      onResume(&s);
  }
  if (s.volume != a.volume) onVolume(&s, a.volume = s.volume);
  if (s.pitch != a.pitch) onPitch(&s, a.pitch = s.pitch);
  if (s.loop != a.loop) onLoop(&s, a.loop = s.loop);
}

void AudioDevice::release(const AudioSource& s) {
  auto it = applied_.find(&s);
  if (it == applied_.end()) return;
  // A voice that has already stopped gets no second onStop, but onRelease still follows.
  if (it->second.playing) onStop(&s);
  onRelease(&s);
  applied_.erase(it);
}

// ---- the recording device ------------------------------------------------------------------------

std::vector<RecordingAudioDevice::Event> RecordingAudioDevice::eventsOf(Event::Kind kind) const {
  std::vector<Event> out;
  for (const Event& e : events_)
    if (e.kind == kind) out.push_back(e);
  return out;
}

void RecordingAudioDevice::add(Event::Kind kind, Voice voice, float value) {
  Event e{kind, Time::unscaledTimeExact(), voice->isAttached() ? voice->gameObject().name() : std::string(), {}, value};
  events_.push_back(std::move(e));
}

void RecordingAudioDevice::onStart(Voice voice, const AudioClip& clip, float fromSeconds, float volume, float pitch,
                                   bool loop) {
  add(Event::Kind::Start, voice, volume);
  // add() has just appended this event, so back() is the one to fill in.
  Event& e = events_.back();
  e.clip = clip.name;
  e.pitch = pitch;
  e.loop = loop;
  e.from = fromSeconds;
}
void RecordingAudioDevice::onStop(Voice voice) {
  add(Event::Kind::Stop, voice);
}
void RecordingAudioDevice::onPause(Voice voice) {
  add(Event::Kind::Pause, voice);
}
void RecordingAudioDevice::onResume(Voice voice) {
  add(Event::Kind::Resume, voice);
}
void RecordingAudioDevice::onVolume(Voice voice, float volume) {
  add(Event::Kind::Volume, voice, volume);
}
void RecordingAudioDevice::onPitch(Voice voice, float pitch) {
  add(Event::Kind::Pitch, voice, pitch);
}
void RecordingAudioDevice::onLoop(Voice voice, bool loop) {
  add(Event::Kind::Loop, voice, loop ? 1.0f : 0.0f);
}
void RecordingAudioDevice::onRelease(Voice voice) {
  add(Event::Kind::Release, voice);
}

}  // namespace engine
