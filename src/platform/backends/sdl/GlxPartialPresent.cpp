// Partial presents through GLX_MESA_copy_sub_buffer. Kept apart from the rest of the SDL backend
// because the X11 headers it needs define names (None, Bool, Status) that clash with ours.
#include "platform/backends/sdl/GlxPartialPresent.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

namespace engine::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
using CopySubBuffer = void (*)(Display*, XID, int, int, int, int);
}
#endif

std::unique_ptr<GlxPartialPresent> GlxPartialPresent::open(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return nullptr;
  if (!SDL_GL_GetCurrentContext()) return nullptr;  // an OpenGL ES (EGL) renderer, or none
  using QueryExtensions = const char* (*)(Display*, int);
  auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!query || !copy) return nullptr;
  const char* extensions = query(wm.info.x11.display, DefaultScreen(wm.info.x11.display));
  if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
  std::unique_ptr<GlxPartialPresent> p(new GlxPartialPresent());
  p->display_ = wm.info.x11.display;
  p->window_ = wm.info.x11.window;
  p->copy_ = reinterpret_cast<void*>(copy);
  return p;
#else
  (void)window;
  return nullptr;
#endif
}

void GlxPartialPresent::present(const std::vector<DamageTracker::Area>& areas, int height) const {
  // GLX counts rows from the bottom; the copy flushes what was drawn first.
#if defined(SDL_VIDEO_DRIVER_X11)
  auto copy = reinterpret_cast<CopySubBuffer>(copy_);
  auto* display = static_cast<Display*>(display_);
  for (const DamageTracker::Area& a : areas) copy(display, window_, a.x, height - a.y - a.height, a.width, a.height);
#else
  (void)areas;
  (void)height;
#endif
}

}  // namespace engine::sdl
