// Input layers: the owner of a press and of the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/input/InputLayer.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {
std::vector<std::string> heard;

// Records the pointer moments it hears; a closer closes its layer on the press.
class Listener : public Component {
  ENGINE_COMPONENT(Listener)
 public:
  bool closesOnDown = false;
  // What reads the pointer itself (as a board does) would see of each frame: whose press it is.
  std::vector<std::string>* owners = nullptr;

 protected:
  void OnMouseDown() override {
    heard.push_back(name() + ".down");
    if (closesOnDown) InputLayer::of(&gameObject())->setOpen(false);
  }
  void OnMouseUp() override { heard.push_back(name() + ".up"); }
};

// Asks, every frame, which layers own the press and the back key.
class Watcher : public Component {
  ENGINE_COMPONENT(Watcher)
 public:
  std::vector<InputLayer*> layers;
  std::vector<std::string> pressOwners, backOwners;

 protected:
  void Update() override {
    for (InputLayer* l : layers) {
      if (l->ownsPress()) pressOwners.push_back(l->name());
      if (l->hasBackKey()) backOwners.push_back(l->name());
    }
  }
};

class InputLayerTest : public testsupport::SceneTest {
 protected:
  InputLayerTest() {
    heard.clear();
    Screen::setSize(1400, 1000);
    SceneObject& cam = scene().createObject("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>().orthographicSize = 5;
    watcher = &scene().createObject("Watcher").addComponent<Watcher>();
  }
  // A layer with a box of the given size at z (nearer is lower z).
  InputLayer& layer(const std::string& name, Vec2 size, float z, int rank = 0) {
    SceneObject& o = scene().createObject(name);
    o.transform().setPosition({0, 0, z});
    o.addComponent<BoxCollider2D>().size = size;
    o.addComponent<Listener>();
    auto& l = o.addComponent<InputLayer>();
    l.rank = rank;
    watcher->layers.push_back(&l);
    return l;
  }
  Watcher* watcher = nullptr;
};
}  // namespace

TEST_F(InputLayerTest, APressBelongsToTheLayerHitOrToTheWorldBehindAndAModalLayerSwallowsTheOnesBelow) {
  InputLayer& world = layer("World", {14, 10}, 5);
  world.catchesUnclaimed = true;
  world.gameObject().getComponent<BoxCollider2D>()->setEnabled(false);  // the table has no collider
  InputLayer& bar = layer("Bar", {14, 1}, 0, 1);
  bar.gameObject().transform().setPosition({0, 4.5f, 0});
  const Vec2 onBar{700, 950}, onTable{700, 500};
  tap(onBar);
  tap(onTable);
  EXPECT_EQ(watcher->pressOwners, (std::vector<std::string>{"Bar", "Bar", "World", "World"}))
      << "each press is its layer's from its down to its release frame, and nobody's after";
  EXPECT_EQ(heard, (std::vector<std::string>{"Bar.down", "Bar.up"}));

  // A modal dialog over both, smaller than the screen: a press beside it is still the dialog's,
  // and the bar under it hears nothing.
  heard.clear();
  watcher->pressOwners.clear();
  InputLayer& dialog = layer("Dialog", {4, 4}, -1, 1);
  dialog.modal = true;
  step();
  tap(onBar);
  tap(onTable);
  EXPECT_EQ(watcher->pressOwners, (std::vector<std::string>{"Dialog", "Dialog", "Dialog", "Dialog"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"Dialog.down", "Dialog.up"}));

  // Closed, it lets the presses beside it through again; one on it, while it is still there on its
  // way out, is still its own.
  dialog.setOpen(false);
  watcher->pressOwners.clear();
  heard.clear();
  tap(onBar);
  tap(onTable);
  EXPECT_EQ(watcher->pressOwners, (std::vector<std::string>{"Bar", "Bar", "Dialog", "Dialog"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"Bar.down", "Bar.up", "Dialog.down", "Dialog.up"}));

  // Its backdrop, on the other hand, catches presses only while it is open.
  SceneObject& shade = scene().createObject("Shade", &dialog.gameObject());
  shade.transform().setLocalPosition({0, 0, -0.5f});
  shade.addComponent<BoxCollider2D>().size = {14, 10};
  dialog.backdrop = &shade;
  watcher->pressOwners.clear();
  tap(onBar);
  EXPECT_EQ(watcher->pressOwners, (std::vector<std::string>{"World", "World"})) << "the shade hit, as if nothing was";
  dialog.setOpen(true);
  watcher->pressOwners.clear();
  tap(onBar);
  EXPECT_EQ(watcher->pressOwners, (std::vector<std::string>{"Dialog", "Dialog"}));
}

TEST_F(InputLayerTest, ALayerThatClosesOnThePressKeepsItToItsReleaseSoNothingBehindTakesIt) {
  InputLayer& world = layer("World", {14, 10}, 5);
  world.catchesUnclaimed = true;
  InputLayer& page = layer("Page", {14, 10}, 0, 2);
  page.modal = true;
  page.gameObject().getComponent<Listener>()->closesOnDown = true;
  tap({700, 500});
  EXPECT_FALSE(page.isOpen());
  EXPECT_EQ(watcher->pressOwners, (std::vector<std::string>{"Page", "Page"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"Page.down", "Page.up"})) << "the release goes where the press went";
  page.gameObject().setActive(false);  // its closing slide is over
  tap({700, 500});
  EXPECT_EQ(heard.back(), "World.up") << "the next press reaches the world";
  EXPECT_EQ(watcher->pressOwners.back(), "World");
}

TEST_F(InputLayerTest, TheBackKeyGoesToTheTopmostOpenLayerThatAnswersItChosenAtTheFramesStart) {
  InputLayer& board = layer("Board", {1, 1}, 5);
  board.answersBack = true;
  InputLayer& notice = layer("Notice", {1, 1}, 4, 1);  // answers nothing: the key passes it
  InputLayer& deal = layer("Deal", {1, 1}, 3, 1);
  deal.answersBack = true;
  pressKey(Key::Escape);
  EXPECT_EQ(watcher->backOwners, (std::vector<std::string>{"Deal"})) << "one layer, one frame";
  (void)notice;

  // Two of one rank: the later opened is on top. One opened in the frame of the key does not take
  // it from the one that was on top when the frame began.
  watcher->backOwners.clear();
  InputLayer& dialog = layer("Dialog", {1, 1}, 2, 1);
  dialog.answersBack = true;
  dialog.setOpen(false);
  step();
  keyDown(Key::Escape);
  dialog.setOpen(true);  // as if a component opened it during the frame before the key is looked at
  step();
  keyUp(Key::Escape);
  step();
  EXPECT_EQ(watcher->backOwners, (std::vector<std::string>{"Dialog"})) << "opened before the frame began";
  watcher->backOwners.clear();
  deal.setOpen(false);
  dialog.setOpen(false);
  pressKey(Key::Escape);
  EXPECT_EQ(watcher->backOwners, (std::vector<std::string>{"Board"}));
}
