// Texture uploads, the software renderer's prepared copies, and submitting a list whole or in areas.
#include "platform/backends/sdl/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace engine::sdl {

// The engine's vertex is laid out as SDL's, so vertices are handed over as they are.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
// Position, colour and texture coordinates must sit at SDL's offsets because draw and drawSoftware
// reinterpret the vertex array without copying it. A field moved in DrawVertex stops the build
// here instead of garbling the picture.
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
// A copy not drawn in this many draws is let go, whatever the budget says.
constexpr uint64_t kCopyMaxIdleDraws = 240;

SDL_Rect toRect(const Rect& r) {
  return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
          static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}

// A coverage texture's pixels in the rectangle as RGBA: white at that alpha.
std::vector<uint8_t> expandCoverage(const Texture& t, const SDL_Rect& r) {
  std::vector<uint8_t> rgba(static_cast<size_t>(r.w) * static_cast<size_t>(r.h) * 4, 255);
  const uint8_t* from = t.pixels().data();
  for (int y = 0; y < r.h; ++y) {
    const uint8_t* row = from + static_cast<size_t>(r.y + y) * static_cast<size_t>(t.width()) + r.x;
    uint8_t* to = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(r.w) * 4;
    for (int x = 0; x < r.w; ++x) to[x * 4 + 3] = row[x];
  }
  return rgba;
}

bool isOpaque(const SDL_Surface* s) {
  const uint32_t a = s->format->Amask;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & a) != a) return false;
  }
  return true;
}
}  // namespace

// The SDL copy of one Texture. Texture::backendHandle holds the shared pointer while the drawer
// keeps a weak one, so the copy goes when its Texture lets go of it. The owner tells a drawer
// whether the copy belongs to its own renderer.
struct SdlDrawer::Upload {
  SDL_Texture* texture = nullptr;
  const SdlDrawer* owner = nullptr;
  uint64_t revision = 0;
  // The texture is null here when the drawer went first and already destroyed it.
  ~Upload() {
    if (texture) SDL_DestroyTexture(texture);
  }
};

size_t SdlDrawer::CopyKeyHash::operator()(const CopyKey& k) const {
  uint64_t h = k.texture * 0x9e3779b97f4a7c15ull ^ k.revision;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001b3ull; };
  mix(static_cast<uint64_t>(static_cast<uint16_t>(k.sx)) << 48 |
      static_cast<uint64_t>(static_cast<uint16_t>(k.sy)) << 32 |
      static_cast<uint64_t>(static_cast<uint16_t>(k.sw)) << 16 | static_cast<uint16_t>(k.sh));
  mix(static_cast<uint64_t>(static_cast<uint16_t>(k.width)) << 48 |
      static_cast<uint64_t>(static_cast<uint16_t>(k.height)) << 32);
  return static_cast<size_t>(h ^ (h >> 31));
}

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, uint32_t targetFormat) : renderer_(renderer), targetFormat_(targetFormat) {
  uploads_.reserve(256);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlDrawer::~SdlDrawer() {
  // The renderer is about to go; its textures must not be destroyed through it later.
  for (auto& w : uploads_)
    if (auto u = w.lock()) {
      if (u->texture) SDL_DestroyTexture(u->texture);
      u->texture = nullptr;
      u->owner = nullptr;
    }
  for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.texture);
  if (layer_) SDL_DestroyTexture(layer_);
}

