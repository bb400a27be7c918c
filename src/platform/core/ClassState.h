// Class-wide (static) state that must start fresh with every engine.
//
// Game classes keep run-long values in static fields (the current level, the dialog record, the
// event lists). Each such field is defined on one line that gives its start-of-run value and
// registers it for the reset that every new Engine runs, so that tests and tools that start
// several engines in one process begin alike, in any order:
//
//   int LevelManager::levelNo = engine::ClassState::field(LevelManager::levelNo, -1);
//
// A field defined without it keeps whatever the previous engine left in it.
#pragma once

#include <functional>
#include <type_traits>

namespace engine {

class ClassState {
 public:
  // Registers `field` to be set back to `initial` by every new engine, and returns `initial`, the
  // value the definition starts the field with.
  template <class T>
  static T field(T& field, std::type_identity_t<T> initial) {
    onReset([&field, initial] { field = initial; });
    return initial;
  }
  // Registers a reset that is not one field's (prefer field); returns true so that it can
  // initialise a static constant.
  static bool onReset(std::function<void()> reset);
  // Runs every registered reset (the Engine does this when it starts and when it ends).
  static void resetAll();
};

}  // namespace engine
