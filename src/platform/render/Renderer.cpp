// Bounds of the renderers.
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace engine {

namespace {
Bounds boxAround(const Transform& t, Vec2 lo, Vec2 hi) {
  const Mat4& m = t.localToWorld();
  Bounds b{m.transformPoint({lo.x, lo.y, 0}), {}};
  b.encapsulate(m.transformPoint({hi.x, lo.y, 0}));
  b.encapsulate(m.transformPoint({lo.x, hi.y, 0}));
  b.encapsulate(m.transformPoint({hi.x, hi.y, 0}));
  return b;
}
}  // namespace

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return {transform().position(), {}};
  Vec2 s = sprite->size();
  Vec2 lo{-sprite->pivot.x * s.x, -sprite->pivot.y * s.y};
  return boxAround(transform(), lo, lo + s);
}

Bounds QuadRenderer::bounds() const { return boxAround(transform(), size * -0.5f, size * 0.5f); }

Bounds TextMesh::bounds() const {
  size_t lines = 1, longest = 0, cur = 0;
  for (char ch : text) {
    if (ch == '\n') {
      ++lines;
      longest = std::max(longest, cur);
      cur = 0;
    } else {
      ++cur;
    }
  }
  longest = std::max(longest, cur);
  float h = lineHeight() * static_cast<float>(lines) * lineSpacing;
  float w = lineHeight() * 0.55f * static_cast<float>(longest);
  return boxAround(transform(), {-w / 2, -h / 2}, {w / 2, h / 2});
}

}  // namespace engine
