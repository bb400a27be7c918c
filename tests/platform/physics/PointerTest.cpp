// Cameras, ray casts and the pointer moments they drive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/input/PointerEvents.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {
// Shared by all Touchable objects, so the order of moments across objects is kept in one list. The
// fixture's constructor empties it, or a test would see what an earlier one left.
std::vector<std::string> moments;

class Touchable : public Component {
  ENGINE_COMPONENT(Touchable)
 protected:
  void OnMouseDown() override { moments.push_back(name() + ".down"); }
  void OnMouseDrag() override { moments.push_back(name() + ".drag"); }
  void OnMouseUp() override { moments.push_back(name() + ".up"); }
  void OnMouseEnter() override { moments.push_back(name() + ".enter"); }
  void OnMouseExit() override { moments.push_back(name() + ".exit"); }
};

class PointerTest : public testsupport::SceneTest {
 protected:
  PointerTest() {
    moments.clear();
    Screen::setSize(1400, 1000);
    SceneObject& cam = scene().createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    camera = &cam.addComponent<Camera>();
    camera->orthographicSize = 5;  // 10 units high, 14 wide on this 1400x1000 screen
  }
  // At 100 pixels to the unit (1000 pixels over 10 units), a box of the default size at the origin
  // covers x from 650 to 750 and y from 450 to 550 on the screen.
  SceneObject& box(const std::string& name, Vec3 at, Vec2 size = {1, 1}) {
    SceneObject& o = scene().createObject(name);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider2D>().size = size;
    o.addComponent<Touchable>();
    return o;
  }
  Camera* camera = nullptr;
};
}  // namespace

TEST_F(PointerTest, ScreenAndWorldPointsConvertBothWaysThroughAnOrthographicCamera) {
  // The third number is the distance from the camera: with the camera at z = -10, a distance of 10
  // lands on z = 0.
  Vec3 w = camera->screenToWorldPoint({700, 500, 10});
  EXPECT_NEAR(w.x, 0, 1e-4f);
  EXPECT_NEAR(w.y, 0, 1e-4f);
  EXPECT_NEAR(w.z, 0, 1e-4f);
  Vec3 corner = camera->screenToWorldPoint({1400, 1000, 10});
  EXPECT_NEAR(corner.x, 7, 1e-4f);
  EXPECT_NEAR(corner.y, 5, 1e-4f);
  // 3.5 units right is 350 pixels from the centre, 700 + 350 = 1050, and 2.5 units down gives 500
  // - 250 = 250.
  Vec3 s = camera->worldToScreenPoint({3.5f, -2.5f, 0});
  EXPECT_NEAR(s.x, 1050, 1e-2f);
  EXPECT_NEAR(s.y, 250, 1e-2f);
  // A viewport outside the unit square is clamped: the camera still covers the screen.
  camera->rect = {0, -0.1f, 1, 1.2f};
  // The rect runs from -0.1 to 1.1 in height and is cut to 0 to 1, which is the full 1000 pixels.
  EXPECT_EQ(camera->pixelRect(), (Rect{0, 0, 1400, 1000}));
}

TEST_F(PointerTest, RayCastsFindTheNearestEnabledColliderOfAnActiveObject) {
  SceneObject& front = box("Front", {0, 0, -1});
  box("Back", {0, 0, 2});
  Ray ray = camera->screenPointToRay({700, 500});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(ray, hit));
  EXPECT_EQ(hit.gameObject(), &front);
  EXPECT_NEAR(hit.distance, 8.7f, 1e-3f);  // from the near plane at z = -9.7
  EXPECT_EQ(Physics::raycastAll(ray).size(), 2u);
  // A collider drops out of ray casts in two ways, both tried here: by being disabled itself, as
  // Front's is, or by its object being made inactive, as Back is next.
  front.getComponent<BoxCollider2D>()->setEnabled(false);
  ASSERT_TRUE(Physics::raycast(ray, hit));
  EXPECT_EQ(hit.gameObject()->name(), "Back");
  scene().find("Back")->setActive(false);
  EXPECT_FALSE(Physics::raycast(ray, hit));
  EXPECT_FALSE(Physics::raycast(camera->screenPointToRay({10, 10}), hit));
}

TEST_F(PointerTest, PressDragAndReleaseGoToThePressedObjectWhereverThePointerEnds) {
  box("Button", {0, 0, 0});
  // The second point is at (-6, -4) in the world, well off the box, so the drag and the release
  // both happen away from it.
  Vec2 centre{700, 500}, away{100, 100};
  pointerMove(centre);
  step();
  pointerDown(centre);
  step();
  pointerMove(away);
  step();
  pointerUp(away);
  step();
  // Exit comes before drag although both belong to the same frame. The release still goes to the
  // button, because the press decides who gets it and not what lies under the pointer then.
  EXPECT_EQ(moments,
            (std::vector<std::string>{"Button.enter", "Button.down", "Button.exit", "Button.drag", "Button.up"}));
}

TEST_F(PointerTest, TheFrontmostCameraGetsThePointerFirst) {
  SceneObject& gui = scene().createObject("GUICamera");
  // The second camera looks at a place 100 units to the right, so each camera has its own box at
  // the centre of the screen and the same pixel can mean either one.
  gui.transform().setPosition({100, 0, -10});
  Camera& guiCam = gui.addComponent<Camera>();
  guiCam.depth = 1;
  box("Board", {0, 0, 0});
  box("HudButton", {100, 0, 0});
  EXPECT_EQ(PointerEvents::objectAt(700, 500)->name(), "HudButton");
  // A disabled camera no longer takes the pointer, so the same point falls through to the camera
  // behind it.
  guiCam.setEnabled(false);
  EXPECT_EQ(PointerEvents::objectAt(700, 500)->name(), "Board");
}
