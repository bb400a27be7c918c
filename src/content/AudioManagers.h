// The two audio managers every scene carries, with the game's shared sounds.
#pragma once

namespace engine {
class Scene;
}

namespace mahjong::content {

// Adds "SoundFxManager" (with the shared clips by name) and "MusicManager" (with its voice) to a
// scene. Only the first of each lives on: later copies give way to the one kept from an earlier
// scene, so every scene builder may call this.
void addAudioManagers(engine::Scene& scene);

}  // namespace mahjong::content
