// Fitting the level select's view to the safe area.
#include "progression/LevelSelectFit.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "ui/SafeAreaAnchor.h"
#include "ui/ScreenServices.h"

namespace mahjong {

using namespace engine;

void LevelSelectFit::Start() {
  if (!camera) camera = Camera::main();
  if (!heading) heading = scene().find("Heading");
  if (camera) mHalfHeight = camera->orthographicSize;
  mStarted = true;
  fit();
}

void LevelSelectFit::LateUpdate() {
  if (Screen::width() != mScreenWidth || Screen::height() != mScreenHeight ||
      ScreenServices::currentSafeArea() != mArea)
    fit();
}

void LevelSelectFit::fit() {
  if (!mStarted || !camera) return;
  mScreenWidth = Screen::width();
  mScreenHeight = Screen::height();
  const Rect safe = ScreenServices::currentSafeArea();
  mArea = safe;
  const float w = static_cast<float>(mScreenWidth), h = static_cast<float>(mScreenHeight);
  if (w <= 0 || h <= 0) return;
  // How far the heading reaches below the safe area's top edge (its anchor's offset and half its
  // letters), in world units: the same at every zoom, as the heading is not scaled.
  float headingDrop = 0;
  if (heading) {
    const float centre = heading->transform().position().y;
    float lowest = centre;
    for (const Renderer* r : heading->getComponentsInChildren<Renderer>())
      lowest = std::min(lowest, r->bounds().min().y);
    const SafeAreaAnchor* anchor = heading->getComponent<SafeAreaAnchor>();
    headingDrop = (anchor ? -anchor->offset.y : 0.0f) + (centre - lowest);
  }
  // The safe area's top and bottom as fractions of the view's half height from its centre.
  const float t = 2 * (safe.y + safe.height) / h - 1, b = 2 * safe.y / h - 1;
  const float band = contentTop - contentBottom + gap + headingDrop;
  mZoom = t - b > 0 ? std::max(1.0f, band / (mHalfHeight * (t - b))) : 1.0f;
  const float half = mHalfHeight * mZoom;
  // The camera's height: unmoved where the view already fits, else as little as keeps the grid
  // under the heading and the footer inside the safe area.
  const float lowestCamera = contentTop + gap + headingDrop - half * t;
  const float highestCamera = contentBottom - half * b;
  const float y = std::clamp(0.0f, lowestCamera, std::max(lowestCamera, highestCamera));
  // The camera's x: the world's centre line shows at the safe area's centre.
  const float unitsPerPixel = 2 * half / h;
  const float x = -(safe.x + safe.width / 2 - w / 2) * unitsPerPixel;
  camera->orthographicSize = half;
  const Vec3 at = camera->transform().position();
  camera->transform().setPosition({x, y, at.z});
  for (SafeAreaAnchor* anchor : scene().findObjectsOfType<SafeAreaAnchor>()) anchor->place();
}

}  // namespace mahjong
