// Pictures of the interface gallery: the pieces are drawn where the framework puts them, in the
// art's colours, and the dialogs change the picture as they should.
#include <gtest/gtest.h>

#include <string>

#include "content/Game.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SoftwareCanvas.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "support/Pictures.h"
#include "support/SceneTest.h"
#include "support/UiScene.h"

using namespace engine;

namespace {

// Renders the gallery at 1400 x 1000 and judges sampled spots by colour family instead of
// comparing whole pictures. The fixture sets the screen size, loads the scene and steps it before
// a test begins; a test then taps, waits for the animation and takes a picture. World positions
// are turned into picture pixels and averaged over a small patch, and the tests below ask whether
// that mean is green, blue, gold or cream. The margins between channels leave room for shading and
// smoothed edges.
struct Rgb {
  int r = 0, g = 0, b = 0;
  int brightness() const { return r + g + b; }
  bool green() const { return g > r + 40 && g > b; }
  bool blue() const { return b > r + 60 && b > g; }
  // Red must lead blue by more than 60, which keeps white and cream out: (210, 150, 140) passes,
  // (250, 245, 230) doesn't.
  bool gold() const { return r > 190 && g > 130 && r > b + 60; }
  // The three channels add up to 765 at most, so 650 means nearly white; red not below blue rules
  // out a bluish white.
  bool cream() const { return brightness() > 650 && r >= b; }
};

class UIGalleryPictureTest : public testsupport::SceneTest {
 protected:
  UIGalleryPictureTest() {
    // The size is set before the scene loads, so that the scene starts with the same screen the
    // pictures are taken at.
    Screen::setSize(1400, 1000);
    mahjong::content::registerScenes();
    SceneLoader::loadNow("UIGalleryScene");
    step(2);
  }
  const sdl::SoftwareCanvas& shoot(const std::string& name) {
    auto& backend = static_cast<HeadlessBackend&>(engine().backend());
    EXPECT_TRUE(backend.saveScreenshot(testsupport::testPicturePath(name), {}));  // to look at
    return *backend.drawPicture();
  }
  // The mean colour of a 5 x 5 patch around a world point of the main camera's view.
  static Rgb at(const sdl::SoftwareCanvas& p, Vec3 world) {
    Vec2 s = testsupport::screenOf(world);
    // Screen points count up from the bottom and picture rows down from the top: at a height of
    // 1000, a screen y of 300 is row 700.
    const int cx = static_cast<int>(s.x), cy = Screen::height() - static_cast<int>(s.y);
    Rgb sum;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        uint8_t px[4];
        p.pixel(cx + dx, cy + dy, px);
        sum.r += px[0];
        sum.g += px[1];
        sum.b += px[2];
      }
    // The patch has 5 x 5 = 25 pixels.
    return {sum.r / 25, sum.g / 25, sum.b / 25};
  }
  static Vec3 worldOf(const char* path) { return SceneLoader::activeScene().find(path)->transform().position(); }
  Vec2 screenAt(const char* path) { return testsupport::screenOf(worldOf(path)); }
};

}  // namespace

