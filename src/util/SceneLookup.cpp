// Look-ups by name that report what they did not find.
#include "util/SceneLookup.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"

namespace mahjong {

namespace {
// The lines this engine has written, by a hash of what they say.
std::unordered_set<size_t> gReported = engine::ClassState::field(gReported, {});

void mix(size_t& seed, size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}
}  // namespace

SceneLookup::SceneLookup(const engine::Scene& scene, std::string_view who, const engine::SceneObject* about)
    : scene_(&scene), about_(about), who_(who) {}

SceneLookup::SceneLookup(engine::SceneObject& root, std::string_view who, Depth depth)
    : root_(&root), about_(&root), depth_(depth), who_(who) {}

SceneLookup::~SceneLookup() {
  if (missingCount_ == 0) return;
  const std::string_view subject = about_ ? std::string_view(about_->name()) : std::string_view();
  const size_t named = std::min(missingCount_, missing_.size());
  // Once per engine: the same gap in every copy of a template is one line. `who` and the names
  // are constants, so their addresses stand for their texts (a copy of a text elsewhere at worst
  // writes the line once more); only the object's name is read.
  size_t key = std::hash<std::string_view>{}(subject);
  mix(key, reinterpret_cast<size_t>(who_.data()));
  for (size_t i = 0; i < named; ++i) {
    mix(key, reinterpret_cast<size_t>(missing_[i].name.data()) ^ missing_[i].name.size());
    mix(key, missing_[i].withoutComponent);
  }
  if (!gReported.insert(key).second) return;
  std::string line(who_);
  if (!subject.empty()) line.append(" ").append(subject);
  line += " did not find ";
  for (size_t i = 0; i < named; ++i) {
    if (i) line += ", ";
    line += missing_[i].name;
    if (missing_[i].withoutComponent) line += " (without the expected component)";
  }
  if (missingCount_ > named) line += " and " + std::to_string(missingCount_ - named) + " more";
  engine::Log::writeLine(line);
}

void SceneLookup::note(std::string_view name, bool withoutComponent) {
  if (missingCount_ < missing_.size()) missing_[missingCount_] = {name, withoutComponent};
  ++missingCount_;
}

engine::SceneObject* SceneLookup::operator()(std::string_view name) {
  engine::SceneObject* o = nullptr;
  if (scene_)
    o = scene_->find(name);
  else if (depth_ == Depth::Descendants)
    o = root_->findInDescendants(name);
  else
    o = root_->find(name);
  if (!o) note(name, false);
  return o;
}

}  // namespace mahjong
