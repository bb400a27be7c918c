// GDPRDialog: one panel of the consent dialog (the question, or the explanation after "no"),
// shown and hidden by its animator's "On" and "Off" flags and triggers. The rate prompt's panel
// (RateDialog) works the same way.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
}

namespace mahjong {

class GDPRDialog : public engine::Component {
  ENGINE_COMPONENT(GDPRDialog)

 public:
  engine::Ref<engine::Animator> animator;

  // Activates the panel; "Off" := false; fires "On". A focus group on the panel gets its focus.
  void Show();
  // "On" := false; "Off" := true; fires "Off" (the animation puts the panel away).
  void Hide();
  void ResetAnimationParameters();

 protected:
  void Start() override;
};

}  // namespace mahjong
