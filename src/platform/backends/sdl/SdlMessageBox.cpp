// The system message box through SDL, which needs no window and no SDL_Init for it.
#include "platform/backends/sdl/SdlMessageBox.h"

#include <SDL.h>

namespace engine::sdl {

bool showMessageBox(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine::sdl
