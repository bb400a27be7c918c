// Sprites made from whole textures.
#include "platform/render/Texture.h"

namespace engine {

// Builds a sprite covering a whole texture; with a null texture the rectangle and name keep their
// defaults.
std::shared_ptr<Sprite> Sprite::fromTexture(TextureRef texture, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  if (texture) {
    s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->name = texture->name();
  }
  // Moved last, because the reads above still need it.
  s->texture = std::move(texture);
  s->pixelsPerUnit = pixelsPerUnit;
  return s;
}

}  // namespace engine
