// The layer depth ordering of sprite tiles.
#include "tiles/TileComparer.h"

#include <cmath>

#include "tiles/TileController.h"

namespace mahjong {

namespace {
// Compares two tiles by their distance from a far point and, when both are given, stores the
// measurements in them: a tile at (3, 9996) gets sortingDistance 5 and dy 4.
float distanceOf(TileController& t) {
  const float x = t.getXPosition(), y = t.getYPosition();
  t.sortingDistance = std::sqrt(x * x + (10000 - y) * (10000 - y));
  t.dy = std::fabs(10000 - y);
  return t.sortingDistance;
}
}  // namespace

int TileComparer::Compare(TileController* a, TileController* b) {
  if (!a) return -1;
  if (!b) return 1;
  const float da = distanceOf(*a), db = distanceOf(*b);
  if (da > db) return 1;
  if (da < db) return -1;
  return 0;
}

}  // namespace mahjong
