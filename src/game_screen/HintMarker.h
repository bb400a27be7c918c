// HintMarker: marks the two tiles of the board's hint steadily, so that the pair can be found
// from anywhere on the board.
//
// The board shows a hint with its sparkles (the hint effects) and remembers the pair; this
// component follows that pair and marks its tiles with their own hint mark (a violet rim and
// ground under the face, TileController::setHinted), and draws the sparkles under the faces, so
// that they glitter on and around the tile and never over a face. The mark goes when
// the board lets the hint go (a selection, a match, a zoom, a new deal).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "tiles/TilesPair.h"

namespace mahjong {

class BoardScreenController;

class HintMarker : public engine::Component {
  ENGINE_COMPONENT(HintMarker)

 public:
  engine::Ref<BoardScreenController> board;  // default: the scene's board

  // The tiles marked now (empty references when none).
  const TilesPair& marked() const { return mMarked; }

 protected:
  void Awake() override;
  // After the frame's steps, so that a hint asked for this frame is marked in its picture.
  void LateUpdate() override;

 private:
  void mark(TileController* tile, size_t effectIndex, bool on);

  TilesPair mMarked;
};

}  // namespace mahjong
