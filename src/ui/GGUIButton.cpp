// The immediate-mode button.
#include "ui/GGUIButton.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/widgets/ImmediateGui.h"

namespace mahjong {

using namespace engine;

void GGUIButton::Start() {
  ImmediateGuiView::ensureIn(scene());
}

void GGUIButton::Update() {
  // Asking for the button and learning of its click are one call, so the listeners run inside the
  // same Update that reports the click, and a frame without a click ends at the return below.
  const bool clicked = texture ? ImmediateGui::button("GGUIButton", position, texture)
                               : ImmediateGui::button("GGUIButton", position, buttonText);
  if (!clicked) return;
  Log::write("GGUIButton clicked ", gameObject().name());
  if (!OnMouseDownDelegate.empty()) {
    Log::write("calling OnMouseDownDelegate");
    OnMouseDownDelegate.invoke();
  }
}

}  // namespace mahjong
