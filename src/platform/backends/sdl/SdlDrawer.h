// SdlDrawer: submits a DrawList to an SDL_Renderer, over the whole target or only in some areas.
//
// Accelerated renderers get the list as triangles, each command with only its own vertices; each
// engine Texture is uploaded once (again when its revision changes) into Texture::backendHandle.
//
// On SDL's software renderer the time goes into its blitters, so nearly everything is made a plain
// 1:1 blit: an axis-aligned, evenly tinted rectangle of a texture (nearly every sprite and glyph)
// is drawn from a copy made for exactly that use, at its size on the screen. Copies are kept by
// (texture, revision, source rectangle, size), so a tile drawn again as before costs one blit with
// per-pixel alpha (a plain copy when the picture is opaque), and every tint and fade of it (the
// darker lower layers, a fading dialog) shares the copy: the tint is the blit's colour modulation.
// A copy is what SDL makes on each scaled blit (the texture's own RGBA, stretched linearly), and
// it is blended by the same blitter, so the pixels are exactly those SDL gave when it scaled and
// tinted on every blit. The window's pixel format would pick another of SDL's blitters, with
// another rounding, so the copies stay in the texture's. Copies unused for a while, or beyond the cache's budget, are
// let go. What is no such rectangle (turned particles, perspective grids, unevenly tinted quads) goes through SDL's
// triangle rasteriser. Drawing is the same pixel by pixel however it is clipped, so an area drawn
// alone gets exactly the pixels a full redraw gives it.
//
// Drawing what changed, the software renderer keeps what the cameras behind the frontmost draw
// (the background and the board, behind the interface) as a layer of the target's size: it is
// redrawn only where that world changed, and an area where only the interface changed (a dialog
// sliding over the board, the clock) costs one copy from the layer and the interface's own
// drawing. When most of the world changes (a deal, a zoom) the areas are drawn directly and the
// layer is made again when next needed. Small changes alone (the clock, a selected tile) need no
// layer: they are drawn directly, and a layer that large changes no longer use is let go after
// two seconds, drawn or not, so that a window left alone keeps only its own surface. A copy made
// in one draw, not drawn in the next, which made a copy of the same picture at another size,
// goes at once: it was a step of a picture changing size (a dialog coming in, a zoom), which
// a window left alone would otherwise keep for good.
//
// An accelerated renderer draws only what changed as well. Where the window presents parts of its
// back buffer (which then keeps the picture), the changed areas are drawn straight into it; where
// it swaps (the back buffer holds nothing after a present), the picture is kept in a layer of the
// target's size, drawn where it changed, and the layer is drawn into the back buffer once.
//
// When the drawer goes away (its renderer with it) it lets go of every texture it made, so an
// engine texture that outlives it is simply uploaded again elsewhere.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/DamageTracker.h"
#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine::sdl {

class SdlDrawer {
 public:
  // `targetFormat` is the SDL pixel format of what the renderer draws into (a window surface, a
  // picture in memory); the software renderer's layer of the world is made in it.
  SdlDrawer(SDL_Renderer* renderer, uint32_t targetFormat);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  // Clears the whole target to black, then runs the list's commands.
  void draw(const DrawList& list);
  // The same within these areas only; the rest of the target keeps its pixels.
  void draw(const DrawList& list, const std::vector<DamageTracker::Area>& areas);
  // What the tracker found changed since the last frame it compared (the target holds that
  // frame's picture), through the layer where it helps.
  void drawChanges(const DrawList& list, const DamageTracker& damage);
  // Forgets the layer (the target's pixels were lost, or a frame was drawn past the tracker).
  void invalidateLayer() { layerValid_ = false; }
  // An accelerated renderer's target keeps its pixels from frame to frame (the window presents
  // parts of its back buffer and never swaps): changes are drawn straight into it.
  void setRetainedTarget(bool on) { retainedTarget_ = on; }
  // Puts the last picture drawn into the target again, after a present of an accelerated
  // renderer that keeps no back buffer (nothing to do where the target keeps its pixels).
  void showPicture(const DrawList& list);
  bool hasLayer() const { return layer_ != nullptr; }
  // Lets go of what only a run of changes uses once the changes have stopped: the software
  // renderer's layer, two seconds after the last large change. Called whether or not anything
  // was drawn, since a window left alone draws nothing. `nowMs` is on SDL's clock of ticks.
  void letGoUnused(uint64_t nowMs);
  // When letGoUnused next has something to let go (SDL's ticks), if ever: a window that waits
  // for events wakes then.
  std::optional<uint64_t> nextLetGo() const;

