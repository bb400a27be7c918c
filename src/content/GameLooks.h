// GameLooks: the tile styles, face sets and backgrounds the player can choose, by the names of
// the buttons that choose them (the names the store keeps).
//
//   "TileStyleButton1" ivory, "TileStyleButton2" jade, "TileStyleButton3" the material-tinted tile
//   "TileSetButton1" classic faces, "TileSetButton2" large print
//   "BackgroundButton1" felt, "BackgroundButton2" wood, "BackgroundButton3" silk
//
// A name the game does not know (a store written by hand, or by a newer game) falls back on the
// first choice, with a line in the log.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/render/Texture.h"
#include "tiles/TileSpritesSet.h"

namespace mahjong {
class CurrentGameSettings;
}

namespace mahjong::content {

struct LookChoice {
  const char* buttonName;
  const char* id;       // the art's name: "ivory", "classic", "felt", ...
  const char* caption;  // what the tile-style screen calls it
};
const std::vector<LookChoice>& tileStyleChoices();
const std::vector<LookChoice>& faceSetChoices();
const std::vector<LookChoice>& backgroundChoices();

engine::Template tileTemplateFor(const std::string& buttonName);
TileSpritesSetRef faceSetFor(const std::string& buttonName);
engine::TextureRef backgroundFor(const std::string& buttonName);

// Gives the settings the template, face set and background of their button names.
void applyLooks(CurrentGameSettings& settings);
// The settings object of the run: the one that exists, or a new one in the scene with the looks
// the store remembers (the first of each on a first start).
CurrentGameSettings& gameSettingsFor(engine::Scene& scene);

}  // namespace mahjong::content
