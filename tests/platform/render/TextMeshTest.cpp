// Text drawn through the glyph atlas: anchors, alignment and crispness at any screen size.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SoftwareCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {
class TextMeshTest : public testsupport::SceneTest {
 protected:
  TextMeshTest() {
    SceneObject& cam = scene().createObject("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    auto& c = cam.addComponent<Camera>();
    c.orthographicSize = 5;
    c.backgroundColor = Color::black();
    SceneObject& o = scene().createObject("Label");
    mesh = &o.addComponent<TextMesh>();
    mesh->text = "Hello";
    mesh->characterSize = 0.1f;  // one line is a world unit high
  }
  const sdl::SoftwareCanvas& picture() {
    const sdl::SoftwareCanvas* p = static_cast<HeadlessBackend&>(engine().backend()).drawPicture();
    EXPECT_NE(p, nullptr);
    return *p;
  }
  // The box of lit pixels, from the top-left: x0, y0, x1, y1.
  struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  };
  static Box inked(const sdl::SoftwareCanvas& p) {
    Box b;
    uint8_t px[4];
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        p.pixel(x, y, px);
        if (px[0] > 128) {
          b.x0 = std::min(b.x0, x);
          b.y0 = std::min(b.y0, y);
          b.x1 = std::max(b.x1, x);
          b.y1 = std::max(b.y1, y);
        }
      }
    return b;
  }
  TextMesh* mesh = nullptr;
};
}  // namespace

TEST_F(TextMeshTest, AnchorsPutTheMatchingCornerOfTheTextAtTheObject) {
  Screen::setSize(1000, 1000);  // 100 pixels per unit; the object is at the centre (500, 500)
  struct Case {
    TextMesh::Anchor anchor;
    bool left, right, top, bottom;  // which sides of the ink touch the centre lines
  };
  const Case cases[] = {
      {TextMesh::Anchor::UpperLeft, true, false, true, false},
      {TextMesh::Anchor::LowerRight, false, true, false, true},
      {TextMesh::Anchor::MiddleCenter, false, false, false, false},
  };
  for (const Case& c : cases) {
    mesh->anchor = c.anchor;
    Box b = inked(picture());
    ASSERT_GE(b.x1, 0);
    // The ink sits within a line's box, so it starts a few pixels inside the anchor corner.
    if (c.left) {
      EXPECT_NEAR(b.x0, 500, 12);
    }
    if (c.right) {
      EXPECT_NEAR(b.x1, 500, 12);
    }
    if (c.top) {
      EXPECT_NEAR(b.y0, 500, 30);
    }
    if (c.bottom) {
      EXPECT_NEAR(b.y1, 500, 30);
    }
    if (!c.left && !c.right) {
      EXPECT_NEAR((b.x0 + b.x1) / 2, 500, 6);
    }
    // The mesh's bounds come from the laid-out glyphs once it was drawn.
    Bounds bounds = mesh->bounds();
    if (c.left) {
      EXPECT_NEAR(bounds.min().x, 0, 1e-4f);
    }
    if (c.right) {
      EXPECT_NEAR(bounds.max().x, 0, 1e-4f);
    }
    if (c.top) {
      EXPECT_NEAR(bounds.max().y, 0, 1e-4f);
    }
    if (c.bottom) {
      EXPECT_NEAR(bounds.min().y, 0, 1e-4f);
    }
  }
}

TEST_F(TextMeshTest, LinesAreAlignedWithinTheBlock) {
  Screen::setSize(1000, 1000);
  mesh->text = "a\nwide line";
  mesh->anchor = TextMesh::Anchor::UpperLeft;
  // The short first line's ink, per alignment: left starts at the block's edge, right ends at its.
  auto firstLine = [&](TextMesh::Alignment a) {
    mesh->alignment = a;
    const sdl::SoftwareCanvas& p = picture();
    Box b;
    uint8_t px[4];
    for (int y = 500; y < 600; ++y)  // the first line's band
      for (int x = 0; x < p.width(); ++x) {
        p.pixel(x, y, px);
        if (px[0] > 128) {
          b.x0 = std::min(b.x0, x);
          b.x1 = std::max(b.x1, x);
        }
      }
    return b;
  };
  Box all = inked(picture());
  Box left = firstLine(TextMesh::Alignment::Left), right = firstLine(TextMesh::Alignment::Right),
      centre = firstLine(TextMesh::Alignment::Center);
  EXPECT_NEAR(left.x0, all.x0, 8);
  EXPECT_NEAR(right.x1, all.x1, 8);
  EXPECT_NEAR((centre.x0 + centre.x1) / 2, (all.x0 + all.x1) / 2, 8);
}

TEST_F(TextMeshTest, GlyphsAreRasterisedAtTheirOnScreenSizeSoTextStaysCrisp) {
  // The same scene on a screen twice as large: the ink is twice as large, and its edges stay one
  // pixel soft. A stretched small picture would have edges twice as soft: its share of half-lit
  // pixels would not fall.
  auto measure = [&](int w, int h, Box& box) {
    Screen::setSize(w, h);
    const sdl::SoftwareCanvas& p = picture();
    box = inked(p);
    int soft = 0, solid = 0;
    uint8_t px[4];
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        p.pixel(x, y, px);
        if (px[0] >= 230)
          ++solid;
        else if (px[0] > 25)
          ++soft;
      }
    return solid > 0 ? static_cast<double>(soft) / solid : 1e9;
  };
  Box small, large;
  const double softSmall = measure(640, 400, small);
  const double softLarge = measure(1280, 800, large);
  ASSERT_GE(small.x1, 0);
  EXPECT_NEAR(large.x1 - large.x0, 2 * (small.x1 - small.x0), 4);
  EXPECT_NEAR(large.y1 - large.y0, 2 * (small.y1 - small.y0), 4);
  EXPECT_LT(softLarge, 0.75 * softSmall);
}
