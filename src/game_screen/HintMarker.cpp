// The steady mark on the hinted pair.
#include "game_screen/HintMarker.h"

#include "game_screen/BoardScreenController.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "tiles/TileController2D.h"

namespace mahjong {

void HintMarker::Awake() {
  if (!board) board = scene().findObjectOfType<BoardScreenController>(true);
}

void HintMarker::mark(TileController* tile, size_t effectIndex, bool on) {
  if (!tile) return;
  tile->setHinted(on);
  if (!on || !board) return;
  engine::ParticleSystem* effect = board->hintEffect(static_cast<int>(effectIndex));
  if (!effect) return;
  // Under every face: a sprite tile's sparkles draw with its hint mark, over the bodies of its
  // layer and under all of its layer's faces (and under the layers above); the pieces of a
  // material-tinted tile all draw at one order, by distance, so its sparkles lie just behind it
  // and glitter around it.
  engine::Vec3 p = tile->transform().position();
  if (auto* sprite = dynamic_cast<TileController2D*>(tile)) {
    effect->sortingOrder = 10 * sprite->getLayerIndex() + 2;
  } else {
    p.z += 0.02f * tile->transform().lossyScale().x;
    if (auto* body = tile->getComponent<engine::Renderer>()) effect->sortingOrder = body->sortingOrder;
  }
  effect->transform().setPosition(p);
}

void HintMarker::LateUpdate() {
  if (!board) return;
  const TilesPair& hinted = board->hintedPair();
  if (hinted.tile1 == mMarked.tile1 && hinted.tile2 == mMarked.tile2) return;
  mark(mMarked.tile1.get(), 0, false);
  mark(mMarked.tile2.get(), 1, false);
  mMarked = hinted;
  mark(mMarked.tile1.get(), 0, true);
  mark(mMarked.tile2.get(), 1, true);
}

}  // namespace mahjong
