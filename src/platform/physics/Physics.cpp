// Ray casts over the registered colliders.
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"

namespace engine {

namespace {
void castInto(const Scene& scene, const Ray& ray, float maxDistance, uint32_t mask, std::vector<RaycastHit>& out) {
  for (Collider* c : scene.colliders()) {
    if (!c->isActiveAndEnabled() || !((mask >> c->gameObject().layer()) & 1u)) continue;
    RaycastHit h;
    if (c->intersect(ray, maxDistance, h)) out.push_back(h);
  }
}
}  // namespace

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  castInto(SceneLoader::activeScene(), ray, maxDistance, layerMask, hits);
  castInto(SceneLoader::keep(), ray, maxDistance, layerMask, hits);
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

// The nearest hit without collecting all of them: the pointer is tested every frame, and an idle
// frame must not allocate.
bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
  bool found = false;
  for (const Scene* scene : {&SceneLoader::activeScene(), &SceneLoader::keep()}) {
    for (Collider* c : scene->colliders()) {
      if (!c->isActiveAndEnabled() || !((layerMask >> c->gameObject().layer()) & 1u)) continue;
      RaycastHit h;
      if (c->intersect(ray, maxDistance, h) && (!found || h.distance < hit.distance)) {
        hit = h;
        found = true;
      }
    }
  }
  return found;
}

}  // namespace engine
