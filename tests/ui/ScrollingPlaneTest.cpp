// The vertical list: drag, inertia that decays by 0.89 per frame, the spring back and the layout.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/render/Screen.h"
#include "support/SceneTest.h"
#include "support/UiScene.h"
#include "ui/RubberButton.h"
#include "ui/ScrollingPlane.h"

using namespace engine;
using namespace mahjong;

namespace {

// A 14 x 10 view; a list 40 units high (content in its lower half) whose origin starts at the
// screen's top edge (y 5), above a bottom bar at y -4: the list may scroll from y 5 to y 16.
class ScrollingPlaneTest : public testsupport::SceneTest {
 protected:
  ScrollingPlaneTest() {
    testsupport::makeMainCamera(scene());
    Scene::BuildScope build(scene());
    bar = &scene().createObject("BottomBar");
    bar->transform().setPosition({0, -4, 0});
    help = &scene().createObject("SwipeHelpText");
    SceneObject& o = scene().createObject("WorldScrollingPlane");
    o.transform().setPosition({0, 5, 0});
    o.addComponent<BoxCollider2D>().size = {14, 40};
    plane = &o.addComponent<ScrollingPlane>();
    plane->bottomBar = bar;
    plane->swipeHelpText = help;
  }
  float y() const { return plane->transform().position().y; }
  // Drags from world y `from` to `to` (at x 0) over `frames` frames, then releases.
  void fling(float from, float to, int frames) {
    pointerDown(testsupport::screenOf({0, from, 0}));
    step();
    for (int i = 1; i <= frames; ++i) {
      pointerMove(testsupport::screenOf({0, from + (to - from) * i / frames, 0}));
      step();
    }
    pointerUp(testsupport::screenOf({0, to, 0}));
    step();
  }
  SceneObject* bar;
  SceneObject* help;
  ScrollingPlane* plane;
};

}  // namespace

TEST_F(ScrollingPlaneTest, TheEndsAreTheScreenTopAndTheBarPlusHalfTheBox) {
  step();
  EXPECT_NEAR(plane->v3TopPos.y, 5, 1e-4f);
  EXPECT_NEAR(plane->v3BottomPos.y, 16, 1e-4f);
}

TEST_F(ScrollingPlaneTest, ADragMovesTheListWithTheFingerAndHidesTheHint) {
  step();
  pointerDown(testsupport::screenOf({0, 0, 0}));
  step();
  pointerMove(testsupport::screenOf({0, 1.5f, 0}));
  step();
  EXPECT_NEAR(y(), 6.5f, 1e-3f);
  EXPECT_FALSE(help->activeSelf());
}

TEST_F(ScrollingPlaneTest, AFlingKeepsMovingAfterTheReleaseEachFrameByPoint89OfThePreviousStep) {
  step();
  fling(0, 2, 6);
  std::vector<float> steps;
  float last = y();
  for (int i = 0; i < 8; ++i) {
    step();
    steps.push_back(y() - last);
    last = y();
  }
  ASSERT_GT(steps[0], 0.01f);
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_NEAR(steps[i] / steps[i - 1], 0.89f, 1e-3f) << "frame " << i;
  advance(5);
  EXPECT_GT(y(), 7.0f);
  EXPECT_LT(y(), 16.0f);
  EXPECT_FALSE(plane->bTranslating) << "the step decays below 0.00001 and the list stops";
}

TEST_F(ScrollingPlaneTest, ReleasedBeyondAnEndItSpringsBackClosingATwentiethOfTheGapPerFrame) {
  struct Case {
    float from, to, end;
  };
  for (Case c : {Case{0, -3, 5}, Case{-3, 12, 16}}) {
    // Hold still before letting go, so the release carries almost no speed.
    pointerDown(testsupport::screenOf({0, c.from, 0}));
    step();
    pointerMove(testsupport::screenOf({0, c.to, 0}));
    step();
    advance(2);
    pointerUp(testsupport::screenOf({0, c.to, 0}));
    step(2);
    float gap = c.end - y();
    for (int i = 0; i < 5; ++i) {
      step();
      float next = c.end - y();
      EXPECT_NEAR(next / gap, 0.95f, 2e-3f) << "towards " << c.end;
      gap = next;
    }
    advance(5);
    EXPECT_NEAR(y(), c.end, 1e-2f);
  }
}

TEST_F(ScrollingPlaneTest, ANewPressStopsTheCoasting) {
  step();
  fling(0, 2, 6);
  step(3);
  pointerDown(testsupport::screenOf({0, 0, 0}));
  step();
  const float held = y();
  step(5);
  EXPECT_FLOAT_EQ(y(), held);
}

TEST_F(ScrollingPlaneTest, AfterAScreenChangeTheListSettlesInsideItsNewEndsAndScrollToTopJumps) {
  step();
  plane->lastYPos = 30;
  plane->AdjustPositions();
  advance(0.6);
  EXPECT_NEAR(y(), 16, 1e-3f);
  plane->ScrollToTop();
  EXPECT_NEAR(y(), 5, 1e-4f);
  // A taller view (the camera refitted to another screen) moves the top end up to 6.
  Camera::main()->orthographicSize = 6;
  Screen::setSize(1400, 1200);
  step();
  EXPECT_NEAR(plane->v3TopPos.y, 6, 1e-3f);
  advance(0.6);
  EXPECT_NEAR(y(), 6, 1e-3f);
}

TEST_F(ScrollingPlaneTest, ADragThatStartsOnAButtonOfTheListMovesTheListAndDoesNotClick) {
  auto& handler = scene().createObject("Handler").addComponent<testsupport::RecordingHandler>();
  auto& b = testsupport::makeButton<RubberButton>(scene(), "WorldButton", {0, 0, -1}, &handler, &plane->gameObject());
  b.mContainerPlane = plane;
  step();
  fling(0, 3, 6);
  advance(0.5);
  EXPECT_GT(y(), 8);
  EXPECT_EQ(handler.count("click WorldButton"), 0u);
}
