// Input state, rebuilt at the start of each frame from the events pushed since the last one.
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Time.h"

namespace engine {

namespace {
// Turns a queue of events into a per-frame snapshot that the getters read. push only appends;
// beginFrame ends the last frame's edges and then applies the queued events in order, so pointer,
// key and touch reads agree for the whole frame. Keys, pad buttons and the primary pointer each
// pair a lasting held flag with down and up flags that live one frame, and a press and release
// within one frame set both. The primary pointer is also mirrored as finger 0 in the touch list.
constexpr int kPadButtons = 8;
constexpr size_t kKeys = static_cast<size_t>(Key::Count);

struct Finger {
  int id = 0;
  Vec2 position;
  Vec2 previous;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
  bool active = false;  // still on the screen after this frame
};

struct State {
  std::vector<InputEvent> queue;
  Input::Grab grab;
  // Taken from the queue before a grab looks at it, so it is true even when the grab takes every
  // event.
  bool eventsThisFrame = false;
  // primary pointer
  bool mouseHeld = false, mouseDown = false, mouseUp = false;
  Vec2 mouse;
  float wheel = 0;  // this frame's notches
  Vec2 wheelAt;
  // keys and pad
  std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
  std::array<bool, kPadButtons> padHeld{}, padDown{}, padUp{};
  float stickX = 0, stickY = 0;
  // touches, the primary pointer being finger 0
  std::vector<Finger> fingers;
  // tap counting: a press continues a multi-tap only if the press before it was a tap (short and
  // still) that ended a moment ago in about the same place
  double lastTapEnd = -100;
  Vec2 lastTapPos;
  int lastTapCount = 0;
  bool lastWasTap = false;
  double pressStart = 0;
  Vec2 pressStartPos;
};
State& state() {
  static State s;
  return s;
}

// The result points into the fingers vector, so it holds only until a finger is added, erased or
// sorted.
Finger* finger(State& s, int id) {
  for (Finger& f : s.fingers)
    if (f.id == id) return &f;
  return nullptr;
}

// Returns the count for a press starting now and stores its start, which endPress needs to judge
// it. A positive given count overrides the timing. Otherwise, after a single tap that ended at
// 1.00 s, a press in the same place at 1.20 s counts 2, while one at 1.40 s counts 1, as 0.40 is
// past the 0.35 s limit.
int countTap(State& s, Vec2 pos, int given) {
  double now = Time::unscaledTimeExact();
  int count = 1;
  if (given > 0) {
    count = given;
  } else if (s.lastWasTap && now - s.lastTapEnd < Input::kMultiTapSeconds &&
             Vec2::distance(pos, s.lastTapPos) < Input::kMultiTapPixels) {
    count = s.lastTapCount + 1;
  }
  s.lastTapCount = count;
  s.pressStart = now;
  s.pressStartPos = pos;
  return count;
}

// Compares the release with the start that countTap stored. A press held for 0.5 s, or released 30
// pixels or more away, is no tap, so the next press does not build on it.
void endPress(State& s, Vec2 pos) {
  double now = Time::unscaledTimeExact();
  s.lastWasTap =
      now - s.pressStart < Input::kMultiTapSeconds && Vec2::distance(pos, s.pressStartPos) < Input::kMultiTapPixels;
  s.lastTapEnd = now;
  s.lastTapPos = pos;
}

// An id already in the list is overwritten rather than added twice, so a finger that lifts and
// lands again within one frame reads as one touch that has just begun.
void fingerDown(State& s, int id, Vec2 pos, int tapCount) {
  Finger* f = finger(s, id);
  if (!f) {
    s.fingers.push_back({});
    f = &s.fingers.back();
  }
  *f = Finger{id, pos, pos, TouchPhase::Began, tapCount, true};
}

void fingerMove(State& s, int id, Vec2 pos) {
  if (Finger* f = finger(s, id)) {
    f->position = pos;
    // A finger that lands and moves in the same frame stays Began, so the landing is not missed;
    // its delta still shows the move.
    if (f->phase != TouchPhase::Began) f->phase = TouchPhase::Moved;
  }
}

// The entry stays in the list so that this frame can read the Ended phase; the next beginFrame
// erases it because active is now false.
void fingerUp(State& s, int id, Vec2 pos) {
  if (Finger* f = finger(s, id)) {
    f->position = pos;
    f->phase = TouchPhase::Ended;
    f->active = false;
  }
}

size_t index(Key k) {
  return static_cast<size_t>(k);
}

bool isRelease(const InputEvent& e) {
  using T = InputEvent::Type;
  return e.type == T::PointerUp || e.type == T::TouchUp || e.type == T::KeyUp || e.type == T::PadButtonUp;
}
}  // namespace

Key keyFromName(std::string_view name) {
  for (size_t i = 0; i < kKeys; ++i)
    if (name == keyName(static_cast<Key>(i))) return static_cast<Key>(i);
  return Key::Count;
}

const char* keyName(Key key) {
  static constexpr const char* names[] = {"Escape", "Menu",        "Home",  "Left",      "Right", "Up",      "Down",
                                          "Return", "KeypadEnter", "Space", "Backspace", "Tab",   "Control", "Z",
                                          "Y",      "F1",          "F2",    "F3",        "F4",    "F5",      "F6",
                                          "F7",     "F8",          "F9",    "F10",       "F11",   "F12"};
  // The table is indexed by enum value, so its order must follow Key. The assert catches a wrong
  // number of names, not a wrong order.
  static_assert(sizeof(names) / sizeof(names[0]) == kKeys, "every key needs a name");
  size_t i = index(key);
  return i < kKeys ? names[i] : "?";
}

bool Input::getMouseButtonDown(int button) {
  return button == 0 && state().mouseDown;
}
bool Input::getMouseButton(int button) {
  return button == 0 && state().mouseHeld;
}
bool Input::getMouseButtonUp(int button) {
  return button == 0 && state().mouseUp;
}
Vec2 Input::mousePosition() {
  return state().mouse;
}

float Input::mouseScrollDelta() {
  return state().wheel;
}

Vec2 Input::mouseScrollPosition() {
  return state().wheelAt;
}

int Input::touchCount() {
  return static_cast<int>(state().fingers.size());
}

Touch Input::getTouch(int i) {
  const State& s = state();
  // An index out of range gives a default Touch, which looks like finger 0 just begun, so callers
  // need to check touchCount first.
  if (i < 0 || i >= static_cast<int>(s.fingers.size())) return {};
  const Finger& f = s.fingers[static_cast<size_t>(i)];
  // previous is set at the start of the frame or at landing, so the delta sums up all moves since
  // then, not just the last one.
  return {f.id, f.position, f.position - f.previous, f.phase, f.tapCount};
}

bool Input::getKeyDown(Key key) {
  return index(key) < kKeys && state().keyDown[index(key)];
}
bool Input::getKey(Key key) {
  return index(key) < kKeys && state().keyHeld[index(key)];
}
bool Input::getKeyUp(Key key) {
  return index(key) < kKeys && state().keyUp[index(key)];
}

bool Input::getJoystickButtonDown(int b) {
  return b >= 0 && b < kPadButtons && state().padDown[static_cast<size_t>(b)];
}
bool Input::getJoystickButton(int b) {
  return b >= 0 && b < kPadButtons && state().padHeld[static_cast<size_t>(b)];
}
bool Input::getJoystickButtonUp(int b) {
  return b >= 0 && b < kPadButtons && state().padUp[static_cast<size_t>(b)];
}

float Input::getAxis(std::string_view name) {
  const State& s = state();
  // On a tie the keys win: Right held against a stick at -1 gives 1. Opposite arrows held together
  // cancel to 0, which leaves the axis to the stick.
  auto combine = [](float keys, float stick) {
    // The larger push wins, so a stick at rest does not cancel a held arrow key.
    return std::clamp(std::fabs(stick) > std::fabs(keys) ? stick : keys, -1.0f, 1.0f);
  };
  if (name == "Horizontal") {
    float keys = (s.keyHeld[index(Key::Right)] ? 1.0f : 0.0f) - (s.keyHeld[index(Key::Left)] ? 1.0f : 0.0f);
    return combine(keys, s.stickX);
  }
  if (name == "Vertical") {
    float keys = (s.keyHeld[index(Key::Up)] ? 1.0f : 0.0f) - (s.keyHeld[index(Key::Down)] ? 1.0f : 0.0f);
    return combine(keys, s.stickY);
  }
  return 0.0f;
}

// A press of the primary pointer counts as a key here; further fingers do not.
bool Input::anyKeyDown() {
  const State& s = state();
  return s.mouseDown || std::any_of(s.keyDown.begin(), s.keyDown.end(), [](bool b) { return b; }) ||
         std::any_of(s.padDown.begin(), s.padDown.end(), [](bool b) { return b; });
}

bool Input::isStill() {
  const State& s = state();
  auto any = [](const auto& a) { return std::any_of(a.begin(), a.end(), [](bool b) { return b; }); };
  // The queue is checked too, since events pushed after beginFrame still need a frame to be
  // applied. The up flags need no check: they are set only in a frame that had events.
  return !s.eventsThisFrame && s.queue.empty() && !s.mouseHeld && s.fingers.empty() && !any(s.keyHeld) &&
         !any(s.padHeld) && s.stickX == 0 && s.stickY == 0;
}

void Input::push(const InputEvent& event) {
  state().queue.push_back(event);
}

void Input::setGrab(Grab grab) {
  state().grab = std::move(grab);
}

bool Input::isGrabbed() {
  return static_cast<bool>(state().grab);
}

void Input::beginFrame() {
  State& s = state();
  // Last frame's edges end; fingers that lifted leave; the rest stand still unless they move.
  s.mouseDown = s.mouseUp = false;
  // Only the notches are cleared; wheelAt keeps the place of the last turn.
  s.wheel = 0;
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  s.padDown.fill(false);
  s.padUp.fill(false);
  s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return !f.active; }),
                  s.fingers.end());
  for (Finger& f : s.fingers) {
    // Deltas start from zero each frame, so a finger that gets no event reads as unmoved.
    f.previous = f.position;
    f.phase = TouchPhase::Stationary;
  }

  std::vector<InputEvent> events;
  // Emptying the queue before the loop means an event pushed by the grab waits for the next frame
  // and cannot disturb the iteration.
  events.swap(s.queue);
  s.eventsThisFrame = !events.empty();
  for (const InputEvent& e : events) {
    // A copy: the grab may end itself (a close button) while it looks at the event.
    if (Input::Grab grab = s.grab; grab && grab(e) && !isRelease(e)) continue;
    // Releases get here even when the grab took them. The held checks below keep a release whose
    // press the game never saw from setting an up flag.
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        s.mouse = e.position;
        // A second down without a release only moves the pointer: it makes no new edge and does
        // not count as a tap.
        if (!s.mouseHeld) {
          s.mouseHeld = true;
          s.mouseDown = true;
          fingerDown(s, 0, e.position, countTap(s, e.position, e.tapCount));
        }
        break;
      case InputEvent::Type::PointerMove:
        s.mouse = e.position;
        if (s.mouseHeld) fingerMove(s, 0, e.position);
        break;
      case InputEvent::Type::PointerUp:
        s.mouse = e.position;
        if (s.mouseHeld) {
          s.mouseHeld = false;
          s.mouseUp = true;
          fingerUp(s, 0, e.position);
          endPress(s, e.position);
        }
        break;
      case InputEvent::Type::TouchDown:
        // countTap serves the primary pointer alone, so other fingers neither continue nor break
        // its multi-tap.
        fingerDown(s, e.finger, e.position, e.tapCount > 0 ? e.tapCount : 1);
        break;
      case InputEvent::Type::TouchMove:
        fingerMove(s, e.finger, e.position);
        break;
      case InputEvent::Type::TouchUp:
        fingerUp(s, e.finger, e.position);
        break;
      case InputEvent::Type::KeyDown:
        // Repeated downs of a held key give no new edge. The range check also drops Key::Count,
        // the default of an event that names no key.
        if (index(e.key) < kKeys && !s.keyHeld[index(e.key)]) {
          s.keyHeld[index(e.key)] = true;
          s.keyDown[index(e.key)] = true;
        }
        break;
      case InputEvent::Type::KeyUp:
        if (index(e.key) < kKeys && s.keyHeld[index(e.key)]) {
          s.keyHeld[index(e.key)] = false;
          s.keyUp[index(e.key)] = true;
        }
        break;
      case InputEvent::Type::PadButtonDown:
        if (e.button >= 0 && e.button < kPadButtons && !s.padHeld[static_cast<size_t>(e.button)]) {
          s.padHeld[static_cast<size_t>(e.button)] = true;
          s.padDown[static_cast<size_t>(e.button)] = true;
        }
        break;
      case InputEvent::Type::PadButtonUp:
        if (e.button >= 0 && e.button < kPadButtons && s.padHeld[static_cast<size_t>(e.button)]) {
          s.padHeld[static_cast<size_t>(e.button)] = false;
          s.padUp[static_cast<size_t>(e.button)] = true;
        }
        break;
      case InputEvent::Type::PadAxes:
        // The stick keeps this value across frames until the next PadAxes event, so a return to
        // rest must be sent as an event of its own.
        s.stickX = std::clamp(e.axisX, -1.0f, 1.0f);
        s.stickY = std::clamp(e.axisY, -1.0f, 1.0f);
        break;
      case InputEvent::Type::Wheel:
        // Turns within one frame add up, so 1 and then 2 notches read as 3. A single infinite or
        // NaN value would spoil the sum, so it is left out.
        if (std::isfinite(e.axisY)) s.wheel += e.axisY;
        s.wheelAt = e.position;
        break;
    }
  }
  // Keep the primary finger first, as touch 0 is read as the primary pointer.
  std::stable_sort(s.fingers.begin(), s.fingers.end(), [](const Finger& a, const Finger& b) { return a.id < b.id; });
}

void Input::reset() {
  // Pending events, the grab and the held flags all go, so a later release of a key held before
  // this sets no up flag.
  state() = State{};
}

}  // namespace engine
