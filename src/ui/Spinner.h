// Spinner: turns its object about the view axis, smoothly or in steps (a loading ring of twelve
// dots turns in 30 degree steps), on game time or on real time.
#pragma once

#include "platform/core/Component.h"

namespace mahjong {

class Spinner : public engine::Component {
  ENGINE_COMPONENT(Spinner)

 public:
  float degreesPerSecond = 360;  // negative: clockwise
  float stepDegrees = 0;         // 0: smooth; else the angle shown is a whole number of steps
  bool realtime = true;          // keeps turning while the game is paused

  float angle() const { return mAngle; }

 protected:
  void Update() override;

 private:
  float mAngle = 0;
};

}  // namespace mahjong
