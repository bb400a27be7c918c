// The steady mark on the hinted pair.
#include "game_screen/HintMarker.h"

#include "board/BoardScreenController.h"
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
  engine::ParticleSystem* effect = board->hintParticleSystems[effectIndex].get();
  if (!effect) return;
  // Just behind the tile's body: the sparkles glitter around the tile, above the layers below,
  // and never over its face. A sprite tile's body draws at its layer's order plus one; the pieces
  // of a material-tinted tile all draw at one order, by distance.
  const float scale = tile->transform().lossyScale().x;
  engine::Vec3 p = tile->transform().position();
  p.z += 0.02f * scale;
  effect->transform().setPosition(p);
  if (auto* sprite = dynamic_cast<TileController2D*>(tile)) {
    effect->sortingOrder = 10 * sprite->getLayerIndex();
  } else if (auto* body = tile->getComponent<engine::Renderer>()) {
    effect->sortingOrder = body->sortingOrder;
  }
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
