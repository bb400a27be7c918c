// DrawList: one frame's picture as textured triangles in screen pixels, ready for any backend.
//
// Building the list is where the engine decides what is drawn and in which order; a backend only
// uploads textures and submits the triangles. For each enabled camera (by depth) the list holds a
// clear of its viewport (per its clear flags) and then the visible renderers of the layers it
// sees, ordered by
//   1. sorting order (higher on top),
//   2. distance to the camera along its view axis (farther first),
//   3. creation order (earlier first),
// which is what lets a tile's face at 10·L + 10 sit below the body of the layer above at
// 10·(L+1) + 1. Consecutive triangles with the same texture and viewport are merged into one
// command. The buffers are kept between frames, so a frame that draws what the last one drew
// allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Camera;
class Renderer;
class Texture;

// Laid out like the common (x, y, rgba8, u, v) vertex of 2D graphics libraries, so a backend can
// hand the buffer over without converting it.
struct DrawVertex {
  float x, y;  // pixels from the top-left corner of the screen
  uint8_t r, g, b, a;
  float u, v;  // 0..1 across the texture, v from its top row
};

struct DrawCommand {
  enum class Kind { Clear, Triangles };
  Kind kind = Kind::Triangles;
  Rect viewport;           // pixels from the top-left corner; drawing is clipped to it
  Color clearColor;        // Clear
  const Texture* texture;  // Triangles: null draws plain colour
  uint32_t firstIndex = 0, indexCount = 0;
};

class DrawList {
 public:
  // Rebuilds the list from every enabled camera of the live scenes.
  void build();
  // Rebuilds it for one camera only (appending nothing else).
  void buildForCamera(const Camera& camera);
  void clear();

  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  // The renderers drawn, in drawing order (for tests and tools).
  const std::vector<const Renderer*>& drawOrder() const { return drawn_; }

  // ---- used by renderers while the list is built ------------------------------------------------
  const Camera& camera() const { return *camera_; }
  // A convex quad with corners in world space (bottom-left, bottom-right, top-right, top-left) and
  // their texture coordinates (u right, v up, 0..1). Quads seen by a perspective camera are split
  // into a grid so that the picture does not swim across the seam of the two triangles.
  void quad(const Texture* texture, const Vec3 (&corners)[4], const Vec2 (&uv)[4], Color color);
  // A rectangle of local space [lo, hi] under `localToWorld`, with its texture rectangle.
  void rect(const Texture* texture, const Mat4& localToWorld, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Color color);
  // Pixels per world unit at a world point, seen by the current camera (for crisp text).
  float pixelsPerUnitAt(Vec3 world) const;
  // Whether a world point lies in front of the current camera's near plane.
  bool inFront(Vec3 world) const;

 private:
  struct Item {
    int order;
    float distance;
    uint64_t creation;
    const Renderer* renderer;
  };
  void beginCamera(const Camera& camera);
  bool project(Vec3 world, float& x, float& y, float& w) const;
  void emitTriangles(const Texture* texture, const DrawVertex* v, int count, const int* idx, int idxCount);

  const Camera* camera_ = nullptr;
  Mat4 viewProjection_;
  Rect viewportPixels_;  // bottom-left origin
  Rect viewportTopLeft_;
  float screenHeight_ = 0;
  std::vector<Camera*> cameras_;
  std::vector<Item> items_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawCommand> commands_;
  std::vector<const Renderer*> drawn_;
};

}  // namespace engine
