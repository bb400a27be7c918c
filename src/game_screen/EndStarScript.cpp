// Hiding an end-of-level star.
#include "game_screen/EndStarScript.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace mahjong {

void EndStarScript::Hide() {
  if (auto* r = getComponent<engine::Renderer>()) r->setEnabled(false);
}

}  // namespace mahjong
