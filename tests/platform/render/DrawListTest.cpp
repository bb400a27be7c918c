// What the draw list puts on screen, and in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {
class DrawListTest : public testsupport::SceneTest {
 protected:
  DrawListTest() {
    Screen::setSize(1000, 1000);
    SceneObject& o = scene().createObject("Main Camera");
    o.transform().setPosition({0, 0, -10});
    camera = &o.addComponent<Camera>();
    camera->orthographicSize = 5;  // 100 pixels per world unit
    texture = std::make_shared<Texture>("white", 100, 100);
    texture->setPixels(std::vector<uint8_t>(100 * 100 * 4, 255));
  }
  SpriteRenderer& sprite(const std::string& name, Vec3 at, int order) {
    SceneObject& o = scene().createObject(name);
    o.transform().setPosition(at);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = Sprite::fromTexture(texture, 100);
    r.sortingOrder = order;
    return r;
  }
  std::vector<std::string> order() {
    list.build();
    std::vector<std::string> names;
    for (const Renderer* r : list.drawOrder()) names.push_back(r->gameObject().name());
    return names;
  }
  Camera* camera = nullptr;
  TextureRef texture;
  DrawList list;
};
}  // namespace

TEST_F(DrawListTest, RenderersDrawBySortingOrderThenFartherFirstThenCreationOrder) {
  struct Case {
    const char* name;
    float z;
    int order;
  };
  // Created in this order; expected drawing order below.
  const Case cases[] = {
      {"layer3.body", 0, 31},                             // the body of the layer above ...
      {"layer2.face", -5, 30},                            // ... covers the face below it even though the face is nearer
      {"layer2.body.near", -1, 21},                       // within one order, the farther one first
      {"layer2.body.far", 2, 21},   {"tie.first", 0, 5},  // same order and distance: creation order
      {"tie.second", 0, 5},
  };
  for (const Case& c : cases) sprite(c.name, {0, 0, c.z}, c.order);
  EXPECT_EQ(order(), (std::vector<std::string>{"tie.first", "tie.second", "layer2.body.far", "layer2.body.near",
                                               "layer2.face", "layer3.body"}));
}

TEST_F(DrawListTest, OnlyEnabledRenderersOfActiveObjectsOnLayersTheCameraSeesAreDrawn) {
  sprite("shown", {0, 0, 0}, 0);
  sprite("disabled", {0, 0, 0}, 0).setEnabled(false);
  sprite("inactive", {0, 0, 0}, 0).gameObject().setActive(false);
  sprite("otherLayer", {0, 0, 0}, 0).gameObject().setLayer(5);
  sprite("offScreen", {20, 0, 0}, 0);
  camera->cullingMask = ~(1u << 5);
  EXPECT_EQ(order(), (std::vector<std::string>{"shown", "offScreen"}));
  // The off-screen sprite is ordered but culled: only one quad's triangles reach the backend.
  EXPECT_EQ(list.indices().size(), 6u);
}

TEST_F(DrawListTest, CamerasClearTheirViewportsAndDrawInDepthOrder) {
  camera->backgroundColor = {1, 0, 0, 1};
  SceneObject& o = scene().createObject("Inset");
  auto& inset = o.addComponent<Camera>();
  inset.rect = {0.5f, 0.0f, 0.5f, 0.25f};  // the lower-right quarter of the width, a quarter high
  inset.depth = 1;
  inset.backgroundColor = {0, 0, 1, 1};
  SceneObject& gui = scene().createObject("Gui");
  auto& overlay = gui.addComponent<Camera>();
  overlay.depth = -1;
  overlay.clearFlags = Camera::ClearFlags::Nothing;
  list.build();
  std::vector<DrawCommand> clears;
  for (const DrawCommand& c : list.commands())
    if (c.kind == DrawCommand::Kind::Clear) clears.push_back(c);
  ASSERT_EQ(clears.size(), 2u);  // the overlay camera clears nothing
  EXPECT_EQ(clears[0].clearColor, (Color{1, 0, 0, 1}));
  EXPECT_EQ(clears[0].viewport, (Rect{0, 0, 1000, 1000}));
  EXPECT_EQ(clears[1].clearColor, (Color{0, 0, 1, 1}));
  EXPECT_EQ(clears[1].viewport, (Rect{500, 750, 500, 250}));  // from the top-left
}

