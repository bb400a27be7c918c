// Input: the primary pointer, touches, keys, game-pad buttons and the two navigation axes.
//
// Backends (and tests) push events; they take effect at the start of the next frame, so every
// component sees the same state for a whole frame. Screen positions are pixels from the
// bottom-left corner. The mouse is the primary pointer on the desktop and also counts as one
// touch while its button is held, so that double taps and touch counts work with a mouse.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class Key {
  Escape,  // also the Android back key
  Menu,
  Home,
  Left,
  Right,
  Up,
  Down,
  Return,
  KeypadEnter,
  Space,
  Backspace,
  Tab,
  Control,  // either Ctrl key
  Z,
  Y,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

// The name of a key as input scripts write it ("Escape", "Return", "F1", ...); Key::Count if unknown.
Key keyFromName(std::string_view name);
const char* keyName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

struct InputEvent {
  enum class Type {
    PointerDown,  // primary pointer (mouse button 0 or the first finger)
    PointerMove,
    PointerUp,
    TouchDown,  // further fingers (fingerId > 0)
    TouchMove,
    TouchUp,
    KeyDown,
    KeyUp,
    PadButtonDown,
    PadButtonUp,
    PadAxes,  // left stick or D-pad position, each -1..1
    Wheel,    // the mouse wheel turned by axisY notches (up, away from the player, positive) at position
  };
  Type type = Type::PointerMove;
  Vec2 position;   // pointer and touch events
  int finger = 0;  // touch events
  Key key = Key::Count;
  int button = 0;  // pad buttons: 0 = A, 1 = B, 2 = X, 3 = Y
  float axisX = 0, axisY = 0;
  int tapCount = 0;  // 0: let the engine count taps
};

class Input {
 public:
  // ---- the primary pointer ----------------------------------------------------------------------
  static bool getMouseButtonDown(int button);  // went down this frame (only button 0 is tracked)
  static bool getMouseButton(int button);
  static bool getMouseButtonUp(int button);
  static Vec2 mousePosition();
  // The notches the mouse wheel turned this frame (up positive; 0 when it did not turn), and
  // where the pointer stood (mousePosition is left alone: the pointer may hover without a press).
  static float mouseScrollDelta();
  static Vec2 mouseScrollPosition();

  // ---- touches ----------------------------------------------------------------------------------
  static int touchCount();
  static Touch getTouch(int index);

  // ---- keys, pad and axes ------------------------------------------------------------------------
  static bool getKeyDown(Key key);
  static bool getKey(Key key);
  static bool getKeyUp(Key key);
  static bool getJoystickButtonDown(int button);
  static bool getJoystickButton(int button);
  static bool getJoystickButtonUp(int button);
  // "Horizontal" (right positive) and "Vertical" (up positive): the arrow keys and the left
  // stick / D-pad, -1..1. Unknown names read 0.
  static float getAxis(std::string_view name);
  static bool anyKeyDown();
  // Nothing arrived for this frame and nothing is held: no pointer or finger down, no key or pad
  // button held, the stick at rest. Components that poll held input need frames otherwise.
  static bool isStill();

  // ---- feeding ------------------------------------------------------------------------------------
  static void push(const InputEvent& event);
  // Something drawn over the whole game (a full-screen ad) takes the input: while a grab is set it
  // sees every event first, and the events it takes never reach the game. Releases still do, so
  // a key or pointer the game saw go down is not left held. An empty function ends the grab.
  using Grab = std::function<bool(const InputEvent&)>;
  static void setGrab(Grab grab);
  static bool isGrabbed();
  // Applies the events pushed since the last frame (called by the frame loop).
  static void beginFrame();
  static void reset();
  // A press continues a double (or triple) tap when the press before it was a tap - shorter and
  // stiller than these - and ended less than kMultiTapSeconds ago within kMultiTapPixels.
  static constexpr float kMultiTapSeconds = 0.35f;
  static constexpr float kMultiTapPixels = 30.0f;
};

}  // namespace engine
