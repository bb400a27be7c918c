// Building a frame's triangles: cameras, culling, ordering and projection.
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace engine {

namespace {
// Turns what the cameras see of the live scenes into vertices, indices and commands in screen
// pixels counted from the top left. For each camera, buildForCamera() stores the view, sorts the
// visible renderers and lets each draw itself into this list, where rect() leads to quad() and
// quad() to emitTriangles(). The projection helpers read the view stored by beginCamera(), so that
// has to run first. Along the way itemHash_ gathers each renderer's signature, which DamageTracker
// compares between frames.
uint8_t channel(float v) {
  return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}
// A perspective quad is split into this many cells per side (affine texturing per cell).
constexpr int kPerspectiveGrid = 4;

// Signatures: a multiply-and-shift mix per 64-bit word. Not cryptographic; two different pictures
// of one renderer collide with a chance of about 2^-64.
constexpr uint64_t kSignatureSeed = 0xcbf29ce484222325ull;
// Multiplying carries changes only towards the higher bits; the shift brings them back down. As h
// feeds each step, the order of the words counts too.
inline uint64_t mix(uint64_t h, uint64_t v) {
  h = (h ^ v) * 0x9e3779b97f4a7c15ull;
  return h ^ (h >> 29);
}
// Reads each vertex as 8 + 8 + 4 bytes. The assert stops the build if the struct changes size,
// since added bytes would otherwise be missing from the signature. memcpy avoids alignment and
// aliasing trouble.
uint64_t mixVertices(uint64_t h, const DrawVertex* v, size_t count) {
  static_assert(sizeof(DrawVertex) == 20);
  for (size_t i = 0; i < count; ++i) {
    uint64_t a, b;
    uint32_t c;
    const auto* bytes = reinterpret_cast<const unsigned char*>(v + i);
    std::memcpy(&a, bytes, 8);
    std::memcpy(&b, bytes + 8, 8);
    std::memcpy(&c, bytes + 16, 4);
    h = mix(mix(mix(h, a), b), c);
  }
  return h;
}
}  // namespace

// Clearing vectors keeps their capacity, so later frames can reuse the storage.
void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  drawn_.clear();
  items_.clear();
  drawnCameras_.clear();
}

void DrawList::build() {
  clear();
  Camera::allCameras(cameras_);
  for (Camera* c : cameras_) buildForCamera(*c);
}

void DrawList::beginCamera(const Camera& camera) {
  camera_ = &camera;
  viewProjection_ = camera.viewProjection();
  viewportPixels_ = camera.pixelRect();
  screenHeight_ = static_cast<float>(Screen::height());
  // pixelRect() counts y from the bottom, vertices from the top. On a screen 600 high, a viewport
  // at y 100 with height 200 gets top 600 - 300 = 300.
  viewportTopLeft_ = {viewportPixels_.x, screenHeight_ - viewportPixels_.yMax(), viewportPixels_.width,
                      viewportPixels_.height};
}

void DrawList::buildForCamera(const Camera& camera) {
  beginCamera(camera);
  const auto cameraIndex = static_cast<uint32_t>(drawnCameras_.size());
  DrawnCamera seen;
  seen.camera = &camera;
  seen.viewport = viewportTopLeft_;
  seen.clears = camera.clearFlags == Camera::ClearFlags::SolidColor;
  if (seen.clears) seen.clearColor = camera.backgroundColor;
  // Taken before the clear is added, so a camera's range of commands includes its own clear.
  seen.firstCommand = static_cast<uint32_t>(commands_.size());
  drawnCameras_.push_back(seen);
  // The camera is recorded even if its viewport is empty, so the indices in the items keep
  // matching the list of cameras.
  if (viewportPixels_.width <= 0 || viewportPixels_.height <= 0) return;
  if (camera.clearFlags == Camera::ClearFlags::SolidColor) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.viewport = viewportTopLeft_;
    c.clearColor = camera.backgroundColor;
    c.texture = nullptr;
    commands_.push_back(c);
  }
  sorted_.clear();
  const Vec3 eye = camera.transform().position();
  const Vec3 forward = camera.transform().forward();
  // The registry holds every renderer, also those of a scene built in the background and not yet
  // let in: only the live scenes (the active one and the keep) are drawn.
  const Scene* active = &SceneLoader::activeScene();
  const Scene* keep = &SceneLoader::keep();
  for (const Renderer* r : Renderer::all()) {
    if (!r->isVisible() || !camera.seesLayer(r->gameObject().layer())) continue;
    const Scene* own = &r->gameObject().scene();
    if (own != active && own != keep) continue;
    // Depth along the view direction, not the straight-line distance, so objects side by side on a
    // plane facing the camera tie.
    float distance = Vec3::dot(r->transform().position() - eye, forward);
    sorted_.push_back({r->sortingOrder, distance, r->creationOrder(), r});
  }
  // The creation order makes every key unique, so the unstable (allocation-free) sort is exact.
  std::sort(sorted_.begin(), sorted_.end(), [](const SortItem& a, const SortItem& b) {
    // Lower sorting orders are drawn first and end up underneath. Within one order the farther
    // goes first: distance 5 before distance 3.
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.creation < b.creation;
  });
  for (const SortItem& it : sorted_) {
    const size_t first = vertices_.size();
    // Restarted for each renderer; emitTriangles() mixes into it while draw() runs, and the
    // vertices added since first are mixed in afterwards.
    itemHash_ = kSignatureSeed;
    it.renderer->draw(*this);
    drawn_.push_back(it.renderer);
    DrawnItem d;
    d.renderer = it.renderer;
    d.creation = it.creation;
    d.camera = cameraIndex;
    d.order = it.order;
    d.distance = it.distance;
    d.signature = mixVertices(itemHash_, vertices_.data() + first, vertices_.size() - first);
    if (vertices_.size() > first) {
      float x0 = vertices_[first].x, x1 = x0, y0 = vertices_[first].y, y1 = y0;
      for (size_t i = first + 1; i < vertices_.size(); ++i) {
        x0 = std::min(x0, vertices_[i].x);
        x1 = std::max(x1, vertices_[i].x);
        y0 = std::min(y0, vertices_[i].y);
        y1 = std::max(y1, vertices_[i].y);
      }
      const Rect& vp = viewportTopLeft_;
      // Bounds are cut to the viewport, so parts outside it are not reported as changed pixels.
      x0 = std::max(x0, vp.x);
      y0 = std::max(y0, vp.y);
      x1 = std::min(x1, vp.xMax());
      y1 = std::min(y1, vp.yMax());
      if (x1 > x0 && y1 > y0) d.bounds = {x0, y0, x1 - x0, y1 - y0};
    }
    items_.push_back(d);
  }
}

