// Ambient loops through the sound manager.
#include "audio/LoopingSoundPlayback.h"

#include "audio/SoundFxManager.h"

namespace mahjong {

// Keeps one pool channel per entry of sounds, matched by index, so Play can skip the loops it
// already holds and Stop can end exactly those. Autostart waits for Start, after Awake has sized
// the list, and the three receivers let other objects drive the same methods by name.
LoopingSoundPlayback::LoopingSoundPlayback() {
  addReceiver<&LoopingSoundPlayback::OnSoundVolumeChanged>("OnSoundVolumeChanged");
  addReceiver<&LoopingSoundPlayback::Play>("Play");
  addReceiver<&LoopingSoundPlayback::Stop>("Stop");
}

void LoopingSoundPlayback::Awake() {
  if (!sounds.empty()) audioSources.assign(sounds.size(), {});
}

void LoopingSoundPlayback::Start() {
  if (shouldAutostart) Play();
}

void LoopingSoundPlayback::Play() {
  SoundFxManager* sfx = SoundFxManager::GetInstance();
  if (!sfx) return;
  audioSources.resize(sounds.size());
  for (size_t i = 0; i < sounds.size(); ++i)
    if (!audioSources[i]) audioSources[i] = sfx->Loop(sounds[i], 1.0f);
}

// Dropping each reference is what lets a later Play loop that sound again.
void LoopingSoundPlayback::Stop() {
  for (auto& c : audioSources) {
    if (c) c->Stop();
    c.reset();
  }
}

void LoopingSoundPlayback::OnSoundVolumeChanged(float percent) {
  for (auto& c : audioSources)
    if (c && c->audioSource) c->audioSource->volume = percent / 100.0f;
}

}  // namespace mahjong
