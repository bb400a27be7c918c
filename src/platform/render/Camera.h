// Camera: what part of the world is drawn into which part of the screen, and the conversions
// between screen pixels and world points.
//
// A camera looks along its transform's forward axis (+z with no rotation). Its viewport is a
// rectangle of the screen in fractions (0..1 from the bottom-left); values outside the unit square
// are clamped when used. Cameras draw in depth order (higher on top), each only the render layers
// of its culling mask, and the frontmost camera gets the pointer first.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Camera : public Component {
  ENGINE_COMPONENT(Camera)

 public:
  enum class ClearFlags { SolidColor, DepthOnly, Nothing };

  bool orthographic = true;
  float orthographicSize = 5;  // half the height of the view, in world units
  float fieldOfView = 60;      // vertical, degrees, for a perspective camera
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};
  float depth = 0;
  uint32_t cullingMask = 0xffffffffu;
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

  // The viewport in pixels, after clamping to the screen.
  Rect pixelRect() const;
  float aspect() const;
  // The last layer is the engine's own overlay (the test ad network's banner and cards): only a
  // camera that asks for it draws it, whatever its culling mask, so no camera of the game spends
  // work on it.
  static constexpr int kOverlayLayer = 31;
  bool drawsOverlay = false;
  bool seesLayer(int layer) const {
    if (layer == kOverlayLayer && !drawsOverlay) return false;
    return (cullingMask >> layer) & 1u;
  }

  // screen: pixels, z = distance in front of the camera. Returns the world point.
  Vec3 screenToWorldPoint(Vec3 screen) const;
  // Returns pixels, z = distance in front of the camera.
  Vec3 worldToScreenPoint(Vec3 world) const;
  Vec3 viewportToWorldPoint(Vec3 viewport) const;
  Vec3 worldToViewportPoint(Vec3 world) const;
  // The ray from the near plane through a screen point, in world space.
  Ray screenPointToRay(Vec2 screen) const;
  // World-to-clip matrix for drawing (clip space x, y in -1..1 across the viewport).
  Mat4 viewProjection() const;

  // The first enabled camera tagged "MainCamera" among active objects, or null.
  static Camera* main();
  // Enabled cameras of active objects in the active scene and the kept objects, by depth.
  static std::vector<Camera*> allCameras();
  // The same into a list the caller keeps, so a frame's drawing allocates nothing.
  static void allCameras(std::vector<Camera*>& out);

 protected:
  void onAttached() override;
  void onDetaching() override;
};

}  // namespace engine