// Multiplies by the matrix, stored as m[column][row], divides by w and maps -1..1 onto the
// viewport: nx = 0 in a viewport 800 wide at x 0 gives 400. Clip z is not computed, as nothing
// here uses it. On false, x and y are left unwritten.
bool DrawList::project(Vec3 p, float& x, float& y, float& w) const {
  const auto& m = viewProjection_.m;
  float cx = m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0];
  float cy = m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1];
  w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
  // For a perspective camera w is the distance in front of it. Dividing by a w near zero or
  // negative would throw the point far off or mirror it.
  if (!camera_->orthographic && w < camera_->nearClipPlane) return false;
  if (std::abs(w) < 1e-12f) return false;
  float nx = cx / w, ny = cy / w;
  x = viewportPixels_.x + (nx + 1) * 0.5f * viewportPixels_.width;
  y = screenHeight_ - (viewportPixels_.y + (ny + 1) * 0.5f * viewportPixels_.height);
  return true;
}

// Follows project(), so an orthographic camera also accepts points behind it.
bool DrawList::inFront(Vec3 world) const {
  float x, y, w;
  return project(world, x, y, w);
}

// Divides the viewport's height by the height of the view at that depth: 600 pixels with
// orthographicSize 5 give 600 / 10 = 60. For a perspective camera the result is 0 at or behind the
// eye.
float DrawList::pixelsPerUnitAt(Vec3 world) const {
  const Camera& c = *camera_;
  if (c.orthographic) return c.orthographicSize > 0 ? viewportPixels_.height / (2 * c.orthographicSize) : 0;
  float d = Vec3::dot(world - c.transform().position(), c.transform().forward());
  float half = d * std::tan(c.fieldOfView * 0.5f * kDegToRad);
  return half > 0 ? viewportPixels_.height / (2 * half) : 0;
}

