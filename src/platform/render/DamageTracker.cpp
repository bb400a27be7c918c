// Comparing two frames' draw lists renderer by renderer, and merging what changed into a few
// rectangles.
#include "platform/render/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

namespace {
// Many scattered changes are not worth sorting out one by one: past this count they are taken
// as one box around them all.
constexpr size_t kMaxRawAreas = 64;

int64_t areaOf(const DamageTracker::Area& a) {
  return static_cast<int64_t>(a.width) * a.height;
}
DamageTracker::Area unite(const DamageTracker::Area& a, const DamageTracker::Area& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}
// Overlapping or sharing an edge.
bool touch(const DamageTracker::Area& a, const DamageTracker::Area& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}
}  // namespace

const std::vector<DamageTracker::Area>& DamageTracker::update(const DrawList& list, int screenWidth, int screenHeight) {
  current_.clear();
  for (const DrawnItem& d : list.items())
    current_.push_back({d.renderer, d.creation, d.camera, d.order, d.distance, d.bounds, d.signature});
  const auto& cameras = list.cameras();
  bool sameCameras = cameras.size() == cameras_.size();
  for (size_t i = 0; sameCameras && i < cameras.size(); ++i) sameCameras = cameras[i].sameView(cameras_[i]);
  frontCamera_ = cameras.empty() ? 0 : static_cast<uint32_t>(cameras.size() - 1);

  areas_.clear();
  backAreas_.clear();
  whole_ = false;
  if (!valid_ || screenWidth != width_ || screenHeight != height_ || !sameCameras) {
    width_ = screenWidth;
    height_ = screenHeight;
    reportWholeScreen();
  } else {
    // Most frames draw the same renderers in the same order as the last: compare them pairwise,
    // and sort only when that fails.
    bool inStep = current_.size() == previous_.size();
    for (size_t i = 0; inStep && i < current_.size(); ++i) {
      const Record& a = previous_[i];
      const Record& b = current_[i];
      if (a.renderer != b.renderer || a.creation != b.creation || a.camera != b.camera) {
        inStep = false;
        break;
      }
      if (a.signature != b.signature || a.order != b.order || a.distance != b.distance || !(a.bounds == b.bounds)) {
        add(a);
        add(b);
      }
    }
    if (!inStep) {
      areas_.clear();
      backAreas_.clear();
      compareSorted();
    }
    merge(areas_);
    merge(backAreas_);
    double total = 0;
    for (const Area& a : areas_) total += static_cast<double>(areaOf(a));
    if (total >= kWholeScreenShare * static_cast<double>(width_) * height_) reportWholeScreen();
  }
  previous_.swap(current_);
  cameras_ = cameras;
  valid_ = true;
  return areas_;
}

void DamageTracker::compareSorted() {
  auto key = [](const Record& r) { return std::make_tuple(r.renderer, r.creation, r.camera); };
  auto byKey = [&](const Record& a, const Record& b) { return key(a) < key(b); };
  sortedPrevious_.assign(previous_.begin(), previous_.end());
  sortedCurrent_.assign(current_.begin(), current_.end());
  std::sort(sortedPrevious_.begin(), sortedPrevious_.end(), byKey);
  std::sort(sortedCurrent_.begin(), sortedCurrent_.end(), byKey);
  size_t i = 0, j = 0;
  const auto& was = sortedPrevious_;
  const auto& now = sortedCurrent_;
  while (i < was.size() || j < now.size()) {
    if (j == now.size() || (i < was.size() && key(was[i]) < key(now[j]))) {
      add(was[i++]);  // gone
    } else if (i == was.size() || key(now[j]) < key(was[i])) {
      add(now[j++]);  // new
    } else {
      const Record& a = was[i++];
      const Record& b = now[j++];
      if (a.signature != b.signature || a.order != b.order || a.distance != b.distance || !(a.bounds == b.bounds)) {
        add(a);
        add(b);
      }
    }
  }
}

void DamageTracker::add(const Record& r) {
  const Rect& b = r.bounds;
  if (b.width <= 0 || b.height <= 0) return;
  // A pixel more on each side: edges snap to whole pixels and filtering reaches a little past them.
  const int x0 = std::max(0, static_cast<int>(std::floor(b.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(b.y)) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(b.xMax())) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(b.yMax())) + 1);
  if (x1 <= x0 || y1 <= y0) return;
  areas_.push_back({x0, y0, x1 - x0, y1 - y0});
  // The records of the last frame carry that frame's camera indices, which equal this frame's
  // (the cameras are the same, or the whole screen is reported).
  if (r.camera < frontCamera_ || frontCamera_ == 0) backAreas_.push_back(areas_.back());
}

void DamageTracker::reportWholeScreen() {
  areas_.clear();
  backAreas_.clear();
  whole_ = width_ > 0 && height_ > 0;
  if (!whole_) return;
  areas_.push_back({0, 0, width_, height_});
  backAreas_ = areas_;
}

void DamageTracker::merge(std::vector<Area>& list) {
  if (list.empty()) return;
  if (list.size() > kMaxRawAreas) {
    Area all = list.front();
    for (const Area& a : list) all = unite(all, a);
    list.assign(1, all);
  }
  // Overlapping and adjoining areas become one, until none touch.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < list.size() && !merged; ++i)
      for (size_t j = i + 1; j < list.size(); ++j)
        if (touch(list[i], list[j])) {
          list[i] = unite(list[i], list[j]);
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
  }
  // Then the pair whose union adds the least, until few enough are left.
  while (list.size() > kMaxAreas) {
    size_t bi = 0, bj = 1;
    int64_t best = INT64_MAX;
    for (size_t i = 0; i < list.size(); ++i)
      for (size_t j = i + 1; j < list.size(); ++j) {
        const int64_t growth = areaOf(unite(list[i], list[j])) - areaOf(list[i]) - areaOf(list[j]);
        if (growth < best) {
          best = growth;
          bi = i;
          bj = j;
        }
      }
    list[bi] = unite(list[bi], list[bj]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(bj));
  }
}

}  // namespace engine
