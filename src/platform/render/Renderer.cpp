// The renderers: their registry, bounds and the triangles each one adds to a frame.
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/render/RichText.h"
#include "platform/render/Signature.h"

namespace engine {

namespace {
// The attached renderers, in no lasting order. Each one's registryIndex_ is its position here, and
// onAttached() and onDetaching() must keep the two in step.
std::vector<Renderer*>& registry() {
  static std::vector<Renderer*> renderers;
  return renderers;
}
// Numbers are not reused, and copies draw a new one too, so creation order can settle ties in
// sorting.
uint64_t gNextCreation = 1;
// Rises on each attach and detach, so comparing two readings shows whether the set of renderers
// was touched in between.
uint64_t gRegistryChanges = 0;

// The revision is added beside the id so that a texture edited in place changes the signature too.
// No texture counts as two zeros.
void addTexture(Signature& s, const Texture* t) {
  s.add(t ? t->id() : uint64_t{0}).add(t ? t->revision() : uint64_t{0});
}
void addSprite(Signature& s, const Sprite* sprite) {
  s.add(static_cast<const void*>(sprite));
  if (!sprite) return;
  addTexture(s, sprite->texture.get());
  s.add(sprite->rect).add(sprite->pivot).add(sprite->pixelsPerUnit);
}

// All four corners are needed, because under rotation any of them can be the outermost: a unit
// square turned by 45 degrees gets a box about 1.41 wide.
Bounds boxAround(const Transform& t, Vec2 lo, Vec2 hi) {
  const Mat4& m = t.localToWorld();
  Bounds b{m.transformPoint({lo.x, lo.y, 0}), {}};
  b.encapsulate(m.transformPoint({hi.x, lo.y, 0}));
  b.encapsulate(m.transformPoint({lo.x, hi.y, 0}));
  b.encapsulate(m.transformPoint({hi.x, hi.y, 0}));
  return b;
}
}  // namespace

// ---- registry ----------------------------------------------------------------------------------

Renderer::Renderer() : creationOrder_(gNextCreation++) {}
// The registry index is not taken from the original: the copy has to be attached in its own right.
Renderer::Renderer(const Renderer& other)
    : Component(other), sortingOrder(other.sortingOrder), material(other.material), creationOrder_(gNextCreation++) {}
Renderer::~Renderer() {
  // In a destructor the call reaches Renderer's own onDetaching(), not an override, so a derived
  // class with its own list has to leave it in its own destructor.
  if (registryIndex_ != SIZE_MAX) onDetaching();
}

const std::vector<Renderer*>& Renderer::all() {
  return registry();
}

uint64_t Renderer::registryChanges() {
  return gRegistryChanges;
}

// Gives a new value on every call, so a renderer that does not override this counts as changed
// each time it is asked.
uint64_t Renderer::appearance() const {
  static uint64_t unknown = 0;
  return ++unknown;
}

void Renderer::onAttached() {
  // SIZE_MAX marks a renderer that is not registered; the check makes a repeated attach harmless.
  if (registryIndex_ != SIZE_MAX) return;
  ++gRegistryChanges;
  registryIndex_ = registry().size();
  registry().push_back(this);
}

void Renderer::onDetaching() {
  if (registryIndex_ == SIZE_MAX) return;
  ++gRegistryChanges;
  auto& r = registry();
  // Removal in constant time: the last entry fills the gap. Taking B out of A, B, C, D leaves A,
  // D, C.
  r[registryIndex_] = r.back();
  r[registryIndex_]->registryIndex_ = registryIndex_;
  r.pop_back();
  // Has to come last: when this renderer is itself the last entry, the line that updates the moved
  // one writes to this same field.
  registryIndex_ = SIZE_MAX;
}

// ---- sprites -----------------------------------------------------------------------------------

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return {transform().position(), {}};
  Vec2 s = sprite->size();
  // The pivot is a fraction of the size and lands on the local origin. With pivot (0.5, 0) and
  // size (2, 1) the rectangle runs from (-1, 0) to (1, 1).
  Vec2 lo{-sprite->pivot.x * s.x, -sprite->pivot.y * s.y};
  return boxAround(transform(), lo, lo + s);
}