void DrawList::emitTriangles(const Texture* texture, const DrawVertex* v, int count, const int* idx, int idxCount) {
  // Culled when every vertex lies on the far side of one viewport edge.
  const Rect& vp = viewportTopLeft_;
  // Each flag survives only if every vertex is beyond that edge. With no vertices all four stay
  // true, so an empty call adds nothing. Culled triangles also leave the signature alone.
  bool left = true, right = true, top = true, bottom = true;
  for (int i = 0; i < count; ++i) {
    left &= v[i].x < vp.x;
    right &= v[i].x > vp.xMax();
    top &= v[i].y < vp.y;
    bottom &= v[i].y > vp.yMax();
  }
  if (left || right || top || bottom) return;
  // What the renderer's pixels depend on besides its vertices: the picture and how it is indexed.
  itemHash_ = mix(itemHash_, texture ? texture->id() : 0);
  // The id stays the same when a texture's pixels are replaced; the revision shows it.
  itemHash_ = mix(itemHash_, texture ? texture->revision() : 0);
  itemHash_ = mix(itemHash_, static_cast<uint64_t>(count) << 32 | static_cast<uint32_t>(idxCount));
  // Hashes the caller's own indices, before any offset, so the signature does not depend on what
  // other renderers added earlier.
  for (int i = 0; i < idxCount; ++i) itemHash_ = mix(itemHash_, static_cast<uint64_t>(idx[i]));
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), v, v + count);
  const auto first = static_cast<uint32_t>(indices_.size());
  if (!commands_.empty()) {
    DrawCommand& last = commands_.back();
    // Only the last command may grow, and only if its vertices and indices end exactly where the
    // new ones begin. Joining an earlier one would change the drawing order.
    if (last.kind == DrawCommand::Kind::Triangles && last.texture == texture && last.viewport == vp &&
        last.firstIndex + last.indexCount == first && last.firstVertex + last.vertexCount == base) {
      // Indices count from the command's firstVertex. If that is 100 and base is 104, the offset
      // is 4 and index 2 is stored as 6.
      const int offset = static_cast<int>(base - last.firstVertex);
      for (int i = 0; i < idxCount; ++i) indices_.push_back(offset + idx[i]);
      last.vertexCount += static_cast<uint32_t>(count);
      last.indexCount += static_cast<uint32_t>(idxCount);
      return;
    }
  }
  for (int i = 0; i < idxCount; ++i) indices_.push_back(idx[i]);
  DrawCommand c;
  c.kind = DrawCommand::Kind::Triangles;
  c.viewport = vp;
  c.texture = texture;
  c.firstVertex = base;
  c.vertexCount = static_cast<uint32_t>(count);
  c.firstIndex = first;
  c.indexCount = static_cast<uint32_t>(idxCount);
  commands_.push_back(c);
}

void DrawList::quad(const Texture* texture, const Vec3 (&corners)[4], const Vec2 (&uv)[4], Color color) {
  if (color.a <= 0) return;
  // A texture without pixels counts as none, so such quads can share a command with untextured
  // ones.
  if (texture && texture->pixels().empty()) texture = nullptr;
  const uint8_t r = channel(color.r), g = channel(color.g), b = channel(color.b), a = channel(color.a);
  const int n = camera_->orthographic ? 1 : kPerspectiveGrid;
  // Vertices of an (n+1) x (n+1) grid, bilinear across the quad; one grid at a time on the stack.
  DrawVertex grid[(kPerspectiveGrid + 1) * (kPerspectiveGrid + 1)];
  // Sized for the perspective case: 4 x 4 cells with two triangles each make 96 indices.
  int idx[kPerspectiveGrid * kPerspectiveGrid * 6];
  for (int j = 0; j <= n; ++j) {
    float t = static_cast<float>(j) / static_cast<float>(n);
    for (int i = 0; i <= n; ++i) {
      float s = static_cast<float>(i) / static_cast<float>(n);
      // Corners run bottom left, bottom right, top right, top left; uv must follow the same order.
      Vec3 bottomEdge = Vec3::lerp(corners[0], corners[1], s), topEdge = Vec3::lerp(corners[3], corners[2], s);
      Vec3 p = Vec3::lerp(bottomEdge, topEdge, t);
      Vec2 uvB = uv[0] + (uv[1] - uv[0]) * s, uvT = uv[3] + (uv[2] - uv[3]) * s;
      Vec2 q = uvB + (uvT - uvB) * t;
      DrawVertex& v = grid[j * (n + 1) + i];
      float w;
      // One failing vertex drops the whole quad, and nothing has been added to the list yet.
      if (!project(p, v.x, v.y, w)) return;  // crosses the near plane: not drawn
      v.r = r;
      v.g = g;
      v.b = b;
      v.a = a;
      v.u = q.x;
      v.v = 1 - q.y;  // textures are stored from their top row
    }
  }
  int k = 0;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // With n = 4, cell i = 2, j = 1 has v0 = 7, v1 = 8, v3 = 12, v2 = 13, giving triangles 7, 8,
      // 13 and 7, 13, 12.
      int v0 = j * (n + 1) + i, v1 = v0 + 1, v3 = v0 + (n + 1), v2 = v3 + 1;
      idx[k++] = v0;
      idx[k++] = v1;
      idx[k++] = v2;
      idx[k++] = v0;
      idx[k++] = v2;
      idx[k++] = v3;
    }
  emitTriangles(texture, grid, (n + 1) * (n + 1), idx, k);
}

// Places the local z = 0 rectangle through m, with corners in the order quad() expects. Swapping
// uvLo.x and uvHi.x mirrors the picture.
void DrawList::rect(const Texture* texture, const Mat4& m, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Color color) {
  const Vec3 c[4] = {m.transformPoint({lo.x, lo.y, 0}), m.transformPoint({hi.x, lo.y, 0}),
                     m.transformPoint({hi.x, hi.y, 0}), m.transformPoint({lo.x, hi.y, 0})};
  const Vec2 uv[4] = {{uvLo.x, uvLo.y}, {uvHi.x, uvLo.y}, {uvHi.x, uvHi.y}, {uvLo.x, uvHi.y}};
  quad(texture, c, uv, color);
}

}  // namespace engine
