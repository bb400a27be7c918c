// Comparing what the picture is made of with the last look, renderer by renderer.
#include "platform/render/ChangeWatch.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Signature.h"

namespace engine {

// Takes a snapshot of the cameras, the renderers, the screen size and two change counters, and
// compares it with the previous one. The new snapshot is kept whatever the result, so each call
// answers for the time since the call before.
bool ChangeWatch::changed() {
  nextCameras_.clear();
  Camera::allCameras(scratch_);
  for (const Camera* c : scratch_) {
    Signature s;
    s.add(c->orthographic).add(c->orthographicSize).add(c->fieldOfView).add(c->nearClipPlane).add(c->farClipPlane);
    s.add(c->rect).add(c->depth).add(static_cast<uint64_t>(c->cullingMask)).add(static_cast<int>(c->clearFlags));
    s.add(c->backgroundColor);
    nextCameras_.push_back({c, s.value()});
  }
  nextRenderers_.clear();
  for (const Renderer* r : Renderer::all()) {
    const bool visible = r->isVisible();
    // A hidden renderer records 0 for its look, so restyling it while hidden does not count. The
    // creation order tells a new renderer from an old one at the same address.
    nextRenderers_.push_back(
        {r, r->creationOrder(), visible ? r->appearance() : 0, r->sortingOrder, r->gameObject().layer(), visible});
  }
  const bool same = valid_ && Screen::width() == width_ && Screen::height() == height_ &&
                    Transform::changeCount() == transformChanges_ && Renderer::registryChanges() == registryChanges_ &&
                    nextCameras_ == cameras_ && nextRenderers_ == renderers_;
  // Swapping keeps both buffers' storage for the next call.
  cameras_.swap(nextCameras_);
  renderers_.swap(nextRenderers_);
  width_ = Screen::width();
  height_ = Screen::height();
  transformChanges_ = Transform::changeCount();
  registryChanges_ = Renderer::registryChanges();
  valid_ = true;
  return !same;
}

}  // namespace engine