// Covers the picture only. The transform and the sorting order are not part of it, so whoever
// compares signatures has to follow those separately.
uint64_t SpriteRenderer::appearance() const {
  Signature s;
  addSprite(s, sprite.get());
  return s.add(color).add(flipX).add(flipY).value();
}

void SpriteRenderer::draw(DrawList& list) const {
  if (!sprite) return;
  const Vec2 s = sprite->size();
  const Vec2 lo{-sprite->pivot.x * s.x, -sprite->pivot.y * s.y};
  const Texture* tex = sprite->texture.get();
  Vec2 uvLo{0, 0}, uvHi{1, 1};
  // Without a texture, or with one of zero size, the full 0..1 range stays and nothing is divided
  // by zero.
  if (tex && tex->width() > 0 && tex->height() > 0) {
    const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    uvLo = {sprite->rect.x / w, sprite->rect.y / h};
    uvHi = {sprite->rect.xMax() / w, sprite->rect.yMax() / h};
  }
  // Flipping swaps texture coordinates and leaves the corners alone, so the sprite stays in the
  // same rectangle and bounds() need not know about it.
  if (flipX) std::swap(uvLo.x, uvHi.x);
  if (flipY) std::swap(uvLo.y, uvHi.y);
  list.rect(tex, transform().localToWorld(), lo, lo + s, uvLo, uvHi, color);
}

// ---- quads -------------------------------------------------------------------------------------

Bounds QuadRenderer::bounds() const {
  return boxAround(transform(), size * -0.5f, size * 0.5f);
}

uint64_t QuadRenderer::appearance() const {
  Signature s;
  s.add(size).add(material.color);
  addTexture(s, material.mainTexture.get());
  return s.add(material.textureScale).add(material.textureOffset).value();
}

void QuadRenderer::draw(DrawList& list) const {
  const Mat4& m = transform().localToWorld();
  const Texture* tex = material.mainTexture.get();
  const Vec2 lo = size * -0.5f;
  if (!tex) {
    list.rect(nullptr, m, lo, lo + size, {0, 0}, {1, 1}, material.color);
    return;
  }
  // Texture repeat: one rectangle per whole copy of the picture, each with coordinates in 0..1,
  // so the backend needs no wrapping sampler.
  constexpr int kMaxCells = 64;
  const Vec2 scale = material.textureScale, offset = material.textureOffset;
  // Counts the whole-number cells that the range touches, 64 at most. Offset 0.25 with scale 2
  // runs to 2.25 and touches 3 cells. The small 1e-4 keeps a rounding error just past a whole
  // number from adding a sliver. A span of zero or less gives none, and nothing is drawn.
  auto cells = [&](float from, float span) {
    float to = from + span;
    return span > 0 ? std::min(kMaxCells, static_cast<int>(std::ceil(to - 1e-4f) - std::floor(from))) : 0;
  };
  const int nu = cells(offset.x, scale.x), nv = cells(offset.y, scale.y);
  if (nu <= 0 || nv <= 0) return;
  const float u0 = offset.x, v0 = offset.y;
  for (int j = 0; j < nv; ++j) {
    const float cellV = std::floor(v0) + static_cast<float>(j);
    // Cuts the cell to the visible range, so the first and last copies may be partial.
    const float va = std::max(v0, cellV), vb = std::min(v0 + scale.y, cellV + 1);
    if (vb <= va) continue;
    for (int i = 0; i < nu; ++i) {
      const float cellU = std::floor(u0) + static_cast<float>(i);
      const float ua = std::max(u0, cellU), ub = std::min(u0 + scale.x, cellU + 1);
      if (ub <= ua) continue;
      // Maps texture positions back to the quad. With size 4, scale 2 and offset 0.25, the first
      // cell covers 0.25 to 1 and lands on x from -2 to -0.5.
      Vec2 a{lo.x + (ua - u0) / scale.x * size.x, lo.y + (va - v0) / scale.y * size.y};
      Vec2 b{lo.x + (ub - u0) / scale.x * size.x, lo.y + (vb - v0) / scale.y * size.y};
      list.rect(tex, m, a, b, {ua - cellU, va - cellV}, {ub - cellU, vb - cellV}, material.color);
    }
  }
}

// ---- text --------------------------------------------------------------------------------------

