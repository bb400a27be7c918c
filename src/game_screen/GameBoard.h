// GameBoard: the board as the game screen's objects see it: what the key cursor, the dialogs, the
// reward listeners and the game screen ask of it and tell it. The board implements it, so that
// the game screen needs nothing of the board's own folder.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "session/PlaySession.h"
#include "tiles/TilesPair.h"

namespace mahjong {

class TileController;

class GameBoard {
 public:
  virtual ~GameBoard() = default;

  // ---- for the key cursor, the hint's mark and the HUD's captions ----------------------------------
  virtual const std::vector<engine::Ref<TileController>>& unmatchedTiles() const = 0;
  virtual bool hasTilesAbove(const TileController* tile) const = 0;
  virtual float tileWidth() const = 0;
  virtual float tileHeight() const = 0;
  virtual bool isBoardReady() const = 0;
  virtual bool isGameOver() const = 0;
  virtual bool acceptsTilePresses() const = 0;
  // The tiles the hint effect shows, or empty ones; and the hint's sparkles on each (0 and 1).
  virtual const TilesPair& hintedPair() const = 0;
  virtual engine::ParticleSystem* hintEffect(int index) const = 0;
  virtual void pressTileFromKeys(TileController* tile) = 0;

  // ---- for the dialogs and the reward listeners ---------------------------------------------------
  // The game in play: the dialogs show its counts, a reward grants its unlimited hints or shuffles.
  virtual PlaySession& playSession() = 0;
  virtual void ShowMessageDialog(const std::string& message) = 0;

  // ---- for the game screen ------------------------------------------------------------------------
  // The game screen's help is open (the board takes no presses meanwhile) or closed.
  virtual void setHelpDialogVisible(bool visible) = 0;

  // ---- for the game screen's layout (GameUI) -------------------------------------------------------
  // The safe area the board was last fitted into; a board being built or dealt is fitted when it
  // is ready; AdjustPositions (the screen's own) fits it to the screen as it is now.
  virtual const engine::Rect& lastFitArea() const = 0;
  virtual bool isStillGenerating() const = 0;
  virtual void AdjustPositions() = 0;
};

}  // namespace mahjong
