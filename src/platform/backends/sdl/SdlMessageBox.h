// A message for the player before any window is open (a second copy of the game, for one).
#pragma once

#include <string>

namespace engine::sdl {

// Shows the text in the system's message box and waits until the player closes it; false when
// there is no display to show it on (the caller has already written it to standard error).
bool showMessageBox(const std::string& title, const std::string& text);

}  // namespace engine::sdl
