// Delivers the pointer moments (press, drag, release, enter, exit) to the object whose collider
// is under the primary pointer, asking the frontmost camera first.
//
// Press goes to the object under the pointer; drag goes to it every later frame while the
// pointer is held; release goes to it wherever the pointer is then; enter and exit follow the
// object under the pointer, held or not. Objects on layer 2 ("Ignore Raycast") get none.
// Every press has an owner among the open input layers (InputLayer.h): an object on a layer
// under an open modal layer hears nothing of it, and the owner keeps it to its release.
#pragma once

namespace engine {

class SceneObject;

class PointerEvents {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;

  // The object under a screen point, or null.
  static SceneObject* objectAt(float screenX, float screenY);

  // ---- driven by the frame loop ---------------------------------------------------------------
  static void process();
  static void reset();
};

}  // namespace engine
