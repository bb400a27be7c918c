// Pictures of the render demonstration scene: compared with references by tolerance, and
// checked for what must be where.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/RenderDemoScene.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SoftwareCanvas.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "support/Pictures.h"
#include "support/SceneTest.h"

using namespace engine;
using mahjong::content::RenderDemoScene;

namespace {
using testsupport::Rgb;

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
    EXPECT_TRUE(backend.saveScreenshot(testsupport::testPicturePath(name), {}));  // to look at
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

  static void expectLikeReference(const sdl::SoftwareCanvas& p, const std::string& name) {
    testsupport::expectLikeReference(p, name);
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
  const Rgb g0 = at(p, pixelOf({-7.5f, -3.5f, 10})), g1 = at(p, pixelOf({-6.5f, -3.5f, 10})),
            g2 = at(p, pixelOf({-5.5f, -3.5f, 10}));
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
