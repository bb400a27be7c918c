// The game scene's menus: the options dialog opened by the gear, the help page over the game and
// the tutorial pages, in the real scene around a small board.
#include <gtest/gtest.h>

#include "audio/MusicManager.h"
#include "board/BoardSceneTest.h"
#include "content/HelpTexts.h"
#include "game_screen/GameScreenController.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "screens/HelpBoardController.h"
#include "support/BoardScreenProbe.h"
#include "ui/GameEventManager.h"
#include "ui/OptionsDialogController.h"
#include "ui/ScrollingPlane.h"
#include "ui/TutorialDialogsController.h"
#include "ui/UIEvents.h"

using namespace engine;
using namespace mahjong;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {

// Fixture for the menu tests: each test starts from a scene freshly built around a small board and
// works on the controllers in it. Some steps go through real taps and keys, others call a
// controller directly where the way to it is not the point.
class GameMenusTest : public BoardSceneTest {
 protected:
  // One layer of four tiles, each two cells wide and two high: the ones in columns 0, 2, 6 and 8
  // make two touching pairs with a gap at columns 4 and 5.
  void SetUp() override { build(layout(10, 2, {{"1010001010", "0000000000"}})); }
  // The instance is dereferenced unchecked, so this is for use only once SetUp has built the
  // scene.
  GameScreenController& game() { return *GameScreenController::instance; }
  OptionsDialogController& options() { return the<OptionsDialogController>(); }
  TutorialDialogsController& tutorial() { return the<TutorialDialogsController>(); }
  // A button of the HUD or a dialog, pressed and released by a finger, then its animation.
  void tapGui(const std::string& path) {
    SceneObject* o = scene().find(path);
    // A fatal assertion in a helper leaves only the helper; the test body runs on, so the path in
    // the message tells which tap never happened.
    ASSERT_NE(o, nullptr) << path;
    const Camera* cam = nullptr;
    // Of the active cameras that see the object's layer, the one with the greatest depth wins:
    // with depths 0, 2 and 1 it is the one at 2. On a tie the first in the list stays.
    for (Camera* c : Camera::allCameras())
      if (c->isActiveAndEnabled() && c->seesLayer(o->layer()) && (!cam || c->depth > cam->depth)) cam = c;
    ASSERT_NE(cam, nullptr) << path;
    tap(cam->worldToScreenPoint(o->transform().position()).xy());
    advance(0.3);
  }
  // Game time that passes while `seconds` of real time go by.
  double gameTimeOver(double seconds) {
    // The difference of two game clock readings is 0 while the game is paused and about `seconds`
    // while it runs, which is how the tests tell the two apart.
    const double before = Time::timeExact();
    advance(seconds);
    return Time::timeExact() - before;
  }
};

}  // namespace

TEST_F(GameMenusTest, TheGearPausesTheGameAndSwitchingMusicOffPutsTheDialogAwayAndResumes) {
  // Music has to be on at the start, or the dialog would not be offering the turn-off button
  // tapped below.
  ASSERT_TRUE(MusicManager::IsOn());
  tapGui("Bar/OptionsButton");
  advance(0.3);  // the dialog slides down
  ASSERT_TRUE(options().IsVisible());
  EXPECT_TRUE(game().isPaused);
  // Exact equality is meant: a single frame of game time slipping through the pause fails it.
  EXPECT_EQ(gameTimeOver(1.0), 0.0) << "the clock stands still behind the dialog";

  tapGui("OptionsDialog/MusicToggle/TurnOffMusicButton");
  EXPECT_FALSE(MusicManager::IsOn());
  EXPECT_EQ(store().getString("musicIsOn"), "false");
  EXPECT_FALSE(options().IsVisible());
  EXPECT_FALSE(GameEventManager::dialogIsVisible);
  EXPECT_FALSE(game().isPaused);
  EXPECT_GT(gameTimeOver(0.5), 0.4) << "the game runs again";
  // The lookup takes inactive objects too, so it is activeSelf that tells whether the switch has
  // changed over.
  EXPECT_TRUE(scene().findIncludingInactive("OptionsDialog/MusicToggle/TurnOnMusicButton")->activeSelf())
      << "the switch now offers to turn the music back on";
}

