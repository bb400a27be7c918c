// BoardPosition: what play changes on a board, as a plain value: per tile its face, the picture of
// the face, and three bits. It is small (12 bytes a tile), so undo, resume and a solver can copy,
// compare and hash positions freely; the grid they refer to is the BoardModel's and never changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mahjong {

// A tile of a board, numbered from 0 in the order of the layout: layer by layer from the bottom,
// then rows from the top, then columns from the left. The board's tile lists keep this order.
using TileId = int;
inline constexpr TileId kNoTile = -1;

// A face value, interned by the board: two tiles match exactly when their face ids are equal.
using FaceId = uint16_t;

struct TileState {
  int32_t picture = 0;   // the face's picture: its entry in the face list (its frame number)
  FaceId face = 0;       // 0 is the empty value every tile has before a deal
  bool matched = false;  // set aside by a deal, or matched in play
  bool inCells = true;   // still in its cells: play empties them when the tile is matched
  bool inPlay = true;    // in the list of unmatched tiles
  friend bool operator==(const TileState&, const TileState&) = default;
};

struct BoardPosition {
  std::vector<TileState> tiles;  // by TileId

  friend bool operator==(const BoardPosition&, const BoardPosition&) = default;
  // A hash of every field of every tile (FNV-1a), for sets of positions.
  size_t hash() const {
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](uint64_t v) {
      h ^= v;
      h *= 0x100000001b3ull;
    };
    for (const TileState& t : tiles) {
      mix(static_cast<uint32_t>(t.picture));
      mix(static_cast<uint64_t>(t.face) | (t.matched ? 1u << 16 : 0u) | (t.inCells ? 1u << 17 : 0u) |
          (t.inPlay ? 1u << 18 : 0u));
    }
    return static_cast<size_t>(h);
  }
};

}  // namespace mahjong