SDL_Texture* SdlDrawer::textureFor(const Texture& t) {
  if (t.pixels().empty() || t.width() <= 0 || t.height() <= 0) return nullptr;
  auto* handle = static_cast<Upload*>(t.backendHandle.get());
  if (handle && handle->owner == this && handle->texture && handle->revision == t.revision()) return handle->texture;
  if (!handle || handle->owner != this || !handle->texture) {
    auto fresh = std::make_shared<Upload>();
    fresh->owner = this;
    fresh->texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
    if (!fresh->texture) {
      Log::warning("Render: cannot make a texture for ", t.name(), ": ", SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(fresh->texture, SDL_ScaleModeLinear);
    // backendHandle is a cache the engine lets backends fill, even on a const texture.
    const_cast<Texture&>(t).backendHandle = fresh;
    handle = fresh.get();
    uploads_.erase(std::remove_if(uploads_.begin(), uploads_.end(), [](const auto& w) { return w.expired(); }),
                   uploads_.end());
    uploads_.push_back(fresh);
    handle->revision = t.revision() + 1;  // forces the first upload below
  }
  if (handle->revision != t.revision()) {
    if (t.format() == Texture::Format::Coverage)
      SDL_UpdateTexture(handle->texture, nullptr, expandCoverage(t, {0, 0, t.width(), t.height()}).data(),
                        t.width() * 4);
    else
      SDL_UpdateTexture(handle->texture, nullptr, t.pixels().data(), t.width() * 4);
    handle->revision = t.revision();
  }
  return handle->texture;
}

const SdlDrawer::Copy* SdlDrawer::copyFor(const Texture& t, const SDL_Rect& src, int width, int height) {
  const CopyKey key{t.id(),
                    t.revision(),
                    static_cast<int16_t>(src.x),
                    static_cast<int16_t>(src.y),
                    static_cast<int16_t>(src.w),
                    static_cast<int16_t>(src.h),
                    static_cast<int16_t>(width),
                    static_cast<int16_t>(height)};
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.lastUsed = draws_;
    return &it->second;
  }
  if (t.pixels().size() <
      static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * static_cast<size_t>(t.bytesPerPixel()))
    return nullptr;
  if (src.x < 0 || src.y < 0 || src.x + src.w > t.width() || src.y + src.h > t.height() || width > INT16_MAX ||
      height > INT16_MAX)
    return nullptr;

  // As SDL does it on a scaled blit: the source rectangle stretched linearly to the size on the
  // screen, in the texture's own format (a copy in the target's would be blended by another of
  // SDL's blitters, whose rounding differs), straight into the copy's pixels. The tint stays on
  // the blit: SDL modulates, multiplies by alpha and blends in one pass with its own rounding,
  // which a blend of a copy tinted beforehand would not repeat exactly.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  // A coverage texture gives the rectangle's pixels as RGBA (SDL reads nothing outside it).
  std::vector<uint8_t> expanded;
  SDL_Rect from = src;
  if (t.format() == Texture::Format::Coverage) {
    expanded = expandCoverage(t, src);
    from = {0, 0, src.w, src.h};
  }
  SDL_Surface* whole =
      expanded.empty()
          ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(t.pixels().data()), t.width(), t.height(), 32,
                                               t.width() * 4, SDL_PIXELFORMAT_RGBA32)
          : SDL_CreateRGBSurfaceWithFormatFrom(expanded.data(), src.w, src.h, 32, src.w * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* sized =
      whole && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0
          ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32)
          : nullptr;
  bool ok = sized != nullptr;
  if (ok) {
    SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
    ok = (width == src.w && height == src.h ? SDL_BlitSurface(whole, &from, sized, nullptr)
                                            : SDL_SoftStretchLinear(whole, &from, sized, nullptr)) == 0;
  }
  const bool opaque = ok && isOpaque(sized);
  if (pixels) SDL_UnlockTexture(texture);
  SDL_FreeSurface(sized);
  SDL_FreeSurface(whole);
  if (!ok) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  Copy& c = copies_[key];
  c.texture = texture;
  c.opaque = opaque;
  c.bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  c.made = c.lastUsed = draws_;
  copyBytes_ += c.bytes;
  madeThisDraw_.push_back(key);
  return &c;
}

SdlDrawer::CopyKey SdlDrawer::pictureOf(CopyKey key) {
  key.width = key.height = 0;
  return key;
}

void SdlDrawer::dropCopy(std::unordered_map<CopyKey, Copy, CopyKeyHash>::iterator it) {
  copyBytes_ -= it->second.bytes;
  SDL_DestroyTexture(it->second.texture);
  copies_.erase(it);
}

