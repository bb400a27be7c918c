// SessionClock: the game's clock, in milliseconds of play. It moves when told the time (the frame
// clock's "now", in milliseconds), counts double while the movable-tiles switch is on, and takes
// penalties (a hint, a reshuffle) on its next move. It knows no engine clock: the caller passes
// the time, so a test can drive it step by step.
#pragma once

namespace mahjong {

class SessionClock {
 public:
  // The clock starts (or carries on from `elapsed`) at `now`.
  void start(int now, int elapsed = 0);
  // Moves the shown time on to `now`.
  void tick(int now);
  // The time at `now`, without moving the clock.
  int at(int now) const;
  // The time as it was last moved.
  int elapsed() const { return elapsed_; }
  // Adds time to the game; it shows on the next tick. While the clock counts double, half of it
  // makes the same time.
  void charge(int milliseconds);
  void setDoubleSpeed(bool on) { doubleSpeed_ = on; }
  bool doubleSpeed() const { return doubleSpeed_; }
  void setRunning(bool running) { running_ = running; }
  bool running() const { return running_; }
  // The frame time the clock was started at, less the penalties (for the tools' read-outs).
  int startedAt() const { return startedAt_; }
  float lastMovedAt() const { return last_; }

 private:
  int elapsed_ = 0;
  int startedAt_ = 0;
  float last_ = 0;
  bool doubleSpeed_ = false;
  bool running_ = false;
};

}  // namespace mahjong
