// SdlVirtualInput: drives the window backend as a player would, through SDL's own event queue and
// a virtual game controller, for tests and demonstrations on machines with nobody at the keyboard
// and no pad plugged in. Events go through SdlBackend::pollEvents exactly like real ones.
#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace engine::sdl {

// The left mouse button at a point of the window (points from its top-left corner).
void pushMouseButton(Vec2 windowPoint, bool down);
void pushMouseMotion(Vec2 windowPoint);
// A key the backend maps onto engine::Key (the arrows, Return, keypad Enter, Escape, Space, ...).
void pushKey(Key key, bool down);
// The window uncovered: the display server asks for its pixels again.
void pushWindowExposed();

// A game controller that exists only in software; the backend sees it plugged in (and, when it
// goes, unplugged) on its next event poll.
class VirtualGamePad {
 public:
  // Null (with a log line) when SDL cannot make one.
  static std::unique_ptr<VirtualGamePad> attach();
  ~VirtualGamePad();
  VirtualGamePad(const VirtualGamePad&) = delete;
  VirtualGamePad& operator=(const VirtualGamePad&) = delete;

  // Button 0 is A, 1 is B (the engine's pad buttons).
  void setButton(int button, bool down);
  // The left stick, each axis -1..1 with up positive (as the engine's axes).
  void setStick(float x, float y);

 private:
  VirtualGamePad() = default;
  int deviceIndex_ = -1;
  void* joystick_ = nullptr;  // SDL_Joystick
};

}  // namespace engine::sdl
