// Keeping an object at a point of the safe area.
#include "ui/SafeAreaAnchor.h"

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "ui/ScreenServices.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

void SafeAreaAnchor::Start() {
  if (!camera) camera = SceneLookup(scene(), "SafeAreaAnchor::Start").component<Camera>(names::kGuiCamera);
  place();
}

void SafeAreaAnchor::LateUpdate() {
  if (Screen::width() != mScreenWidth || Screen::height() != mScreenHeight ||
      ScreenServices::currentSafeArea() != mArea)
    place();
}

void SafeAreaAnchor::place() {
  mScreenWidth = Screen::width();
  mScreenHeight = Screen::height();
  if (!camera) return;
  // A banner takes its strip of the screen as a cut-out does.
  const Rect safe = ScreenServices::currentSafeArea();
  mArea = safe;
  const float z = transform().position().z;
  Vec3 p = camera->screenToWorldPoint({safe.x + anchor.x * safe.width, safe.y + anchor.y * safe.height, 0});
  Vec2 in = offset;
  if (Util::isTV()) {
    // Inwards is away from the anchored edge; the middle of an edge moves along neither axis.
    in.x += anchor.x > 0.5f ? -tvInset : anchor.x < 0.5f ? tvInset : 0.0f;
    in.y += anchor.y > 0.5f ? -tvInset : anchor.y < 0.5f ? tvInset : 0.0f;
  }
  transform().setPosition({p.x + in.x, p.y + in.y, z});
}

}  // namespace mahjong
