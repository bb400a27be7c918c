// The board as a plain value: the grid, the position, the free-tile rules and the free-pair walk.
#include "board/BoardModel.h"

#include <algorithm>

namespace mahjong {

namespace {

// The cells the free-tile rule looks at, relative to a tile's anchor (layer, row, column), side by
// side in the order of the rule's lists: above (four), left (two), right (two). This table is the
// only place that spells them out.
struct CellOffset {
  int layer, row, column;
};
constexpr std::array<CellOffset, 8> kSideCells{
    {{1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}, {0, 0, -1}, {0, 1, -1}, {0, 0, 2}, {0, 1, 2}}};
// Where each side's cells begin in the table (and where the next side's begin).
constexpr std::array<size_t, 4> kSideBegin{0, 4, 6, 8};

// The cells that must all be taken for a tile to be hidden from view, beyond those of its sides:
// the two below it and the one below right, and the overhang of the layer above to the right and
// below.
constexpr std::array<CellOffset, 8> kEnclosingCells{
    {{0, 2, 0}, {0, 2, 1}, {0, 2, 2}, {1, 2, 2}, {1, 0, 2}, {1, 1, 2}, {1, 2, 0}, {1, 2, 1}}};

const std::string kEmptyFace;

}  // namespace

// ---- the grid ------------------------------------------------------------------------------------

struct BoardModel::Grid {
  int columns = 0, rows = 0, layers = 0;
  std::vector<TilePlace> places;
  std::vector<TileId> firstOfLayer;  // layers + 1 entries
  std::vector<TileId> cells;         // [layer][row][column]: the tile covering the cell, or kNoTile
  // Per tile, the tile of each cell of kSideCells (kNoTile where the cell holds none), and which
  // sides have a list at all.
  std::vector<std::array<TileId, 8>> sideCells;
  std::vector<std::array<bool, 3>> sideExists;
  std::vector<std::vector<TileId>> dependents;

