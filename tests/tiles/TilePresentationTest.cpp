// The tile's look: face fitting, overlays and colours while selected, dimming, and the match fade.
#include <gtest/gtest.h>

#include "content/TileTemplates.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "support/SceneTest.h"
#include "tiles/TileController2D.h"

using engine::Color;
using engine::SceneObject;
using mahjong::TileController;
using mahjong::TileController2D;

namespace {

// Builds a sprite whose rect covers its whole texture, so w and h alone set the picture's
// proportions for the fitting tests.
engine::SpriteRef spriteOfPixels(int w, int h) {
  auto texture = std::make_shared<engine::Texture>("test", w, h);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  return sprite;
}

// Shared helpers that build a tile in the fixture's scene and read its look back from the named
// child objects rather than from the controller, so a renamed child in a template breaks these
// tests.
class TilePresentationTest : public testsupport::SceneTest {
 protected:
  TileController2D& spriteTile() {
    SceneObject& o = scene().instantiate(mahjong::content::spriteTileTemplate("ivory"));
    // The new tile gets one step before its controller is handed out, so every test starts from a
    // tile that has already been through a frame.
    step();
    return *o.getComponent<TileController2D>();
  }
  // A sprite tile whose face area is w x h world units.
  TileController2D& tileWithFaceArea(float w, float h) {
    TileController2D& t = spriteTile();
    auto* box = t.gameObject().find("FaceDimensions")->getComponent<engine::BoxCollider2D>();
    // Only the collider's size changes here. The face is fitted when a test later calls
    // setFaceValue, so the area has to be set before that call.
    box->size = {w, h};
    return t;
  }
  static engine::Vec3 faceScale(const TileController2D& t) {
    return t.gameObject().find("Image")->transform().localScale();
  }
  static Color faceColor(const TileController2D& t) {
    return t.gameObject().find("Image")->getComponent<engine::SpriteRenderer>()->color;
  }
  // The child must exist, because the result of find is used unchecked. Inactive children have to
  // be found as well, or the checks for a hidden overlay could not work.
  static bool active(const TileController2D& t, const char* child) { return t.gameObject().find(child)->activeSelf(); }
  static bool active(const SceneObject& o, const char* child) { return o.find(child)->activeSelf(); }
};

}  // namespace