TEST_F(DrawListTest, ARotatedScaledSpriteIsDrawnWithItsWorldTransform) {
  SpriteRenderer& r = sprite("turned", {1, 2, 0}, 0);
  r.transform().setLocalEulerAngles({0, 0, 90});
  r.transform().setLocalScale({2, 1, 1});
  r.color = {1, 0.5f, 0, 0.5f};
  list.build();
  ASSERT_EQ(list.vertices().size(), 4u);
  // Local corners (-0.5,-0.5) (0.5,-0.5) (-0.5,0.5) (0.5,0.5) (the grid's row order), scaled by
  // (2,1) and turned a quarter anticlockwise about (1,2); 100 pixels per unit, y from the top of
  // a 1000-pixel screen.
  const Vec2 expected[4] = {{650, 400}, {650, 200}, {550, 400}, {550, 200}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(list.vertices()[static_cast<size_t>(i)].x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(list.vertices()[static_cast<size_t>(i)].y, expected[i].y, 1e-3f) << i;
  }
  EXPECT_EQ(list.vertices()[0].r, 255);
  EXPECT_EQ(list.vertices()[0].g, 128);
  EXPECT_EQ(list.vertices()[0].a, 128);
}

TEST_F(DrawListTest, ARepeatedTextureIsDrawnAsOneRectanglePerCopyWithinTheQuad) {
  SceneObject& o = scene().createObject("ground");
  auto& q = o.addComponent<QuadRenderer>();
  q.size = {6, 4};
  q.material.mainTexture = texture;
  q.material.textureScale = {3, 2};
  q.material.textureOffset = {0.5f, 0};  // half a copy in: the first and last columns are halves
  list.build();
  // 4 columns (half, whole, whole, half) x 2 rows.
  ASSERT_EQ(list.vertices().size(), 8u * 4u);
  float minX = 1e9f, maxX = -1e9f;
  for (const DrawVertex& v : list.vertices()) {
    EXPECT_GE(v.u, -1e-5f);
    EXPECT_LE(v.u, 1 + 1e-5f);
    EXPECT_GE(v.v, -1e-5f);
    EXPECT_LE(v.v, 1 + 1e-5f);
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
  }
  EXPECT_NEAR(minX, 200, 1e-3f);  // the quad still covers exactly its 6 units
  EXPECT_NEAR(maxX, 800, 1e-3f);
  EXPECT_EQ(list.commands().size(), 2u);  // a clear, then all copies in one batch
}

TEST_F(DrawListTest, APerspectiveCameraDrawsFartherQuadsSmaller) {
  camera->orthographic = false;
  camera->fieldOfView = 90;  // at distance d the view is 2d high
  auto width = [&](float z) {
    scene().destroyImmediate(*scene().find("q"));
    SceneObject& o = scene().createObject("q");
    o.transform().setPosition({0, 0, z});
    o.addComponent<QuadRenderer>().size = {1, 1};
    list.build();
    float lo = 1e9f, hi = -1e9f;
    for (const DrawVertex& v : list.vertices()) {
      lo = std::min(lo, v.x);
      hi = std::max(hi, v.x);
    }
    return hi - lo;
  };
  scene().createObject("q");
  EXPECT_NEAR(width(0), 1000.0f / 20, 1e-2f);  // 10 units away: 20 units across the screen
  EXPECT_NEAR(width(10), 1000.0f / 40, 1e-2f);
  // Behind the camera nothing is drawn.
  width(-20);
  EXPECT_TRUE(list.vertices().empty());
}

// A scene loaded in the background is built (its renderers exist) long before it is let in; until
// then the frame shows the scene that is active, not the next one through its cameras.
TEST_F(DrawListTest, AScenePreparedInTheBackgroundIsNotDrawnUntilItIsLetIn) {
  sprite("Current", {0, 0, 0}, 0);
  SceneLoader::registerScene("Next", [this](Scene& s) {
    SceneObject& o = s.createObject("NextSprite");
    o.addComponent<SpriteRenderer>().sprite = Sprite::fromTexture(texture, 100);
  });
  auto op = SceneLoader::loadAsync("Next");
  op->allowSceneActivation = false;
  step(3);
  ASSERT_EQ(scene().name(), "Untitled") << "still waiting to be let in";
  EXPECT_EQ(order(), (std::vector<std::string>{"Current"}));
  op->allowSceneActivation = true;
  step();
  ASSERT_EQ(scene().name(), "Next");
  EXPECT_TRUE(order().empty()) << "the new scene has no camera of its own yet";
  SceneObject& cam = scene().createObject("Camera");
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>();
  EXPECT_EQ(order(), (std::vector<std::string>{"NextSprite"}));
}
