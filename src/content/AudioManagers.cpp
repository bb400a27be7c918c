// The audio managers of the game's scenes.
#include "content/AudioManagers.h"

#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"

namespace mahjong::content {

using namespace engine;

void addAudioManagers(Scene& scene) {
  Scene::BuildScope build(scene);
  // A manager kept from an earlier scene makes the copies destroy themselves; skip loading clips then.
  if (!SoundFxManager::GetInstance()) {
    auto& sfx = scene.createObject("SoundFxManager").addComponent<SoundFxManager>();
    sfx.buttonClickSound = Assets::clip("button_click");
    sfx.joystickNavSound = Assets::clip("joystick_nav");
    sfx.menuSlidingSound = Assets::clip("menu_sliding");
    sfx.popupOpenSound = Assets::clip("popup_open");
    sfx.newHighScoreSound = Assets::clip("new_high_score");
    sfx.scoreSound = Assets::clip("score");
  }
  if (!MusicManager::GetInstance()) {
    SceneObject& music = scene.createObject("MusicManager");
    music.addComponent<AudioSource>().playOnAwake = false;
    music.addComponent<MusicManager>();
  }
}

}  // namespace mahjong::content
