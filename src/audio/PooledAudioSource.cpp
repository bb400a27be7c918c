// One channel of the sound-effect pool.
#include "audio/PooledAudioSource.h"

namespace mahjong {

using namespace engine;

namespace {
constexpr const char* kReleaseTimer = "OnDonePlaying";
}

void PooledAudioSource::Awake() {
  isAvailable = true;
  // A copied channel must drive its own voice, not the original's.
  if (auto* own = getComponent<AudioSource>()) audioSource = own;
  // Channels live under the sound manager, which keeps its whole subtree across scene loads;
  // a channel that is a root of its own keeps itself.
  if (!gameObject().parent()) gameObject().dontDestroyOnLoad();
}

void PooledAudioSource::Init() {
  if (!getComponent<AudioSource>()) {
    AudioSource& source = gameObject().addComponent<AudioSource>();
    source.playOnAwake = false;
  }
  audioSource = getComponent<AudioSource>();
}

AudioSource* PooledAudioSource::voice() {
  if (!audioSource) Init();
  return audioSource.get();
}

// The timer of an earlier sound must not release the channel under a newer one, so every new
// sound (and every stop) replaces the pending timer.
void PooledAudioSource::startReleaseTimer(const AudioClipRef& clip) {
  cancelInvoke(kReleaseTimer);
  float length = clip ? clip->length() : 0.0f;
  invoke(kReleaseTimer, length + kReleaseMarginSeconds, [this] { OnDonePlaying(); });
}

void PooledAudioSource::Play(const AudioClipRef& clip) {
  AudioSource* v = voice();
  isAvailable = false;
  v->volume = 1;
  v->loop = false;
  v->pitch = 1;
  v->setTime(0);
  v->clip = clip;
  v->play();
  startReleaseTimer(clip);
}

void PooledAudioSource::Play(const AudioClipRef& clip, float volume) {
  AudioSource* v = voice();
  isAvailable = false;
  v->loop = false;
  v->volume = volume;
  v->clip = clip;
  v->setTime(0);
  v->pitch = 1;
  v->play();
  startReleaseTimer(clip);
}

void PooledAudioSource::PlayOnly(const AudioClipRef& clip) {
  AudioSource* v = voice();
  isAvailable = false;
  v->loop = false;
  v->clip = clip;
  v->play();
  startReleaseTimer(clip);
}

void PooledAudioSource::Loop(const AudioClipRef& clip, float volume) {
  AudioSource* v = voice();
  cancelInvoke(kReleaseTimer);
  isAvailable = false;
  v->loop = true;
  v->pitch = 1;
  v->volume = volume;
  v->clip = clip;
  v->setTime(0);
  v->play();
}

void PooledAudioSource::Pause(bool shouldPause) {
  AudioSource* v = voice();
  if (shouldPause) {
    v->pause();
  } else if (v->isPaused()) {
    v->unPause();
  } else if (!v->isPlaying()) {
    v->play();
  }
}

bool PooledAudioSource::IsLooping() const {
  return audioSource && audioSource->clip && audioSource->loop;
}

void PooledAudioSource::Stop() {
  cancelInvoke(kReleaseTimer);
  isAvailable = true;
  if (AudioSource* v = voice()) {
    v->loop = false;
    v->stop();
  }
}

void PooledAudioSource::OnDonePlaying() {
  cancelInvoke(kReleaseTimer);
  isAvailable = true;
  if (AudioSource* v = voice()) {
    v->stop();
    v->clip = nullptr;
    v->loop = false;
    v->pitch = 1;
  }
}

}  // namespace mahjong
