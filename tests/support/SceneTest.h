// SceneTest: a fixture that runs an engine on the headless backend, for scene tests.
//
// Every test gets a fresh engine, an empty active scene, a memory store and a fixed seed; time
// advances only when the test steps frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace testsupport {

class SceneTest : public ::testing::Test {
 protected:
  SceneTest();
  ~SceneTest() override;

  engine::Engine& engine() { return *engine_; }
  engine::Scene& scene() { return engine::SceneLoader::activeScene(); }
  engine::KeyValueStore& store() { return engine_->store(); }

  // Frames run at the target frame rate (60 unless a test sets another).
  void step(int frames = 1);
  // Steps whole frames until at least `seconds` of real time have passed.
  void advance(double seconds);
  static void setFrameRate(int fps) { engine::Application::setTargetFrameRate(fps); }

  // Pointer and keys, as a player would: the events take effect in the next frame.
  static void pointerDown(engine::Vec2 screen);
  static void pointerMove(engine::Vec2 screen);
  static void pointerUp(engine::Vec2 screen);
  static void keyDown(engine::Key key);
  static void keyUp(engine::Key key);
  // Down, one frame, up, one frame.
  void tap(engine::Vec2 screen);
  void pressKey(engine::Key key);

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
