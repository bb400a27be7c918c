// Pointer moments for the collider under the primary pointer.
#include "platform/input/PointerEvents.h"

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputLayer.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace engine {

namespace {
// Each call of process() finds the object under the pointer, compares it with the one remembered
// in a single shared State, and calls the matching moments on the components of the objects
// concerned. Hover changes are delivered first, then press or drag, then release. reset() forgets
// both remembered objects without delivering an exit or a release.
struct State {
  Ref<SceneObject> hovered;
  Ref<SceneObject> pressed;
};
State& state() {
  static State s;
  return s;
}

// Works from a list of Refs taken up front, because a moment runs component code that may change
// the component list or destroy the target. Both are checked again before each call.
template <class Moment>
void deliver(SceneObject* target, Moment moment) {
  if (!target) return;
  Ref<SceneObject> alive(target);
  std::vector<Ref<Component>> comps;
  for (size_t i = 0; i < target->componentCount(); ++i) comps.emplace_back(&target->component(i));
  for (auto& c : comps) {
    if (!alive) return;
    if (c && c->isActiveAndEnabled()) moment(*c);
  }
}
}  // namespace

// Pointer moments are protected moments of Component; this class is their only caller.
struct PointerMoments {
  static void down(Component& c) { c.OnMouseDown(); }
  static void drag(Component& c) { c.OnMouseDrag(); }
  static void up(Component& c) { c.OnMouseUp(); }
  static void enter(Component& c) { c.OnMouseEnter(); }
  static void exit(Component& c) { c.OnMouseExit(); }
};

SceneObject* PointerEvents::objectAt(float x, float y) {
  // Reused from call to call: the pointer is tested every frame, and a frame should not allocate.
  static std::vector<Camera*> cams;
  Camera::allCameras(cams);
  // The list is sorted by rising depth, so walking it backwards asks the topmost camera first; one
  // that hits nothing passes the point on to the next.
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    Camera* cam = *it;
    if (!cam->pixelRect().contains({x, y})) continue;
    Ray ray = cam->screenPointToRay({x, y});
    uint32_t mask = cam->cullingMask & ~(1u << kIgnoreRaycastLayer);
    RaycastHit hit;
    if (Physics::raycast(ray, hit, cam->farClipPlane - cam->nearClipPlane, mask)) return hit.gameObject();
  }
  return nullptr;
}

void PointerEvents::process() {
  State& s = state();
  InputLayer::beginFrame();
  Vec2 p = Input::mousePosition();
  SceneObject* under = objectAt(p.x, p.y);
  if (under != s.hovered.get()) {
    SceneObject* old = s.hovered.get();
    s.hovered = under;
    deliver(old, PointerMoments::exit);
    deliver(under, PointerMoments::enter);
  }
  if (Input::getMouseButtonDown(0)) {
    // The press is its owner layer's from now to its release; an object under a modal layer
    // hears nothing of it.
    bool reachesObject = true;
    InputLayer::claimPress(under, reachesObject);
    s.pressed = reachesObject ? under : nullptr;
    deliver(s.pressed.get(), PointerMoments::down);
  } else if (Input::getMouseButton(0)) {
    deliver(s.pressed.get(), PointerMoments::drag);
  }
  if (Input::getMouseButtonUp(0)) {
    SceneObject* was = s.pressed.get();
    s.pressed.reset();
    InputLayer::endPress();
    deliver(was, PointerMoments::up);
  }
}

void PointerEvents::reset() {
  state() = State{};
  InputLayer::reset();
}

}  // namespace engine
