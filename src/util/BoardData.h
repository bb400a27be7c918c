// BoardData: one board of the game, its layout document and its thumbnail picture.
#pragma once

#include <string>

namespace mahjong {

// A value rather than a scene component: the run-long settings carry the chosen board from the
// level select into the game scene, so it must not die with the scene that listed it.
struct BoardData {
  std::string name;         // the board's own name, from its layout document
  std::string xmlTextData;  // the layout document
  // The picture the build made of it (an asset name, or empty): loaded only while a level button
  // shows it, so a run does not hold every board's picture in memory.
  std::string thumbnailName;
};

}  // namespace mahjong
