// The interface gallery, driven like a player would: pointer, keys and the framework's answers.
#include <gtest/gtest.h>

#include "content/Game.h"
#include "content/UIGalleryScreenController.h"
#include "platform/core/SceneLoader.h"
#include "support/SceneTest.h"
#include "support/UiScene.h"
#include "ui/GenericDialogController.h"
#include "ui/ScrollingPlane.h"
#include "util/Util.h"

using namespace engine;
using namespace mahjong;

namespace {

// Plays the gallery with taps, drags and keys, and reads the answers from the status line, the
// store and the state of the scene's objects. The fixture loads the scene and keeps its
// controller; the first test asserts that it was found, and the others use it directly. Each input
// is followed by enough time for its animation, because a tap made while something still moves
// could miss its target. World positions are turned into screen points just before each tap, so
// they follow pages and dialogs that have moved.
class UIGallerySceneTest : public testsupport::SceneTest {
 protected:
  UIGallerySceneTest() {
    Screen::setSize(1400, 1000);
    content::registerScenes();
    SceneLoader::loadNow("UIGalleryScene");
    step(2);
    screen = scene().findObjectOfType<content::UIGalleryScreenController>();
  }
  // The screen point of a scene object's world position.
  Vec2 at(const char* path) { return testsupport::screenOf(scene().find(path)->transform().position()); }
  std::string status() const { return screen->status->text(); }
  content::UIGalleryScreenController* screen = nullptr;
};

}  // namespace

TEST_F(UIGallerySceneTest, TheGalleryHasEveryPieceAndStartsOnItsFirstPage) {
  ASSERT_NE(screen, nullptr);
  // Searches inactive objects too, because the dialogs exist from the start but aren't shown yet.
  for (const char* name : {"RubberButton", "SoundToggle", "MusicToggle", "Choice1", "Choice3", "MessageDialog",
                           "QuestionDialog", "GalleryPages", "Pager3", "GalleryList", "SoundVolume", "BottomBar"})
    EXPECT_NE(scene().findIncludingInactive(name), nullptr) << name;
  EXPECT_EQ(screen->pages->currentPageIndex, 0);
  EXPECT_EQ(status(), "Tap, drag or use the keys");
  EXPECT_FALSE(GenericDialogController::isDialogVisible);
}

TEST_F(UIGallerySceneTest, TapsReachTheButtonsTheRowTheTogglesAndThePages) {
  tap(at("MainButtons/RubberButton"));
  advance(0.3);
  EXPECT_EQ(status(), "The rubber button was clicked");

  tap(at("Choice2"));
  EXPECT_EQ(status(), "Jade is chosen");
  EXPECT_TRUE(scene().find("Choice2/SelectedState")->activeSelf());
  // A plain find passes over inactive objects, so null here means that the selection mark is
  // switched off, not that it is missing.
  EXPECT_EQ(scene().find("Choice1/SelectedState"), nullptr) << "the others are not selected";

  advance(0.5);
  tap(at("MainButtons/SoundToggle"));
  EXPECT_EQ(status(), "Sound off");
  // The setting is stored as the text false, not as a number.
  EXPECT_EQ(store().getString("soundIsOn"), "false");

  // The dots are numbered from 1 and the pages from 0, so Pager3 leads to index 2 and one step
  // back to index 1.
  tap(at("Pager3"));
  advance(0.4);
  EXPECT_EQ(screen->pages->currentPageIndex, 2);
  tap(at("PreviousButton"));
  advance(0.5);
  EXPECT_EQ(screen->pages->currentPageIndex, 1);
}

TEST_F(UIGallerySceneTest, TheQuestionPopsInFreezesTheGalleryAndReportsTheAnswer) {
  tap(at("MainButtons/QuestionButton"));
  advance(0.7);
  ASSERT_TRUE(GenericDialogController::isDialogVisible);
  tap(at("MainButtons/RubberButton"));  // behind the dialog's shade: nothing happens
  advance(0.3);
  // Checks only that the rubber button's text didn't appear; what the line says while the question
  // is open doesn't matter here.
  EXPECT_NE(status(), "The rubber button was clicked");
  tap(at("QuestionDialog/YesButton"));
  // The answer is reported before the dialog has gone: the status is read after 0.3 seconds, and
  // the dialog must be inactive 0.6 seconds later.
  advance(0.3);
  EXPECT_EQ(status(), "You said yes");
  advance(0.6);
  EXPECT_FALSE(scene().findIncludingInactive("QuestionDialog")->activeSelf());
}

