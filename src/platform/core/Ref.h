// Ref<T>: a non-owning handle to a scene object or component that reads as empty once its
// target has been destroyed.
//
//   engine::Ref<TextMesh> timerText = scene.find("Timer/Text")->getComponent<TextMesh>();
//   if (timerText) timerText->setText("00:00");   // safe even after the object is gone
//
// `->` and `*` on an empty Ref are a programmer's mistake: debug builds stop there with a message
// that says what to do instead.
#pragma once

#include <cassert>
#include <type_traits>

#include "platform/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), id_(idOf(target)) {}
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // The target, or null when there is none or it has been destroyed.
  T* get() const { return (ptr_ && Object::isAlive(id_)) ? ptr_ : nullptr; }
  T* operator->() const {
    T* target = get();
    assert(target &&
           "'->' on an empty Ref (never set, or its target was destroyed): test it first, `if (ref) ref->...`, "
           "or use ref.get() where none may be there");
    return target;
  }
  T& operator*() const {
    T* target = get();
    assert(target &&
           "'*' on an empty Ref (never set, or its target was destroyed): test it first, `if (ref) *ref`, "
           "or use ref.get() where none may be there");
    return *target;
  }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  // Interfaces that are not Objects themselves are reached through the object that implements them.
  static ObjectId idOf(T* target) {
    if (!target) return {};
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(target)->id();
    } else {
      const Object* o = dynamic_cast<const Object*>(target);
      return o ? o->id() : ObjectId{};
    }
  }

  T* ptr_ = nullptr;
  ObjectId id_;
};

}  // namespace engine
