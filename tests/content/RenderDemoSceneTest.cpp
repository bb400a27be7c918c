// Pictures of the render demonstration scene: compared with references by tolerance, and
// checked for what must be where.
#include "content/RenderDemoScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SoftwareCanvas.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "support/SceneTest.h"

using namespace engine;
using mahjong::content::RenderDemoScene;

namespace {
struct Rgb {
  int r, g, b;
  int brightness() const { return r + g + b; }
};

class RenderDemoSceneTest : public testsupport::SceneTest {
 protected:
  RenderDemoSceneTest() { SceneLoader::registerScene(RenderDemoScene::kName, &RenderDemoScene::build); }

  // Loads the scene at this screen size, plays it for `seconds` and takes its picture.
  const sdl::SoftwareCanvas& shoot(int w, int h, double seconds, const std::string& name) {
    Screen::setSize(w, h);
    EXPECT_TRUE(SceneLoader::loadNow(RenderDemoScene::kName));
    step();
    advance(seconds);
    auto& backend = static_cast<HeadlessBackend&>(engine().backend());
    EXPECT_TRUE(backend.saveScreenshot(name + ".png", {}));  // in the test's working folder, to look at
    return *backend.drawPicture();
  }
  static Rgb at(const sdl::SoftwareCanvas& p, Vec2 topLeft) {
    uint8_t px[4];
    p.pixel(static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), px);
    return {px[0], px[1], px[2]};
  }
  // A world point seen by the main camera, in picture pixels from the top-left.
  static Vec2 pixelOf(Vec3 world) {
    Vec3 s = Camera::main()->worldToScreenPoint(world);
    return {s.x, static_cast<float>(Screen::height()) - s.y};
  }
  static Vec3 worldOf(const char* path) { return SceneLoader::activeScene().find(path)->transform().position(); }

  // Compares with the reference picture: the same size, and in nearly every 16 x 16 block the
  // mean colour within a small distance. Set MAHJONG_UPDATE_PICTURES=1 to rewrite the reference.
  static void expectLikeReference(const sdl::SoftwareCanvas& p, const std::string& name) {
    const std::string path = std::string(MAHJONG_TEST_SOURCE_DIR) + "/pictures/" + name + ".png";
    std::vector<uint8_t> actual(static_cast<size_t>(p.width() * p.height() * 4));
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) p.pixel(x, y, &actual[static_cast<size_t>((y * p.width() + x) * 4)]);
    if (std::getenv("MAHJONG_UPDATE_PICTURES")) {
      ASSERT_TRUE(sdl::writePng(path, p.width(), p.height(), actual.data()));
    }
    int w = 0, h = 0;
    std::vector<uint8_t> ref;
    ASSERT_TRUE(sdl::decodeImage(path, w, h, ref)) << path;
    ASSERT_EQ(w, p.width());
    ASSERT_EQ(h, p.height());
    constexpr int kBlock = 16;
    int blocks = 0, off = 0;
    for (int by = 0; by + kBlock <= h; by += kBlock)
      for (int bx = 0; bx + kBlock <= w; bx += kBlock) {
        double diff[3] = {0, 0, 0};
        for (int y = by; y < by + kBlock; ++y)
          for (int x = bx; x < bx + kBlock; ++x)
            for (int c = 0; c < 3; ++c) {
              size_t i = static_cast<size_t>((y * w + x) * 4 + c);
              diff[c] += static_cast<double>(actual[i]) - static_cast<double>(ref[i]);
            }
        ++blocks;
        for (double d : diff)
          if (std::abs(d) / (kBlock * kBlock) > 12) {
            ++off;
            break;
          }
      }
    EXPECT_LE(off, blocks / 100) << off << " of " << blocks << " blocks differ from " << path;
  }
};
}  // namespace

