// The run-long game settings.
#include "tiles/CurrentGameSettings.h"

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "tiles/DifficultyButton.h"

namespace mahjong {

// Keeps one settings object for the run and moves its button names between the fields and the
// key-value store. Awake settles which object stays and then calls Load. Of the choices themselves
// only the difficulty is rebuilt here, while templates, textures and the board are neither loaded
// nor saved.
engine::Ref<CurrentGameSettings> CurrentGameSettings::instance = engine::ClassState::field(instance, {});

void CurrentGameSettings::Awake() {
  // A later copy leaves before Load, so the choices already made are untouched.
  if (instance && instance.get() != this) {
    engine::Log::write("Destroying CurrentGameSettings");
    scene().destroy(gameObject());
    return;
  }
  instance = this;
  Load();
  if (!gameObject().parent()) gameObject().dontDestroyOnLoad();
}

void CurrentGameSettings::Load() {
  auto& store = engine::KeyValueStore::instance();
  tileControllerPrefabButtonName = store.getString("tileControllerPrefabButtonName", "TileStyleButton1");
  tileSpriteSetButtonName = store.getString("tileSpriteSetButtonName", "TileSetButton1");
  backgroundTextureButtonName = store.getString("backgroundTextureButtonName", "BackgroundButton1");
  difficultyButtonName = store.getString("difficultyButtonName", DifficultyButton::nameFor(Difficulty::Standard));
  // An unknown stored name gives Standard.
  difficulty = DifficultyButton::difficultyOf(difficultyButtonName);
}

void CurrentGameSettings::Save() {
  auto& store = engine::KeyValueStore::instance();
  store.setString("tileControllerPrefabButtonName", tileControllerPrefabButtonName);
  store.setString("tileSpriteSetButtonName", tileSpriteSetButtonName);
  store.setString("backgroundTextureButtonName", backgroundTextureButtonName);
  // Only the name is stored, so whoever changes difficulty must change difficultyButtonName too.
  store.setString("difficultyButtonName", difficultyButtonName);
}

}  // namespace mahjong
