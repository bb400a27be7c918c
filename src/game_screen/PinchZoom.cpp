// Zooming the board with its holder object, dragging it, and the double tap that un-zooms.
#include "game_screen/PinchZoom.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputLayer.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

using namespace engine;

void PinchZoom::Start() {
  SceneObject& holder = scene().createObject("ParentObject");
  holder.setParent(gameObject().parent(), false);
  Vec3 p = transform().position();
  holder.transform().setPosition({-p.x, -p.y, p.z});
  gameObject().setParent(&holder, true);
  parentObject = &holder;

  if (!targetCamera) targetCamera = SceneLookup(scene(), "PinchZoom::Start").component<Camera>(names::kMainCamera);
  if (Camera* main = targetCamera ? targetCamera.get() : Camera::main()) {
    Vec3 corner =
        main->screenToWorldPoint({static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 0});
    ScreenSize = {corner.x, corner.y};
  }
  originalPos = transform().position();
  isMousePressed = false;
  oldMousePosition = {originalPos.x, originalPos.y};
}

Vec2 PinchZoom::pointerWorldPoint() const {
  if (!targetCamera) return {};
  Ray ray = targetCamera->screenPointToRay(Input::mousePosition());
  Vec3 p = ray.at(1.0f);
  return {p.x, p.y};
}

void PinchZoom::Update() {
  SceneObject* holder = parentObject.get();
  if (!holder) return;
  Vec3 s = holder->transform().localScale();
  // Only a press the board's table owns drags or un-zooms it (not one on a notice or the bar).
  if (const InputLayer* layer = getComponent<InputLayer>(); layer && !layer->ownsPress()) {
    isMousePressed = false;
    return;
  }

  // The mouse wheel: a notch away from the player zooms in as the zoom button does, towards the
  // player back out. Not under a dialog.
  if (const float wheel = Input::mouseScrollDelta(); wheel != 0 && InputLayer::keysReach(gameObject())) {
    if (wheel > 0 && !isZoomed()) zoom(kWheelZoom);
    if (wheel < 0 && isZoomed()) unzoom();
  }

  // A double tap un-zooms. It is checked before the drag: the second tap is also a press, and
  // taking it as the start of a drag would leave the double tap without any effect.
  if (Input::touchCount() == 1) {
    Touch t = Input::getTouch(0);
    if (t.phase == TouchPhase::Began && t.tapCount == 2 && s.x != 1.0f) {
      isMousePressed = false;
      unzoom();
      return;
    }
  }

  if (Input::getMouseButtonDown(0)) {
    isMousePressed = true;
    oldMousePosition = pointerWorldPoint();
  } else if (Input::getMouseButtonUp(0)) {
    isMousePressed = false;
  }
  if (!isMousePressed || !(s.x > MIN_SCALE || s.y > MIN_SCALE)) return;
  if (s.x == 1.0f) return;  // not zoomed: a press moves nothing

  Vec2 p = pointerWorldPoint();
  Vec2 delta = p - oldMousePosition;
  oldMousePosition = p;
  if (delta.length() < kDeadZone) return;

  Vec3 pos = transform().position();
  pos.x += delta.x * s.x;
  pos.y += delta.y * s.x;  // both axes follow the x scale, as the holder is scaled uniformly
  float limitX = std::abs(ScreenSize.x * (s.x - 1)), limitY = std::abs(ScreenSize.y * (s.y - 1));
  pos.x = std::clamp(pos.x, -limitX, limitX);
  pos.y = std::clamp(pos.y, -limitY, limitY);
  transform().setPosition(pos);
}

void PinchZoom::zoom(float scale) {
  SceneObject* holder = parentObject.get();
  if (!holder) return;
  Tweens::cancel(gameObject());
  Tweens::cancel(*holder);
  Tweens::scale(*holder, {scale, scale, 1}, kZoomSeconds).ease(Ease::Linear);
  Tweens::move(gameObject(), originalPos, kZoomSeconds);
  setTargetScale(scale);
}

void PinchZoom::unzoom() {
  zoom(1);
}

void PinchZoom::unzoomNow() {
  SceneObject* holder = parentObject.get();
  if (!holder) return;
  Tweens::cancel(gameObject());
  Tweens::cancel(*holder);
  holder->transform().setLocalScale({1, 1, 1});
  transform().setPosition(originalPos);
  setTargetScale(1);
}

void PinchZoom::setTargetScale(float scale) {
  const bool wasZoomed = isZoomed();
  mTargetScale = scale;
  if (isZoomed() != wasZoomed) onZoomChanged.invoke(isZoomed());
}

}  // namespace mahjong
