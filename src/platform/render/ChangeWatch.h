// ChangeWatch: tells cheaply whether anything that decides the picture changed since the last
// look, so that a frame in which nothing did skips building its draw list.
//
// It looks at what a draw list is made of: the screen's size; every camera that draws, with its
// settings; every renderer (whether it is drawn, its layer, its sorting order and its appearance
// signature); and the count of transform changes anywhere. A transform setter that changes a
// value counts, so any move of anything, its parents' included, is seen; a renderer's look is in
// its appearance(). The watch never says "unchanged" when the list would come out differently;
// it may say "changed" when the list comes out the same, and DamageTracker then finds nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Camera;
class Renderer;

class ChangeWatch {
 public:
  // Whether anything changed since the last call (the first call says it did).
  bool changed();
  // The next call says it changed.
  void invalidate() { valid_ = false; }

 private:
  struct SeenRenderer {
    const Renderer* renderer;
    uint64_t creation;
    uint64_t appearance;  // 0 when not drawn
    int order;
    int layer;
    bool visible;
    bool operator==(const SeenRenderer&) const = default;
  };
  struct SeenCamera {
    const Camera* camera;
    uint64_t settings;
    bool operator==(const SeenCamera&) const = default;
  };

  std::vector<SeenRenderer> renderers_, nextRenderers_;
  std::vector<SeenCamera> cameras_, nextCameras_;
  std::vector<Camera*> scratch_;
  uint64_t transformChanges_ = 0;
  uint64_t registryChanges_ = 0;
  int width_ = 0, height_ = 0;
  bool valid_ = false;
};

}  // namespace engine
