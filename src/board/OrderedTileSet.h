// OrderedTileSet: a set of tile ids that knows its size and its k-th member in order, each in
// O(log n) (a Fenwick tree). The deal draws its pairs by place among the free tiles in list order,
// and after each pair only a few tiles change, so a deal stays near-linear in the tile count.
#pragma once

#include <vector>

#include "board/BoardPosition.h"

namespace mahjong {

class OrderedTileSet {
 public:
  // Empty, for the ids 0 up to `capacity`.
  void reset(int capacity);
  bool contains(TileId t) const { return t >= 0 && t < capacity() && member_[static_cast<size_t>(t)]; }
  void set(TileId t, bool member);
  int size() const { return size_; }
  // The k-th member in order, counted from 0; kNoTile when there are not that many.
  TileId at(int k) const;

 private:
  int capacity() const { return static_cast<int>(member_.size()); }

  std::vector<int> tree_;  // tree_[i]: the members among the ids (i - lowbit(i), i], 1-based
  std::vector<char> member_;
  int size_ = 0;
};

}  // namespace mahjong
