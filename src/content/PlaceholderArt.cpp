// Pictures drawn in code: signed-distance shapes rasterised into RGBA pixels.
#include "content/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace mahjong::content {

using engine::Color;
using engine::TextureRef;

namespace {
// Distance from a point to a rounded rectangle centred on the origin (negative inside).
float roundedBox(float x, float y, float halfW, float halfH, float radius) {
  // For a box with half sizes 42 and 58 and radius 10, the point (42, 0) gives qx 10 and qy -48,
  // so the result is 10 + 0 - 10 = 0, exactly on the edge. At the centre, qx -32 gives -32 - 10 =
  // -42.
  float qx = std::abs(x) - halfW + radius, qy = std::abs(y) - halfH + radius;
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Shades each pixel centre (x, y from the top-left) with a colour (straight alpha).
TextureRef paint(const std::string& name, int w, int h, const std::function<Color(float, float)>& shade) {
  auto t = std::make_shared<engine::Texture>(name, w, h);
  std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // Rows run from the top, four bytes a pixel: in a picture 96 wide, x 1 and y 2 start at byte
      // (192 + 1) * 4 = 772.
      uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      // Clamping first keeps the rounded value within a byte; 0.5 becomes 128.
      p[0] = static_cast<uint8_t>(std::lround(engine::clamp01(c.r) * 255));
      p[1] = static_cast<uint8_t>(std::lround(engine::clamp01(c.g) * 255));
      p[2] = static_cast<uint8_t>(std::lround(engine::clamp01(c.b) * 255));
      p[3] = static_cast<uint8_t>(std::lround(engine::clamp01(c.a) * 255));
    }
  t->setPixels(std::move(px));
  return t;
}

// Coverage of a shape with signed distance d, anti-aliased over one pixel.
float cover(float d) {
  // On the edge itself (d 0) the coverage is 0.5; from half a pixel inside it is 1, from half a
  // pixel outside 0.
  return engine::clamp01(0.5f - d);
}

// Lays one straight-alpha colour on another. Dividing by the joint alpha keeps the result
// straight: half-clear on half-clear gives alpha 0.75, weighted 2/3 top and 1/3 bottom. Two fully
// clear colours return early, which avoids a division by zero.
Color over(Color top, Color bottom) {
  float a = top.a + bottom.a * (1 - top.a);
  if (a <= 0) return Color::clear();
  auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

// Returns the slot for a key, adding a null one at the first request; the caller paints into it
// through the reference, so later calls find the picture. Fill the slot before asking for another
// key: a new entry can move the vector's elements and leave the reference dangling.
TextureRef& cached(const std::string& key) {
  static std::vector<std::pair<std::string, TextureRef>> cache;
  for (auto& [k, t] : cache)
    if (k == key) return t;
  cache.emplace_back(key, nullptr);
  return cache.back().second;
}
}  // namespace

TextureRef PlaceholderArt::tileBody() {
  TextureRef& t = cached("tileBody");
  if (t) return t;
  constexpr int W = 96, H = 128;
  const Color face{0.98f, 0.96f, 0.89f, 1}, rim{0.72f, 0.66f, 0.52f, 1}, side{0.55f, 0.42f, 0.26f, 1};
  t = paint("placeholder/tileBody", W, H, [&](float x, float y) {
    // The thickness: the same box shifted down and left, in the side colour.
    float dSide = roundedBox(x - W / 2.0f + 4, y - H / 2.0f - 4, W / 2.0f - 6, H / 2.0f - 6, 10);
    // The face spans x 8 to 92 and y 4 to 120, the side x 2 to 86 and y 10 to 126, so both stay
    // inside the picture and six pixels of side show at the left and bottom.
    float dFace = roundedBox(x - W / 2.0f - 2, y - H / 2.0f + 2, W / 2.0f - 6, H / 2.0f - 6, 10);
    Color c = side.withAlpha(cover(dSide));
    Color top = dFace > -3 ? rim : face;
    float shadeTop = 1 - 0.06f * (y / H);  // a little light from the top
    top = {top.r * shadeTop, top.g * shadeTop, top.b * shadeTop, cover(dFace)};
    return over(top, c);
  });
  return t;
}

TextureRef PlaceholderArt::dotsFace(int n, Color color) {
  // Clamped before the key and the table lookup: 0 draws one dot and 12 draws nine.
  n = std::clamp(n, 1, 9);
  TextureRef& t =
      cached("dots" + std::to_string(n) + std::to_string(color.r) + std::to_string(color.g) + std::to_string(color.b));
  if (t) return t;
  constexpr int W = 80, H = 104;
  // Dot centres on a 3 x 3 grid, in reading order of the classic dice-like layouts.
  static const int layouts[9][9] = {{4},
                                    {0, 8},
                                    {0, 4, 8},
                                    {0, 2, 6, 8},
                                    {0, 2, 4, 6, 8},
                                    {0, 2, 3, 5, 6, 8},
                                    {0, 2, 3, 4, 5, 6, 8},
                                    {0, 1, 2, 3, 5, 6, 7, 8},
                                    {0, 1, 2, 3, 4, 5, 6, 7, 8}};
  t = paint("placeholder/dots" + std::to_string(n), W, H, [&](float x, float y) {
    Color c = Color::clear();
    // Shorter rows of the table are filled up with zeros, so going past n would draw stray dots in
    // cell 0.
    for (int k = 0; k < n; ++k) {
      int cell = layouts[n - 1][k];
      // Cell 5 is column 2, row 1, centred at (64, 52).
      float cx = 16 + static_cast<float>(cell % 3) * 24, cy = 20 + static_cast<float>(cell / 3) * 32;
      float d = std::hypot(x - cx, y - cy);
      c = over(color.withAlpha(cover(d - 10)), c);
      c = over(Color{1, 1, 1, cover(d - 4) * 0.8f}, c);
    }
    return c;
  });
  return t;
}

TextureRef PlaceholderArt::tileFrame(Color color) {
  TextureRef& t = cached("frame" + std::to_string(color.r) + std::to_string(color.g) + std::to_string(color.b));
  if (t) return t;
  constexpr int W = 96, H = 128;
  t = paint("placeholder/tileFrame", W, H, [&](float x, float y) {
    // The same box as the face in tileBody, so the frame lies on the face's edge; change both
    // together.
    float d = roundedBox(x - W / 2.0f - 2, y - H / 2.0f + 2, W / 2.0f - 6, H / 2.0f - 6, 10);
    // Folds the distance into a band six pixels wide inside the edge: d 0 and -6 give 0 (the
    // band's borders), d -3 gives -3 (its middle), d -10 gives 4 (clear again).
    float ring = std::abs(d + 3) - 3;
    return color.withAlpha(color.a * cover(ring));
  });
  return t;
}

TextureRef PlaceholderArt::checker(Color a, Color b) {
  TextureRef& t =
      cached("checker" + std::to_string(a.r) + std::to_string(b.r) + std::to_string(a.g) + std::to_string(b.g));
  if (t) return t;
  // The top left and bottom right squares get b, the other two a, so copies side by side continue
  // the pattern.
  t = paint("placeholder/checker", 64, 64, [&](float x, float y) { return ((x < 32) != (y < 32)) ? a : b; });
  t->repeat = true;
  return t;
}

TextureRef PlaceholderArt::softDot() {
  TextureRef& t = cached("softDot");
  if (t) return t;
  t = paint("placeholder/softDot", 32, 32, [](float x, float y) {
    float d = std::hypot(x - 16, y - 16) / 16;
    // Halfway out the alpha is still 0.75; in the corners d exceeds 1 and the clamp holds it at 0.
    return Color{1, 1, 1, engine::clamp01(1 - d * d)};
  });
  return t;
}

}  // namespace mahjong::content
