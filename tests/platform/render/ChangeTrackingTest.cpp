// What tells a frame that changed the picture from one that did not: the change watch (is there
// anything to look at?) and the damage tracker (where did the picture change?).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ChangeWatch.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

using namespace engine;
using Area = DamageTracker::Area;

namespace {
// A 1000 x 1000 screen, 100 pixels per world unit: a sprite at (x, y) covers the 100 x 100
// pixels around (500 + 100 x, 500 - 100 y).
class ChangeTrackingTest : public testsupport::SceneTest {
 protected:
  // The screen size is static and some tests leave another one behind, so it is set afresh for
  // each test.
  ChangeTrackingTest() {
    Screen::setSize(1000, 1000);
    SceneObject& o = scene().createObject("Main Camera");
    o.transform().setPosition({0, 0, -10});
    camera = &o.addComponent<Camera>();
    // Half the height of the view: 10 units over 1000 pixels give the 100 pixels per unit that the
    // boxes below count on.
    camera->orthographicSize = 5;
    texture = picture("white");
    left = &sprite("left", {-2, 0, 0});
    right = &sprite("right", {2, 0, 0});
  }
  // Each call makes a separate texture, even under the same name, so repainting one leaves sprites
  // that use another untouched.
  static TextureRef picture(const std::string& name) {
    auto t = std::make_shared<Texture>(name, 100, 100);
    t->setPixels(std::vector<uint8_t>(100 * 100 * 4, 255));
    return t;
  }
  // Uses whatever `texture` holds at the time of the call, so sprites made one after another share
  // it. At 100 pixels per unit the 100-pixel picture is one unit wide.
  SpriteRenderer& sprite(const std::string& name, Vec3 at) {
    SceneObject& o = scene().createObject(name);
    o.transform().setPosition(at);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = Sprite::fromTexture(texture, 100);
    return r;
  }
  // Builds the list from the scene as it stands and has the tracker compare it with the last look,
  // so each call is also the baseline of the next. It returns a reference: read the areas before
  // looking again.
  const std::vector<Area>& look() {
    list.build();
    return damage.update(list, Screen::width(), Screen::height());
  }
  static bool covers(const std::vector<Area>& areas, Area box) {
    // Every pixel of the box lies in one of the areas (checked on a grid of its corners and middle).
    for (int x : {box.x, box.x + box.width / 2, box.x + box.width - 1})
      for (int y : {box.y, box.y + box.height / 2, box.y + box.height - 1}) {
        // Found afresh for each sample point, so several areas may cover the box together.
        bool in = false;
        for (const Area& a : areas) in |= x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height;
        if (!in) return false;
      }
    return true;
  }
  // Half-open like the areas: with x 250 and width 100, 250 is inside and 350 is not.
  static bool touches(const std::vector<Area>& areas, Vec2 p) {
    for (const Area& a : areas)
      if (p.x >= static_cast<float>(a.x) && p.x < static_cast<float>(a.x + a.width) && p.y >= static_cast<float>(a.y) &&
          p.y < static_cast<float>(a.y + a.height))
        return true;
    return false;
  }
  Camera* camera = nullptr;
  TextureRef texture;
  SpriteRenderer* left = nullptr;
  SpriteRenderer* right = nullptr;
  DrawList list;
  DamageTracker damage;
  ChangeWatch watch;
};

// From the sprite at x = -2: its middle is pixel 500 - 200 = 300, and half of its 100 pixels
// further left is 250; y is 500 - 50 = 450.
const Area kLeftBox{250, 450, 100, 100};
const Area kRightBox{650, 450, 100, 100};
const Vec2 kRightMiddle{700, 500};
}  // namespace

TEST_F(ChangeTrackingTest, TheFirstLookAndALostPictureAreTheWholeScreenAndAnUnchangedFrameNothing) {
  EXPECT_EQ(look(), (std::vector<Area>{{0, 0, 1000, 1000}}));
  EXPECT_TRUE(damage.wholeScreen());
  EXPECT_TRUE(look().empty());
  step();
  EXPECT_TRUE(look().empty()) << "a frame that moves nothing";
  damage.invalidate();
  EXPECT_EQ(look(), (std::vector<Area>{{0, 0, 1000, 1000}}));
}