bool TextMesh::ensureLayout() const {
  if (!GlyphAtlas::hasRasterizer()) return false;
  const Layout& l = layout_;
  // The pixel size is left out on purpose: a layout made by draw() at another size measures just
  // as well. Colour is left out because it moves no glyph.
  const bool fresh = l.valid && l.atlasGeneration == GlyphAtlas::instance().generation() && l.fontSize == fontSize &&
                     l.characterSize == characterSize && l.lineSpacing == lineSpacing && l.richText == richText &&
                     l.bold == bold && l.anchor == anchor && l.alignment == alignment && l.text == text;
  if (fresh) return true;
  // Widths scale with the line: any size measures; this one is large enough for the hinting not to
  // show, and common enough that its glyphs are usually in the atlas already.
  constexpr int kMeasuringSize = 48;
  layOut(kMeasuringSize);
  // A second attempt if the atlas emptied itself midway. It is made once only, so a text too big
  // for the atlas cannot loop here.
  if (layout_.valid && layout_.atlasGeneration != GlyphAtlas::instance().generation()) layOut(kMeasuringSize);
  return layout_.valid;
}

namespace {
// Without a font: a little over half the line's height per character.
void estimateText(const std::string& text, float lineHeight, float lineSpacing, Vec2& size) {
  size_t lines = 1, longest = 0, cur = 0;
  for (char ch : text) {
    if (ch == '\n') {
      ++lines;
      longest = std::max(longest, cur);
      cur = 0;
    } else {
      ++cur;
    }
  }
  // The last line has no break after it to record its length. "ab\nabcd" at height and spacing 1
  // gives 2.2 by 2.
  longest = std::max(longest, cur);
  size = {lineHeight * 0.55f * static_cast<float>(longest), lineHeight * static_cast<float>(lines) * lineSpacing};
}
}  // namespace

Bounds TextMesh::bounds() const {
  if (ensureLayout()) return boxAround(transform(), layout_.lo, layout_.hi);
  Vec2 size;
  // The estimate is centred on the origin and does not take the anchor into account.
  estimateText(text, lineHeight(), lineSpacing, size);
  return boxAround(transform(), {-size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2});
}

Vec2 TextMesh::measure() const {
  // Needed because laying out an empty text still yields one line's height.
  if (text.empty()) return {0, 0};
  if (ensureLayout()) return layout_.hi - layout_.lo;
  Vec2 size;
  estimateText(text, lineHeight(), lineSpacing, size);
  return size;
}

