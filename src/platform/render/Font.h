// Fonts: glyphs rasterised at the pixel size they appear on screen, packed into one atlas texture.
//
// A backend provides the rasteriser (FreeType through SDL2_ttf); the engine keeps the atlas, so
// every renderer draws text as textured quads like any sprite. A glyph is rasterised once per
// (character, pixel size, weight) and reused by every frame after.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

namespace engine {

struct FontMetrics {
  int ascent = 0;    // pixels above the baseline
  int descent = 0;   // pixels below it (positive)
  int lineSkip = 0;  // baseline to baseline
};

// One rasterised glyph: an alpha coverage bitmap placed relative to the pen on the baseline.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0;  // pixels from the pen to the bitmap's left edge
  int top = 0;   // pixels from the baseline up to the bitmap's top row
  int advance = 0;
  std::vector<uint8_t> alpha;  // width * height, rows from the top
};

class FontRasterizer {
 public:
  virtual ~FontRasterizer() = default;
  virtual bool metrics(int pixelSize, bool bold, FontMetrics& out) = 0;
  // False when the font has no such glyph (the caller substitutes '?').
  virtual bool glyph(uint32_t codepoint, int pixelSize, bool bold, GlyphBitmap& out) = 0;
};

// Where a glyph sits in the atlas and how it is placed.
struct AtlasGlyph {
  Rect uv;  // 0..1, v from the top row
  int width = 0, height = 0, left = 0, top = 0, advance = 0;
};

class GlyphAtlas {
 public:
  static constexpr int kSize = 1024;
  static constexpr int kMinPixelSize = 4;
  static constexpr int kMaxPixelSize = 256;

  // The process's atlas (one per Engine run; reset with the engine's facilities).
  static GlyphAtlas& instance();
  static void setRasterizer(std::shared_ptr<FontRasterizer> rasterizer);
  // Where the fonts come from when text is first measured or drawn: a backend that opens its fonts
  // only when they are needed gives the way to open them (until the next reset).
  static void setRasterizerSource(std::function<std::shared_ptr<FontRasterizer>()> source);
  static bool hasRasterizer();
  static void reset();

  // The glyph, rasterising it on first use; null when there is no rasteriser or no such glyph.
  // A full atlas is emptied (its generation goes up, so cached layouts lay out again).
  const AtlasGlyph* glyph(uint32_t codepoint, int pixelSize, bool bold);
  bool metrics(int pixelSize, bool bold, FontMetrics& out);
  const TextureRef& texture() const { return texture_; }
  uint64_t generation() const { return generation_; }
  size_t glyphCount() const { return glyphs_.size(); }

 private:
  GlyphAtlas();
  void empty();

  std::shared_ptr<FontRasterizer> rasterizer_;
  TextureRef texture_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  std::unordered_map<uint32_t, FontMetrics> metrics_;
  GlyphBitmap scratch_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  uint64_t generation_ = 1;
};

}  // namespace engine
