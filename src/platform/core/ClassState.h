// Class-wide (static) state that must start fresh with every engine.
//
// Game classes keep run-long values in static fields (the current level, the dialog record, the
// event lists). Each registers how to put them back to their start-of-run values, and every new
// Engine does so, so that tests and tools that start several engines in one process begin alike.
//
//   static const bool kRegistered = engine::ClassState::onReset([] { levelNo = -1; });
#pragma once

#include <functional>

namespace engine {

class ClassState {
 public:
  // Registers a reset; returns true so it can initialise a static constant.
  static bool onReset(std::function<void()> reset);
  // Runs every registered reset (the Engine does this when it starts).
  static void resetAll();
};

}  // namespace engine