void SdlDrawer::trimCopies() {
  // A copy made in the last draw and not drawn again in this one, which made a copy of the same
  // picture at another size instead, was a step of something changing size (a dialog coming in,
  // the board zooming): that size will not come back, and nothing would let it go while the
  // window is left alone, when nothing is drawn. A copy merely not drawn again (its area did not
  // change) stays for the next change there.
  if (!madeLastDraw_.empty() && !madeThisDraw_.empty()) {
    resized_.clear();
    for (const CopyKey& key : madeThisDraw_) resized_.insert(pictureOf(key));
    for (const CopyKey& key : madeLastDraw_) {
      auto it = copies_.find(key);
      if (it != copies_.end() && it->second.lastUsed == it->second.made && resized_.count(pictureOf(key))) dropCopy(it);
    }
  }
  madeLastDraw_.swap(madeThisDraw_);
  madeThisDraw_.clear();
  // Copies of pictures that are no longer drawn (a texture gone, an old size, a fade's steps).
  if (draws_ % 64 == 0)
    for (auto it = copies_.begin(); it != copies_.end();) {
      auto next = std::next(it);
      if (draws_ - it->second.lastUsed > kCopyMaxIdleDraws) dropCopy(it);
      it = next;
    }
  size_t budget = copyBudget_;
  if (budget == 0) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    budget = std::max<size_t>(8u << 20, 4u * 4u * static_cast<size_t>(w) * static_cast<size_t>(h));
  }
  if (copyBytes_ <= budget) return;
  // Over budget: the least recently drawn go first, down to three quarters of it.
  std::vector<std::pair<uint64_t, CopyKey>> byAge;
  byAge.reserve(copies_.size());
  for (const auto& [key, copy] : copies_)
    if (copy.lastUsed != draws_) byAge.emplace_back(copy.lastUsed, key);
  std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [used, key] : byAge) {
    if (copyBytes_ <= budget / 4 * 3) break;
    dropCopy(copies_.find(key));
  }
}

void SdlDrawer::draw(const DrawList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  draw(list, {{0, 0, w, h}});
}

void SdlDrawer::draw(const DrawList& list, const std::vector<DamageTracker::Area>& areas) {
  if (!software_) {
    // Drawn past the picture kept beside the target: it no longer tells what the target holds.
    layerValid_ = false;
    drawAccelerated(list, areas);
    return;
  }
  ++draws_;
  list_ = &list;
  // Drawn past the layer: where it was drawn, the layer no longer tells what the target holds.
  layerValid_ = false;
  for (const DamageTracker::Area& a : areas) drawArea(list, a, 0, list.commands().size(), true);
  SDL_RenderSetClipRect(renderer_, nullptr);
  trimCopies();
}