TEST_F(UIGalleryPictureTest, TheFirstPictureShowsEveryPieceInItsPlaceAndColour) {
  const auto& p = shoot("ui_gallery_start");
  // Far enough from the middle of a button to miss the letters of its caption, which would spoil
  // the mean.
  const Vec3 leftOfCaption{-0.75f, 0, 0};
  EXPECT_TRUE(at(p, worldOf("MainButtons/RubberButton") + leftOfCaption).green());
  EXPECT_TRUE(at(p, worldOf("MainButtons/MessageButton") + leftOfCaption).blue());
  EXPECT_TRUE(at(p, worldOf("MainButtons/QuestionButton") + leftOfCaption).gold());
  EXPECT_TRUE(at(p, worldOf("GalleryList/Item1") + leftOfCaption).blue());
  EXPECT_TRUE(at(p, worldOf("GalleryList/Item2") + leftOfCaption).green());
  EXPECT_TRUE(at(p, worldOf("GalleryPages/Page1") + Vec3{-1.6f, 0.9f, 0}).cream()) << "the first page is in view";
  EXPECT_TRUE(at(p, worldOf("Pager1")).gold()) << "the current dot";
  EXPECT_FALSE(at(p, worldOf("Pager2")).gold());
  const Vec3 belowArrow{0, -0.18f, 0};  // the disc, under its white arrow
  EXPECT_TRUE(at(p, worldOf("NextButton") + belowArrow).gold());
  EXPECT_LT(at(p, {3, -4.8f, 0}).brightness(), 250) << "the dark bottom bar";
  EXPECT_TRUE(at(p, worldOf("SoundVolume") + Vec3{0.5f, 0, 0}).gold()) << "the slider's fill at full volume";

  // Every picture the gallery names exists: no magenta placeholder anywhere.
  int magenta = 0;
  // Every third pixel each way is enough: a patch of 3 x 3 or larger can't slip between the
  // samples, and about 156,000 pixels are read instead of 1.4 million.
  for (int y = 0; y < p.height(); y += 3)
    for (int x = 0; x < p.width(); x += 3) {
      uint8_t px[4];
      p.pixel(x, y, px);
      if (px[0] > 240 && px[1] < 30 && px[2] > 240) ++magenta;
    }
  EXPECT_EQ(magenta, 0);
}

TEST_F(UIGalleryPictureTest, TheQuestionStandsInTheMiddleAndDarkensTheGalleryBehindIt) {
  const Vec3 button = worldOf("MainButtons/RubberButton") + Vec3{-0.75f, 0, 0};
  // The point is worked out once, before the dialog opens, so both readings are taken at the same
  // spot.
  const int before = at(shoot("ui_gallery_before_question"), button).brightness();
  tap(screenAt("MainButtons/QuestionButton"));
  // Gives the dialog time to pop in and the shade time to darken before the picture is taken.
  advance(0.8);
  const auto& p = shoot("ui_gallery_question");
  // A drop of 80 is measured on the sum of the three channels, not on one of them.
  EXPECT_LT(at(p, button).brightness(), before - 80);
  EXPECT_TRUE(at(p, {0, 0.9f, 0}).cream()) << "the dialog's panel";
  EXPECT_TRUE(at(p, worldOf("QuestionDialog/YesButton") + Vec3{-0.4f, 0, 0}).green());
  EXPECT_TRUE(at(p, worldOf("QuestionDialog/NoButton") + Vec3{-0.4f, 0, 0}).r > 150);
}

TEST_F(UIGalleryPictureTest, AChosenStyleWearsTheGoldFrameAndTheNextPageSlidesIn) {
  tap(screenAt("Choice2"));
  tap(screenAt("NextButton"));
  advance(0.5);
  const auto& p = shoot("ui_gallery_choice_page2");
  // Counts gold spots along the upper edge of a choice, 0.49 units above its centre. Steps of 0.05
  // from -0.7 to 0.7 give about 29 samples, so more than 10 means a frame and not a stray glint.
  auto goldOnFrame = [&](const char* choice) {
    int gold = 0;
    const Vec3 c = worldOf(choice);
    for (float dx = -0.7f; dx <= 0.7f; dx += 0.05f)
      if (at(p, c + Vec3{dx, 0.49f, 0}).gold()) ++gold;
    return gold;
  };
  EXPECT_GT(goldOnFrame("Choice2"), 10);
  // Choosing one style must take the frame off the others, so not one gold sample is allowed here.
  EXPECT_EQ(goldOnFrame("Choice1"), 0);
  EXPECT_TRUE(at(p, worldOf("Pager2")).gold());
  // A fixed world point and not one relative to the page, so it shows cream only if a page has
  // really moved into view there.
  EXPECT_TRUE(at(p, {-1.6f, 2.1f, 0}).cream()) << "page 2 is in view";
  EXPECT_TRUE(at(p, worldOf("PreviousButton") + Vec3{0, -0.18f, 0}).gold())
      << "the previous arrow appears off the first page";
}