TEST_F(GameMenusTest, HelpOverTheGameIsBuiltFreshEachTimeWaitsForThePlayerAndIsGoneWhenClosed) {
  tapGui("Bar/OptionsButton");
  advance(0.3);
  tapGui("OptionsDialog/HelpButton");
  HelpBoardController* first = game().openHelpBoard();
  ASSERT_NE(first, nullptr);
  // The Ref turns false when the page is destroyed, while the plain pointer would dangle, so only
  // the Ref is used after the page closes.
  Ref<HelpBoardController> firstRef(first);
  EXPECT_FALSE(options().IsVisible()) << "the options make way for the page";
  EXPECT_TRUE(BoardScreenController::isHelpDialogVisible);
  // find passes over inactive objects, so a null result here means switched off, not removed.
  EXPECT_FALSE(scene().find("GUICamera")) << "the HUD's camera is off while the page covers it";
  EXPECT_EQ(first->gameObject().findInDescendants("AcknowledgementsButton")->activeSelf(), false);
  EXPECT_EQ(gameTimeOver(1.0), 0.0) << "the clock waits while the player reads";

  pressKey(Key::Escape);
  step();
  EXPECT_FALSE(firstRef) << "closing destroys the page";
  EXPECT_FALSE(BoardScreenController::isHelpDialogVisible);
  EXPECT_NE(scene().find("GUICamera"), nullptr);
  advance(0.3);
  EXPECT_TRUE(options().IsVisible()) << "the page closes back to the options dialog it was opened from";
  EXPECT_EQ(gameTimeOver(1.0), 0.0) << "the game stays paused under the dialog";
  pressKey(Key::Escape);
  advance(0.5);
  EXPECT_FALSE(options().IsVisible()) << "the next back key closes the dialog";
  EXPECT_GT(gameTimeOver(0.5), 0.4) << "and the game runs again";

  // The options dialog is hidden by now, so its button is looked up among inactive objects and its
  // click handed straight to the game controller.
  game().HandleButtonClick(scene().findIncludingInactive("OptionsDialog/HelpButton")->getComponent<GenericButton>());
  HelpBoardController* second = game().openHelpBoard();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->IsVisible()) << "a new page (the first is gone)";
}

TEST_F(GameMenusTest, TheHelpPageScrollsWithTheArrowKeysWithinItsEnds) {
  game().HandleButtonClick(scene().findIncludingInactive("OptionsDialog/HelpButton")->getComponent<GenericButton>());
  ScrollingPlane* plane = game().openHelpBoard()->plane();
  ASSERT_NE(plane, nullptr);
  advance(0.5);
  const float top = plane->transform().position().y;
  // The plane moves up to show what is further down, so its y runs from v3TopPos.y at the top of
  // the page to the larger v3BottomPos.y at its end.
  EXPECT_FLOAT_EQ(top, plane->v3TopPos.y) << "the page opens at its top";
  pressKey(Key::Up);
  advance(0.3);
  EXPECT_FLOAT_EQ(plane->transform().position().y, top) << "nothing lies above the top";
  pressKey(Key::Down);
  advance(0.3);
  EXPECT_GT(plane->transform().position().y, top) << "Down shows what lies below";
  // Far more presses than the page should need; if the page grew beyond their reach, the check
  // below would fail although the stop still worked.
  for (int i = 0; i < 80; ++i) pressKey(Key::Down);
  advance(0.3);
  EXPECT_FLOAT_EQ(plane->transform().position().y, plane->v3BottomPos.y) << "it stops at the end of the page";
}

TEST_F(GameMenusTest, ATutorialPageClosesOnTheSecondQuickTapOrOnOneTapAfterItsFirstSecond) {
  struct Case {
    const char* what;
    // Times count from the page's appearance, not from the tap before.
    std::vector<double> tapsAt;  // seconds after the page came up
    bool upAfter;
  };
  const Case cases[] = {
      {"one quick tap leaves it up", {0.3}, true},
      {"a second quick tap closes it", {0.3, 0.6}, false},
      {"one tap after a second closes it", {1.3}, false},
  };
  const Vec2 centre = Camera::main()->worldToScreenPoint({0, 0, 0}).xy();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The count of taps is never reset, so each case has a dialog that has seen none.
    tutorial().mouseClickCount = 0;
    game().ShowTutorial(TutorialDialogsController::kFirstGame);
    ASSERT_TRUE(tutorial().IsVisible());
    EXPECT_TRUE(game().isPaused);
    double at = 0;
    for (double t : c.tapsAt) {
      // Turns the absolute times into waits: for {0.3, 0.6} it waits 0.3, taps, waits another 0.3
      // and taps again.
      advance(t - at);
      at = t;
      tap(centre);
    }
    step();
    EXPECT_EQ(tutorial().IsVisible(), c.upAfter);
    EXPECT_EQ(game().isPaused, c.upAfter);
    // The one-tap case leaves its page up; it is put away so that the next case opens its own.
    if (tutorial().IsVisible()) tutorial().Hide();
  }
}

