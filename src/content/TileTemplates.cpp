// The tile templates and their children, as the tile classes look them up.
#include "content/TileTemplates.h"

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

void effect(engine::Scene& s, SceneObject& parent, std::string_view name, engine::Color color, int burst) {
  SceneObject& o = s.createObject(name, &parent);
  auto& p = o.addComponent<engine::ParticleSystem>();
  p.sprite = engine::Assets::sprite("fx/sparkle");
  p.burstCount = burst;
  p.colorStart = color;
  p.colorEnd = color.withAlpha(0);
  p.duration = 0.5f;
}

// The face pieces: the picture and its shadow, in the face area.
void facePieces(engine::Scene& s, SceneObject& tile) {
  using G = TileGeometry;
  SceneObject& shadow = s.createObject(names::kImageShadow, &tile);
  shadow.transform().setLocalPosition({G::kShadowOffset.x, G::kShadowOffset.y, 0});
  shadow.addComponent<engine::SpriteRenderer>().color = {0, 0, 0, 0.25f};
  SceneObject& image = s.createObject(names::kImage, &tile);
  image.addComponent<engine::SpriteRenderer>();
  SceneObject& face = s.createObject(names::kFaceDimensions, &tile);
  face.addComponent<engine::BoxCollider2D>().size = G::kFaceArea;
}

}  // namespace

engine::Template spriteTileTemplate(const std::string& style) {
  return engine::Template("Tile2D_" + style, [style](engine::Scene& s, SceneObject* parent) -> SceneObject& {
    using G = TileGeometry;
    engine::Scene::BuildScope scope(s);
    SceneObject& tile = s.createObject("Tile2D", parent);
    auto& controller = tile.addComponent<TileController2D>();
    // The colours the tile art was drawn for.
    controller.initialNormalColor = engine::Color::white();
    controller.initialDarkColor = {0.62f, 0.62f, 0.68f, 1};
    controller.canBeMovedColor1 = {1, 0.93f, 0.62f, 1};
    controller.canBeMovedColor2 = engine::Color::white();
    box(s, tile, names::kDimensions, G::kFootprint);
    box(s, tile, names::kOffset, G::kLayerOffset);
    canvasSprite(s, tile, names::kTileBody, "tiles/" + style + "/body");
    canvasSprite(s, tile, names::kSelectedOverlay, "tiles/" + style + "/selected");
    canvasSprite(s, tile, names::kCantBeSelectedOverlay, "tiles/" + style + "/cantselect");
    facePieces(s, tile);
    effect(s, tile, names::kPickupParticleSystem, {1, 1, 0.7f, 1}, 12);
    effect(s, tile, names::kMatchParticleSystem, {1, 0.9f, 0.4f, 1}, 24);
    return tile;
  });
}

engine::Template tintedTileTemplate() {
  return engine::Template("TileTinted", [](engine::Scene& s, SceneObject* parent) -> SceneObject& {
    using G = TileGeometry;
    engine::Scene::BuildScope scope(s);
    SceneObject& tile = s.createObject("TileTinted", parent);
    // The footprint quad carries the tint; the picture of the body is the tile canvas's top face.
    auto& quad = tile.addComponent<engine::QuadRenderer>();
    quad.size = G::kFootprint;
    quad.material.name = "tiles/tinted/body";
    quad.material.mainTexture = engine::Assets::texture("tiles/tinted/body");
    quad.material.textureScale = G::kTopFaceTextureScale;
    quad.material.textureOffset = G::kTopFaceTextureOffset;
    quad.material.color = engine::Color::white();
    auto& controller = tile.addComponent<TileController>();
    controller.initialNormalColor = quad.material.color;
    controller.initialDarkColor = {0.62f, 0.62f, 0.68f, 1};
    controller.mDarkMaterial = quad.material;
    controller.mDarkMaterial.name = "tiles/tinted/body (dark)";
    facePieces(s, tile);
    effect(s, tile, names::kMatchParticleSystem, {1, 0.9f, 0.4f, 1}, 24);
    return tile;
  });
}

}  // namespace mahjong::content
