// Ray casts against the enabled colliders of active objects (the active scene and kept objects).
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr uint32_t kAllLayers = 0xffffffffu;

  // The nearest hit; false when nothing is hit.
  static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            uint32_t layerMask = kAllLayers);
};

}  // namespace engine
