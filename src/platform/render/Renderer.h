// Renderers: the components that put something on the screen.
//
// Draw order: cameras by depth; within a camera, renderers by sorting order (higher on top),
// then by distance to the camera (farther first), then by creation order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace engine {

class DrawList;

class Renderer : public Component {
 public:
  Renderer();
  Renderer(const Renderer& other);
  ~Renderer() override;

  int sortingOrder = 0;
  Material material;

  // The world-space box of what is drawn.
  virtual Bounds bounds() const = 0;
  // Whether it would be drawn now: enabled, on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }
  // Adds its triangles for the list's current camera.
  virtual void draw(DrawList& list) const = 0;
  // A signature of everything besides its transform, sorting order, layer and active and enabled
  // flags that decides what it draws: its sprite, colour, text, size, textures (with their
  // revisions). While it stays the same the renderer draws as before, so a frame in which no
  // signature, transform or camera changed can skip building its draw list. A renderer that
  // cannot tell keeps this default, which is new on every call: it always counts as changed.
  virtual uint64_t appearance() const;
  // Ties in sorting order and distance draw in this order (a copy is newer than its original).
  uint64_t creationOrder() const { return creationOrder_; }

  // Every renderer that sits on an object, in no particular order, for drawing.
  static const std::vector<Renderer*>& all();
  // Grows whenever a renderer joins or leaves that list.
  static uint64_t registryChanges();

 protected:
  void onAttached() override;
  void onDetaching() override;

 private:
  uint64_t creationOrder_;
  size_t registryIndex_ = SIZE_MAX;
};

// A sprite, tinted by a colour.
class SpriteRenderer : public Renderer {
  ENGINE_COMPONENT(SpriteRenderer)

 public:
  SpriteRef sprite;
  Color color = Color::white();
  bool flipX = false, flipY = false;

  Bounds bounds() const override;
  void draw(DrawList& list) const override;
  uint64_t appearance() const override;
};

// A flat rectangle in the object's x-y plane, drawn with its material (colour, texture, repeat).
class QuadRenderer : public Renderer {
  ENGINE_COMPONENT(QuadRenderer)

 public:
  Vec2 size{1, 1};

  Bounds bounds() const override;
  void draw(DrawList& list) const override;
  uint64_t appearance() const override;
};

// Text drawn in the world. Rich text understands <color=#rrggbb>, <b> and <size=N> tags.
class TextMesh : public Renderer {
  ENGINE_COMPONENT(TextMesh)

 public:
  enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };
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
  // The box of the laid-out glyphs (laid out now if the text has not been drawn yet); without a
  // font, an estimate from its character count.
  Bounds bounds() const override;
  // The laid-out text's width and height in local units (before the object's scale), measured
  // with the font the way it is drawn; without a font, the same estimate as bounds().
  Vec2 measure() const;
  void draw(DrawList& list) const override;
  uint64_t appearance() const override;

 private:
  // The glyphs of the last layout, in local units, reused while nothing that shapes them changes.
  struct Glyph {
    Vec2 lo, hi, uvLo, uvHi;
    Color color;
    bool ownColor;  // from a <color> tag; otherwise the mesh's colour
  };
  struct Layout {
    std::string text;
    int pixelSize = 0;
    uint64_t atlasGeneration = 0;
    int fontSize = 0;
    float characterSize = 0, lineSpacing = 0;
    bool richText = false, bold = false;
    Anchor anchor = Anchor::MiddleCenter;
    Alignment alignment = Alignment::Center;
    std::vector<Glyph> glyphs;
    Vec2 lo, hi;  // the box of the whole text
    bool valid = false;
  };
  void layOut(int pixelSize) const;
  // Lays the text out (at a measuring size) unless the last layout still shapes it; false
  // without a font.
  bool ensureLayout() const;
  mutable Layout layout_;
};

}  // namespace engine
