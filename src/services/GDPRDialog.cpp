// A consent panel.
#include "services/GDPRDialog.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "ui/ButtonController.h"
#include "ui/GenericButton.h"

namespace mahjong {

void GDPRDialog::Start() {
  if (!animator) animator = getComponent<engine::Animator>();
  Hide();
  gameObject().setActive(false);
}

void GDPRDialog::Show() {
  gameObject().setActive(true);
  if (animator) {
    animator->setBool("Off", false);
    animator->setTrigger("On");
  }
  // A remote or a game pad answers too: the panel's first choice takes the focus.
  if (auto* focus = getComponent<ButtonController>()) focus->SetActiveButton(focus->activeButton.get());
}

void GDPRDialog::Hide() {
  if (!animator) return;
  animator->setBool("On", false);
  animator->setBool("Off", true);
  animator->setTrigger("Off");
}

void GDPRDialog::ResetAnimationParameters() {
  if (!animator) return;
  animator->setBool("On", false);
  animator->setBool("Off", false);
}

}  // namespace mahjong
