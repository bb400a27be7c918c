// Scene registry and loading, at once or in the background.
#include "platform/core/SceneLoader.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
struct LoaderState {
  std::map<std::string, SceneLoader::Builder, std::less<>> registry;
  std::unique_ptr<Scene> keep;
  std::unique_ptr<Scene> active;
  // A load asked for during this frame, done at its end.
  std::string pendingName;
  std::shared_ptr<AsyncOperation> pendingOp;  // null for a load at once
  // A background load that has been built and waits for permission to become active.
  std::unique_ptr<Scene> staged;
  std::shared_ptr<AsyncOperation> stagedOp;
};
LoaderState& state() {
  static LoaderState s;
  return s;
}

void ensureScenes() {
  LoaderState& s = state();
  if (!s.keep) s.keep = std::make_unique<Scene>("DontDestroyOnLoad");
  if (!s.active) {
    s.active = std::make_unique<Scene>("Untitled");
    s.active->setCompanion(s.keep.get());
  }
}

// Builds a scene without waking it; it wakes when it becomes active.
std::unique_ptr<Scene> buildSuspended(const std::string& name) {
  auto scene = std::make_unique<Scene>(name);
  scene->beginBuild();
  state().registry.find(name)->second(*scene);
  return scene;
}

void activate(std::unique_ptr<Scene> scene) {
  LoaderState& s = state();
  // The old scene goes first, so that its objects' OnDestroy cannot undo what the new scene's
  // objects set up in their Awake.
  s.active.reset();
  s.active = std::move(scene);
  s.active->setCompanion(s.keep.get());
  Time::markLevelLoaded();
  s.active->endBuild();  // wakes the new scene
}
}  // namespace

void SceneLoader::registerScene(std::string_view name, Builder builder) {
  state().registry[std::string(name)] = std::move(builder);
}

bool SceneLoader::hasScene(std::string_view name) {
  return state().registry.find(name) != state().registry.end();
}

std::vector<std::string> SceneLoader::sceneNames() {
  std::vector<std::string> out;
  for (auto& [name, b] : state().registry) out.push_back(name);
  return out;
}

void SceneLoader::load(std::string_view name) {
  if (!hasScene(name)) {
    Log::write("Scene '", name, "' couldn't be loaded because it has not been registered");
    return;
  }
  state().pendingName = std::string(name);
  state().pendingOp = nullptr;
}

std::shared_ptr<AsyncOperation> SceneLoader::loadAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!hasScene(name)) {
    Log::write("Scene '", name, "' couldn't be loaded because it has not been registered");
    op->done_ = true;
    return op;
  }
  state().pendingName = std::string(name);
  state().pendingOp = op;
  return op;
}

Scene& SceneLoader::activeScene() {
  ensureScenes();
  return *state().active;
}

Scene& SceneLoader::keep() {
  ensureScenes();
  return *state().keep;
}

bool SceneLoader::isLoading() {
  return !state().pendingName.empty() || state().staged != nullptr;
}

bool SceneLoader::loadNow(std::string_view name) {
  ensureScenes();
  if (!hasScene(name)) {
    Log::write("Scene '", name, "' couldn't be loaded because it has not been registered");
    return false;
  }
  activate(buildSuspended(std::string(name)));
  return true;
}

void SceneLoader::processPendingLoads() {
  ensureScenes();
  LoaderState& s = state();
  // A background load already built: activate it once allowed.
  if (s.staged && s.stagedOp->allowSceneActivation) {
    auto op = std::move(s.stagedOp);
    activate(std::move(s.staged));
    op->progress_ = 1.0f;
    op->done_ = true;
  }
  if (s.pendingName.empty()) return;
  std::string name = std::move(s.pendingName);
  s.pendingName.clear();
  auto op = std::move(s.pendingOp);
  if (!op) {
    loadNow(name);
    return;
  }
  if (s.staged) {
    // A newer background load replaces one that was never allowed to activate; the old one never
    // woke, so none of its moments run.
    s.staged.reset();
    s.stagedOp->done_ = true;
  }
  s.staged = buildSuspended(name);
  s.stagedOp = op;
  op->progress_ = 0.9f;
}

void SceneLoader::reset() {
  LoaderState& s = state();
  s.staged.reset();
  s.stagedOp.reset();
  s.pendingName.clear();
  s.pendingOp.reset();
  s.active.reset();
  s.keep.reset();
}

void SceneLoader::clearRegistry() {
  state().registry.clear();
}

}  // namespace engine
