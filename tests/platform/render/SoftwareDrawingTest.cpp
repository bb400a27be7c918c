// The software renderer's prepared copies: a sprite drawn from a copy made for its size and flips,
// tinted on the blit, has exactly the pixels SDL gives when it scales and tints on every blit (as
// the drawer did before it kept copies), in a picture's format and in a window's; copies are made
// once per size, shared by every tint, and let go when unused or over budget, or as soon as a
// size drawn once gives way to another. The layer of the world behind the interface is made only for large
// changes and goes when they stop, drawn or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/backends/sdl/SdlDrawer.h"
#include "platform/backends/sdl/SoftwareCanvas.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {
constexpr int kW = 320, kH = 240;

class SoftwareDrawingTest : public testsupport::SceneTest {
 protected:
  SoftwareDrawingTest() {
    Screen::setSize(kW, kH);
    SceneObject& cam = scene().createObject("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    auto& c = cam.addComponent<Camera>();
    c.orthographicSize = 1.2f;  // 100 pixels per unit
    c.backgroundColor = {0.2f, 0.3f, 0.4f, 1};
    // A picture with every kind of alpha: a gradient of colours, transparent to opaque.
    texture = std::make_shared<Texture>("gradient", 64, 48);
    std::vector<uint8_t> px(64 * 48 * 4);
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        uint8_t* p = &px[static_cast<size_t>((y * 64 + x) * 4)];
        p[0] = static_cast<uint8_t>(x * 4);
        p[1] = static_cast<uint8_t>(y * 5);
        p[2] = static_cast<uint8_t>(255 - x * 2);
        p[3] = static_cast<uint8_t>(std::min(255, (x + y) * 3));
      }
    texture->setPixels(std::move(px));
    SceneObject& o = scene().createObject("Sprite");
    sprite = &o.addComponent<SpriteRenderer>();
    sprite->sprite = Sprite::fromTexture(texture, 64);
  }

  // The picture as SDL draws it when it scales and tints on every blit.
  std::vector<uint8_t> drawnOnTheFly(sdl::SoftwareCanvas& onTheFly) {
    list.build();
    onTheFly.drawer()->setPreparedCopies(false);
    onTheFly.draw(list);
    EXPECT_EQ(onTheFly.drawer()->copyCount(), 0u);
    return {onTheFly.pixels(), onTheFly.pixels() + kW * kH * 4};
  }

  TextureRef texture;
  SpriteRenderer* sprite = nullptr;
  DrawList list;
};
}  // namespace

TEST_F(SoftwareDrawingTest, ASpriteDrawnFromItsPreparedCopyLooksAsSdlDrawsItOnTheFly) {
  struct Case {
    const char* what;
    float scale;
    Color color;
    bool flipX, flipY;
  };
  const Case cases[] = {
      {"at its own size", 0.64f, Color::white(), false, false},
      {"smaller", 0.3f, Color::white(), false, false},
      {"larger", 1.3f, Color::white(), false, false},
      {"tinted", 0.64f, {1, 0.6f, 0.3f, 1}, false, false},
      {"faded", 0.5f, {1, 1, 1, 0.4f}, false, false},
      {"tinted, faded and smaller", 0.41f, {0.5f, 0.9f, 1, 0.7f}, false, false},
      {"flipped across", 0.8f, Color::white(), true, false},
      {"flipped upside down", 0.8f, Color::white(), false, true},
  };
  // A picture in memory, and a window's surface (X11 gives 32-bit pixels without alpha).
  for (const auto layout : {sdl::SoftwareCanvas::Layout::Rgba, sdl::SoftwareCanvas::Layout::Xrgb}) {
    SCOPED_TRACE(layout == sdl::SoftwareCanvas::Layout::Rgba ? "RGBA" : "XRGB");
    sdl::SoftwareCanvas canvas(layout), onTheFly(layout);
    ASSERT_TRUE(canvas.resize(kW, kH));
    ASSERT_TRUE(onTheFly.resize(kW, kH));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      sprite->transform().setLocalScale({c.scale, c.scale, 1});
      sprite->color = c.color;
      sprite->flipX = c.flipX;
      sprite->flipY = c.flipY;
      const std::vector<uint8_t> expected = drawnOnTheFly(onTheFly);
      canvas.draw(list);
      int differing = 0, changed = 0;
      for (size_t i = 0; i < expected.size(); ++i) {
        if (i % 4 == 3) continue;  // the picture's own alpha (or the unused byte) is not shown
        differing += canvas.pixels()[i] != expected[i];
        changed += expected[i] != expected[i % 4];  // against the background's top-left pixel
      }
      EXPECT_EQ(differing, 0) << "the same pixels as SDL scaling and tinting on the blit";
      EXPECT_GT(changed, 100) << "the sprite is on the picture";
    }
  }
}

