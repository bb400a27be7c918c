// PlaceholderArt: pictures drawn in code for scenes whose artwork has not arrived yet.
//
// Each picture is made once per run and shared; the art in data/assets replaces them scene by
// scene (a scene asks Assets::hasPicture first).
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace mahjong::content {

class PlaceholderArt {
 public:
  // An ivory tile body with a darker rim and a thickness shade to the lower left, 96 x 128 pixels.
  static engine::TextureRef tileBody();
  // A face of n dots (1..9) in a colour on transparent ground, 80 x 104 pixels.
  static engine::TextureRef dotsFace(int n, engine::Color color);
  // A rounded frame of the tile's size for selection overlays.
  static engine::TextureRef tileFrame(engine::Color color);
  // Two-colour checks, 64 x 64 pixels (a repeatable ground).
  static engine::TextureRef checker(engine::Color a, engine::Color b);
  // A white dot fading out to its rim (particles).
  static engine::TextureRef softDot();
};

}  // namespace mahjong::content
