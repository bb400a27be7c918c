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
//
// The list also remembers what each renderer drew (its box on the screen and a signature of its
// triangles and textures) and what each camera cleared, so that DamageTracker can tell which parts
// of the screen changed since the last frame without looking at any renderer's fields.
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
  // Its own vertices, and its indices counted from the first of them, so that a backend hands
  // each call only what it draws.
  uint32_t firstVertex = 0, vertexCount = 0;
  uint32_t firstIndex = 0, indexCount = 0;
};

// What one renderer drew for one camera.
struct DrawnItem {
  const Renderer* renderer = nullptr;
  uint64_t creation = 0;  // with the renderer's address, tells a renderer from a later one there
  uint32_t camera = 0;    // index into DrawList::cameras()
  int order = 0;          // the sorting keys: a change in them changes what lies on top
  float distance = 0;
  Rect bounds;             // pixels from the top-left, inside the viewport; empty: nothing drawn
  uint64_t signature = 0;  // of its vertices, indices and textures (with their revisions)
};

// What a camera of the frame covers and clears, and where its commands begin.
struct DrawnCamera {
  const Camera* camera = nullptr;
  Rect viewport;  // pixels from the top-left
  bool clears = false;
  Color clearColor;
  uint32_t firstCommand = 0;
  // The same camera covering and clearing the same way (where its commands lie aside).
  bool sameView(const DrawnCamera& o) const {
    return camera == o.camera && viewport == o.viewport && clears == o.clears && clearColor == o.clearColor;
  }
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
  // What each renderer drew, in drawing order, and the cameras in theirs.
  const std::vector<DrawnItem>& items() const { return items_; }
  const std::vector<DrawnCamera>& cameras() const { return drawnCameras_; }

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
  struct SortItem {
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
  std::vector<SortItem> sorted_;
  std::vector<DrawnItem> items_;
  std::vector<DrawnCamera> drawnCameras_;
  uint64_t itemHash_ = 0;  // the textures and indices of the renderer being drawn
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawCommand> commands_;
  std::vector<const Renderer*> drawn_;
};

}  // namespace engine
