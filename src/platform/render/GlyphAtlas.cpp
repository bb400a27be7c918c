// The glyph atlas: a shelf-packed texture of rasterised glyphs.
#include <algorithm>

#include "platform/render/Font.h"

namespace engine {

namespace {
// Packs the parts of a glyph's identity without overlap: codepoint from bit 32, size from bit 1,
// weight in bit 0. At 48 pixels in bold the low half is 48 * 2 + 1 = 97.
uint64_t glyphKey(uint32_t cp, int size, bool bold) {
  return (static_cast<uint64_t>(cp) << 32) | (static_cast<uint64_t>(size) << 1) | (bold ? 1u : 0u);
}
// Stays null until instance() fills it, so hasRasterizer() can look without creating an atlas.
std::unique_ptr<GlyphAtlas>& slot() {
  static std::unique_ptr<GlyphAtlas> atlas;
  return atlas;
}
std::function<std::shared_ptr<FontRasterizer>()>& source() {
  static std::function<std::shared_ptr<FontRasterizer>()> open;
  return open;
}
// A pixel of padding around each glyph keeps filtering from bleeding in a neighbour.
constexpr int kPad = 1;
}  // namespace

// Glyphs are white: the atlas keeps their coverage only, a byte a pixel.
GlyphAtlas::GlyphAtlas() : texture_(std::make_shared<Texture>("glyph atlas", kSize, kSize, Texture::Format::Coverage)) {
  texture_->setPixels(std::vector<uint8_t>(static_cast<size_t>(kSize) * kSize, 0));
  glyphs_.reserve(512);
}

GlyphAtlas& GlyphAtlas::instance() {
  if (!slot()) slot().reset(new GlyphAtlas());
  return *slot();
}

// Emptying drops the glyphs and metrics of the previous font, and the raised generation makes
// cached layouts lay out again.
void GlyphAtlas::setRasterizer(std::shared_ptr<FontRasterizer> rasterizer) {
  instance().rasterizer_ = std::move(rasterizer);
  instance().empty();
}

void GlyphAtlas::setRasterizerSource(std::function<std::shared_ptr<FontRasterizer>()> open) {
  source() = std::move(open);
}

bool GlyphAtlas::hasRasterizer() {
  if (slot() && slot()->rasterizer_) return true;
  // Opened once: a source that finds no fonts is not asked again.
  if (auto open = std::move(source())) {
    // A moved-from std::function is left in an unspecified state, so it is cleared explicitly, and
    // before the call, whatever the call returns.
    source() = nullptr;
    if (auto fonts = open()) setRasterizer(std::move(fonts));
  }
  return slot() && slot()->rasterizer_;
}

void GlyphAtlas::reset() {
  slot().reset();
  source() = nullptr;
}

void GlyphAtlas::empty() {
  glyphs_.clear();
  metrics_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  std::fill(texture_->editPixels().begin(), texture_->editPixels().end(), 0);
  ++generation_;
}

bool GlyphAtlas::metrics(int pixelSize, bool bold, FontMetrics& out) {
  if (!rasterizer_) return false;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  uint32_t key = static_cast<uint32_t>(pixelSize) * 2 + (bold ? 1 : 0);
  if (auto it = metrics_.find(key); it != metrics_.end()) {
    out = it->second;
    return true;
  }
  // Only a success is cached; a size that fails is asked for again next time.
  if (!rasterizer_->metrics(pixelSize, bold, out)) return false;
  metrics_.emplace(key, out);
  return true;
}

// The pointer survives later insertions, since unordered_map does not move its elements, but not
// empty(), which a later lookup can trigger when the atlas is full. Read it before asking for the
// next glyph.
const AtlasGlyph* GlyphAtlas::glyph(uint32_t codepoint, int pixelSize, bool bold) {
  if (!rasterizer_) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  uint64_t key = glyphKey(codepoint, pixelSize, bold);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  if (!rasterizer_->glyph(codepoint, pixelSize, bold, scratch_)) {
    if (codepoint == '?') return nullptr;
    // The substitute is stored under its own key. The test above ends the recursion when '?'
    // itself is absent.
    return glyph('?', pixelSize, bold);
  }
  const int w = scratch_.width, h = scratch_.height;
  if (w + 2 * kPad > kSize || h + 2 * kPad > kSize) return nullptr;
  // Glyphs fill a shelf from left to right. A glyph 30 wide takes 32 with its padding, so 32 of
  // them fill the 1024 exactly and the next one opens a new shelf.
  if (shelfX_ + w + 2 * kPad > kSize) {  // next shelf
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + 2 * kPad > kSize) {
    // Full: start again. Glyphs in use come back on their next lookup.
    empty();
    if (!rasterizer_->glyph(codepoint, pixelSize, bold, scratch_)) return nullptr;
  }
  const int x0 = shelfX_ + kPad, y0 = shelfY_ + kPad;
  std::vector<uint8_t>& px = texture_->editPixels();
  for (int y = 0; y < h; ++y)
    std::copy_n(scratch_.alpha.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                px.begin() + static_cast<std::ptrdiff_t>(y0 + y) * kSize + x0);
  shelfX_ += w + 2 * kPad;
  // The tallest glyph sets the shelf's height, so the next shelf starts below all of this one.
  shelfHeight_ = std::max(shelfHeight_, h + 2 * kPad);
  AtlasGlyph g;
  const float inv = 1.0f / static_cast<float>(kSize);
  g.uv = {static_cast<float>(x0) * inv, static_cast<float>(y0) * inv, static_cast<float>(w) * inv,
          static_cast<float>(h) * inv};
  g.width = w;
  g.height = h;
  g.left = scratch_.left;
  g.top = scratch_.top;
  g.advance = scratch_.advance;
  return &glyphs_.emplace(key, g).first->second;
}

}  // namespace engine
