// The vertical scrolling list.
#include "ui/ScrollingPlane.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"

namespace mahjong {

using namespace engine;

// Moves a list vertically between two rest heights, the lower one showing its top and the higher
// one its bottom. Dragging moves the plane by the pointer's travel, the release turns the average
// speed of the press into a step per frame, and Update applies that step, shrinks it and springs
// back past an end. lastYPos carries the height across a change of screen size, where
// AdjustPositions pulls it back to an end it has passed.
ScrollingPlane::ScrollingPlane() {
  addReceiver<&ScrollingPlane::AdjustPositions>("AdjustPositions");
  addReceiver<&ScrollingPlane::ScrollToTop>("ScrollToTop");
}

float ScrollingPlane::boxHeight() const {
  if (auto* c = getComponent<Collider>()) return c->bounds().size.y;
  return 0;
}

float ScrollingPlane::bottomBarY() const {
  if (bottomBar) return bottomBar->transform().position().y;
  // Without a bar the list may scroll down to the screen's bottom edge.
  Camera* cam = camera();
  return cam ? cam->screenToWorldPoint({0, 0, 0}).y : 0;
}

void ScrollingPlane::Start() {
  // This value stands only when there is no camera; otherwise AdjustPositions replaces it.
  v3TopPos = transform().localPosition();
  planeHit = Plane::through({0, 0, 1}, transform().position());
  AdjustPositions();
}

void ScrollingPlane::AdjustPositions() {
  lastScreenWidth = static_cast<float>(Screen::width());
  lastScreenHeight = static_cast<float>(Screen::height());
  if (Camera* cam = camera()) {
    // The plane's own depth is needed so that the screen edge is found at the list's distance from
    // the camera.
    float depth = cam->worldToScreenPoint(transform().position()).z;
    v3TopPos = cam->screenToWorldPoint({lastScreenWidth, topEdge < 0 ? lastScreenHeight : topEdge, depth});
  }
  Vec3 p = transform().position();
  // With the bar at -4 and a box 20 high this height is 6, which puts the box's lower edge at 6 -
  // 10 = -4.
  v3BottomPos = {p.x, bottomBarY() + boxHeight() / 2, p.z};
  if (lastYPos < v3TopPos.y) {
    Log::write("hitting top");
    lastYPos = v3TopPos.y;
  } else if (lastYPos > v3BottomPos.y) {
    Log::write("hitting bottom");
    lastYPos = v3BottomPos.y;
  }
  // On real time: a list on a paused screen (help over a game) settles too.
  if (lastYPos != p.y) Tweens::move(gameObject(), {p.x, lastYPos, p.z}, kSettleSeconds).ease(Ease::OutBack).realtime();
}

void ScrollingPlane::ScrollToTop() {
  // A settling slide still running would pull the plane away from the top again.
  Tweens::cancel(gameObject());
  Vec3 p = transform().position();
  transform().setPosition({p.x, v3TopPos.y, p.z});
  lastYPos = v3TopPos.y;
}

void ScrollingPlane::OnMouseDown() {
  bTranslating = false;
  v3StartPos = v3LastPos = GetHitPoint();
  fStartTime = Time::time();
}

void ScrollingPlane::OnMouseDrag() {
  Vec3 p = GetHitPoint();
  transform().setPosition(transform().position() + Vec3{0, p.y - v3LastPos.y, 0});
  v3LastPos.y = p.y;
  if (swipeHelpText) swipeHelpText->setActive(false);
}

void ScrollingPlane::OnMouseUp() {
  Vec3 p = GetHitPoint();
  const float elapsed = Time::time() - fStartTime;
  // A release in the same instant as its press (or while paused) has no speed to carry on with.
  if (elapsed > 0) {
    // Average over the whole press: 2 units in 0.5 s is 4 per second, so at 0.02 s a frame the
    // step is 0.08.
    Vec3 velocity = (Vec3{v3LastPos.x, p.y, v3LastPos.z} - v3StartPos) / elapsed;
    v3Delta = velocity * Time::deltaTime();
  } else {
    v3Delta = {};
  }
  mousePosDiff = v3Delta.y;
  // Set even for a zero step, so that Update still checks the ends and springs back a list let go
  // beyond one.
  bTranslating = true;
}

void ScrollingPlane::Update() {
  if (static_cast<float>(Screen::width()) != lastScreenWidth ||
      static_cast<float>(Screen::height()) != lastScreenHeight) {
    AdjustPositions();
    return;
  }
  if (!bTranslating) return;
  transform().setPosition(transform().position() + Vec3{0, mousePosDiff, 0});
  if (mousePosDiff != 0) {
    mousePosDiff *= kInertiaDecay;
    if (std::fabs(mousePosDiff) < kStopBelow) bTranslating = false;
  }
  const float h = boxHeight();
  const float y = transform().position().y;
  if (y < v3TopPos.y) {
    // Replaces the decayed step, worked out anew each frame: 1 unit too low gives a step of 0.05
    // upwards.
    mousePosDiff = (v3TopPos.y - y) / kSpringDivisor;
  } else if (y - h / 2 > bottomBarY()) {
    Log::write("hitting bottom");
    mousePosDiff = (h / 2 + bottomBarY() - y) / kSpringDivisor;
  }
  lastYPos = transform().position().y;
}

}  // namespace mahjong
