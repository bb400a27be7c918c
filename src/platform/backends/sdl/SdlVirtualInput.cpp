// Player input made in software for the window backend.
#include "platform/backends/sdl/SdlVirtualInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine::sdl {

namespace {
// Made-up input enters SDL by two routes. Mouse, key and expose events are built from a zeroed
// SDL_Event, addressed to the window in focus and pushed into the event queue, where ordinary
// polling meets them; a key that has no SDL keycode here pushes nothing. A pad is a virtual
// joystick instead: attach creates and opens the device, the setters change its state, and SDL
// turns those changes into events when it next updates its joysticks. The game controller
// subsystem must be running before attach is called.
SDL_Keycode keycodeOf(Key key) {
  switch (key) {
    case Key::Escape:
      return SDLK_ESCAPE;
    case Key::Menu:
      return SDLK_MENU;
    case Key::Home:
      return SDLK_HOME;
    case Key::Left:
      return SDLK_LEFT;
    case Key::Right:
      return SDLK_RIGHT;
    case Key::Up:
      return SDLK_UP;
    case Key::Down:
      return SDLK_DOWN;
    case Key::Return:
      return SDLK_RETURN;
    case Key::KeypadEnter:
      return SDLK_KP_ENTER;
    case Key::Space:
      return SDLK_SPACE;
    case Key::Backspace:
      return SDLK_BACKSPACE;
    case Key::Tab:
      return SDLK_TAB;
    case Key::Control:
      return SDLK_LCTRL;
    case Key::Z:
      return SDLK_z;
    case Key::Y:
      return SDLK_y;
    default:
      break;
  }
  // Relies on F1 to F12 being consecutive in Key, as they are in SDL: F5 lies 4 after F1 and
  // becomes SDLK_F1 + 4, which is SDLK_F5.
  if (key >= Key::F1 && key <= Key::F12) return SDLK_F1 + (static_cast<int>(key) - static_cast<int>(Key::F1));
  return SDLK_UNKNOWN;
}

// Prefers the keyboard's window to the one under the mouse; with neither, the result is 0, which
// is no window's id.
Uint32 focusWindowId() {
  SDL_Window* w = SDL_GetKeyboardFocus();
  if (!w) w = SDL_GetMouseFocus();
  return w ? SDL_GetWindowID(w) : 0;
}
}  // namespace

// SDL copies the pushed event, so a local one is enough. Pushing does not change SDL's own record
// of the mouse, so code that asks SDL_GetMouseState sees no press. The point is rounded to whole
// pixels: 10.6 becomes 11.
void pushMouseButton(Vec2 p, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = focusWindowId();
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(std::lround(p.x));
  e.button.y = static_cast<Sint32>(std::lround(p.y));
  SDL_PushEvent(&e);
}

void pushWindowExposed() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  e.window.windowID = focusWindowId();
  SDL_PushEvent(&e);
}

void pushMouseMotion(Vec2 p) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = focusWindowId();
  e.motion.which = 0;
  e.motion.x = static_cast<Sint32>(std::lround(p.x));
  e.motion.y = static_cast<Sint32>(std::lround(p.y));
  SDL_PushEvent(&e);
}

void pushKey(Key key, bool down) {
  const SDL_Keycode code = keycodeOf(key);
  if (code == SDLK_UNKNOWN) return;
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = focusWindowId();
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = code;
  // Looked up in the current keyboard layout, so that the physical key in the event agrees with
  // its keycode.
  e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
  SDL_PushEvent(&e);
}

std::unique_ptr<VirtualGamePad> VirtualGamePad::attach() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
    Log::write("VirtualGamePad: game controllers are not initialised");
    return nullptr;
  }
  // A software pad often drives a window without keyboard focus (offscreen in tests, or behind the
  // tester's terminal); SDL drops pad events for such windows unless told otherwise.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // The device gets SDL's full set of controller axes and buttons and no hats, so the
  // SDL_CONTROLLER_* constants used by setButton and setStick are valid indices on it.
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  if (index < 0) {
    Log::write("VirtualGamePad: ", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<VirtualGamePad> pad(new VirtualGamePad());
  pad->deviceIndex_ = index;
  // State can be set only through an open joystick, so the handle is kept as long as the pad
  // lives.
  pad->joystick_ = SDL_JoystickOpen(index);
  if (!pad->joystick_) {
    Log::write("VirtualGamePad: ", SDL_GetError());
    SDL_JoystickDetachVirtual(index);
    return nullptr;
  }
  return pad;
}

// The handle is closed before its device is detached.
VirtualGamePad::~VirtualGamePad() {
  if (joystick_) SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
  if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
}

void VirtualGamePad::setButton(int button, bool down) {
  // Only 0, 1 and 2 are compared; whatever else is passed, 3 as well as 9, presses Y.
  const int sdlButton = button == 0   ? SDL_CONTROLLER_BUTTON_A
                        : button == 1 ? SDL_CONTROLLER_BUTTON_B
                        : button == 2 ? SDL_CONTROLLER_BUTTON_X
                                      : SDL_CONTROLLER_BUTTON_Y;
  SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(joystick_), sdlButton, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualGamePad::setStick(float x, float y) {
  // Clamping comes before scaling because a larger value would not fit in 16 bits: 1.5 gives
  // 32767, -1 gives -32767 and 0.5 gives 16384.
  auto value = [](float v) { return static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); };
  auto* j = static_cast<SDL_Joystick*>(joystick_);
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, value(x));
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, value(-y));  // SDL's y points down
}

}  // namespace engine::sdl
