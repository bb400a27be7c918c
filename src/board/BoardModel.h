// BoardModel: the board as a plain value: the slot grid of half-tile cells, which tile lies in
// each, the faces and the matched bits, and the free-tile rules that read them.
//
// Nothing here knows the engine. The deal, the hints, play, the layout tool and (later) undo and a
// solver ask the same questions of the same value; the game's tile objects only mirror it.
//
// A tile anchored at (row a, column b) of layer L covers the cells a, a+1 by b, b+1 of its layer.
// The grid (where each tile lies, and which tiles are each tile's neighbours) is fixed when the
// layout is read and shared between copies; what play changes is the BoardPosition, so copying a
// model or a position is cheap. A tile blocks another while it is in its cells and not matched:
// a deal sets tiles aside by the matched bit and leaves them in their cells, play also empties the
// cells of a matched tile.
//
// Queries take tile ids; an id that is not a tile of this board gets the answer for no tile
// (not free, nothing above). A model is not shared between threads (the free-pair walk keeps its
// working lists in the model, so that a query allocates nothing); give each thread a copy.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardLayout.h"
#include "board/BoardPosition.h"

namespace mahjong {

struct TilePlace {
  int layer = 0, row = 0, column = 0;  // the anchor: the upper-left of the tile's four cells
};

class BoardModel {
 public:
  // The three sides of a tile that the free-tile rule looks at.
  enum class Side { Above, Left, Right };
  // The tiles in the cells of one side, in the order of its cells (rows first, then columns); a
  // tile that fills two of the cells is listed twice. `exists` is false where the side has no
  // list at all (no layer above, column 0 on the left, the last column on the right).
  struct Neighbours {
    std::array<TileId, 4> tiles{};
    int count = 0;
    bool exists = false;
    bool contains(TileId t) const;
  };

  // An empty board: no cells, no tiles.
  BoardModel();
  // The board of a layout, after the one validation; nothing and the error when it fails.
  static std::optional<BoardModel> fromLayout(const BoardLayout& layout, BoardLayoutError& error);

  // ==== the grid ================================================================================
  int columns() const;  // the layout's width in cells
  int rows() const;     // the layout's height in cells
  int layers() const;
  int tileCount() const { return static_cast<int>(position_.tiles.size()); }
  bool isTile(TileId t) const { return t >= 0 && t < tileCount(); }
  const TilePlace& place(TileId t) const;
  // The tile in this cell while it is in its cells, else kNoTile (also outside the grid).
  TileId tileAt(int layer, int row, int column) const;
  // The tiles of a layer are the ids from firstTileOfLayer(l) up to firstTileOfLayer(l + 1).
  TileId firstTileOfLayer(int layer) const;

  // ==== the position ============================================================================
  const BoardPosition& position() const { return position_; }
  // A position of this board (one saved from it, or from a copy of it).
  void setPosition(BoardPosition position);
  const TileState& state(TileId t) const { return position_.tiles[static_cast<size_t>(t)]; }
  void setMatched(TileId t, bool matched);
  void removeFromCells(TileId t);
  void setInPlay(TileId t, bool inPlay);
  // The tile leaves the board as a match takes it: matched, out of its cells and out of play.
  void takeOut(TileId t);
  int inPlayCount() const { return inPlayCount_; }
  void setFace(TileId t, FaceId face, int picture);
  // The whole state of one tile at once (undo, redo and a saved game put states back this way).
  void setState(TileId t, const TileState& state);

  // Faces are interned: the id of a value (added when new) and the value of an id.
  FaceId faceId(std::string_view value);
  const std::string& faceValue(FaceId face) const;
  int faceCount() const { return static_cast<int>(faceValues_.size()); }

  // ==== the free-tile rules =====================================================================
  Neighbours neighbours(TileId t, Side side) const;
  // Free: nothing unmatched lies on it, and the tiles on its left or those on its right are all
  // matched (or there are none). The tile's own matched bit does not count.
  bool isFree(TileId t) const;
  // Any tile in one of the four cells above (matched or not).
  bool hasTilesAbove(TileId t) const;
  // All four cells above hold a tile (matched or not).
  bool isCompletelyCoveredAbove(TileId t) const;
  // One of the two lies directly on the other.
  bool isOverlappingY(TileId a, TileId b) const;
  // Surrounded on its layer and overlapped from the layer above, so that nothing of it can be
  // seen; layers from `layerLimit` up are never looked at.
  bool isCompletelyEnclosed(TileId t, int layerLimit) const;
  // The tiles whose free-ness can change when this one is matched or leaves its cells: those it
  // lies on and those beside it.
  const std::vector<TileId>& dependents(TileId t) const;

  // ==== the tiles in play and their free pairs ==================================================
  // The free tiles in play, in order, into `out` (emptied first).
  void freeTilesInPlay(std::vector<TileId>& out) const;
  // The one walk over the free pairs with equal faces among the tiles in play: `visit(a, b)` for
  // each, a before b in order, by a and then by b, until it returns true (then true). The walk
  // over a may start at a later place of the list and wrap round (`startAt`, a position in the
  // list of tiles in play); b is always after a. Allocates nothing once the model has walked once;
  // `visit` must not walk this model again.
  template <class Visit>
  bool forEachFreePair(Visit&& visit, int startAt = 0) const;
  bool hasFreePair() const;

 private:
  struct Grid;
  void prepareFreePairWalk() const;

  std::shared_ptr<const Grid> grid_;
  std::vector<std::string> faceValues_;
  BoardPosition position_;
  int inPlayCount_ = 0;

  // The free-pair walk's working lists, kept between walks: the tiles in play in order, whether
  // each is free, and for each free one the place of the next free one with its face.
  struct Walk {
    std::vector<TileId> order;
    std::vector<char> free;
    std::vector<int> next;
    std::vector<int> lastOfFace;
  };
  mutable Walk walk_;
};

template <class Visit>
bool BoardModel::forEachFreePair(Visit&& visit, int startAt) const {
  prepareFreePairWalk();
  const int n = static_cast<int>(walk_.order.size());
  if (n == 0) return false;
  if (startAt < 0 || startAt >= n) startAt = 0;
  for (int step = 0; step < n; ++step) {
    const int i = (startAt + step) % n;
    if (!walk_.free[static_cast<size_t>(i)]) continue;
    for (int k = walk_.next[static_cast<size_t>(i)]; k >= 0; k = walk_.next[static_cast<size_t>(k)])
      if (visit(walk_.order[static_cast<size_t>(i)], walk_.order[static_cast<size_t>(k)])) return true;
  }
  return false;
}

}  // namespace mahjong
