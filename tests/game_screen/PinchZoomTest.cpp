// Zooming the board in and out, dragging it within the clamp, and the double tap.
#include <gtest/gtest.h>

#include "game_screen/PinchZoom.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "support/SceneTest.h"

using namespace engine;
using mahjong::PinchZoom;

namespace {
class PinchZoomTest : public testsupport::SceneTest {
 protected:
  PinchZoomTest() {
    Screen::setSize(1400, 1000);  // 100 pixels per world unit with an orthographic size of 5
    SceneObject& cam = scene().createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>().orthographicSize = 5;
    container = &scene().createObject("TilesContainer");
    container->transform().setPosition({0, -0.5f, 0});
    zoom = &container->addComponent<PinchZoom>();
    // Runs the component's start, which creates parentObject, so each test can use the holder from
    // its first line.
    step();
  }
  Vec3 at() const { return container->transform().position(); }
  // Drags the pointer from the screen centre by (dx, dy) pixels per frame.
  void drag(float dx, float dy, int frames) {
    Vec2 p{700, 500};
    pointerDown(p);
    // A step after each pointer event gives it a frame of its own. PinchZoom judges movement per
    // frame, so merging moves would change what the drag tests measure.
    step();
    for (int i = 0; i < frames; ++i) {
      p = p + Vec2{dx, dy};
      pointerMove(p);
      step();
    }
    pointerUp(p);
    step();
  }
  // Both point into the scene, which owns the objects. The constructor sets them before a test
  // body runs.
  SceneObject* container = nullptr;
  PinchZoom* zoom = nullptr;
};
}  // namespace

TEST_F(PinchZoomTest, StartPutsAHolderAboveTheContainerWithoutMovingIt) {
  ASSERT_TRUE(zoom->parentObject);
  EXPECT_EQ(container->parent(), zoom->parentObject.get());
  EXPECT_EQ(zoom->parentObject->name(), "ParentObject");
  EXPECT_NEAR(at().y, -0.5f, 1e-5f);
  // ScreenSize holds half the view in world units: 1400 pixels at 100 per unit are 14 units, so x
  // is 7, and y is 5 in the same way.
  EXPECT_NEAR(zoom->ScreenSize.x, 7, 1e-4f);
  EXPECT_NEAR(zoom->ScreenSize.y, 5, 1e-4f);
  EXPECT_EQ(zoom->originalPos, at());
}

TEST_F(PinchZoomTest, TheMouseWheelZoomsInAwayFromThePlayerAndOutTowardsThem) {
  auto turn = [this](float notches) {
    InputEvent wheel;
    wheel.type = InputEvent::Type::Wheel;
    wheel.axisY = notches;
    wheel.position = {700, 500};
    Input::push(wheel);
    step();
  };
  bool told = false;
  zoom->onZoomChanged.add([&](bool zoomed) { told = zoomed; });
  // Tried at normal size first, where turning out has nothing left to undo.
  turn(-1);
  EXPECT_FALSE(zoom->isZoomed()) << "out is as far as it goes";
  turn(1);
  EXPECT_TRUE(zoom->isZoomed());
  EXPECT_TRUE(told) << "the board swaps its zoom buttons as for the button";
  advance(0.6);
  // The zoom scales x and y and leaves z at 1. The wait before it lets the animation finish, since
  // the comparison is exact.
  EXPECT_EQ(zoom->parentObject->transform().localScale(), (Vec3{2, 2, 1}));
  turn(1);
  advance(0.6);
  EXPECT_EQ(zoom->parentObject->transform().localScale(), (Vec3{2, 2, 1})) << "one step in";
  turn(-1);
  advance(0.6);
  EXPECT_FALSE(zoom->isZoomed());
  EXPECT_EQ(zoom->parentObject->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(PinchZoomTest, AtNormalSizeADragMovesNothing) {
  // Ten frames of 50 pixels make 5 units, far more than the tolerance, so a board that followed
  // would be noticed.
  drag(50, 0, 10);
  EXPECT_NEAR(at().x, 0, 1e-5f);
  EXPECT_NEAR(at().y, -0.5f, 1e-5f);
}

TEST_F(PinchZoomTest, ZoomedTheBoardFollowsTheDragUntilItReachesTheClamp) {
  zoom->zoom(2);
  advance(0.6);
  EXPECT_EQ(zoom->parentObject->transform().localScale(), (Vec3{2, 2, 1}));
  // 0.5 units times 2 frames times the zoom of 2 gives the 2.0 expected below.
  drag(50, 0, 2);  // 0.5 units per frame, doubled by the zoom
  EXPECT_NEAR(at().x, 2.0f, 1e-3f);
  // Twenty frames of 1 unit, doubled, would carry the board 40 units. It stops at 7 and 5, the two
  // values of ScreenSize, and at their negatives on the way back.
  drag(100, 100, 20);  // far beyond the limits
  EXPECT_NEAR(at().x, 7.0f, 1e-3f);
  EXPECT_NEAR(at().y, 5.0f, 1e-3f);
  drag(-300, -300, 20);
  EXPECT_NEAR(at().x, -7.0f, 1e-3f);
  EXPECT_NEAR(at().y, -5.0f, 1e-3f);
}

// The threshold applies to each frame's movement and not to the sum, so a slow drag does not build
// up until it passes the limit.
TEST_F(PinchZoomTest, AFingerMovingLessThanATenthOfAUnitPerFrameDoesNotMoveTheBoard) {
  zoom->zoom(2);
  advance(0.6);
  // Read once the zoom has settled, so that the drag is all that could change it.
  Vec3 before = at();
  drag(9, 0, 30);  // 0.09 units per frame, 2.7 units in all
  EXPECT_EQ(at(), before);
}

TEST_F(PinchZoomTest, ZoomingBringsADraggedBoardBackToItsRestPlaceAndUnzoomRestoresTheSize) {
  zoom->zoom(2);
  advance(0.6);
  // Three frames of 1 unit, doubled, move the board about 6 units, which is short of the clamp at
  // 7.
  drag(100, 0, 3);
  ASSERT_GT(at().x, 1.0f);
  // The scale is already 2, so what this second call visibly does is bring the board back to its
  // rest place.
  zoom->zoom(2);
  advance(0.6);
  EXPECT_NEAR(at().x, zoom->originalPos.x, 1e-4f);
  zoom->unzoom();
  advance(0.6);
  EXPECT_EQ(zoom->parentObject->transform().localScale(), (Vec3{1, 1, 1}));
  zoom->zoom(2);
  // Three frames leave the zoom animation unfinished, which is the state unzoomNow has to cope
  // with.
  step(3);
  // Checked with no step in between: size and place must be right when the call returns, unlike
  // unzoom, which is given time to animate.
  zoom->unzoomNow();
  EXPECT_EQ(zoom->parentObject->transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(at(), zoom->originalPos);
  // An animation still running would use these frames to pull the scale back towards 2.
  step(40);
  EXPECT_EQ(zoom->parentObject->transform().localScale(), (Vec3{1, 1, 1})) << "the zoom animation was stopped";
}

TEST_F(PinchZoomTest, ADoubleTapUnzoomsTheBoard) {
  zoom->zoom(2);
  advance(0.6);
  tap({700, 500});
  // Two pixels away from the first tap, as a finger seldom lands twice on the same spot; the pair
  // must still count as a double tap.
  tap({702, 500});
  advance(0.6);
  EXPECT_EQ(zoom->parentObject->transform().localScale(), (Vec3{1, 1, 1}));
}