  SDL_Renderer* renderer() const { return renderer_; }
  bool software() const { return software_; }
  size_t uploadCount() const { return uploads_.size(); }
  // The software renderer's prepared copies: how many, and their pixels' bytes.
  size_t copyCount() const { return copies_.size(); }
  size_t copyBytes() const { return copyBytes_; }
  // The budget of the copies, in bytes (they are let go, oldest first, above it); 0, the default,
  // is four times the target's own bytes (what a frame draws is two or three times the screen:
  // the background, the board, the interface), and at least 8 MB.
  void setCopyBudget(size_t bytes) { copyBudget_ = bytes; }
  // Off: the software renderer scales and tints every sprite on the blit, as SDL does by itself
  // (to compare the pictures and the cost of both ways).
  void setPreparedCopies(bool on) { preparedCopies_ = on; }

  struct Upload;

 private:
  struct CopyKey {
    uint64_t texture, revision;
    int16_t sx, sy, sw, sh, width, height;
    bool operator==(const CopyKey&) const = default;
  };
  struct CopyKeyHash {
    size_t operator()(const CopyKey& k) const;
  };
  struct Copy {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    size_t bytes = 0;
    uint64_t made = 0, lastUsed = 0;
  };

  // The commands [first, end) within the area; `black` first fills it as a full clear would.
  void drawArea(const DrawList& list, const DamageTracker::Area& area, size_t first, size_t end, bool black);
  bool ensureLayer();
  // The list within these areas of an accelerated renderer's target, each first cleared to black.
  void drawAccelerated(const DrawList& list, const std::vector<DamageTracker::Area>& areas);
  void drawAcceleratedChanges(const DrawList& list, const DamageTracker& damage);
  SDL_Texture* textureFor(const Texture& texture);
  // One rectangle (six indices) of a command on the software renderer, clipped to `area`.
  void drawSoftwareQuad(const DrawCommand& c, const int* q, const DamageTracker::Area& area);
  const Copy* copyFor(const Texture& texture, const SDL_Rect& source, int width, int height);
  static CopyKey pictureOf(CopyKey key);
  void dropCopy(std::unordered_map<CopyKey, Copy, CopyKeyHash>::iterator it);
  void trimCopies();

  SDL_Renderer* renderer_;
  uint32_t targetFormat_ = 0;
  // Changes of at least 1 / this of the screen make a layer worth having; it is let go this long
  // after the last of them.
  static constexpr size_t kLayerShareDivisor = 16;
  static constexpr uint64_t kLayerKeepMs = 2000;
  SDL_Texture* layer_ = nullptr;
  int layerWidth_ = 0, layerHeight_ = 0;
  bool layerValid_ = false;
  uint64_t layerLastLarge_ = 0;  // SDL ticks
  bool software_ = false;
  bool retainedTarget_ = false;
  std::vector<int> areaIndices_;  // the triangles of a command within an area (accelerated)
  const DrawList* list_ = nullptr;
  std::vector<std::weak_ptr<Upload>> uploads_;
  std::unordered_map<CopyKey, Copy, CopyKeyHash> copies_;
  // The copies made in the draw before this one and in this one (see trimCopies).
  std::vector<CopyKey> madeLastDraw_, madeThisDraw_;
  std::unordered_set<CopyKey, CopyKeyHash> resized_;  // the pictures (keys without a size) this draw made copies of
  size_t copyBytes_ = 0;
  size_t copyBudget_ = 0;
  bool preparedCopies_ = true;
  uint64_t draws_ = 0;
};

}  // namespace engine::sdl