TEST_F(RenderDemoSceneTest, TheLandscapePictureShowsEveryPieceInItsPlace) {
  const sdl::SoftwareCanvas& p = shoot(1280, 800, 1.0, "render_demo_1280x800");
  expectLikeReference(p, "render_demo_1280x800");

  // A dimmed tile's body is darker than a normal one's, at the same spot of the body (its upper rim).
  const Vec3 up{0, 0.5f, 0};
  const Rgb dark = at(p, pixelOf(worldOf("TilesContainer/L0_0_0") + up));
  const Rgb normal = at(p, pixelOf(worldOf("TilesContainer/L0_0_1") + up));
  EXPECT_LT(dark.brightness() + 90, normal.brightness());

  // The upper layer covers the lower: where an L1 tile lies on L0 tiles, its ivory body shows.
  const Rgb covered = at(p, pixelOf(worldOf("TilesContainer/L1_0_0") + Vec3{-0.3f, -0.45f, 0}));
  EXPECT_GT(covered.brightness(), 600);

  // The selected tile's golden frame is drawn over its body: find gold along its top edge.
  const Vec3 top = worldOf("TilesContainer/L2_0_0");
  int gold = 0;
  for (float dx = -0.3f; dx <= 0.3f; dx += 0.02f)
    for (float dy = 0.5f; dy <= 0.66f; dy += 0.01f) {
      Rgb c = at(p, pixelOf(top + Vec3{dx, dy, 0}));
      if (c.r > 200 && c.g > 160 && c.b < 90) ++gold;
    }
  EXPECT_GT(gold, 10);

  // The ground repeats its checks: two points one check apart differ, two points two apart match.
  const Rgb g0 = at(p, pixelOf({-7.5f, -3.5f, 10})), g1 = at(p, pixelOf({-6.5f, -3.5f, 10})), g2 = at(p, pixelOf({-5.5f, -3.5f, 10}));
  EXPECT_GT(std::abs(g0.g - g1.g), 10);
  EXPECT_NEAR(g0.g, g2.g, 2);

  // The perspective camera clears its own viewport in the lower right and shows its tile there.
  const Camera* persp = SceneLoader::activeScene().find("Perspective Camera")->getComponent<Camera>();
  const Rect r = persp->pixelRect();
  const Rgb corner = at(p, {r.x + 4, static_cast<float>(Screen::height()) - r.y - 4});
  EXPECT_NEAR(corner.b, 77, 3);  // its background (0.1, 0.12, 0.3)
  const Rgb centre = at(p, {r.x + r.width / 2, static_cast<float>(Screen::height()) - r.y - r.height / 2});
  EXPECT_GT(centre.brightness(), 450);

  // Nothing of the GUI layer leaks into the main camera: no magenta anywhere.
  int magenta = 0;
  for (int y = 0; y < p.height(); y += 2)
    for (int x = 0; x < p.width(); x += 2) {
      Rgb c = at(p, {static_cast<float>(x), static_cast<float>(y)});
      if (c.r > 240 && c.g < 20 && c.b > 240) ++magenta;
    }
  EXPECT_EQ(magenta, 0);

  // The GUI camera's label stands in the upper-right corner: white ink there.
  int ink = 0;
  for (int y = 10; y < 60; ++y)
    for (int x = 1080; x < 1270; ++x)
      if (at(p, {static_cast<float>(x), static_cast<float>(y)}).brightness() > 700) ++ink;
  EXPECT_GT(ink, 100);
}

TEST_F(RenderDemoSceneTest, ASmallWindowShowsTheSameSceneScaledDown) {
  const sdl::SoftwareCanvas& p = shoot(640, 400, 0.5, "render_demo_640x400");
  expectLikeReference(p, "render_demo_640x400");
  // Tiles keep their place relative to the screen: the top tile's face is where the camera puts it.
  const Rgb face = at(p, pixelOf(worldOf("TilesContainer/L2_0_0")));
  EXPECT_GT(face.brightness(), 100);
  EXPECT_EQ(p.width(), 640);
}
