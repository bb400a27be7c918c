// TileNames: the face names of the game scene; entry i goes with picture i of the face set.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace mahjong {

class TileNames : public engine::Component {
  ENGINE_COMPONENT(TileNames)

 public:
  std::vector<std::string> names;

  // The standard set: the 34 kinds twice (entries 0-67), four "season" entries (68-71) and four
  // "plant" entries (72-75). A 144-tile board dealt from entry 0 gets four of every kind and one
  // of every season and flower; see pictureIds for the pictures.
  static std::vector<std::string> standardNames();
  // The picture of each standard entry: the kind's own id, or the season's or flower's picture.
  static std::vector<std::string> standardPictureIds();
};

}  // namespace mahjong
