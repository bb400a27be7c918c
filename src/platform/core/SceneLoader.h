// SceneLoader: scenes registered by name with a builder, loaded at once or in the background.
//
// A load replaces the active scene at the end of the frame: the old scene's objects are
// destroyed (except those kept across loads), the builder builds the new one, and it wakes.
// A background load builds the new scene a frame later and holds it at progress 0.9 until
// allowSceneActivation is set; then it becomes the active scene and the operation is done.
//
// Scenes are registered for the life of one engine: when an Engine ends, the registry is emptied,
// so a test cannot find a scene that an earlier test registered. (A program may register its
// scenes before its engine starts, to check a scene name on the command line.)
//
// Objects that outlive a scene: SceneObject::dontDestroyOnLoad() moves a root object into the
// keep, whose objects look-ups on the active scene also see. A single live instance is a class
// that remembers its instance and destroys later copies in its Awake.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneLoader;
  float progress_ = 0;
  bool done_ = false;
};

class SceneLoader {
 public:
  using Builder = std::function<void(Scene&)>;

  static void registerScene(std::string_view name, Builder builder);
  static bool hasScene(std::string_view name);
  static std::vector<std::string> sceneNames();

  // Replaces the active scene at the end of this frame. Unknown names are logged and ignored.
  static void load(std::string_view name);
  static std::shared_ptr<AsyncOperation> loadAsync(std::string_view name);

  static Scene& activeScene();
  static Scene& keep();  // the objects kept across scene loads
  static bool isLoading();

  // ---- driven by the frame loop ---------------------------------------------------------------
  static void reset();                // destroys every scene, forgets nothing registered
  static void clearRegistry();        // forgets every registered scene (the Engine, when it ends)
  static void processPendingLoads();  // at the end of each frame
  // Builds a scene by name and makes it active at once (start-up, tests).
  static bool loadNow(std::string_view name);
};

}  // namespace engine