TEST_F(TilePresentationTest, TheFaceKeepsItsAspectRatioAndFitsTheFaceAreaOnItsTighterSide) {
  struct Case {
    const char* name;
    float areaW, areaH;
    int pixelsW, pixelsH;
    float offset;
    float expectedScale;
  };
  // The expected scales follow from 100 pixels to one world unit. A picture 200 pixels wide is 2
  // units, so it needs 0.5 to fit a width of 1; with the margin, a 1 unit picture counts as 1.25,
  // and 1 / 1.25 = 0.8.
  const Case cases[] = {
      // A picture twice as wide as high in a square area: the width decides, height has room.
      {"wide picture, square area", 1.0f, 1.0f, 200, 100, 0.0f, 0.5f},
      // A square picture in a tall area: the width decides too.
      {"square picture, tall area", 1.0f, 2.0f, 100, 100, 0.0f, 1.0f},
      // With no margin the larger side fills the area exactly; a margin is added to the size.
      {"margin", 1.0f, 1.0f, 100, 100, 0.25f, 0.8f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TileController2D& t = tileWithFaceArea(c.areaW, c.areaH);
    // The margin goes in before the face, since the scale checked below is the one in place right
    // after setFaceValue.
    t.SetImageOffset(c.offset);
    t.setFaceValue("dots1", 0, false, spriteOfPixels(c.pixelsW, c.pixelsH));
    // Both axes must carry the same factor; two different ones would stretch the picture.
    EXPECT_FLOAT_EQ(faceScale(t).x, c.expectedScale);
    EXPECT_FLOAT_EQ(faceScale(t).y, c.expectedScale);
    EXPECT_EQ(t.getFaceValue(), "dots1");
    EXPECT_EQ(t.gameObject().name(), "dots1");
  }
}

TEST_F(TilePresentationTest, AFreeSelectionPulsesBodyAndOverlayButNotTheFace) {
  TileController2D& t = spriteTile();
  // The first argument selects or deselects, the second says whether the tile is free, which
  // decides between the two overlays and the two pulses.
  t.setTileAsSelected(true, true);
  EXPECT_TRUE(active(t, "SelectedOverlay"));
  EXPECT_FALSE(active(t, "CantBeSelectedOverlay"));
  advance(0.5);
  EXPECT_NE(t.bodyColor(), t.initialNormalColor) << "the body pulses";
  EXPECT_EQ(faceColor(t), Color::white()) << "the face keeps its colours";
  t.setTileAsSelected(false, true);
  EXPECT_FALSE(active(t, "SelectedOverlay"));
  EXPECT_EQ(t.bodyColor(), t.initialNormalColor);
  // A pulse left running would go on writing colours over the restored one, so deselecting must
  // end the tween as well as reset the body.
  EXPECT_FALSE(engine::Tweens::isTweening(t.gameObject()));
}

TEST_F(TilePresentationTest, ABlockedSelectionBlinksRedAndADarkenedOneTakesItsFaceAlong) {
  TileController2D& t = spriteTile();
  t.setTileAsSelected(true, false);
  EXPECT_TRUE(active(t, "CantBeSelectedOverlay"));
  EXPECT_FALSE(active(t, "SelectedOverlay"));
  EXPECT_EQ(t.targetPulsationColor, (Color{1, 1, 1, 1}));
  // Green and blue fall to 0.5 while red stays at 0.8, so swinging between this and white looks
  // like a red blink.
  EXPECT_EQ(t.target2PulsationColor, (Color{0.8f, 0.5f, 0.5f, 1}));
  advance(0.5);
  EXPECT_EQ(faceColor(t), Color::white());
  // The first selection is ended before the tile is darkened, so that the second one starts from
  // the settled dark state.
  t.setTileAsSelected(false, false);
  t.darken();
  advance(0.5);
  t.setTileAsSelected(true, false);
  advance(0.5);
  // The pulse's value at this moment is not fixed, so the face is compared with the body instead
  // of with a constant.
  EXPECT_EQ(faceColor(t), t.bodyColor()) << "a darkened tile's face pulses with the body";
}

TEST_F(TilePresentationTest, DarkeningAnimatesOnceAndADeselectedDarkTileReturnsToItsDimTint) {
  TileController2D& t = spriteTile();
  t.darken();
  EXPECT_TRUE(engine::Tweens::isTweening(t.gameObject()));
  // The dimming is over within 0.3 seconds, so the colour can be compared exactly and no tween may
  // remain.
  advance(0.3);
  EXPECT_EQ(t.bodyColor(), t.initialDarkColor);
  EXPECT_FALSE(engine::Tweens::isTweening(t.gameObject()));
  t.darken();
  EXPECT_FALSE(engine::Tweens::isTweening(t.gameObject())) << "already darkened: no new animation";
  t.setTileAsSelected(true, true);
  advance(0.5);
  // Selection does not clear the darkened state: after the pulse the body has to go back to the
  // dark colour, not the normal one.
  t.setTileAsSelected(false, true);
  advance(0.3);
  EXPECT_EQ(t.bodyColor(), t.initialDarkColor);
  t.undarken();
  advance(0.3);
  EXPECT_EQ(t.bodyColor(), t.initialNormalColor);
  t.undarken();
  EXPECT_FALSE(engine::Tweens::isTweening(t.gameObject())) << "not darkened: no animation";
}

TEST_F(TilePresentationTest, AMatchedSpriteTileFadesOutAndHidesItself) {
  TileController2D& t = spriteTile();
  // The game's faces carry their shadow in the picture; a template may still have the piece.
  SceneObject& shadow = scene().createObject("ImageShadow", &t.gameObject());
  shadow.addComponent<engine::SpriteRenderer>().color = {0, 0, 0, 0.25f};
  t.setFaceValue("dots1", 0, false, spriteOfPixels(100, 100));
  // Shows that setting a face leaves the shadow drawn, so its disappearance below can only come
  // from the match.
  ASSERT_TRUE(shadow.getComponent<engine::SpriteRenderer>()->enabled());
  t.setMatched(true);
  EXPECT_TRUE(t.isMatched());
  // The two waits split the fade: at 0.3 seconds the shadow is off but the tile still shows, and
  // by 0.9 seconds the tile is hidden with its alpha at exactly zero.
  advance(0.3);
  EXPECT_FALSE(t.gameObject().find("ImageShadow")->getComponent<engine::SpriteRenderer>()->enabled())
      << "the shadow goes at once";
  EXPECT_TRUE(t.isVisible());
  advance(0.6);
  EXPECT_FALSE(t.isVisible());
  EXPECT_EQ(t.bodyColor().a, 0.0f);
}

TEST_F(TilePresentationTest, TheMaterialTintedTileSwitchesToItsDarkMaterialAndPulsesGreen) {
  SceneObject& o = scene().instantiate(mahjong::content::tintedTileTemplate());
  step();
  TileController& t = *o.getComponent<TileController>();
  const Color n = t.initialNormalColor;
  EXPECT_EQ(t.materialColor(), n);
  t.darken();
  advance(0.3);
  // The material is recognised by name, and the colour is checked apart from it, because the dark
  // look consists of both a material and a tint.
  EXPECT_EQ(o.getComponent<engine::QuadRenderer>()->material.name, t.mDarkMaterial.name);
  EXPECT_EQ(t.materialColor(), t.initialDarkColor);
  t.undarken();
  t.setTileAsSelected(true, true);
  EXPECT_EQ(t.targetPulsationColor, (Color{n.r / 3, 0.9f, n.g / 3, n.a}));
  EXPECT_EQ(t.target2PulsationColor, (Color{n.r, 0.5f, n.b, n.a}));
  EXPECT_FLOAT_EQ(t.getWidth(), mahjong::content::TileGeometry::kFootprint.x);
  EXPECT_FLOAT_EQ(t.getOffsetWidth(), mahjong::content::TileGeometry::kFootprint.x / 10);
}

TEST_F(TilePresentationTest, LowerLayersGetDarkerBodyPicturesWhileTheLookKeepsItsColours) {
  // The mean brightness of a body picture's opaque pixels.
  auto brightness = [](const engine::SpriteRef& sprite) {
    // Adds the three colour channels without dividing by three, as only ratios between pictures
    // matter. Pixels are four bytes with alpha last; partly transparent ones are left out so that
    // soft edges do not shift the mean, and a picture with no opaque pixel gives 0.
    double sum = 0, count = 0;
    const auto& px = sprite->texture->pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4)
      if (px[i + 3] == 255) sum += px[i] + px[i + 1] + px[i + 2], count += 1;
    return count > 0 ? sum / count : 0;
  };
  for (bool tinted : {false, true}) {
    SCOPED_TRACE(tinted ? "tinted" : "sprite");
    double above = 1e9;
    // Layers run from the top down so that each can be compared with the one before it. Layers 6
    // and 3 share the top picture, so the first real comparison is layer 2 against layer 3.
    for (int layer : {6, 3, 2, 1, 0}) {
      SCOPED_TRACE(layer);
      SceneObject& o = scene().instantiate(tinted ? mahjong::content::tintedTileTemplate()
                                                  : mahjong::content::spriteTileTemplate("ivory"));
      step();
      TileController& t = *o.getComponent<TileController>();
      t.setLayerIndex(layer);
      const engine::SpriteRef body = t.layerBody(layer);
      ASSERT_TRUE(body);
      if (tinted) {
        EXPECT_EQ(o.getComponent<engine::QuadRenderer>()->material.mainTexture, body->texture);
        EXPECT_EQ(t.mDarkMaterial.mainTexture, body->texture) << "the dimmed look keeps the layer's picture";
        EXPECT_EQ(o.find("TileSides")->getComponent<engine::SpriteRenderer>()->sprite, body);
        // The darker look of a low layer lies in its picture. Were the tint changed too, the tile
        // would be darkened twice.
        EXPECT_EQ(t.materialColor(), t.initialNormalColor);
      } else {
        EXPECT_EQ(o.find("Tile")->getComponent<engine::SpriteRenderer>()->sprite, body);
        EXPECT_EQ(static_cast<TileController2D&>(t).bodyColor(), t.initialNormalColor) << "drawn untinted, as before";
        EXPECT_EQ(faceColor(static_cast<TileController2D&>(t)), Color::white());
      }
      const double b = brightness(body);
      if (layer >= 3) {
        EXPECT_EQ(body, t.layerBody(99)) << "the top picture serves every layer from the fourth up";
      } else {
        EXPECT_LT(b, above) << "darker than the layer above";
        // Each step down may lose less than 15 percent: if the layer above measures 600, this one
        // must lie between 510 and 600.
        EXPECT_GT(b, 0.85 * above) << "but only a little";
      }
      above = b;
    }
  }
}

