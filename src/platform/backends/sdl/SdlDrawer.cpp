// Texture uploads and triangle submission with SDL_RenderGeometry.
#include "platform/backends/sdl/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace engine::sdl {

// The engine's vertex is laid out as SDL's, so the whole buffer is handed over as it is.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

struct SdlDrawer::Upload {
  SDL_Texture* texture = nullptr;
  const SdlDrawer* owner = nullptr;
  uint64_t revision = 0;
  ~Upload() {
    if (texture) SDL_DestroyTexture(texture);
  }
};

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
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
}

void* SdlDrawer::textureFor(const Texture& t) {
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
    SDL_UpdateTexture(handle->texture, nullptr, t.pixels().data(), t.width() * 4);
    handle->revision = t.revision();
  }
  return handle->texture;
}

void SdlDrawer::draw(const DrawList& list) {
  list_ = &list;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
  const int vertexCount = static_cast<int>(list.vertices().size());
  for (const DrawCommand& c : list.commands()) {
    SDL_Rect clip{static_cast<int>(std::lround(c.viewport.x)), static_cast<int>(std::lround(c.viewport.y)),
                  static_cast<int>(std::lround(c.viewport.width)), static_cast<int>(std::lround(c.viewport.height))};
    if (c.kind == DrawCommand::Kind::Clear) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      SDL_SetRenderDrawColor(renderer_, ch(c.clearColor.r), ch(c.clearColor.g), ch(c.clearColor.b), 255);
      SDL_RenderFillRect(renderer_, &clip);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      continue;
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    auto* tex = c.texture ? static_cast<SDL_Texture*>(textureFor(*c.texture)) : nullptr;
    if (software_) {
      drawSoftware(c, tex);
      continue;
    }
    SDL_RenderGeometry(renderer_, tex, vertices, vertexCount, list.indices().data() + c.firstIndex,
                       static_cast<int>(c.indexCount));
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlDrawer::drawSoftware(const DrawCommand& c, void* texture) {
  auto* tex = static_cast<SDL_Texture*>(texture);
  const auto& verts = list_->vertices();
  const int* idx = list_->indices().data() + c.firstIndex;
  const auto* all = reinterpret_cast<const SDL_Vertex*>(verts.data());
  const int count = static_cast<int>(verts.size());
  int tw = 1, th = 1;
  if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  for (uint32_t k = 0; k + 6 <= c.indexCount; k += 6) {
    const int* q = idx + k;
    // The list writes a rectangle as the triangles (bottom-left, bottom-right, top-right) and
    // (bottom-left, top-right, top-left).
    const DrawVertex& bl = verts[static_cast<size_t>(q[0])];
    const DrawVertex& br = verts[static_cast<size_t>(q[1])];
    const DrawVertex& tr = verts[static_cast<size_t>(q[2])];
    const DrawVertex& tl = verts[static_cast<size_t>(q[5])];
    const bool pattern = q[3] == q[0] && q[4] == q[2];
    const bool aligned = pattern && bl.y == br.y && tl.y == tr.y && bl.x == tl.x && br.x == tr.x;
    const bool even = aligned && bl.r == br.r && bl.r == tl.r && bl.r == tr.r && bl.g == br.g && bl.g == tl.g &&
                      bl.g == tr.g && bl.b == br.b && bl.b == tl.b && bl.b == tr.b && bl.a == br.a && bl.a == tl.a &&
                      bl.a == tr.a;
    const bool sameUv = aligned && bl.v == br.v && tl.v == tr.v && bl.u == tl.u && br.u == tr.u;
    if (!even || !sameUv) {
      SDL_RenderGeometry(renderer_, tex, all, count, q, 6);
      continue;
    }
    const float x0 = std::min(bl.x, br.x), x1 = std::max(bl.x, br.x), y0 = std::min(tl.y, bl.y),
                y1 = std::max(tl.y, bl.y);
    // Edges snap to whole pixels, so rectangles that meet (the copies of a repeated texture)
    // leave no gap between them.
    const int ix0 = static_cast<int>(std::lround(x0)), ix1 = static_cast<int>(std::lround(x1));
    const int iy0 = static_cast<int>(std::lround(y0)), iy1 = static_cast<int>(std::lround(y1));
    if (ix1 <= ix0 || iy1 <= iy0) continue;
    SDL_Rect dst{ix0, iy0, ix1 - ix0, iy1 - iy0};
    int flip = SDL_FLIP_NONE;
    if ((br.x < bl.x) != (br.u < bl.u)) flip |= SDL_FLIP_HORIZONTAL;
    if ((tl.y < bl.y) != (tl.v < bl.v)) flip |= SDL_FLIP_VERTICAL;
    if (!tex) {
      SDL_SetRenderDrawColor(renderer_, bl.r, bl.g, bl.b, bl.a);
      SDL_RenderFillRect(renderer_, &dst);
      continue;
    }
    const float u0 = std::min(bl.u, br.u), u1 = std::max(bl.u, br.u), v0 = std::min(bl.v, tl.v),
                v1 = std::max(bl.v, tl.v);
    SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                 static_cast<int>(std::lround(v0 * static_cast<float>(th))),
                 static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw))),
                 static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th)))};
    if (src.w <= 0 || src.h <= 0) continue;
    SDL_SetTextureColorMod(tex, bl.r, bl.g, bl.b);
    SDL_SetTextureAlphaMod(tex, bl.a);
    SDL_RenderCopyEx(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
}

}  // namespace engine::sdl
