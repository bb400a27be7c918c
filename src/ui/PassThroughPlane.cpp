// The base of the scrolling and swiping planes.
#include "ui/PassThroughPlane.h"

#include "platform/input/Input.h"

namespace mahjong {

using namespace engine;

void PassThroughPlane::baseAwake() {
  // The plane faces along z and is fixed at the object's position at creation; moving the object
  // later does not carry it along.
  planeHit = Plane::through({0, 0, 1}, transform().position());
}

Camera* PassThroughPlane::camera() const {
  return customCamera ? customCamera.get() : Camera::main();
}

Vec3 PassThroughPlane::hitPointOn(const Plane& plane) const {
  Camera* cam = camera();
  if (!cam) return {};
  Ray ray = cam->screenPointToRay(Input::mousePosition());
  float enter = 0;
  // A ray that misses gives the zero vector, the same answer as a missing camera.
  if (!plane.raycast(ray, enter)) return {};
  return ray.at(enter);
}

Vec3 PassThroughPlane::GetHitPoint() {
  return hitPointOn(planeHit);
}

}  // namespace mahjong
