// The rate prompt's panel.
#include "services/RateDialog.h"

#include "platform/render/Animator.h"

namespace mahjong {

void RateDialog::Start() {
  if (!animator) animator = getComponent<engine::Animator>();
}

}  // namespace mahjong
