// Identity of everything that lives in a scene: scene objects and components.
//
// Every Object gets an id (slot index plus generation) in a process-wide registry when it is
// made and gives it back when it is destroyed. Ref<T> keeps that id, so a reference to a
// destroyed object reads as empty instead of dangling.
#pragma once

#include <cstdint>

namespace engine {

struct ObjectId {
  uint32_t index = 0;  // 0 is never used, so a default id is "none"
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr explicit operator bool() const { return index != 0; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  // A copy is a new object with a new identity.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }

  ObjectId id() const { return id_; }

  // True while the object with this id has not been destroyed.
  static bool isAlive(ObjectId id);
  // The live object with this id, or null.
  static Object* find(ObjectId id);

 private:
  ObjectId id_;
};

}  // namespace engine
