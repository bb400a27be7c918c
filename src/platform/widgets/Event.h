// Event: a list of listeners that a widget calls, in the order they were added.
//
//   button.onClick.bind<&UIEvents::ExitConfirmDialogEvent>(uiEvents);   // skipped once uiEvents is gone
//   slider.onValueChanged.add([](float v) { ... });
//
// The list is copied before a call, so a listener may add or clear listeners safely.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void add(Listener listener) { listeners_.push_back(std::move(listener)); }
  // Calls (target.*Method)(args...) for as long as the target lives.
  template <auto Method, class C>
  void bind(C& target) {
    Ref<C> ref(&target);
    listeners_.push_back([ref](Args... args) {
      if (C* t = ref.get()) (t->*Method)(args...);
    });
  }
  void clear() { listeners_.clear(); }
  size_t size() const { return listeners_.size(); }
  bool empty() const { return listeners_.empty(); }
  void invoke(Args... args) const {
    const std::vector<Listener> copy = listeners_;
    for (const auto& l : copy) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