// Places the glyphs in local units with y up, in two passes: first line by line from the top left
// at (0, 0), then shifted by anchor and alignment once the block's size is known. Results go to
// layout_, which is marked invalid if the font gives no usable metrics.
void TextMesh::layOut(int pixelSize) const {
  GlyphAtlas& atlas = GlyphAtlas::instance();
  // Compared again at the end to find out whether a lookup emptied the atlas on the way.
  const uint64_t generation = atlas.generation();
  static std::vector<TextRun> runs;  // reused: laying out allocates only when a text grows
  parseRichText(text, richText, runs);
  FontMetrics base;
  if (!atlas.metrics(pixelSize, bold, base) || base.lineSkip <= 0) {
    layout_.valid = false;
    return;
  }
  // Ties the text's size to lineHeight() rather than to the raster: with a height of 1 and a line
  // skip of 50 pixels, each pixel is 0.02 units. A larger pixel size gives finer glyphs, not
  // larger text.
  const float unitsPerPixel = lineHeight() / static_cast<float>(base.lineSkip);
  const float baseSize = static_cast<float>(fontSize > 0 ? fontSize : 48);
  // A size tag is relative to the font size: 24 within a 48 text gives 0.5. Runs without one get
  // 1.
  auto sizeFactor = [&](int tagSize) { return tagSize > 0 ? static_cast<float>(tagSize) / baseSize : 1.0f; };

  std::vector<Glyph>& glyphs = layout_.glyphs;
  glyphs.clear();
  float top = 0, blockWidth = 0;
  // Lines: [first glyph, end glyph) and their widths.
  struct Line {
    size_t first, end;
    float width;
  };
  // Shared by all texts like the runs above, so it is cleared first and layOut() must not run on
  // two threads at once.
  static std::vector<Line> lines;
  lines.clear();
  size_t r = 0;
  while (true) {
    // One line: the runs up to the next break.
    size_t lineEnd = r;
    float maxFactor = 0;
    while (lineEnd < runs.size() && !runs[lineEnd].lineBreak)
      maxFactor = std::max(maxFactor, sizeFactor(runs[lineEnd++].size));
    // An empty line has no runs to measure. It takes the size of its break, or 1 when it is the
    // end of the text.
    if (maxFactor == 0) maxFactor = lineEnd < runs.size() ? sizeFactor(runs[lineEnd].size) : 1.0f;
    FontMetrics lm;
    // The largest run sets the line's ascent, so smaller runs share its baseline.
    atlas.metrics(static_cast<int>(std::lround(static_cast<float>(pixelSize) * maxFactor)), bold, lm);
    const float baseline = top - static_cast<float>(lm.ascent) * unitsPerPixel;
    float pen = 0;
    const size_t first = glyphs.size();
    for (size_t k = r; k < lineEnd; ++k) {
      const TextRun& run = runs[k];
      const int ps = static_cast<int>(std::lround(static_cast<float>(pixelSize) * sizeFactor(run.size)));
      const bool b = bold || run.bold;
      for (size_t i = 0; i < run.text.size();) {
        uint32_t cp = nextCodepoint(run.text, i);
        const AtlasGlyph* g = atlas.glyph(cp, ps, b);
        // A character with neither a glyph nor a substitute takes up no width.
        if (!g) continue;
        // A glyph without pixels, such as a space, adds no quad but still moves the pen below.
        if (g->width > 0 && g->height > 0) {
          Glyph out;
          // The glyph's top counts upwards from the baseline, so one with top 10 and height 13
          // reaches 3 pixels below it.
          out.lo = {pen + static_cast<float>(g->left) * unitsPerPixel,
                    baseline + static_cast<float>(g->top - g->height) * unitsPerPixel};
          out.hi = {out.lo.x + static_cast<float>(g->width) * unitsPerPixel,
                    baseline + static_cast<float>(g->top) * unitsPerPixel};
          // The atlas measures v from the top row, while rect() takes it upwards. A glyph from
          // 0.25 to 0.35 in the atlas becomes 0.65 to 0.75.
          out.uvLo = {g->uv.x, 1 - g->uv.yMax()};
          out.uvHi = {g->uv.xMax(), 1 - g->uv.y};
          out.ownColor = run.hasColor;
          out.color = run.color;
          glyphs.push_back(out);
        }
        pen += static_cast<float>(g->advance) * unitsPerPixel;
      }
    }
    lines.push_back({first, glyphs.size(), pen});
    blockWidth = std::max(blockWidth, pen);
    // The step down follows the largest run of the line, so big text does not run into the line
    // below.
    top -= lineHeight() * lineSpacing * maxFactor;
    // A text that ends in a break goes round once more and gets an empty last line.
    if (lineEnd >= runs.size()) break;
    r = lineEnd + 1;
  }
  const float blockHeight = -top;
  float ax = 0, ay = 0;  // where the anchor puts the block's top-left corner
  switch (anchor) {
    case Anchor::UpperLeft:
    case Anchor::MiddleLeft:
    case Anchor::LowerLeft:
      ax = 0;
      break;
    case Anchor::UpperCenter:
    case Anchor::MiddleCenter:
    case Anchor::LowerCenter:
      ax = -blockWidth / 2;
      break;
    default:
      ax = -blockWidth;
      break;
  }
  // The block hangs down from ay: for a height of 2, a lower anchor puts the top at 2 and the
  // bottom at 0, and a middle one spans 1 to -1.
  switch (anchor) {
    case Anchor::UpperLeft:
    case Anchor::UpperCenter:
    case Anchor::UpperRight:
      ay = 0;
      break;
    case Anchor::MiddleLeft:
    case Anchor::MiddleCenter:
    case Anchor::MiddleRight:
      ay = blockHeight / 2;
      break;
    default:
      ay = blockHeight;
      break;
  }
  for (const Line& line : lines) {
    // Aligns within the block, not to the anchor: a centred line of width 6 in a block of 10 moves
    // right by 2.
    float dx = alignment == Alignment::Left     ? 0
               : alignment == Alignment::Center ? (blockWidth - line.width) / 2
                                                : blockWidth - line.width;
    for (size_t i = line.first; i < line.end; ++i) {
      glyphs[i].lo = glyphs[i].lo + Vec2{ax + dx, ay};
      glyphs[i].hi = glyphs[i].hi + Vec2{ax + dx, ay};
    }
  }
  layout_.lo = {ax, ay - blockHeight};
  layout_.hi = {ax + blockWidth, ay};
  // Assigned only when different, which spares a string copy when just the pixel size changed.
  if (layout_.text != text) layout_.text = text;
  layout_.pixelSize = pixelSize;
  // 0 when the atlas emptied itself meanwhile: the caller lays out once more.
  layout_.atlasGeneration = generation == atlas.generation() ? generation : 0;
  // The freshness checks in ensureLayout() and draw() compare these copies. A new setting that
  // affects the layout has to be stored here, compared in both and added to appearance().
  layout_.fontSize = fontSize;
  layout_.characterSize = characterSize;
  layout_.lineSpacing = lineSpacing;
  layout_.richText = richText;
  layout_.bold = bold;
  layout_.anchor = anchor;
  layout_.alignment = alignment;
  layout_.valid = true;
}

