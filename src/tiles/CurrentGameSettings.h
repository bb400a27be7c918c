// CurrentGameSettings: the run-long choice of tile template, face set, background, the deals'
// difficulty and the board,
// carried from the level select and the tile-style screen into the game scene.
//
// One instance lives for the whole run (kept across scene loads); a later copy destroys itself.
// The choice is remembered in the store by the names of the buttons that made it.
#pragma once

#include <string>

#include "board/DealDifficulty.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"
#include "tiles/TileSpritesSet.h"
#include "util/BoardData.h"

namespace mahjong {

class CurrentGameSettings : public engine::Component {
  ENGINE_COMPONENT(CurrentGameSettings)

 public:
  static engine::Ref<CurrentGameSettings> instance;

  engine::Template tileControllerPrefab;
  TileSpritesSetRef tileSpritesSet;
  engine::TextureRef backgroundTexture;
  int backgroundTilingRepeat = 15;
  BoardData boardData;
  engine::Template tileHighlighterPrefab;
  std::string tileControllerPrefabButtonName;
  std::string tileSpriteSetButtonName;
  std::string backgroundTextureButtonName;
  // How hard the deals are, and the name of the button that chose it (what is stored).
  Difficulty difficulty = Difficulty::Standard;
  std::string difficultyButtonName;

  void Load();
  void Save();

 protected:
  void Awake() override;
};

}  // namespace mahjong
