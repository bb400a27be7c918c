// TileComparer: the ordering that gives the sprite tiles of one layer their drawing depth.
#pragma once

namespace mahjong {

class TileController;

class TileComparer {
 public:
  // -1, 0 or 1 by each tile's distance from the point (0, 10000); an empty tile sorts first.
  // Writes sortingDistance and dy of both tiles, as the ordering has always done.
  static int Compare(TileController* a, TileController* b);
};

}  // namespace mahjong