TEST_F(GameMenusTest, AOneTimeTutorialPageShowsOnceForAPlayerAndItsTopicIsRemembered) {
  const std::string key = GameScreenController::tutorialKey(TutorialDialogsController::kMovableTiles);
  // Without a stored mark the topic counts as unseen, whatever was stored before.
  store().deleteKey(key);
  game().ShowOneTimeOnlyTutorial(TutorialDialogsController::kMovableTiles);
  ASSERT_TRUE(tutorial().IsVisible());
  EXPECT_EQ(tutorial().shownPage(), TutorialDialogsController::kMovableTiles);
  EXPECT_TRUE(scene().find("TutorialDialog/MovableTiles")) << "its page";
  EXPECT_FALSE(scene().find("TutorialDialog/FirstGame")) << "and no other";
  // Read while the page is still up: the topic is marked on showing, not on closing.
  EXPECT_EQ(store().getInt(key), 1);
  pressKey(Key::Escape);
  ASSERT_FALSE(tutorial().IsVisible());
  EXPECT_FALSE(game().isPaused);
  game().ShowOneTimeOnlyTutorial(TutorialDialogsController::kMovableTiles);
  EXPECT_FALSE(tutorial().IsVisible()) << "seen before: not again";
}

TEST_F(GameMenusTest, TheMovableTilesSwitchAndTheFirstDeadEndBringTheirPages) {
  // Both topics used below must be unseen, so the marks of all the pages are cleared.
  for (const auto& page : content::tutorialPages()) store().deleteKey(GameScreenController::tutorialKey(page.topic));
  board().HandleButtonClickByName("ShowMovableButton");
  EXPECT_EQ(tutorial().shownPage(), TutorialDialogsController::kMovableTiles);
  tutorial().Hide();
  board().HandleButtonClickByName("HideMovableButton");
  EXPECT_FALSE(tutorial().IsVisible()) << "the switch's page comes once";

  // A dead end (forced, as the board's debug key does): the board slides its dialog in, and the
  // page on the ways out comes over it.
  board().DEBUG_NO_MORE_MOVES_F8 = true;
  // Runs the board's check at once with the flag set, so no real dead end has to be played out.
  probe(board()).checkBoardState();
  step();
  EXPECT_EQ(tutorial().shownPage(), TutorialDialogsController::kNoMoreMoves);
  tutorial().Hide();
  // The flag still stands after the tutorial is hidden because a second dialog lies beneath it.
  EXPECT_TRUE(GenericDialogController::isDialogVisible) << "the no-more-moves dialog underneath is up again";
}

TEST_F(GameMenusTest, TheTutorialsOptionsButtonPutsThePageAwayWithoutResumingUntilTheOptionsAreUsed) {
  // A page with an options button (the frame's "OptionsButton"), as a scene may give it.
  SceneObject* root = &tutorial().gameObject();
  SceneObject& o = scene().createObject("OptionsButton", root);
  auto& button = o.addComponent<GenericButton>();
  button.mButtonHandler = &tutorial();
  game().ShowTutorial(TutorialDialogsController::kFirstGame);
  ASSERT_TRUE(game().isPaused);
  // The click goes directly to the controller, so where the added button lies on the screen does
  // not matter.
  tutorial().HandleButtonClick(&button);
  EXPECT_FALSE(tutorial().IsVisible());
  EXPECT_TRUE(options().IsVisible());
  EXPECT_TRUE(game().isPaused) << "the options dialog's own first click resumes the game";
}

TEST_F(GameMenusTest, TheControlsCardOverThePausedGamesHelpPageLeavesThePageUsableAfterwards) {
  game().HandleButtonClick(scene().findIncludingInactive("OptionsDialog/HelpButton")->getComponent<GenericButton>());
  ASSERT_NE(game().openHelpBoard(), nullptr);
  advance(0.5);
  Ref<HelpBoardController> page(game().openHelpBoard());
  tapGui("HelpBoard/HelpScrollingPlaneBottomBar/ControlsButtonCorner/ControlsButton");
  // The count is 1 with both the page and the card up, so the help page itself is not counted.
  ASSERT_EQ(UIEvents::visibleDialogCount, 1) << "the card is up";
  pressKey(Key::Escape);
  EXPECT_TRUE(page) << "the back key closed the card, not the page";
  // Just over the half second the count takes to fall; that delay has to run on real time, as game
  // time stands still here.
  advance(0.6);
  EXPECT_EQ(UIEvents::visibleDialogCount, 0) << "the half second passes though the game is paused";
  // A real tap rather than a direct call, since the point is that the page takes input again once
  // the card is gone.
  tapGui("HelpBoard/HelpScrollingPlaneTopBar/CloseHelpDialogButtonCorner/CloseHelpDialogButton");
  step();
  EXPECT_FALSE(page) << "the page's own button works again";
}
