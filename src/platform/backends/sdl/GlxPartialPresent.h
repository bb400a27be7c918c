// GlxPartialPresent: hands the display server only the changed areas of an OpenGL window, where
// the driver can (GLX_MESA_copy_sub_buffer, on X11: Mesa's drivers, llvmpipe among them).
//
// Presenting this way copies areas of the back buffer to the window and never swaps, so the back
// buffer keeps the whole picture from frame to frame: a frame draws only what changed into it and
// presents only that, with no copy of the rest. Elsewhere (Wayland, EGL, drivers without it)
// open() gives null and the window swaps as usual.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/DamageTracker.h"

struct SDL_Window;

namespace engine::sdl {

class GlxPartialPresent {
 public:
  // Null when the window's OpenGL context cannot present part of the window.
  static std::unique_ptr<GlxPartialPresent> open(SDL_Window* window);
  // Copies these areas (pixels from the top-left corner) of a back buffer `height` pixels high
  // to the window.
  void present(const std::vector<DamageTracker::Area>& areas, int height) const;

 private:
  GlxPartialPresent() = default;
  // Used only where SDL has its X11 driver (the browser's build has none, and open() gives null).
  [[maybe_unused]] void* display_ = nullptr;  // the X11 Display of the window
  [[maybe_unused]] unsigned long window_ = 0;
  [[maybe_unused]] void* copy_ = nullptr;  // glXCopySubBufferMESA
};

}  // namespace engine::sdl
