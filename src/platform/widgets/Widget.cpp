// The widget base: its collider, the event camera, selection and the pointer query.
#include "platform/widgets/Widget.h"

#include "platform/core/ClassState.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/widgets/ImmediateGui.h"

namespace engine {

namespace {
// Holds the single selection that all widgets share, and answers where the pointer is relative to
// a widget or the interface. pointerLocal() builds on eventCamera(), and the pointer query asks
// the immediate-mode buttons before it looks at scene objects.
Ref<Widget> gSelected = ClassState::field(gSelected, {});
}  // namespace

void Widget::Awake() {
  // A collider of any kind already on the object is kept, and its size is left alone here.
  if (raycastTarget && !getComponent<Collider>()) gameObject().addComponent<BoxCollider2D>().size = size;
}

void Widget::setSize(Vec2 newSize) {
  size = newSize;
  syncCollider();
}

void Widget::syncCollider() {
  if (auto* box = getComponent<BoxCollider2D>()) box->size = size;
}

void Widget::OnDisable() {
  // Only the selected widget clears the selection; disabling another one leaves it in place.
  if (gSelected.get() == this) gSelected.reset();
}

Camera* Widget::eventCamera() const {
  std::vector<Camera*> cams = Camera::allCameras();
  const Vec2 p = Input::mousePosition();
  Camera* fallback = nullptr;
  // Goes from the back of the list, where the frontmost camera is, so the first match wins.
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    if (!(*it)->seesLayer(gameObject().layer())) continue;
    if ((*it)->pixelRect().contains(p)) return *it;
    if (!fallback) fallback = *it;
  }
  return fallback;
}

bool Widget::pointerLocal(Vec2& local) const {
  Camera* cam = eventCamera();
  if (!cam) return false;
  Ray ray = cam->screenPointToRay(Input::mousePosition());
  Plane plane = Plane::through(transform().forward(), transform().position());
  float enter = 0;
  // A ray that does not meet the plane leaves the caller's local value untouched.
  if (!plane.raycast(ray, enter)) return false;
  local = transform().inverseTransformPoint(ray.at(enter)).xy();
  return true;
}

void Widget::select() {
  gSelected = this;
}
bool Widget::isSelected() const {
  return gSelected.get() == this;
}
Widget* Widget::selected() {
  return gSelected.get();
}
void Widget::clearSelection() {
  gSelected.reset();
}

bool Widget::isPointerOverWidget() {
  return isScreenPointOverWidget(Input::mousePosition());
}

bool Widget::isScreenPointOverWidget(Vec2 screen) {
  if (ImmediateGui::isScreenPointOverButton(screen)) return true;
  // Climbs from the hit object to its ancestors, so a hit on a plain child picture still counts
  // for the widget above it.
  for (SceneObject* o = PointerEvents::objectAt(screen.x, screen.y); o; o = o->parent())
    for (Widget* w : o->getComponents<Widget>())
      if (w->raycastTarget && w->isActiveAndEnabled()) return true;
  return false;
}

}  // namespace engine
