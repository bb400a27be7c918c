// Textures and sprites: pictures the renderers draw.
//
// A texture is loaded once by name from the game's assets and shared. A sprite is a rectangle
// of a texture with a pivot and a pixels-per-unit density, which gives it its size in the world.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Texture {
 public:
  // How the pixels are kept: four bytes a pixel (red, green, blue, alpha), or one, the coverage of
  // a white picture (glyphs): what a backend draws is white at that alpha.
  enum class Format { Rgba, Coverage };
  Texture(std::string name, int width, int height, Format format = Format::Rgba)
      : name_(std::move(name)), width_(width), height_(height), format_(format), id_(nextId()) {}
  virtual ~Texture() = default;

  const std::string& name() const { return name_; }
  // Unique for the run: a new texture never takes the id of one that is gone, so caches can key
  // on it where an address might be reused.
  uint64_t id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }
  int bytesPerPixel() const { return format_ == Format::Coverage ? 1 : 4; }
  // The pixels in the texture's format (RGBA8 or coverage), row by row from the top, when the
  // texture keeps them (loaded pictures do).
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  void setPixels(std::vector<uint8_t> rgba) {
    pixels_ = std::move(rgba);
    ++revision_;
  }
  // Changes pixels in place (a glyph atlas growing); the backend uploads them again.
  std::vector<uint8_t>& editPixels() {
    ++revision_;
    return pixels_;
  }
  uint64_t revision() const { return revision_; }
  // Whether samples outside 0..1 repeat the picture (backgrounds) or clamp to its edge.
  bool repeat = false;
  // The backend's own copy (a GPU texture), made on first draw.
  std::shared_ptr<void> backendHandle;

 private:
  static uint64_t nextId() {
    static uint64_t last = 0;
    return ++last;
  }
  std::string name_;
  int width_, height_;
  Format format_;
  uint64_t id_;
  std::vector<uint8_t> pixels_;
  uint64_t revision_ = 0;
};
using TextureRef = std::shared_ptr<Texture>;

struct Sprite {
  TextureRef texture;
  Rect rect;               // pixels of the texture, from its bottom-left corner
  Vec2 pivot{0.5f, 0.5f};  // fraction of the rect that sits at the object's position
  float pixelsPerUnit = 100;
  std::string name;

  // Size in world units (before the object's scale).
  Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // A sprite showing a whole texture.
  static std::shared_ptr<Sprite> fromTexture(TextureRef texture, float pixelsPerUnit = 100);
};
using SpriteRef = std::shared_ptr<Sprite>;

// A material: the colour and picture a quad (or a tinted tile) is drawn with.
struct Material {
  std::string name;
  Color color = Color::white();
  TextureRef mainTexture;
  Vec2 textureScale{1, 1};  // how many times the texture repeats across the quad
  Vec2 textureOffset{0, 0};
};

}  // namespace engine