TEST_F(TilePresentationTest, TheTintedTileHasSidesThatTakeItsTintAndTheSameSelectionFrameAsTheOthers) {
  SceneObject& o = scene().instantiate(mahjong::content::tintedTileTemplate());
  step();
  TileController& t = *o.getComponent<TileController>();
  t.setLayerIndex(1);
  auto* sides = o.find("TileSides")->getComponent<engine::SpriteRenderer>();
  auto* top = o.getComponent<engine::QuadRenderer>();
  ASSERT_NE(sides, nullptr);
  // The sides lie behind the top face and reach past it on the right and below, where the tile
  // above a lower one would otherwise leave the lower face in sight.
  EXPECT_GT(sides->transform().position().z, o.transform().position().z);
  EXPECT_GT(sides->bounds().max().x, top->bounds().max().x);
  EXPECT_LT(sides->bounds().min().y, top->bounds().min().y);
  t.darken();
  advance(0.3);
  // Sides and top are separate renderers with their own colours, so the dimming has to reach both
  // or the tile would show two shades.
  EXPECT_EQ(sides->color, top->material.color) << "dimmed together";
  EXPECT_EQ(t.materialColor(), t.initialDarkColor);

  // The tile is still darkened here, so the overlays are shown to follow selection whatever the
  // tint.
  t.setTileAsSelected(true, true);
  EXPECT_TRUE(active(o, "SelectedOverlay"));
  EXPECT_FALSE(active(o, "CantBeSelectedOverlay"));
  t.setTileAsSelected(false, true);
  EXPECT_FALSE(active(o, "SelectedOverlay"));
  t.setTileAsSelected(true, false);
  EXPECT_TRUE(active(o, "CantBeSelectedOverlay"));
  t.setTileAsSelected(false, false);
  EXPECT_FALSE(active(o, "CantBeSelectedOverlay"));
}