bool SdlDrawer::ensureLayer() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (layer_ && layerWidth_ == w && layerHeight_ == h) return true;
  if (layer_) SDL_DestroyTexture(layer_);
  layerValid_ = false;
  layer_ = SDL_CreateTexture(renderer_, targetFormat_, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!layer_) {
    Log::write("Render: no layer for the world behind the interface: ", SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
  layerWidth_ = w;
  layerHeight_ = h;
  return true;
}

void SdlDrawer::drawChanges(const DrawList& list, const DamageTracker& damage) {
  if (!software_) {
    drawAcceleratedChanges(list, damage);
    return;
  }
  const auto& cameras = list.cameras();
  const size_t front = cameras.size() >= 2 ? cameras.back().firstCommand : 0;
  const size_t end = list.commands().size();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  size_t changed = 0;
  for (const DamageTracker::Area& a : damage.areas())
    changed += static_cast<size_t>(a.width) * static_cast<size_t>(a.height);
  const Uint64 now = SDL_GetTicks64();
  const bool large = changed * kLayerShareDivisor >= static_cast<size_t>(w) * static_cast<size_t>(h);
  if (large) layerLastLarge_ = now;
  // A layer pays when the world behind the interface mostly stays while much of the screen
  // changes over it (a dialog sliding): not when it all changed, and not for small changes (the
  // clock), which cost little drawn directly. Once large changes stop it is let go: it is as big
  // as the window.
  letGoUnused(now);
  if (front == 0 || damage.wholeScreen() || (!layerValid_ && !large) || !ensureLayer()) {
    draw(list, damage.areas());
    return;
  }
  ++draws_;
  list_ = &list;
  const std::vector<DamageTracker::Area> whole{{0, 0, layerWidth_, layerHeight_}};
  SDL_SetRenderTarget(renderer_, layer_);
  for (const DamageTracker::Area& a : layerValid_ ? damage.backAreas() : whole) drawArea(list, a, 0, front, true);
  SDL_SetRenderTarget(renderer_, nullptr);
  layerValid_ = true;
  for (const DamageTracker::Area& a : damage.areas()) {
    const SDL_Rect r{a.x, a.y, a.width, a.height};
    SDL_RenderSetClipRect(renderer_, &r);
    SDL_RenderCopy(renderer_, layer_, &r, &r);
    drawArea(list, a, front, end, false);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  trimCopies();
}

void SdlDrawer::letGoUnused(uint64_t nowMs) {
  // An accelerated renderer that swaps keeps its picture in the layer: that one stays.
  if (!software_ || !layer_ || nowMs < layerLastLarge_ + kLayerKeepMs) return;
  SDL_DestroyTexture(layer_);
  layer_ = nullptr;
  layerValid_ = false;
#ifdef __GLIBC__
  // The layer and the copies of the changes it served may lie among blocks still in use, where
  // the allocator keeps freed pages; the window now rests, so they go back to the system.
  malloc_trim(0);
#endif
}

std::optional<uint64_t> SdlDrawer::nextLetGo() const {
  if (!software_ || !layer_) return std::nullopt;
  return layerLastLarge_ + kLayerKeepMs;
}

void SdlDrawer::drawAcceleratedChanges(const DrawList& list, const DamageTracker& damage) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const std::vector<DamageTracker::Area> whole{{0, 0, w, h}};
  if (retainedTarget_) {
    drawAccelerated(list, damage.wholeScreen() ? whole : damage.areas());
    return;
  }
  // The back buffer holds nothing after a present: the picture is kept in a layer, drawn where it
  // changed, and the layer is drawn into the back buffer once.
  if (!ensureLayer()) {
    drawAccelerated(list, whole);
    return;
  }
  SDL_SetRenderTarget(renderer_, layer_);
  drawAccelerated(list, layerValid_ && !damage.wholeScreen() ? damage.areas() : whole);
  SDL_SetRenderTarget(renderer_, nullptr);
  layerValid_ = true;
  showPicture(list);
}

void SdlDrawer::showPicture(const DrawList& list) {
  if (software_ || retainedTarget_) return;  // the target still holds it
  if (!layer_ || !layerValid_) {
    draw(list);
    return;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
}

void SdlDrawer::drawAccelerated(const DrawList& list, const std::vector<DamageTracker::Area>& areas) {
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
  for (const DamageTracker::Area& area : areas) {
    const SDL_Rect a{area.x, area.y, area.width, area.height};
    if (a.w <= 0 || a.h <= 0) continue;
    // Black where no camera draws, as after a full clear.
    SDL_RenderSetClipRect(renderer_, &a);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &a);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& c : list.commands()) {
      const SDL_Rect viewport = toRect(c.viewport);
      SDL_Rect clip;
      if (!SDL_IntersectRect(&viewport, &a, &clip)) continue;
      SDL_RenderSetClipRect(renderer_, &clip);
      if (c.kind == DrawCommand::Kind::Clear) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, ch(c.clearColor.r), ch(c.clearColor.g), ch(c.clearColor.b), 255);
        SDL_RenderFillRect(renderer_, &clip);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        continue;
      }
      // Only the triangles that reach the area: the rest would be clipped away, but the GL
      // driver would still take them in (llvmpipe keeps memory for every one it is handed).
      const SDL_Vertex* v = vertices + c.firstVertex;
      const int* idx = list.indices().data() + c.firstIndex;
      const float x0 = static_cast<float>(clip.x) - 1, y0 = static_cast<float>(clip.y) - 1;
      const float x1 = static_cast<float>(clip.x + clip.w) + 1, y1 = static_cast<float>(clip.y + clip.h) + 1;
      areaIndices_.clear();
      for (uint32_t k = 0; k + 3 <= c.indexCount; k += 3) {
        const SDL_FPoint& p = v[idx[k]].position;
        const SDL_FPoint& q = v[idx[k + 1]].position;
        const SDL_FPoint& r = v[idx[k + 2]].position;
        if (std::max({p.x, q.x, r.x}) < x0 || std::min({p.x, q.x, r.x}) > x1 || std::max({p.y, q.y, r.y}) < y0 ||
            std::min({p.y, q.y, r.y}) > y1)
          continue;
        areaIndices_.insert(areaIndices_.end(), idx + k, idx + k + 3);
      }
      if (areaIndices_.empty()) continue;
      SDL_Texture* tex = c.texture ? textureFor(*c.texture) : nullptr;
      SDL_RenderGeometry(renderer_, tex, v, static_cast<int>(c.vertexCount), areaIndices_.data(),
                         static_cast<int>(areaIndices_.size()));
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlDrawer::drawArea(const DrawList& list, const DamageTracker::Area& area, size_t first, size_t end, bool black) {
  const SDL_Rect a{area.x, area.y, area.width, area.height};
  if (a.w <= 0 || a.h <= 0) return;
  const auto& commands = list.commands();
  // What no camera covers is black, as after a full clear; a camera clearing all of the area
  // first makes that fill unneeded.
  const bool cleared = first < end && commands[first].kind == DrawCommand::Kind::Clear && [&] {
    const SDL_Rect v = toRect(commands[first].viewport);
    return v.x <= a.x && v.y <= a.y && v.x + v.w >= a.x + a.w && v.y + v.h >= a.y + a.h;
  }();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (black && !cleared) {
    SDL_RenderSetClipRect(renderer_, &a);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &a);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (size_t i = first; i < end; ++i) {
    const DrawCommand& c = commands[i];
    const SDL_Rect viewport = toRect(c.viewport);
    SDL_Rect clip;
    if (!SDL_IntersectRect(&viewport, &a, &clip)) continue;
    if (c.kind == DrawCommand::Kind::Clear) {
      SDL_RenderSetClipRect(renderer_, &clip);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      SDL_SetRenderDrawColor(renderer_, ch(c.clearColor.r), ch(c.clearColor.g), ch(c.clearColor.b), 255);
      SDL_RenderFillRect(renderer_, &clip);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      continue;
    }
    const DamageTracker::Area within{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    const int* idx = list.indices().data() + c.firstIndex;
    for (uint32_t k = 0; k + 6 <= c.indexCount; k += 6) drawSoftwareQuad(c, idx + k, within);
  }
}

void SdlDrawer::drawSoftwareQuad(const DrawCommand& c, const int* q, const DamageTracker::Area& area) {
  const DrawVertex* v = list_->vertices().data() + c.firstVertex;
  // The list writes a rectangle as the triangles (bottom-left, bottom-right, top-right) and
  // (bottom-left, top-right, top-left).
  const DrawVertex& bl = v[q[0]];
  const DrawVertex& br = v[q[1]];
  const DrawVertex& tr = v[q[2]];
  const DrawVertex& tl = v[q[5]];
  const bool pattern = q[3] == q[0] && q[4] == q[2];
  const bool aligned = pattern && bl.y == br.y && tl.y == tr.y && bl.x == tl.x && br.x == tr.x;
  const bool even = aligned && bl.r == br.r && bl.r == tl.r && bl.r == tr.r && bl.g == br.g && bl.g == tl.g &&
                    bl.g == tr.g && bl.b == br.b && bl.b == tl.b && bl.b == tr.b && bl.a == br.a && bl.a == tl.a &&
                    bl.a == tr.a;
  const bool sameUv = aligned && bl.v == br.v && tl.v == tr.v && bl.u == tl.u && br.u == tr.u;
  const float ax0 = static_cast<float>(area.x), ay0 = static_cast<float>(area.y);
  const float ax1 = ax0 + static_cast<float>(area.width), ay1 = ay0 + static_cast<float>(area.height);
  if (!even || !sameUv) {
    // Triangles for SDL's rasteriser, handed only their own vertices.
    int lo = q[0], hi = q[0];
    float x0 = v[q[0]].x, x1 = x0, y0 = v[q[0]].y, y1 = y0;
    for (int i = 1; i < 6; ++i) {
      lo = std::min(lo, q[i]);
      hi = std::max(hi, q[i]);
      x0 = std::min(x0, v[q[i]].x);
      x1 = std::max(x1, v[q[i]].x);
      y0 = std::min(y0, v[q[i]].y);
      y1 = std::max(y1, v[q[i]].y);
    }
    if (x1 < ax0 - 1 || x0 > ax1 + 1 || y1 < ay0 - 1 || y0 > ay1 + 1) return;
    int local[6];
    for (int i = 0; i < 6; ++i) local[i] = q[i] - lo;
    SDL_Texture* tex = c.texture ? textureFor(*c.texture) : nullptr;
    SDL_RenderGeometry(renderer_, tex, reinterpret_cast<const SDL_Vertex*>(v + lo), hi - lo + 1, local, 6);
    return;
  }
  // Edges snap to whole pixels, so rectangles that meet (the copies of a repeated texture) leave
  // no gap between them.
  const int ix0 = static_cast<int>(std::lround(std::min(bl.x, br.x)));
  const int ix1 = static_cast<int>(std::lround(std::max(bl.x, br.x)));
  const int iy0 = static_cast<int>(std::lround(std::min(tl.y, bl.y)));
  const int iy1 = static_cast<int>(std::lround(std::max(tl.y, bl.y)));
  if (ix1 <= ix0 || iy1 <= iy0) return;
  if (ix1 <= area.x || ix0 >= area.x + area.width || iy1 <= area.y || iy0 >= area.y + area.height) return;
  const SDL_Rect dst{ix0, iy0, ix1 - ix0, iy1 - iy0};
  if (!c.texture) {
    // An opaque fill is the same as a blended one, and much cheaper.
    SDL_SetRenderDrawBlendMode(renderer_, bl.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, bl.r, bl.g, bl.b, bl.a);
    SDL_RenderFillRect(renderer_, &dst);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  const Texture& t = *c.texture;
  const float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
  const float u0 = std::min(bl.u, br.u), u1 = std::max(bl.u, br.u), v0 = std::min(bl.v, tl.v),
              v1 = std::max(bl.v, tl.v);
  const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                     static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
  if (src.w <= 0 || src.h <= 0) return;
  const bool flipH = (br.x < bl.x) != (br.u < bl.u), flipV = (tl.y < bl.y) != (tl.v < bl.v);
  // A flipped picture (rare) is drawn as SDL flips it: scaled and turned whole, then blitted.
  if (const Copy* copy = preparedCopies_ && !flipH && !flipV ? copyFor(t, src, dst.w, dst.h) : nullptr) {
    // An opaque picture at full alpha is copied, not blended: the same pixels for less work.
    SDL_SetTextureBlendMode(copy->texture, copy->opaque && bl.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(copy->texture, bl.r, bl.g, bl.b);
    SDL_SetTextureAlphaMod(copy->texture, bl.a);
    SDL_RenderCopy(renderer_, copy->texture, nullptr, &dst);
    return;
  }
  // No copy (none wanted, no pixels kept, no memory): SDL scales and tints on the blit.
  SDL_Texture* tex = textureFor(t);
  if (!tex) return;
  SDL_SetTextureColorMod(tex, bl.r, bl.g, bl.b);
  SDL_SetTextureAlphaMod(tex, bl.a);
  SDL_RenderCopyEx(renderer_, tex, &src, &dst, 0, nullptr,
                   static_cast<SDL_RendererFlip>((flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0)));
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
}

}  // namespace engine::sdl
