// The ordered set of tile ids.
#include "board/OrderedTileSet.h"

namespace mahjong {

void OrderedTileSet::reset(int capacity) {
  tree_.assign(static_cast<size_t>(capacity) + 1, 0);
  member_.assign(static_cast<size_t>(capacity), 0);
  size_ = 0;
}

void OrderedTileSet::set(TileId t, bool member) {
  if (t < 0 || t >= capacity() || contains(t) == member) return;
  member_[static_cast<size_t>(t)] = member;
  const int delta = member ? 1 : -1;
  size_ += delta;
  for (size_t i = static_cast<size_t>(t) + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
}

TileId OrderedTileSet::at(int k) const {
  if (k < 0 || k >= size_) return kNoTile;
  // Walk down from the highest power of two to the longest prefix of ids holding at most k
  // members; member k is the id right after it, whose 0-based number is the prefix's length.
  size_t step = 1;
  while (step * 2 < tree_.size()) step *= 2;
  size_t position = 0;
  int remaining = k;
  for (; step > 0; step /= 2) {
    const size_t next = position + step;
    if (next < tree_.size() && tree_[next] <= remaining) {
      position = next;
      remaining -= tree_[next];
    }
  }
  return static_cast<TileId>(position);
}

}  // namespace mahjong
