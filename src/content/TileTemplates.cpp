// The tile templates and their children, as the tile classes look them up.
#include "content/TileTemplates.h"

#include <vector>

#include "platform/assets/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "tiles/TileController2D.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// A child drawing a picture of the tile canvas, placed so the canvas's footprint centre is the
// tile's origin, at the templates' pixel density.
engine::SpriteRenderer& canvasSprite(engine::Scene& s, SceneObject& parent, std::string_view name,
                                     const std::string& sprite) {
  using G = TileGeometry;
  SceneObject& o = s.createObject(name, &parent);
  auto& r = o.addComponent<engine::SpriteRenderer>();
  r.sprite = engine::Assets::sprite(sprite);
  // Scaled from the picture's own size to the canvas's, so a missing picture's placeholder
  // still covers the tile.
  const Vec2 natural = r.sprite ? r.sprite->size() : Vec2{1, 1};
  const Vec2 canvas = G::kCanvasPixels / G::kPixelsPerUnit;
  o.transform().setLocalScale({natural.x > 0 ? canvas.x / natural.x : 1, natural.y > 0 ? canvas.y / natural.y : 1, 1});
  o.transform().setLocalPosition({G::kCanvasCentre.x, G::kCanvasCentre.y, 0});
  return r;
}

void box(engine::Scene& s, SceneObject& parent, std::string_view name, Vec2 size) {
  SceneObject& o = s.createObject(name, &parent);
  o.addComponent<engine::BoxCollider2D>().size = size;
}

// Sparkles of a tile, in world units. They start near its middle and fly slowly, so that they die
// on the tile they belong to (on a 1280x800 window a tile is about 0.8 x 1 world units).
void effect(engine::Scene& s, SceneObject& parent, std::string_view name, engine::Color color, int burst) {
  SceneObject& o = s.createObject(name, &parent);
  auto& p = o.addComponent<engine::ParticleSystem>();
  p.sprite = engine::Assets::sprite("fx/sparkle");
  p.burstCount = burst;
  p.colorStart = color;
  p.colorEnd = color.withAlpha(0);
  p.duration = 0.5f;
  p.emitterRadius = 0.12f;
  p.speedMin = 0.04f;
  p.speedMax = 0.25f;
  p.lifetimeMin = 0.35f;
  p.lifetimeMax = 0.7f;
}

// The body pictures of the layers from the bottom (darker) to those above (tiles/<style>/body).
std::vector<engine::SpriteRef> layerBodies(const std::string& style) {
  std::vector<std::string> names;
  for (int layer = 0; layer < TileGeometry::kShadedLayers; ++layer)
    names.push_back("tiles/" + style + "/body_layer" + std::to_string(layer));
  names.push_back("tiles/" + style + "/body");
  // Without the layer pictures (a data folder of an older build) every layer keeps the one body.
  std::vector<engine::SpriteRef> bodies;
  for (const std::string& name : names) {
    if (!engine::Assets::hasPicture(name)) return {};
    bodies.push_back(engine::Assets::sprite(name));
  }
  return bodies;
}

// The hint's mark; the tile switches it off when it wakes and on while it is hinted. `rimAhead`:
// how far its rim stands in front of the tile, for tiles drawn by distance.
void hintMark(engine::Scene& s, SceneObject& tile, float rimAhead = 0);

// The face piece: the picture in the face area. The face pictures carry their own print shadow, so
// no "ImageShadow" is drawn: a second, tinted copy of every face took a fifth of a frame's
// drawing with the software renderer.
void facePieces(engine::Scene& s, SceneObject& tile) {
  using G = TileGeometry;
  SceneObject& image = s.createObject(names::kImage, &tile);
  image.addComponent<engine::SpriteRenderer>();
  SceneObject& face = s.createObject(names::kFaceDimensions, &tile);
  face.addComponent<engine::BoxCollider2D>().size = G::kFaceArea;
}

void hintMark(engine::Scene& s, SceneObject& tile, float rimAhead) {
  SceneObject& mark = canvasSprite(s, tile, names::kHintMark, "fx/tile_hint").gameObject();
  // The rim: a child of the mark, so that it shows and hides with it, the same picture size.
  SceneObject& rim = s.createObject(names::kHintRim, &mark);
  rim.addComponent<engine::SpriteRenderer>().sprite = engine::Assets::sprite("fx/tile_hint_rim");
  rim.transform().setLocalPosition({0, 0, -rimAhead});
}

}  // namespace

