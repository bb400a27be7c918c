// TilesView: the tile objects of a board, showing what the game in play's model says. A tile's
// place in the list of all tiles is its id in the model; the tiles in play are the model's tiles
// in play, in that same order. The rules are the model's: each question about a tile object goes
// to the model with the tile's id, and the answer comes back as tiles. Nothing here writes the
// model, and nothing here knows the screen around the board.
//
// The model is handed to each call rather than kept, so that a copy of the board (a scene's copy
// of its components) never reads the model of the board it was copied from.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/BoardModel.h"
#include "board/MoveHistory.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "tiles/TilesPair.h"

namespace mahjong {

class TileController;

class TilesView {
 public:
  // The most layers a board may have; a tile is hidden when nothing of it can be seen through them.
  static constexpr int kMaxLayers = 15;

  // ---- the tiles -----------------------------------------------------------------------------------
  const std::vector<engine::Ref<TileController>>& all() const { return all_; }
  const std::vector<engine::Ref<TileController>>& inPlay() const { return inPlay_; }
  // A tile made for the next id (the model numbers its tiles in the order they are built).
  void add(TileController* tile);
  // Every tile forgotten (the objects stay where they are: the caller destroys or reuses them).
  void clear();
  // The model's id of a tile of this board, or kNoTile for any other tile (or none).
  TileId idOf(const TileController* tile) const;
  TileController* tileOf(TileId id) const;
  // The tiles in play again from the model (those built so far).
  void syncInPlay(const BoardModel& model);

  // ---- the rules, as tiles -------------------------------------------------------------------------
  std::optional<std::vector<TileController*>> tilesAbove(const BoardModel& model, const TileController* tile) const;
  std::optional<std::vector<TileController*>> tilesLeftOf(const BoardModel& model, const TileController* tile) const;
  std::optional<std::vector<TileController*>> tilesRightOf(const BoardModel& model, const TileController* tile) const;
  std::vector<TileController*> freeTiles(const BoardModel& model) const;
  // Every pair of free tiles with equal faces (a before b in the tiles' order).
  std::vector<TilesPair> freePairs(const BoardModel& model) const;

  // ---- what is seen ----------------------------------------------------------------------------------
  // Every tile in play shown, and those nothing of which can be seen switched off; with `markFree`,
  // the blocked ones darkened.
  void updateVisibility(const BoardModel& model, bool markFree);
  void markFree(const BoardModel& model);
  void unmarkFree();
  // The tile a release at this point of the tiles' plane picks, or null: the nearest tile not
  // covered from above, or the nearest free one when it lies within `freeReach`.
  TileController* pickAt(const BoardModel& model, engine::Vec2 point, float freeReach) const;
  // The tiles follow the model after a step was undone or redone: a tile back in play fades in
  // where it lay, one leaving it leaves as a match does, and `showFace` is asked for each tile
  // whose face the step changed.
  void showStep(const MoveHistory::Step& step, bool undone, const std::function<void(TileId)>& showFace);

 private:
  std::vector<TileController*> tilesOf(const BoardModel::Neighbours& neighbours) const;

  std::vector<engine::Ref<TileController>> all_;
  std::vector<engine::Ref<TileController>> inPlay_;
};

}  // namespace mahjong