TEST_F(TilePresentationTest, TheHintMarkLiesOverTheBodyAndUnderTheFaceInEveryStyleAndGoesWithTheMatch) {
  for (bool tinted : {false, true}) {
    SCOPED_TRACE(tinted ? "tinted" : "sprite");
    SceneObject& o = scene().instantiate(tinted ? mahjong::content::tintedTileTemplate()
                                                : mahjong::content::spriteTileTemplate("jade"));
    step();
    TileController& t = *o.getComponent<TileController>();
    t.setLayerIndex(2);
    t.setFaceValue("dots1", 0, false, spriteOfPixels(100, 100));
    EXPECT_FALSE(active(o, "HintMark"));
    t.setHinted(true);
    EXPECT_TRUE(active(o, "HintMark"));
    const auto* mark = o.find("HintMark")->getComponent<engine::SpriteRenderer>();
    const auto* face = o.find("Image")->getComponent<engine::SpriteRenderer>();
    if (tinted) {
      // One draw order for every piece: the mark comes after the top face and before the face.
      auto created = [&](const char* name) {
        for (size_t i = 0; i < o.childCount(); ++i)
          if (o.child(i).name() == name) return i;
        return o.childCount();
      };
      // With equal sorting order and equal depth, the order among the siblings is left to decide
      // what is drawn on top.
      EXPECT_EQ(mark->sortingOrder, face->sortingOrder);
      EXPECT_LT(created("HintMark"), created("Image"));
      EXPECT_EQ(mark->transform().position().z, face->transform().position().z);
      // Its rim stands in front of the next tiles of the layer (each a tenth of a unit nearer
      // than the one on its left) and behind the layer above (five units nearer).
      SceneObject* rim = o.find("HintMark/HintRim");
      ASSERT_NE(rim, nullptr);
      const float ahead = mark->transform().position().z - rim->transform().position().z;
      // With a tenth of a unit per tile, more than 0.25 clears the next two neighbours at 0.1 and
      // 0.2, and less than 1 stays well short of the layer above.
      EXPECT_GT(ahead, 0.25f);
      EXPECT_LT(ahead, 1.0f);
    } else {
      // The cast holds because the sprite template carries a TileController2D, which the lookup by
      // base type also finds.
      auto& sprite = static_cast<TileController2D&>(t);
      const int body = o.find("Tile")->getComponent<engine::SpriteRenderer>()->sortingOrder;
      EXPECT_GT(mark->sortingOrder, body);
      EXPECT_LT(mark->sortingOrder, face->sortingOrder);
      // Each layer has a band of ten sorting orders, with the mark at 2 within it: on layer 2 that
      // is 10 * 2 + 2 = 22, between body and face.
      EXPECT_EQ(mark->sortingOrder, 10 * sprite.getLayerIndex() + 2);
      // The rim goes over the faces of its layer (the right neighbour's face lies over this
      // tile's side) and under the tiles of the layer above.
      SceneObject* rimObject = o.find("HintMark/HintRim");
      ASSERT_NE(rimObject, nullptr);
      // The rim is a child of the mark, so this check covers its parents too, and hiding the mark
      // hides the rim with it.
      EXPECT_TRUE(rimObject->activeInHierarchy());
      const int rim = rimObject->getComponent<engine::SpriteRenderer>()->sortingOrder;
      EXPECT_GT(rim, face->sortingOrder);
      SceneObject& above = scene().instantiate(mahjong::content::spriteTileTemplate("jade"));
      step();
      // A second tile one layer up supplies the upper limit: its body, the lowest piece compared
      // here, must still be drawn over this rim.
      above.getComponent<TileController>()->setLayerIndex(3);
      EXPECT_LT(rim, above.find("Tile")->getComponent<engine::SpriteRenderer>()->sortingOrder);
      // Removes the helper tile so that only the hinted one goes on to the match.
      scene().destroy(above);
    }
    t.setMatched(true);
    advance(0.3);
    // Matching must clear the hinted state itself as well as hide the mark, and do so early in the
    // fade.
    EXPECT_FALSE(t.isHinted());
    EXPECT_FALSE(active(o, "HintMark"));
  }
}