TEST_F(ChangeTrackingTest, AChangedRendererDamagesWhereItWasAndWhereItIsAndNothingElse) {
  auto other = Sprite::fromTexture(picture("other"), 100);
  struct Case {
    const char* what;
    std::function<void()> change;
    Area at;  // must be covered
  };
  // The lambdas reach `left`, `texture` and `camera` through the fixture when they run, so they
  // act on the objects made afresh for their case, not on those that exist here.
  const Case cases[] = {
      {"moved",
       [&] {
         // Half a unit to the right is 50 pixels: the old place is 250 to 350, the new one 300 to
         // 400, so 250 to 400 must be covered.
         left->transform().setPosition({-1.5f, 0, 0});
       },
       {250, 450, 150, 100}},
      {"tinted",
       [&] {
         left->color = {1, 0.5f, 0.5f, 1};
       },
       kLeftBox},
      {"faded", [&] { left->color = left->color.withAlpha(0.5f); }, kLeftBox},
      {"flipped", [&] { left->flipX = true; }, kLeftBox},
      {"another sprite", [&] { left->sprite = other; }, kLeftBox},
      {"its texture repainted", [&] { texture->editPixels()[0] = 10; }, kLeftBox},
      {"hidden", [&] { left->gameObject().setActive(false); }, kLeftBox},
      {"switched off", [&] { left->setEnabled(false); }, kLeftBox},
      {"put on a layer the camera does not see",
       [&] { left->gameObject().setLayer(3), camera->cullingMask = ~(1u << 3); }, kLeftBox},
      {"drawn in another order", [&] { left->sortingOrder = 7; }, kLeftBox},
      {"nearer the camera",
       [&] {
         // An orthographic camera still draws it at the same place and size; what changes is its
         // distance, which takes part in the drawing order.
         left->transform().setPosition({-2, 0, -1});
       },
       kLeftBox},
      {"a new one over it",
       [&] {
         // Kept last: the loop removes just `left` and `right`, so this extra sprite would stay
         // for later cases.
         sprite("new", {-2, 0, 0});
       },
       kLeftBox},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh pair: what the last case changed is put back by the new objects.
    left->gameObject().setActive(false);
    scene().destroy(left->gameObject());
    right->gameObject().setActive(false);
    scene().destroy(right->gameObject());
    step();
    texture = picture("white");
    camera->cullingMask = 0xffffffffu;
    left = &sprite("left", {-2, 0, 0});
    right = &sprite("right", {2, 0, 0});
    // Takes in the new pair and the restored culling mask, so that they do not count as the change
    // under test.
    look();
    // Both sprites share `texture`, so repainting it would damage the right one too; here the
    // right one gets its own. The look after this keeps the swap out of the result.
    if (c.what == std::string("its texture repainted")) right->sprite = Sprite::fromTexture(picture("own"), 100);
    look();
    c.change();
    const auto& areas = look();
    ASSERT_FALSE(areas.empty());
    // A single area of the whole screen would pass the cover check as well.
    EXPECT_FALSE(damage.wholeScreen());
    EXPECT_TRUE(covers(areas, c.at));
    EXPECT_FALSE(touches(areas, kRightMiddle)) << "the sprite that did not change";
    EXPECT_TRUE(look().empty()) << "the change is reported once";
  }
}

TEST_F(ChangeTrackingTest, AGoneRendererDamagesItsPlace) {
  look();
  left->gameObject().setActive(false);
  scene().destroy(left->gameObject());
  step();
  // `left` is no longer in the list, so its box can only come from what the tracker kept of the
  // first look.
  const auto& areas = look();
  EXPECT_TRUE(covers(areas, kLeftBox));
  EXPECT_FALSE(touches(areas, kRightMiddle));
}

TEST_F(ChangeTrackingTest, CamerasAndTheScreenSizeChangeEverything) {
  const std::function<void()> changes[] = {
      [&] {
        camera->backgroundColor = {1, 0, 0, 1};
      },
      [&] {
        camera->rect = {0, 0, 0.5f, 1};
      },
      [&] { camera->setEnabled(false); },
      [&] { Screen::setSize(800, 600); },
  };
  for (const auto& change : changes) {
    // Takes in what the last round left, such as the camera switched on again, so that the next
    // look shows this round's change alone.
    look();
    change();
    look();
    EXPECT_TRUE(damage.wholeScreen());
    camera->setEnabled(true);
  }
}

TEST_F(ChangeTrackingTest, ManySmallChangesStayFewAreasAndAChangeOfMostOfTheScreenIsTheWholeScreen) {
  std::vector<SpriteRenderer*> dots;
  for (int i = 0; i < 30; ++i) {
    // Dots of 10 pixels, each 30 right of and 25 below the last, so none overlap. They run from
    // (50, 100) to (920, 825); one box round them all would be about 880 by 735.
    SpriteRenderer& s = sprite("dot" + std::to_string(i), {-4.5f + 0.3f * static_cast<float>(i), 4.0f - 0.25f * i, 0});
    s.gameObject().transform().setLocalScale({0.1f, 0.1f, 1});
    dots.push_back(&s);
  }
  look();
  for (SpriteRenderer* d : dots) d->color = {0, 1, 0, 1};
  const auto& areas = look();
  EXPECT_LE(areas.size(), DamageTracker::kMaxAreas);
  EXPECT_FALSE(damage.wholeScreen());
  for (SpriteRenderer* d : dots) {
    const Vec3 p = d->transform().position();
    EXPECT_TRUE(touches(areas, {500 + 100 * p.x, 500 - 100 * p.y}));
  }
  // 800 by 800 pixels around (300, 500); the screen's left edge cuts that to 700 by 800, or 56% of
  // the screen.
  left->transform().setLocalScale({8, 8, 1});  // most of the screen
  look();
  EXPECT_TRUE(damage.wholeScreen());
}

