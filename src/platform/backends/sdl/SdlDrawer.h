// SdlDrawer: submits a DrawList to an SDL_Renderer and keeps the textures it uploaded.
//
// Each engine Texture is uploaded once and again only when its revision changes; the upload
// lives in Texture::backendHandle. When the drawer goes away (its renderer with it) it lets go
// of every upload it made, so a texture that outlives it is simply uploaded again elsewhere.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;

namespace engine::sdl {

class SdlDrawer {
 public:
  explicit SdlDrawer(SDL_Renderer* renderer);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  // Clears the whole target to black, then runs the list's commands.
  void draw(const DrawList& list);
  SDL_Renderer* renderer() const { return renderer_; }
  size_t uploadCount() const { return uploads_.size(); }

  struct Upload;

 private:
  void* textureFor(const Texture& texture);  // SDL_Texture*, or null
  // The software renderer rasterises triangles pixel by pixel; axis-aligned, evenly tinted
  // rectangles (nearly every sprite) go through its much faster blitter instead.
  void drawSoftware(const DrawCommand& c, void* texture);
  bool software_ = false;
  const DrawList* list_ = nullptr;

  SDL_Renderer* renderer_;
  std::vector<std::weak_ptr<Upload>> uploads_;
};

}  // namespace engine::sdl
