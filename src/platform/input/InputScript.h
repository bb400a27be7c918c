// InputScript: scripted pointer, key and pad input for tests, demos and bug reports.
//
// One action per line; '#' starts a comment. Times are seconds of real time since start (in the
// headless backend: simulated time). Pixel positions are measured from the top-left corner of the
// window, as in a screenshot.
//
//   0.50 down 640 400        primary pointer (mouse / first finger) goes down
//   0.55 move 660 400        it moves
//   0.60 up 660 400          it goes up
//   1.00 tap 640 400         down, then up 0.05 s later
//   2.00 key down Escape     a key goes down (names: Escape Menu Home Left Right Up Down Return
//   2.10 key up Escape         KeypadEnter Space Backspace Tab F1 ... F12)
//   2.50 key Return          down, then up 0.05 s later
//   3.00 pad down 0          game-pad button 0 (A) or 1 (B); "pad up N"; "pad N" presses it
//   3.50 axis 1 0            left stick / D-pad at (x, y), each -1..1, up positive
//   4.00 touch down 1 300 200   a further finger (1..9) goes down; "touch move", "touch up"
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace engine {

class InputScript {
 public:
  struct Action {
    double time = 0;
    InputEvent event;  // positions still top-left based; converted when pushed
  };

  // Parses a script; on error returns nothing and sets `error` to "line N: what is wrong".
  static std::optional<InputScript> parse(const std::string& text, std::string& error);
  static std::optional<InputScript> load(const std::string& path, std::string& error);

  // Pushes every action due by `now` (seconds) into Input; call once per frame.
  void pushDue(double now);
  bool finished() const { return next_ >= actions_.size(); }
  // When the next action is due (seconds); infinity once all are pushed.
  double nextTime() const;
  const std::vector<Action>& actions() const { return actions_; }

 private:
  std::vector<Action> actions_;
  size_t next_ = 0;
};

}  // namespace engine