TEST_F(UIGallerySceneTest, TheMessageSlidesInAndTheConfirmKeyPutsItAway) {
  tap(at("MainButtons/MessageButton"));
  advance(0.5);
  // The pointer is kept because the dialog is inactive after the key press, and the same search
  // would then return null.
  SceneObject* dialog = scene().find("MessageDialog");
  ASSERT_NE(dialog, nullptr);
  // The dialog comes to rest at the middle of the view, at height 0.
  EXPECT_NEAR(dialog->transform().position().y, 0, 0.05f);
  pressKey(Key::Return);
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_FALSE(GenericDialogController::isDialogVisible);
}

TEST_F(UIGallerySceneTest, TheKeysMoveTheFocusTurnThePagesAndPressTheFocusedButton) {
  // The rest of the test presupposes a player without a touch screen, so it stops here if a touch
  // has been noted.
  ASSERT_FALSE(Util::IsTouchDetected());
  // The first press only puts the focus on the rubber button; it takes Return to click it.
  pressKey(Key::Down);
  advance(0.3);
  pressKey(Key::Return);
  advance(0.3);
  EXPECT_EQ(status(), "The rubber button was clicked");
  EXPECT_TRUE(scene().find("MainButtons/RubberButton/Highlighter")->activeSelf());
  // Left and right turn the pages and leave the focus alone, so the same highlighter must still be
  // on afterwards.
  pressKey(Key::Right);
  advance(0.4);
  EXPECT_EQ(screen->pages->currentPageIndex, 1);
  EXPECT_TRUE(scene().find("MainButtons/RubberButton/Highlighter")->activeSelf()) << "the focus stays put";
}

TEST_F(UIGallerySceneTest, TheSliderSetsAndStoresTheVolumeAndTheListScrolls) {
  Vec2 track = at("SoundVolume");
  // At 100 pixels to the unit, 60 pixels left of the middle is -0.6. The track starts at -1.2, so
  // the point lies 0.6 of 2.4 units along it, which is 0.25.
  pointerDown(track + Vec2{-60, 0});  // a quarter along the 2.4-unit track
  // A frame has to pass between press and release, or the slider would have no chance to see the
  // pointer held down.
  step();
  pointerUp(track + Vec2{-60, 0});
  step();
  EXPECT_NEAR(store().getFloat("soundVolume"), 0.25f, 0.01f);
  EXPECT_NEAR(screen->volumeBar->fillAmount(), 0.25f, 0.01f);
  EXPECT_EQ(status(), "Sound volume 25%");

  auto* list = scene().find("GalleryList")->getComponent<ScrollingPlane>();
  // Read before the drag, since the scroll distance is measured from here.
  const float top = list->transform().position().y;
  Vec2 row = at("GalleryList/Item4");
  pointerDown(row);
  step();
  // Four moves of 50 pixels with a frame after each make a drag of 200 pixels, or 2 units, where a
  // single jump wouldn't look like a finger moving.
  for (int i = 1; i <= 4; ++i) {
    pointerMove(row + Vec2{0, 50.0f * i});
    step();
  }
  pointerUp(row + Vec2{0, 200});
  step();
  // Lets the list come to rest, so that the limits below apply to its final place.
  advance(2);
  EXPECT_GT(list->transform().position().y, top + 1.5f);
  // However far the drag carries it, the list must settle no higher than its end position; 0.01
  // allows for rounding.
  EXPECT_LE(list->transform().position().y, list->v3BottomPos.y + 0.01f);
  EXPECT_FALSE(scene().findIncludingInactive("SwipeHelpText")->activeSelf());
  EXPECT_EQ(status(), "Sound volume 25%") << "a drag on a row is not a click";
}
