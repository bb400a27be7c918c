// Look-ups by name that report what they did not find.
#include "util/SceneLookup.h"

#include <set>

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"

namespace mahjong {

namespace {
// The lines already written by this engine.
std::set<std::string> gReported = engine::ClassState::field(gReported, {});
}  // namespace

SceneLookup::SceneLookup(const engine::Scene& scene, std::string who) : scene_(&scene), who_(std::move(who)) {}

SceneLookup::SceneLookup(engine::SceneObject& root, std::string who, Depth depth)
    : root_(&root), depth_(depth), who_(std::move(who) + " " + root.name()) {}

SceneLookup::~SceneLookup() {
  if (missing_.empty()) return;
  std::string line = who_ + " did not find ";
  for (size_t i = 0; i < missing_.size(); ++i) line += (i ? ", " : "") + missing_[i];
  if (gReported.insert(line).second) engine::Log::writeLine(line);
}

engine::SceneObject* SceneLookup::operator()(std::string_view name) {
  engine::SceneObject* o = find(name);
  if (!o) missing_.emplace_back(name);
  return o;
}

engine::SceneObject* SceneLookup::find(std::string_view name) {
  engine::SceneObject* o = nullptr;
  if (scene_) {
    o = scene_->find(name);
  } else if (depth_ == Depth::Descendants) {
    o = root_->findInDescendants(name);
  } else {
    o = root_->find(name);
  }
  return o;
}

}  // namespace mahjong
