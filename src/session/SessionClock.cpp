/*
 * Keeps play time as a total plus the moment it last moved: tick adds the gap from that moment to
 * now, and at works out the same sum without storing it.
 */
#include "session/SessionClock.h"

#include <cmath>

namespace mahjong {

namespace {
int rounded(double v) {
  return static_cast<int>(std::nearbyint(v));
}
}  // namespace

void SessionClock::start(int now, int elapsed) {
  startedAt_ = now - elapsed;
  last_ = static_cast<float>(now);
  elapsed_ = elapsed;
}

void SessionClock::tick(int now) {
  if (!running_) return;
  const int delta = rounded(static_cast<double>(now) - last_);
  elapsed_ += doubleSpeed_ ? 2 * delta : delta;
  last_ = static_cast<float>(now);
}

int SessionClock::at(int now) const {
  if (!running_) return elapsed_;
  const int delta = rounded(static_cast<double>(now) - last_);
  return elapsed_ + delta * (doubleSpeed_ ? 2 : 1);
}

void SessionClock::charge(int milliseconds) {
  startedAt_ -= milliseconds;
  // Moving last_ back widens the next gap: a charge of 30000 at double speed moves it 15000, which
  // tick doubles.
  last_ -= static_cast<float>(doubleSpeed_ ? milliseconds / 2 : milliseconds);
}

}  // namespace mahjong
