// DamageTracker: which parts of the screen a frame changed, found by comparing its draw list
// with the last one.
//
// A renderer's pixels depend only on what it drew (its signature: vertices, indices, textures and
// their revisions) and on where it lies in the drawing order (its sorting keys). So the picture
// changed exactly where a renderer appeared, went away, moved, changed its look or its place in
// the order; and everywhere when a camera's viewport or clear changed, the screen was resized or
// the picture was lost. The tracker needs no help from the renderers: whatever changes what they
// draw shows in the list.
//
// The changed boxes (one pixel wider on each side, for the filtering at their edges) are merged
// into at most kMaxAreas rectangles; when they cover much of the screen the whole screen is
// reported instead, as one big rectangle then costs less than many. The changes of all cameras
// but the frontmost (the world behind the interface) are also given on their own, for a drawer
// that keeps their picture as a layer.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

namespace engine {

class DamageTracker {
 public:
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;  // pixels from the top-left corner
    bool operator==(const Area&) const = default;
  };
  static constexpr size_t kMaxAreas = 8;
  // Above this share of the screen the whole screen is reported.
  static constexpr double kWholeScreenShare = 0.5;

  // Compares the list with the one of the last update and returns the areas whose pixels may
  // differ: empty when the picture is the same. The first update reports the whole screen.
  const std::vector<Area>& update(const DrawList& list, int screenWidth, int screenHeight);
  // The next update reports the whole screen (the picture was lost, or drawn over).
  void invalidate() { valid_ = false; }
  // Whether the last update reported the whole screen.
  bool wholeScreen() const { return whole_; }
  const std::vector<Area>& areas() const { return areas_; }
  // The part of the last update's areas where what the cameras behind the frontmost one draw
  // changed (all of the areas when there is one camera or the whole screen changed).
  const std::vector<Area>& backAreas() const { return backAreas_; }

 private:
  struct Record {
    const Renderer* renderer;
    uint64_t creation;
    uint32_t camera;
    int order;
    float distance;
    Rect bounds;
    uint64_t signature;
  };
  void add(const Record& r);
  void compareSorted();
  void reportWholeScreen();
  void merge(std::vector<Area>& areas);

  std::vector<Record> previous_, current_, sortedPrevious_, sortedCurrent_;
  std::vector<DrawnCamera> cameras_;
  std::vector<Area> areas_, backAreas_;
  uint32_t frontCamera_ = 0;
  int width_ = 0, height_ = 0;
  bool valid_ = false;
  bool whole_ = false;
};

}  // namespace engine