TEST_F(ChangeTrackingTest, TheWorldBehindTheInterfaceHasItsOwnAreas) {
  SceneObject& gui = scene().createObject("GUI Camera");
  gui.transform().setPosition({0, 0, -10});
  auto& guiCamera = gui.addComponent<Camera>();
  guiCamera.depth = 1;
  guiCamera.clearFlags = Camera::ClearFlags::DepthOnly;
  // The two masks split the scene: layer 5 goes to this camera alone, every other layer to the
  // main one.
  guiCamera.cullingMask = 1u << 5;
  camera->cullingMask = ~(1u << 5);
  SpriteRenderer& button = sprite("button", {0, 3, 0});
  button.gameObject().setLayer(5);
  look();
  button.color = {0, 0, 1, 1};
  look();
  EXPECT_FALSE(damage.areas().empty());
  EXPECT_TRUE(damage.backAreas().empty()) << "only the interface changed";
  left->color = {0, 0, 1, 1};
  look();
  EXPECT_TRUE(covers(damage.backAreas(), kLeftBox));
}

TEST_F(ChangeTrackingTest, TheWatchSeesEveryKindOfChangeAndNothingWhenNothingChanged) {
  SceneObject& parent = scene().createObject("parent");
  left->gameObject().setParent(&parent);
  SceneObject& textObject = scene().createObject("text");
  auto& text = textObject.addComponent<TextMesh>();
  text.text = "12:00";
  SceneObject& quadObject = scene().createObject("quad");
  auto& quad = quadObject.addComponent<QuadRenderer>();
  SceneObject& sparks = scene().createObject("sparks");
  auto& particles = sparks.addComponent<ParticleSystem>();
  particles.burstCount = 3;
  struct Case {
    const char* what;
    std::function<void()> change;
    bool changes;
  };
  // The cases run in order on the same objects and their changes add up: a frame of the game
  // changes nothing only while the particles are not playing, and "particles flying" needs the
  // play() before it. The sprite's rectangle and the texture's pixels change behind pointers that
  // stay the same, so comparing pointers would miss them.
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"a position set to what it is", [&] { left->transform().setPosition(left->transform().position()); }, false},
      {"a frame of the game", [&] { step(); }, false},
      {"a move",
       [&] {
         right->transform().setPosition({2, 1, 0});
       },
       true},
      {"a parent's move",
       [&] {
         // Nothing is set on `left` itself; it moves only through its parent.
         parent.transform().setLocalPosition({0.5f, 0, 0});
       },
       true},
      {"a rotation",
       [&] {
         right->transform().setLocalEulerAngles({0, 0, 10});
       },
       true},
      {"a scale",
       [&] {
         right->transform().setLocalScale({2, 2, 1});
       },
       true},
      {"a new parent", [&] { right->gameObject().setParent(&parent); }, true},
      {"a tint",
       [&] {
         left->color = {0, 1, 0, 1};
       },
       true},
      {"a flip", [&] { left->flipY = true; }, true},
      {"a sprite's rectangle changed in place", [&] { left->sprite->rect.width = 50; }, true},
      {"a texture repainted", [&] { texture->editPixels()[1] = 3; }, true},
      {"a text", [&] { text.text = "12:01"; }, true},
      {"a text's colour",
       [&] {
         text.color = {1, 0, 0, 1};
       },
       true},
      {"a quad's size",
       [&] {
         quad.size = {2, 1};
       },
       true},
      {"a quad's material",
       [&] {
         quad.material.textureOffset = {0.5f, 0};
       },
       true},
      {"a sorting order", [&] { right->sortingOrder = 4; }, true},
      {"a layer", [&] { right->gameObject().setLayer(2); }, true},
      {"an object switched off", [&] { quadObject.setActive(false); }, true},
      {"a renderer switched off", [&] { text.setEnabled(false); }, true},
      {"a new renderer",
       [&] {
         sprite("late", {0, -3, 0});
       },
       true},
      {"particles starting", [&] { particles.play(); }, true},
      {"particles flying", [&] { step(); }, true},
      {"a camera's size", [&] { camera->orthographicSize = 4; }, true},
      {"a camera's colour",
       [&] {
         camera->backgroundColor = {0, 0, 0, 1};
       },
       true},
      {"the screen's size", [&] { Screen::setSize(900, 1000); }, true},
  };
  // Sets the baseline for the first case; the answer does not matter here.
  watch.changed();
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(watch.changed(), c.changes) << c.what;
    // Asking also takes over the state just seen, so one change is not reported twice.
    EXPECT_FALSE(watch.changed()) << c.what << ", looked at again";
  }
  watch.invalidate();
  EXPECT_TRUE(watch.changed());
}
