// The standard face list.
#include "tiles/TileNames.h"

namespace mahjong {

namespace {
// Builds two parallel lists, names and picture ids, in which the same index means the same tile
// face. Both start with the 34 kinds from here (3 suits of 9, then 7 honours) written twice, and
// end with eight special entries, so any change of order must be made to both.
std::vector<std::string> kinds() {
  std::vector<std::string> k;
  for (const char* suit : {"dots", "bamboo", "characters"})
    for (int n = 1; n <= 9; ++n) k.push_back(std::string(suit) + std::to_string(n));
  for (const char* s :
       {"wind_east", "wind_south", "wind_west", "wind_north", "dragon_red", "dragon_green", "dragon_white"})
    k.push_back(s);
  return k;
}
const char* const kSeasons[] = {"season_spring", "season_summer", "season_autumn", "season_winter"};
const char* const kFlowers[] = {"flower_plum", "flower_orchid", "flower_chrysanthemum", "flower_bamboo"};
}  // namespace

std::vector<std::string> TileNames::standardNames() {
  std::vector<std::string> out = kinds();
  // A separate copy is needed because a vector must not insert a range of itself: growing would
  // invalidate the source iterators.
  const std::vector<std::string> once = out;
  out.insert(out.end(), once.begin(), once.end());
  for (int i = 0; i < 4; ++i) out.push_back("season");
  for (int i = 0; i < 4; ++i) out.push_back("plant");
  return out;
}

std::vector<std::string> TileNames::standardPictureIds() {
  std::vector<std::string> out = kinds();
  const std::vector<std::string> once = out;
  out.insert(out.end(), once.begin(), once.end());
  // Entries 68-71 differ here but share the name "season" in standardNames; the flowers at 72-75
  // likewise share "plant".
  for (const char* s : kSeasons) out.push_back(s);
  for (const char* f : kFlowers) out.push_back(f);
  return out;
}

}  // namespace mahjong