uint64_t TextMesh::appearance() const {
  Signature s;
  s.add(std::string_view(text)).add(characterSize).add(fontSize).add(color);
  s.add(static_cast<int>(anchor)).add(static_cast<int>(alignment)).add(richText).add(bold).add(lineSpacing);
  // The glyphs come from the shared atlas: a new font or a refilled atlas moves them.
  const bool fonts = GlyphAtlas::hasRasterizer();
  // Part of the signature because draw() shows nothing without a font: the text must count as
  // changed once one is there.
  s.add(fonts);
  if (fonts) {
    GlyphAtlas& atlas = GlyphAtlas::instance();
    s.add(atlas.generation());
    addTexture(s, atlas.texture().get());
  }
  return s.value();
}

void TextMesh::draw(DrawList& list) const {
  if (text.empty() || !GlyphAtlas::hasRasterizer()) return;
  GlyphAtlas& atlas = GlyphAtlas::instance();
  const Transform& t = transform();
  const Vec3 origin = t.position();
  // Decided for the whole text by its origin, before the scale on screen is worked out at that
  // point.
  if (!list.inFront(origin)) return;
  // Rasterise at the size the line has on screen, so text stays crisp at any window size.
  const float linePixels = lineHeight() * std::abs(t.lossyScale().y) * list.pixelsPerUnitAt(origin);
  FontMetrics ref;
  constexpr int kRef = 64;
  if (!atlas.metrics(kRef, bold, ref) || ref.lineSkip <= 0) return;
  const int pixelSize = std::clamp(static_cast<int>(std::lround(linePixels * kRef / static_cast<float>(ref.lineSkip))),
                                   GlyphAtlas::kMinPixelSize, GlyphAtlas::kMaxPixelSize);
  // Lines under two pixels high are too small to read and are left out.
  if (linePixels < 2) return;
  const Layout& l = layout_;
  // Unlike ensureLayout(), the pixel size must match here, since the glyphs' texture coordinates
  // belong to one raster size.
  const bool fresh = l.valid && l.pixelSize == pixelSize && l.atlasGeneration == atlas.generation() &&
                     l.fontSize == fontSize && l.characterSize == characterSize && l.lineSpacing == lineSpacing &&
                     l.richText == richText && l.bold == bold && l.anchor == anchor && l.alignment == alignment &&
                     l.text == text;
  if (!fresh) {
    layOut(pixelSize);
    // A full atlas empties itself while laying out; the glyphs placed before that moved.
    if (layout_.valid && layout_.atlasGeneration != atlas.generation()) layOut(pixelSize);
  }
  if (!layout_.valid) return;
  const Texture* tex = atlas.texture().get();
  const Mat4& m = t.localToWorld();
  for (const Glyph& g : layout_.glyphs) {
    // A colour from a tag replaces the text's colour but is still faded by its alpha: 0.5 under
    // 0.5 is drawn at 0.25.
    Color c = g.ownColor ? g.color.withAlpha(g.color.a * color.a) : color;
    list.rect(tex, m, g.lo, g.hi, g.uvLo, g.uvHi, c);
  }
}

}  // namespace engine
