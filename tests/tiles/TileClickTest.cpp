// A press and release on a tile's own collider: when it counts as a click.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/SceneTest.h"
#include "tiles/TileController.h"

namespace {

// Opens the tile's press step to the test.
class PressableTile : public mahjong::TileController {
  ENGINE_COMPONENT(PressableTile)
 public:
  void press() { OnMouseDown(); }
};

class TileClickTest : public testsupport::SceneTest {
 protected:
  // The tile keeps its default place at the origin, which this camera shows at pixel (640, 400).
  // Its collider of 1 x 1.3 units covers 80 x 104 pixels, so x runs from 600 to 680.
  TileClickTest() {
    engine::Screen::setSize(1280, 800);
    engine::SceneObject& cam = scene().createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<engine::Camera>().orthographicSize = 5;  // 80 pixels per unit
    engine::SceneObject& o = scene().createObject("Tile");
    o.addComponent<engine::BoxCollider2D>().size = {1, 1.3f};
    tile = &o.addComponent<PressableTile>();
  }
  PressableTile* tile = nullptr;
};

}  // namespace

TEST_F(TileClickTest, AClickIsAShortPressThatStaysOnTheTileOrBarelyMoves) {
  struct Case {
    const char* name;
    engine::Vec2 press, release;  // pixels
    double seconds;
    bool valid;
  };
  // The first move is 32 pixels, 32 / 80 = 0.4 units, and ends inside the tile's half width of 40.
  // The 16-pixel move stays under the 20-pixel limit that applies after the longer hold.
  const Case cases[] = {
      {"0.4 units apart within 0.3 s", {640, 400}, {672, 400}, 0.3, true},
      {"after 0.6 s, moved under 20 pixels", {640, 400}, {656, 400}, 0.6, true},
      {"after 0.6 s, moved 40 pixels", {640, 400}, {680, 400}, 0.6, false},
      {"after more than 3 s, not moved", {640, 400}, {640, 400}, 3.2, false},
      {"off every collider, released within 0.5 s", {100, 100}, {300, 100}, 0.3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pointerDown(c.press);
    step();
    // Called after the frame that takes in the pointer-down, so the tile reads the new press
    // point. The click is judged below while the pointer is still down.
    tile->press();
    advance(c.seconds);
    pointerMove(c.release);
    step();
    EXPECT_EQ(tile->IsValidClick(), c.valid);
    pointerUp(c.release);
    step();
  }
}