  TileId cell(int layer, int row, int column) const {
    if (layer < 0 || layer >= layers || row < 0 || row >= rows || column < 0 || column >= columns) return kNoTile;
    return cells[(static_cast<size_t>(layer) * static_cast<size_t>(rows) + static_cast<size_t>(row)) *
                     static_cast<size_t>(columns) +
                 static_cast<size_t>(column)];
  }
};

BoardModel::BoardModel() : grid_(std::make_shared<Grid>()), faceValues_{kEmptyFace} {}

std::optional<BoardModel> BoardModel::fromLayout(const BoardLayout& layout, BoardLayoutError& error) {
  if (auto e = layout.validate()) {
    error = std::move(*e);
    return std::nullopt;
  }
  auto grid = std::make_shared<Grid>();
  grid->columns = layout.width;
  grid->rows = layout.height;
  grid->layers = layout.layerCount();
  grid->cells.assign(
      static_cast<size_t>(grid->layers) * static_cast<size_t>(grid->rows) * static_cast<size_t>(grid->columns),
      kNoTile);
  for (int l = 0; l < grid->layers; ++l) {
    grid->firstOfLayer.push_back(static_cast<TileId>(grid->places.size()));
    for (int r = 0; r < grid->rows; ++r)
      for (int c = 0; c < grid->columns; ++c) {
        if (!layout.isTileAt(l, r, c)) continue;
        const auto id = static_cast<TileId>(grid->places.size());
        grid->places.push_back({l, r, c});
        // The validation has made sure that the four cells lie inside the layer and are free.
        for (int dr = 0; dr < 2; ++dr)
          for (int dc = 0; dc < 2; ++dc)
            grid->cells[(static_cast<size_t>(l) * static_cast<size_t>(grid->rows) + static_cast<size_t>(r + dr)) *
                            static_cast<size_t>(grid->columns) +
                        static_cast<size_t>(c + dc)] = id;
      }
  }
  grid->firstOfLayer.push_back(static_cast<TileId>(grid->places.size()));

  const size_t n = grid->places.size();
  grid->sideCells.resize(n);
  grid->sideExists.resize(n);
  grid->dependents.resize(n);
  for (size_t t = 0; t < n; ++t) {
    const TilePlace& p = grid->places[t];
    auto& cells = grid->sideCells[t];
    for (size_t k = 0; k < kSideCells.size(); ++k)
      cells[k] = grid->cell(p.layer + kSideCells[k].layer, p.row + kSideCells[k].row, p.column + kSideCells[k].column);
    grid->sideExists[t] = {p.layer + 1 < grid->layers, p.column > 0, p.column + 1 < grid->columns};
    for (TileId other : cells)
      if (other != kNoTile) {
        auto& list = grid->dependents[static_cast<size_t>(other)];
        if (std::find(list.begin(), list.end(), static_cast<TileId>(t)) == list.end())
          list.push_back(static_cast<TileId>(t));
      }
  }

  BoardModel model;
  model.grid_ = std::move(grid);
  model.position_.tiles.assign(n, TileState{});
  model.inPlayCount_ = static_cast<int>(n);
  return model;
}

int BoardModel::columns() const {
  return grid_->columns;
}
int BoardModel::rows() const {
  return grid_->rows;
}
int BoardModel::layers() const {
  return grid_->layers;
}

const TilePlace& BoardModel::place(TileId t) const {
  return grid_->places[static_cast<size_t>(t)];
}

TileId BoardModel::tileAt(int layer, int row, int column) const {
  const TileId t = grid_->cell(layer, row, column);
  return t != kNoTile && state(t).inCells ? t : kNoTile;
}

TileId BoardModel::firstTileOfLayer(int layer) const {
  if (grid_->firstOfLayer.empty()) return 0;
  return grid_->firstOfLayer[static_cast<size_t>(std::clamp(layer, 0, grid_->layers))];
}

const std::vector<TileId>& BoardModel::dependents(TileId t) const {
  return grid_->dependents[static_cast<size_t>(t)];
}

// ---- the position --------------------------------------------------------------------------------

void BoardModel::setPosition(BoardPosition position) {
  if (position.tiles.size() != position_.tiles.size()) return;
  position_ = std::move(position);
  inPlayCount_ = 0;
  for (const TileState& s : position_.tiles) inPlayCount_ += s.inPlay ? 1 : 0;
}

void BoardModel::setMatched(TileId t, bool matched) {
  if (isTile(t)) position_.tiles[static_cast<size_t>(t)].matched = matched;
}

void BoardModel::removeFromCells(TileId t) {
  if (isTile(t)) position_.tiles[static_cast<size_t>(t)].inCells = false;
}

void BoardModel::setInPlay(TileId t, bool inPlay) {
  if (!isTile(t)) return;
  bool& bit = position_.tiles[static_cast<size_t>(t)].inPlay;
  if (bit != inPlay) inPlayCount_ += inPlay ? 1 : -1;
  bit = inPlay;
}

void BoardModel::takeOut(TileId t) {
  setMatched(t, true);
  removeFromCells(t);
  setInPlay(t, false);
}

void BoardModel::setFace(TileId t, FaceId face, int picture) {
  if (!isTile(t) || face >= faceValues_.size()) return;
  auto& s = position_.tiles[static_cast<size_t>(t)];
  s.face = face;
  s.picture = picture;
}

void BoardModel::setState(TileId t, const TileState& state) {
  if (!isTile(t)) return;
  setInPlay(t, state.inPlay);
  position_.tiles[static_cast<size_t>(t)] = state;
}

FaceId BoardModel::faceId(std::string_view value) {
  for (size_t i = 0; i < faceValues_.size(); ++i)
    if (faceValues_[i] == value) return static_cast<FaceId>(i);
  faceValues_.emplace_back(value);
  return static_cast<FaceId>(faceValues_.size() - 1);
}

const std::string& BoardModel::faceValue(FaceId face) const {
  return face < faceValues_.size() ? faceValues_[face] : kEmptyFace;
}

// ---- the free-tile rules -------------------------------------------------------------------------

bool BoardModel::Neighbours::contains(TileId t) const {
  return std::find(tiles.begin(), tiles.begin() + count, t) != tiles.begin() + count;
}

BoardModel::Neighbours BoardModel::neighbours(TileId t, Side side) const {
  Neighbours out;
  if (!isTile(t)) return out;
  const size_t s = static_cast<size_t>(side);
  out.exists = grid_->sideExists[static_cast<size_t>(t)][s];
  if (!out.exists) return out;
  const auto& cells = grid_->sideCells[static_cast<size_t>(t)];
  for (size_t k = kSideBegin[s]; k < kSideBegin[s + 1]; ++k)
    if (cells[k] != kNoTile && state(cells[k]).inCells) out.tiles[static_cast<size_t>(out.count++)] = cells[k];
  return out;
}

bool BoardModel::isFree(TileId t) const {
  if (!isTile(t)) return false;
  const auto& cells = grid_->sideCells[static_cast<size_t>(t)];
  const auto& exists = grid_->sideExists[static_cast<size_t>(t)];
  auto blocks = [this](TileId n) {
    if (n == kNoTile) return false;
    const TileState& s = state(n);
    return s.inCells && !s.matched;
  };
  auto sideBlocks = [&](Side side) {
    const size_t s = static_cast<size_t>(side);
    for (size_t k = kSideBegin[s]; k < kSideBegin[s + 1]; ++k)
      if (blocks(cells[k])) return true;
    return false;
  };
  if (exists[0] && sideBlocks(Side::Above)) return false;
  // No left list, an empty one, or one of matched tiles only: free.
  if (!exists[1] || !sideBlocks(Side::Left)) return true;
  if (!exists[2]) return true;
  return !sideBlocks(Side::Right);
}

bool BoardModel::hasTilesAbove(TileId t) const {
  return neighbours(t, Side::Above).count > 0;
}

bool BoardModel::isCompletelyCoveredAbove(TileId t) const {
  return neighbours(t, Side::Above).count == 4;
}

bool BoardModel::isOverlappingY(TileId a, TileId b) const {
  return neighbours(a, Side::Above).contains(b) || neighbours(b, Side::Above).contains(a);
}

bool BoardModel::isCompletelyEnclosed(TileId t, int layerLimit) const {
  if (!isTile(t)) return false;
  const TilePlace& p = place(t);
  if (!(p.layer + 1 < layerLimit && p.layer + 1 < layers())) return false;
  if (!(p.column > 0 && p.column + 2 < columns() && p.row + 2 < rows())) return false;
  for (const auto* table : {&kSideCells, &kEnclosingCells})
    for (const CellOffset& o : *table)
      if (tileAt(p.layer + o.layer, p.row + o.row, p.column + o.column) == kNoTile) return false;
  return true;
}

// ---- the tiles in play and their free pairs --------------------------------------------------------

void BoardModel::freeTilesInPlay(std::vector<TileId>& out) const {
  out.clear();
  for (TileId t = 0; t < tileCount(); ++t)
    if (state(t).inPlay && isFree(t)) out.push_back(t);
}

void BoardModel::prepareFreePairWalk() const {
  Walk& w = walk_;
  w.order.clear();
  for (TileId t = 0; t < tileCount(); ++t)
    if (state(t).inPlay) w.order.push_back(t);
  const size_t n = w.order.size();
  w.free.resize(n);
  w.next.resize(n);
  w.lastOfFace.assign(faceValues_.size(), -1);
  // From the end, so that each free tile learns the place of the next free tile with its face.
  for (size_t k = n; k-- > 0;) {
    const TileId t = w.order[k];
    const bool free = isFree(t);
    w.free[k] = free;
    w.next[k] = -1;
    if (!free) continue;
    int& last = w.lastOfFace[state(t).face];
    w.next[k] = last;
    last = static_cast<int>(k);
  }
}

bool BoardModel::hasFreePair() const {
  return forEachFreePair([](TileId, TileId) { return true; });
}

}  // namespace mahjong
