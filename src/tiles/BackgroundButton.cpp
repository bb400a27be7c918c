// The background choice takes its texture from its own picture.
#include "tiles/BackgroundButton.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "util/ObjectNames.h"

namespace mahjong {

void BackgroundButton::Awake() {
  engine::SceneObject* picture = gameObject().find(names::tile_style::kBackgroundPicture);
  auto* renderer = picture ? picture->getComponent<engine::SpriteRenderer>() : nullptr;
  if (renderer && renderer->sprite) {
    backgroundTexture = renderer->sprite->texture;
  } else {
    // A broken scene: the button then chooses nothing rather than a blank background.
    engine::Log::write("BackgroundButton ", gameObject().name(), " has no picture \"Bgr\"");
  }
}

}  // namespace mahjong
