// The end-of-level dialog: the new-record rule, the hidden stars and the late buttons.
#include <gtest/gtest.h>

#include "game_screen/EndLevelDialogController.h"
#include "game_screen/EndStarScript.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace mahjong;

namespace {
// Builds a small end-of-level dialog from bare named objects and checks what is visible after Show
// and ShowButtons. build() creates the tree inside a BuildScope and returns the controller. The
// tests then step once, set the public fields, call Show and look objects up by name through
// shown(). Cases of one test share a scene, so a finished dialog must be destroyed before the next
// is built.
class EndLevelDialogTest : public testsupport::SceneTest {
 protected:
  EndLevelDialogController& build() {
    Scene::BuildScope build(scene());
    SceneObject& d = scene().createObject("EndLevelDialog");
    d.transform().setPosition({0, 20, 0});
    auto& dialog = d.addComponent<EndLevelDialogController>();
    for (const char* name : {"YouWinText", "NewHighScoreMessage", "FailedText"}) scene().createObject(name, &d);
    for (const char* name : {"TimeText", "BestTimeText"}) scene().createObject(name, &d).addComponent<TextMesh>();
    SceneObject& star = scene().createObject("Star", &d);
    star.addComponent<SpriteRenderer>();
    star.addComponent<EndStarScript>();
    dialog.starsArrayList = {&star};
    dialog.mContinueButton = &scene().createObject("NextBoardButton", &d);
    dialog.restartButton = &scene().createObject("RestartButton", &d);
    dialog.quitButton = &scene().createObject("QuitButton", &d);
    return dialog;
  }
  // A missing object counts as hidden, and so does an active one under an inactive parent.
  bool shown(const char* name) {
    SceneObject* o = scene().findIncludingInactive(name);
    return o && o->activeInHierarchy();
  }
};
}  // namespace

TEST_F(EndLevelDialogTest, TheRecordAndTheOldBestShowOnlyWhenThisGameWasFaster) {
  struct Case {
    const char* what;
    int time, previousBest;
    bool record;
  };
  // A record needs a strictly smaller time: 95 against 120 is one, 120 against 120 is not. A
  // previous best of 0 stands for no earlier win, so 95 sets no record there.
  const Case cases[] = {{"faster than the best", 95, 120, true},
                        {"as fast as the best, to the second", 120, 120, false},
                        {"slower", 130, 120, false},
                        {"the first win", 95, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EndLevelDialogController& dialog = build();
    step();
    dialog.time = c.time;
    dialog.previousBestTime = c.previousBest;
    dialog.Show(true, false);
    step();
    EXPECT_TRUE(shown("EndLevelDialog"));
    EXPECT_TRUE(shown("TimeText"));
    EXPECT_EQ(shown("NewHighScoreMessage"), c.record);
    EXPECT_EQ(shown("BestTimeText"), c.record);
    EXPECT_FALSE(shown("FailedText"));
    EXPECT_FALSE(scene().findIncludingInactive("Star")->getComponent<SpriteRenderer>()->enabled());
    // The next case builds objects with the same names, and shown() could find these old ones if
    // they stayed.
    scene().destroyImmediate(dialog.gameObject());
  }
}

TEST_F(EndLevelDialogTest, TheButtonsAppearOnlyWhenAskedForAfterTheDialog) {
  EndLevelDialogController& dialog = build();
  step();
  dialog.Show(true, false);
  step();
  for (const char* b : {"NextBoardButton", "RestartButton", "QuitButton"}) EXPECT_FALSE(shown(b)) << b;
  dialog.ShowButtons();
  for (const char* b : {"NextBoardButton", "RestartButton", "QuitButton"}) EXPECT_TRUE(shown(b)) << b;
  dialog.minimumScoreToContinue = 1;  // score is always 0 in this game
  dialog.Show(true, false);
  // The score of 0 is below the minimum of 1, so the next-board button stays hidden while quit
  // appears.
  dialog.ShowButtons();
  EXPECT_FALSE(shown("NextBoardButton"));
  EXPECT_TRUE(shown("QuitButton"));
}
