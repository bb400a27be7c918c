// The shade held over the view while its dialog moves.
#include "ui/DialogShade.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace mahjong {

void DialogShade::Awake() {
  mAuthored = transform().localPosition();
  if (auto* quad = getComponent<engine::QuadRenderer>()) mAuthoredSize = quad->size;
}

void DialogShade::LateUpdate() {
  engine::SceneObject* dialog = gameObject().parent();
  if (!dialog) return;
  // A dialog's place is the view's centre; wherever the dialog is on its way, the shade stays there.
  // A dialog waiting out of sight takes its shade along, so that the shade catches no press.
  const engine::Vec3 at = dialog->transform().position();
  mProgress = travel > 0 ? std::clamp(1 - std::hypot(at.x, at.y) / travel, 0.0f, 1.0f) : 1;
  const bool held = mProgress > 0;
  if (held) {
    transform().setPosition({0, 0, transform().position().z});
  } else {
    transform().setLocalPosition(mAuthored);
  }
  const engine::Vec2 size = held ? engine::Vec2{mAuthoredSize.x, std::max(mAuthoredSize.y, heldHeight)} : mAuthoredSize;
  if (auto* quad = getComponent<engine::QuadRenderer>()) {
    quad->material.color.a = fullAlpha * mProgress;
    quad->size = size;
  }
  if (auto* box = getComponent<engine::BoxCollider2D>()) box->size = size;
}

}  // namespace mahjong
