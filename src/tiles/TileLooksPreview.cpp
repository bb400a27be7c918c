// The preview of the chosen tile looks.
#include "tiles/TileLooksPreview.h"

#include <algorithm>

#include "tiles/CurrentGameSettings.h"
#include "tiles/TileController.h"
#include "tiles/TileNames.h"

namespace mahjong {

using namespace engine;

// Polls the run's settings and shows sample tiles in the chosen looks. Update compares the choice
// with the one last built from; on a difference it stores the new one, then rebuild retextures the
// swatch, destroys the old tiles and instantiates new ones. Because the choice is stored first, a
// rebuild that returns early is not repeated until the choice changes.
void TileLooksPreview::Update() {
  const CurrentGameSettings* settings = CurrentGameSettings::instance.get();
  if (!settings) return;
  if (settings->tileControllerPrefab.name() == mTemplateName && settings->tileSpritesSet == mFaces &&
      settings->backgroundTexture == mBackground)
    return;
  mTemplateName = settings->tileControllerPrefab.name();
  mFaces = settings->tileSpritesSet;
  mBackground = settings->backgroundTexture;
  rebuild();
}

void TileLooksPreview::rebuild() {
  if (swatch) {
    swatch->material.mainTexture = mBackground;
    if (mBackground) mBackground->repeat = true;
    const auto repeat = static_cast<float>(swatchRepeat);
    swatch->material.textureScale = {repeat, repeat};
  }
  for (auto& o : mBuilt)
    if (o) scene().destroy(*o);
  mBuilt.clear();
  const CurrentGameSettings* settings = CurrentGameSettings::instance.get();
  if (!container || !settings || !settings->tileControllerPrefab) return;
  const std::vector<std::string> ids = TileNames::standardPictureIds();
  for (const PreviewTile& p : tiles) {
    SceneObject& o = scene().instantiate(settings->tileControllerPrefab, container.get());
    auto* tile = o.getComponent<TileController>();
    if (!tile) continue;
    tile->setLayerIndex(p.layer);
    const float w = tile->getWidth(), h = tile->getHeight();
    // Stacked as on the board: each layer stands up and to the left of the one below.
    const float x = p.at.x * (w / 2) - static_cast<float>(p.layer) * tile->getOffsetWidth();
    // Grid y counts downwards while local y grows upwards, hence the minus sign: a tile at (2, 2)
    // on layer 0 sits one tile width right and one tile height down.
    const float y = -p.at.y * (h / 2) + static_cast<float>(p.layer) * tile->getOffsetHeight();
    // The row below and the tile to the right stand in front: they cover their neighbours' sides.
    o.transform().setLocalPosition({x, y, -static_cast<float>(p.layer) - 0.01f * p.at.y - 0.001f * p.at.x});
    const auto id = std::find(ids.begin(), ids.end(), p.pictureId);
    // The ids hold every kind twice and find stops at the first copy: "dragon_red" gives frame 31,
    // not 65. An unknown id or a set with too few sprites leaves the tile without a face
    // assignment.
    const int frame = static_cast<int>(id - ids.begin());
    if (mFaces && id != ids.end() && frame < static_cast<int>(mFaces->sprites.size())) {
      tile->SetImageOffset(mFaces->paddingPixels);
      tile->setFaceValue(p.pictureId, frame, true, mFaces->sprites[static_cast<size_t>(frame)]);
    }
    mBuilt.emplace_back(&o);
  }
}

}  // namespace mahjong
