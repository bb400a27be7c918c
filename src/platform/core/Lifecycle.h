// Lifecycle: the one place that decides when a component's moments run (engine-internal).
//
// A component is "live" while OnEnable has run and OnDisable has not; it wakes (Awake) the first
// time its object is active in the scene outside a build. Every change of activation, enabling,
// parenting or building ends in sync(), which brings the components in line with the flags.
#pragma once

namespace engine {

class Component;
class SceneObject;

class Lifecycle {
 public:
  // Recomputes activeInHierarchy for the object and its subtree, then syncs each of them.
  static void refreshHierarchy(SceneObject& object);
  // Brings the object's own components in line with its flags (no recursion).
  static void sync(SceneObject& object);
  // Runs OnDisable on every live component of the subtree (before destruction).
  static void disableSubtree(SceneObject& object);
  // Runs OnDestroy on every awoken component of the subtree.
  static void destroySubtree(SceneObject& object);
};

}  // namespace engine
