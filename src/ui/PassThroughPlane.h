// PassThroughPlane: a touch surface that is also the click handler of the buttons placed on it.
//
// Buttons on a plane name it as their container and forward their press, drag and release, so a
// drag that begins on a button still moves the plane. The base plane does nothing with them; the
// scrolling and swiping planes do.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "ui/IButtonHandler.h"

namespace mahjong {

class PassThroughPlane : public IButtonHandler {
  ENGINE_COMPONENT(PassThroughPlane)

 public:
  engine::Ref<engine::Camera> customCamera;  // else the main camera
  engine::Plane planeHit;                    // through the start position, facing the camera

  virtual bool ShouldAcceptButtonDown() { return true; }
  // Where the ray from the camera through the pointer meets planeHit; zero when it does not.
  virtual engine::Vec3 GetHitPoint();
  // A button on the plane was released, pressed or dragged: the plane's own steps run.
  virtual void MouseUpFromButton() { OnMouseUp(); }
  virtual void MouseDownFromButton() { OnMouseDown(); }
  virtual void MouseDragFromButton() { OnMouseDrag(); }

 protected:
  // Creation (run by the engine before a kind's Awake): planeHit through the placed position.
  void baseAwake() override;
  void OnMouseDown() override {}
  void OnMouseDrag() override {}
  void OnMouseUp() override {}

  engine::Camera* camera() const;
  // The hit point against a given plane.
  engine::Vec3 hitPointOn(const engine::Plane& plane) const;
};

}  // namespace mahjong