TEST_F(SoftwareDrawingTest, CopiesAreMadeOncePerSizeSharedByEveryTintAndLetGoOverBudget) {
  sdl::SoftwareCanvas canvas;
  ASSERT_TRUE(canvas.resize(kW, kH));
  list.build();
  canvas.draw(list);
  sdl::SdlDrawer& drawer = *canvas.drawer();
  EXPECT_EQ(drawer.copyCount(), 1u);
  canvas.draw(list);
  sprite->transform().setPosition({0.5f, 0, 0});  // whole pixels: the same size
  list.build();
  canvas.draw(list);
  EXPECT_EQ(drawer.copyCount(), 1u) << "drawn again from the same copy";

  sprite->transform().setLocalScale({0.5f, 0.5f, 1});
  list.build();
  canvas.draw(list);
  EXPECT_EQ(drawer.copyCount(), 2u) << "a copy for each size";
  for (const Color tint : {Color{1, 0, 0, 1}, Color{0.5f, 0.5f, 0.5f, 1}, Color{1, 1, 1, 0.3f}}) {
    sprite->color = tint;
    list.build();
    canvas.draw(list);
  }
  EXPECT_EQ(drawer.copyCount(), 2u) << "every tint and fade draws from the copy of its size";

  drawer.setCopyBudget(1);
  canvas.draw(list);
  EXPECT_EQ(drawer.copyCount(), 1u) << "only the copy in use is kept over budget";
  // Half a unit wide and three eighths high at 100 pixels a unit, edges on whole pixels.
  EXPECT_EQ(drawer.copyBytes(), 50u * 38u * 4u);
}

TEST_F(SoftwareDrawingTest, ACopyDrawnOnceGoesWhenTheNextDrawShowsItsPictureAtAnotherSizeAndOnlyThen) {
  sdl::SoftwareCanvas canvas;
  ASSERT_TRUE(canvas.resize(kW, kH));
  sdl::SdlDrawer& drawer = *canvas.drawer();
  // A sprite of another picture that stays put at one size, drawn in every draw.
  auto other = std::make_shared<Texture>("other", 64, 48);
  other->setPixels(texture->pixels());
  SceneObject& still = scene().createObject("Still");
  auto& stillSprite = still.addComponent<SpriteRenderer>();
  stillSprite.sprite = Sprite::fromTexture(other, 64);
  still.transform().setPosition({-0.8f, -0.6f, 0});
  still.transform().setLocalScale({0.4f, 0.4f, 1});
  auto drawAt = [&](float scale) {
    sprite->transform().setLocalScale({scale, scale, 1});
    list.build();
    canvas.draw(list);
  };
  // The first sprite grows a step a draw, as a dialog does when it comes in: every size is drawn
  // once, so each step's copy is of no use to the next.
  size_t most = 0;
  for (const float s : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f}) {
    drawAt(s);
    most = std::max(most, drawer.copyCount());
  }
  EXPECT_LE(most, 2u) << "after each draw only the still sprite's copy and this step's are kept";
  // At 100 pixels a unit the still sprite is 40 by 30 pixels, the last step 120 by 90.
  const size_t stillBytes = 40u * 30u * 4u, lastStepBytes = 120u * 90u * 4u;
  EXPECT_EQ(drawer.copyBytes(), stillBytes + lastStepBytes);

  // Not drawn again because nothing changed where it is (here: hidden), a copy stays.
  sprite->gameObject().setActive(false);
  list.build();
  for (int i = 0; i < 3; ++i) canvas.draw(list);
  EXPECT_EQ(drawer.copyBytes(), stillBytes + lastStepBytes) << "the last step's copy waits for its next use";

  // Drawn in two draws, a copy is no step of a change of size: it stays when the size changes.
  sprite->gameObject().setActive(true);
  drawAt(1.2f);
  drawAt(0.5f);
  EXPECT_EQ(drawer.copyCount(), 3u) << "the still sprite's, the one drawn twice, the new size's";
  EXPECT_EQ(drawer.copyBytes(), stillBytes + lastStepBytes + 50u * 38u * 4u);
}

TEST_F(SoftwareDrawingTest, ALayerOfTheWorldIsMadeForLargeChangesOverItAndNotForSmallOnes) {
  // An interface camera in front of the world, as in the game.
  SceneObject& gui = scene().createObject("Interface Camera");
  gui.transform().setPosition({0, 0, -10});
  auto& front = gui.addComponent<Camera>();
  front.orthographicSize = 1.2f;
  front.depth = 1;
  front.clearFlags = Camera::ClearFlags::DepthOnly;
  sdl::SoftwareCanvas canvas;
  ASSERT_TRUE(canvas.resize(kW, kH));
  DrawList list;
  DamageTracker damage;
  auto drawChanges = [&] {
    list.build();
    damage.update(list, kW, kH);
    canvas.drawChanges(list, damage);
  };
  sprite->transform().setLocalScale({0.3f, 0.3f, 1});  // 30 by 22 pixels
  drawChanges();                                       // the first picture: the whole screen, drawn directly
  struct Step {
    const char* what;
    float x, scale;
    bool layer;
  };
  const Step steps[] = {
      {"a small sprite moves a little: drawn directly", 0.05f, 0.3f, false},
      {"it moves again", 0.1f, 0.3f, false},
      {"it grows to a third of the screen: worth a layer", 0.1f, 2, true},
  };
  for (const Step& s : steps) {
    sprite->transform().setPosition({s.x, 0, 0});
    sprite->transform().setLocalScale({s.scale, s.scale, 1});
    drawChanges();
    EXPECT_EQ(canvas.drawer()->hasLayer(), s.layer) << s.what;
  }
  // Left alone, nothing is drawn: the layer goes when its time is up all the same.
  sdl::SdlDrawer& drawer = *canvas.drawer();
  const std::optional<uint64_t> letGo = drawer.nextLetGo();
  ASSERT_TRUE(letGo.has_value()) << "a window waiting for events is told when to wake";
  drawer.letGoUnused(*letGo - 1);
  EXPECT_TRUE(drawer.hasLayer()) << "kept while large changes may still come";
  drawer.letGoUnused(*letGo);
  EXPECT_FALSE(drawer.hasLayer()) << "let go without another draw";
  EXPECT_FALSE(drawer.nextLetGo().has_value()) << "nothing more to wake for";
}
