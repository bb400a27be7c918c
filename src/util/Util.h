// Util: play-time text, device kind, the touch-or-remote input mode, viewport fitting, look-ups
// in a subtree and the quit action shared by the screens.
//
// All operations are class-wide; the component itself only watches the arrow keys and axes each
// frame to switch the game into remote (focus-highlight) mode.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace mahjong {

class Util : public engine::Component {
  ENGINE_COMPONENT(Util)

 public:
  // "mm:ss", with "hh:" in front from one hour on: 59.9 s -> "00:59", 3725 s -> "01:02:05".
  static std::string GetTimeTextFromSeconds(float timeInSeconds);

  // A Fire TV box: the device model contains "AFTB".
  static bool isTV();
  // An Amazon device: the model contains "Amazon".
  static bool IsKindle();

  // True while the player uses the touch screen (or mouse); false while a remote, game pad or
  // keyboard drives a focus highlight. False at start.
  static void SetTouchDetected(bool detected);
  static bool IsTouchDetected();

  // Fits the camera's viewport to the design aspect ratio (the main camera when none is given).
  static void FitAspectRatio(float width, float height, engine::Camera* camera = nullptr);

  // The first of root and its descendants, depth first, whose name is exactly `name`.
  static engine::SceneObject* FindInChildren(engine::SceneObject* root, std::string_view name);

  // Flushes the store, then sends the application to the background where the platform can;
  // only when it cannot does the application really quit.
  static void CustomApplicationQuit();

  static void resetForTests();

 protected:
  void Update() override;
};

// Density-independent pixels.
class DPUtil {
 public:
  // Screen dots per inch over the 160 of a baseline phone, rounded (at least 1).
  static int GetDP();
  static int PxToDP(int px);
};

}  // namespace mahjong