engine::Template spriteTileTemplate(const std::string& style) {
  // Looked up once for every tile the template makes.
  const std::vector<engine::SpriteRef> bodies = layerBodies(style);
  return engine::Template("Tile2D_" + style, [style, bodies](engine::Scene& s, SceneObject* parent) -> SceneObject& {
    using G = TileGeometry;
    engine::Scene::BuildScope scope(s);
    SceneObject& tile = s.createObject("Tile2D", parent);
    auto& controller = tile.addComponent<TileController2D>();
    // The colours the tile art was drawn for.
    controller.initialNormalColor = engine::Color::white();
    controller.initialDarkColor = {0.62f, 0.62f, 0.68f, 1};
    controller.canBeMovedColor1 = {1, 0.93f, 0.62f, 1};
    controller.canBeMovedColor2 = engine::Color::white();
    controller.layerBodies = bodies;
    box(s, tile, names::kDimensions, G::kFootprint);
    box(s, tile, names::kOffset, G::kLayerOffset);
    canvasSprite(s, tile, names::kTileBody, "tiles/" + style + "/body");
    canvasSprite(s, tile, names::kSelectedOverlay, "tiles/" + style + "/selected");
    canvasSprite(s, tile, names::kCantBeSelectedOverlay, "tiles/" + style + "/cantselect");
    hintMark(s, tile);
    facePieces(s, tile);
    effect(s, tile, names::kPickupParticleSystem, {1, 1, 0.7f, 1}, 12);
    effect(s, tile, names::kMatchParticleSystem, {1, 0.9f, 0.4f, 1}, 24);
    return tile;
  });
}

namespace {
constexpr float kTintedRimAhead = 0.35f;
}  // namespace

engine::Template tintedTileTemplate() {
  const std::vector<engine::SpriteRef> bodies = layerBodies("tinted");
  return engine::Template("TileTinted", [bodies](engine::Scene& s, SceneObject* parent) -> SceneObject& {
    using G = TileGeometry;
    engine::Scene::BuildScope scope(s);
    SceneObject& tile = s.createObject("TileTinted", parent);
    // The footprint quad carries the tint and shows the top face of the body picture; the whole
    // picture (its two sides and the shadow it casts) lies under it as "TileSides", which takes
    // the same tint. Without the sides the lower tiles' faces would show past the tiles above.
    // Tinted tiles have no draw orders by layer: their pieces draw by distance, so the sides lie
    // a little behind the tile and everything else at its depth, in the order made here.
    auto& quad = tile.addComponent<engine::QuadRenderer>();
    quad.size = G::kFootprint;
    quad.material.name = "tiles/tinted/body";
    quad.material.mainTexture = engine::Assets::texture("tiles/tinted/body");
    quad.material.textureScale = G::kTopFaceTextureScale;
    quad.material.textureOffset = G::kTopFaceTextureOffset;
    quad.material.color = engine::Color::white();
    SceneObject& sides = canvasSprite(s, tile, names::kTileSides, "tiles/tinted/body").gameObject();
    sides.transform().setLocalPosition({G::kCanvasCentre.x, G::kCanvasCentre.y, 0.01f});
    auto& controller = tile.addComponent<TileController>();
    controller.initialNormalColor = quad.material.color;
    controller.initialDarkColor = {0.62f, 0.62f, 0.68f, 1};
    controller.mDarkMaterial = quad.material;
    controller.mDarkMaterial.name = "tiles/tinted/body (dark)";
    controller.layerBodies = bodies;
    canvasSprite(s, tile, names::kSelectedOverlay, "tiles/tinted/selected");
    canvasSprite(s, tile, names::kCantBeSelectedOverlay, "tiles/tinted/cantselect");
    // A layer's tiles stand a tenth of a unit apart in depth, each in front of the one on its
    // left: the rim stands in front of the next few, so that the right neighbour does not hide it,
    // and well behind the layer above (five units nearer).
    hintMark(s, tile, kTintedRimAhead);
    facePieces(s, tile);
    effect(s, tile, names::kMatchParticleSystem, {1, 0.9f, 0.4f, 1}, 24);
    return tile;
  });
}

}  // namespace mahjong::content
