// The process-wide registry of live objects behind Ref<T>.
#include "platform/core/Object.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: it is the "none" id
  std::vector<uint32_t> freeList;

  ObjectId add(Object* o) {
    uint32_t index;
    if (!freeList.empty()) {
      index = freeList.back();
      freeList.pop_back();
    } else {
      index = static_cast<uint32_t>(slots.size());
      slots.emplace_back();
    }
    slots[index].object = o;
    return {index, slots[index].generation};
  }
  void remove(ObjectId id) {
    if (id.index == 0 || id.index >= slots.size()) return;
    Slot& s = slots[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    ++s.generation;  // every Ref holding the old generation now reads as empty
    freeList.push_back(id.index);
  }
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

Object::Object() : id_(registry().add(this)) {}
Object::Object(const Object&) : id_(registry().add(this)) {}
Object::~Object() {
  registry().remove(id_);
}

bool Object::isAlive(ObjectId id) {
  return find(id) != nullptr;
}

Object* Object::find(ObjectId id) {
  Registry& r = registry();
  if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace engine
