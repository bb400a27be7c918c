// The tile-style screen: restoring the stored choice, choosing, saving and leaving.
#include "tiles/TileSettingsBoardController.h"

#include "audio/SoundFxManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/input/Input.h"
#include "tiles/BackgroundButton.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/DifficultyButton.h"
#include "tiles/TileSetButton.h"
#include "tiles/TileStyleButton.h"
#include "ui/LoadingScreenController.h"
#include "util/ObjectNames.h"

namespace mahjong {

using namespace engine;
namespace n = names::tile_style;

// Keeps four rows of selectable buttons in step with the run's settings. Start restores each row
// from its stored button name; a click copies the button's value and object name into the
// settings, saves them, and then marks that button alone as selected. The overloads of choose hold
// what differs between the rows, so restore and the click handler can treat them alike. Clicks on
// other buttons, and the keys read in Update, change the scene.
template <class T>
void TileSettingsBoardController::selectOnly(const T* chosen) {
  for (T* b : scene().template findObjectsOfType<T>()) {
    if (b == chosen)
      b->ShowSelectedState();
    else
      b->HideSelectedState();
  }
}

void TileSettingsBoardController::choose(TileSetButton& button, CurrentGameSettings& settings) {
  settings.tileSpritesSet = button.tileSpritesSet;
  // The object's name is what restore looks for on the next start, so renaming a button in the
  // scene orphans choices saved under the old name.
  settings.tileSpriteSetButtonName = button.gameObject().name();
}

void TileSettingsBoardController::choose(TileStyleButton& button, CurrentGameSettings& settings) {
  settings.tileControllerPrefab = button.tileControllerPrefab;
  settings.tileControllerPrefabButtonName = button.gameObject().name();
}

void TileSettingsBoardController::choose(BackgroundButton& button, CurrentGameSettings& settings) {
  settings.backgroundTexture = button.backgroundTexture;
  settings.backgroundTilingRepeat = button.tilingRepeat;
  settings.backgroundTextureButtonName = button.gameObject().name();
}

void TileSettingsBoardController::choose(DifficultyButton& button, CurrentGameSettings& settings) {
  settings.difficulty = button.difficulty;
  settings.difficultyButtonName = button.gameObject().name();
}

// storedName refers to a field of the same settings object that choose writes to, so choosing also
// updates the name being restored. A row without buttons is left alone.
template <class T>
void TileSettingsBoardController::restore(std::string& storedName, CurrentGameSettings& settings) {
  const std::vector<T*> buttons = scene().template findObjectsOfType<T>();
  if (buttons.empty()) return;
  if (storedName.empty()) {
    buttons.front()->ShowSelectedState();
    choose(*buttons.front(), settings);
    // Only this default choice needs saving, as choose has just filled in a name that was empty;
    // the match below stores the same name again.
    settings.Save();
    return;
  }
  for (T* b : buttons)
    if (b->gameObject().name() == storedName) {
      b->ShowSelectedState();
      choose(*b, settings);
      return;
    }
  // The unmatched name is kept and no button of the row is shown as selected, until the player
  // clicks one.
  Log::write("TileSettingsBoardController: no button is called ", storedName, "; the setting stays as it was");
}

// Without settings the rows stay unrestored and clicks on their buttons do nothing, but the
// navigation buttons and keys still work.
void TileSettingsBoardController::Start() {
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->StopAllSounds();
  CurrentGameSettings* settings = CurrentGameSettings::instance.get();
  if (!settings) {
    Log::write("TileSettingsBoardController: there are no game settings to choose into");
    return;
  }
  restore<TileStyleButton>(settings->tileControllerPrefabButtonName, *settings);
  restore<BackgroundButton>(settings->backgroundTextureButtonName, *settings);
  restore<TileSetButton>(settings->tileSpriteSetButtonName, *settings);
  restore<DifficultyButton>(settings->difficultyButtonName, *settings);
}

void TileSettingsBoardController::HandleButtonClick(GenericButton* button) {
  const std::string& name = buttonName(button);
  Log::write("TileSettingsBoardController::HandleButtonClick ", name);
  CurrentGameSettings* settings = CurrentGameSettings::instance.get();
  // The setting buttons are recognised by type, so their object names are free to serve as stored
  // choices; only the navigation buttons are matched by name.
  if (auto* faces = dynamic_cast<TileSetButton*>(button)) {
    if (!settings) return;
    choose(*faces, *settings);
    settings->Save();
    selectOnly(faces);
  } else if (auto* style = dynamic_cast<TileStyleButton*>(button)) {
    if (!settings) return;
    choose(*style, *settings);
    settings->Save();
    selectOnly(style);
  } else if (auto* background = dynamic_cast<BackgroundButton*>(button)) {
    if (!settings) return;
    choose(*background, *settings);
    settings->Save();
    selectOnly(background);
  } else if (auto* difficulty = dynamic_cast<DifficultyButton*>(button)) {
    if (!settings) return;
    choose(*difficulty, *settings);
    settings->Save();
    selectOnly(difficulty);
  } else if (name == n::kHomeButton) {
    LoadingScreenController::GoTo(names::kTitleScene);
  } else if (name == n::kBackButton) {
    LoadingScreenController::GoTo(names::kLevelSelectScene);
  } else if (name == n::kContinueButton) {
    LoadingScreenController::GoTo(names::kGameScene);
  }
}

void TileSettingsBoardController::Update() {
  // Tested first, so if both groups of keys go down in one frame, the level select wins over the
  // title.
  if (Input::getKeyDown(Key::Escape) || Input::getJoystickButtonDown(1)) {
    SceneLoader::load(names::kLevelSelectScene);
  } else if (Input::getKeyDown(Key::Home) || Input::getKeyDown(Key::Menu)) {
    SceneLoader::load(names::kTitleScene);
  }
}

}  // namespace mahjong
