// Renderers: the components that put something on the screen.
//
// Draw order: cameras by depth; within a camera, renderers by sorting order (higher on top),
// then by distance to the camera (farther first), then by creation order.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace engine {

class Renderer : public Component {
 public:
  int sortingOrder = 0;
  Material material;

  // The world-space box of what is drawn.
  virtual Bounds bounds() const = 0;
  // Whether it would be drawn now: enabled, on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }
};

// A sprite, tinted by a colour.
class SpriteRenderer : public Renderer {
  ENGINE_COMPONENT(SpriteRenderer)

 public:
  SpriteRef sprite;
  Color color = Color::white();
  bool flipX = false, flipY = false;

  Bounds bounds() const override;
};

// A flat rectangle in the object's x-y plane, drawn with its material (colour, texture, repeat).
class QuadRenderer : public Renderer {
  ENGINE_COMPONENT(QuadRenderer)

 public:
  Vec2 size{1, 1};

  Bounds bounds() const override;
};

// Text drawn in the world. Rich text understands <color=#rrggbb>, <b> and <size=N> tags.
class TextMesh : public Renderer {
  ENGINE_COMPONENT(TextMesh)

 public:
  enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
  enum class Alignment { Left, Center, Right };

  std::string text;
  float characterSize = 0.1f;  // one line is characterSize x 10 world units high (lineHeight)
  int fontSize = 48;           // pixel size the glyphs are rasterised at before scaling
  Color color = Color::white();
  Anchor anchor = Anchor::MiddleCenter;
  Alignment alignment = Alignment::Center;
  bool richText = true;
  bool bold = false;
  float lineSpacing = 1;

  void setText(std::string t) { text = std::move(t); }
  // World height of one line of text (before the object's scale).
  float lineHeight() const { return characterSize * 10; }
  // An estimate of the text's box from its character count; backends that shape glyphs
  // replace it with the measured box.
  Bounds bounds() const override;
};

}  // namespace engine
