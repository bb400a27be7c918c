// Face sets made from the standard picture list.
#include "tiles/TileSpritesSet.h"

#include "platform/assets/Assets.h"
#include "tiles/TileNames.h"

namespace mahjong {

// Loads one sprite per standard picture id, in list order, so sprite i belongs to entry i; the
// repeated kinds are requested twice, giving 76 sprites.
std::shared_ptr<TileSpritesSet> TileSpritesSet::standard(const std::string& style, float paddingPixels) {
  auto set = std::make_shared<TileSpritesSet>();
  set->name = style;
  set->paddingPixels = paddingPixels;
  for (const std::string& id : TileNames::standardPictureIds())
    set->sprites.push_back(engine::Assets::sprite("faces/" + style + "/" + id));
  return set;
}

}  // namespace mahjong
