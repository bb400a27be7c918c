// SceneLookup: the look-ups by name of one creation step, and one log line naming those that
// found nothing.
//
//   SceneLookup find(scene(), "BoardScreenController::Awake");
//   mTilesContainer = find(names::kTilesContainer);
//   mHintButton = find.component<HintButton>(names::kHintButton);
//   // leaving the scope: "BoardScreenController::Awake did not find CheatButton, HelpPopup"
//
// A look-up that comes back empty still returns null, so optional objects stay optional; they are
// just no longer missing without a word. The same line is written once per engine, so a template
// copied for every tile of a board reports its gaps once. Nothing is allocated unless something
// is missing, and then only to remember the line, so tiles and buttons can use it freely. The
// names and `who` are kept as views: pass constants (names::k..., string literals).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace mahjong {

class SceneLookup {
 public:
  // Where names are looked up below a root object.
  enum class Depth {
    Path,         // a child's name or a path ("Timer/Text"), as SceneObject::find
    Descendants,  // the root or its first descendant of that name, as SceneObject::findInDescendants
  };

  // Names or paths in the scene and among the objects kept across loads, as Scene::find. `who`
  // starts the log line: the class and step that looks ("GameUI::Start"); the line also names
  // `about` when there is one (the button whose handler is looked up).
  SceneLookup(const engine::Scene& scene, std::string_view who, const engine::SceneObject* about = nullptr);
  // Names below `root`; the log line also names the root object.
  SceneLookup(engine::SceneObject& root, std::string_view who, Depth depth = Depth::Path);
  // Writes the line, when something was missing.
  ~SceneLookup();
  SceneLookup(const SceneLookup&) = delete;
  SceneLookup& operator=(const SceneLookup&) = delete;

  // The object, or null (noted as missing).
  engine::SceneObject* operator()(std::string_view name);
  // The object's component of type T, or null; an object without one is noted as missing too.
  template <class T>
  T* component(std::string_view name) {
    engine::SceneObject* o = (*this)(name);
    T* c = o ? o->getComponent<T>() : nullptr;
    if (o && !c) note(name, true);
    return c;
  }
  // Notes a name as missing, for a look-up made some other way (by what children's names contain).
  void note(std::string_view name) { note(name, false); }

 private:
  struct Missing {
    std::string_view name;
    bool withoutComponent = false;  // the object is there, but not of the expected kind
  };
  void note(std::string_view name, bool withoutComponent);

  const engine::Scene* scene_ = nullptr;
  engine::SceneObject* root_ = nullptr;
  const engine::SceneObject* about_ = nullptr;
  Depth depth_ = Depth::Path;
  std::string_view who_;
  // No creation step looks up more names than this; any beyond are counted, not named.
  std::array<Missing, 32> missing_{};
  size_t missingCount_ = 0;
};

}  // namespace mahjong
