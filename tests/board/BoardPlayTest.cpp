// Play: presses through the pointer, selection and matching, the win recorded once, the timer
// with its penalties, hints and the dead end.
#include <gtest/gtest.h>

#include "board/BoardSceneTest.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/HintButton.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "support/BoardScreenProbe.h"
#include "tiles/TileController.h"
#include "ui/GameEventManager.h"
#include "ui/MessageDialogController.h"
#include "ui/YesNoDialogController.h"
#include "util/LevelManager.h"
#include "util/Util.h"

using mahjong::BoardScreenController;
using mahjong::GameEventManager;
using mahjong::LevelManager;
using mahjong::TileController;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {
// Two free tiles side by side and two more further right, all on one layer.
const char* const kRow = "1010001010";

// Adds to BoardSceneTest a known row of four tiles with sounds, and a way to fix their faces.
// Tests set the faces after the build, so what they match does not depend on the deal.
class BoardPlayTest : public BoardSceneTest {
 protected:
  // Tiles lie at columns 0, 2, 6 and 8: two touching pairs with a gap between them. Each tile has
  // one long side open and is free from the start. The clips have different names so that a test
  // can tell which sound was played, and matchSounds gets a single clip so that the choice is
  // known.
  BoardScreenController& buildRow(int level = 3) {
    auto& b = build(layout(10, 2, {{kRow, "0000000000"}}), level);
    b.click1aSound = clip("click1a");
    b.click1bSound = clip("click1b");
    b.badClickSound = clip("bad");
    b.lastTilesSound = clip("last");
    b.noMoreMovesSound = clip("nomoves");
    b.matchSounds = {clip("match")};
    return b;
  }
  // Numbers the tiles in list order, so two tiles with the same value still get different numbers.
  // A match in these tests therefore rests on the value.
  void setFaces(std::initializer_list<std::pair<TileController*, const char*>> faces) {
    int frame = 0;
    for (auto [t, v] : faces) setFace(*t, v, frame++);
  }
};
}  // namespace

TEST_F(BoardPlayTest, PressingAFreeTileSelectsItAndPressingItAgainDeselectsIt) {
  auto& b = buildRow();
  ASSERT_TRUE(b.isBoardReady());
  TileController* t = tileAt(0, 0, 0);
  pressTile(*t);
  EXPECT_EQ(probe(b).selectedTile(), t);
  EXPECT_TRUE(t->isTileSelected());
  EXPECT_TRUE(played(b.click1aSound));
  // This press lands on the tile already selected, which must clear the selection and not pair the
  // tile with itself.
  pressTile(*t);
  EXPECT_EQ(probe(b).selectedTile(), nullptr);
  EXPECT_FALSE(t->isTileSelected());
}

// Column 2 has neighbours at columns 0 and 4, so the middle tile is blocked, while the one at
// column 8 stands apart. Because a blocked tile can be selected, the match has to check that the
// selected tile is free too: the second press finds an equal face but just moves the selection.
TEST_F(BoardPlayTest, APressOnABlockedTileSelectsItWithTheBadSoundAndAFreeEqualTileThenDoesNotMatch) {
  auto& b = build(layout(10, 2, {{"1010100010", "0000000000"}}));
  b.badClickSound = clip("bad");
  TileController* middle = tileAt(0, 0, 2);
  TileController* lone = tileAt(0, 0, 8);
  TileController* left = tileAt(0, 0, 0);
  TileController* right = tileAt(0, 0, 4);
  // The blocked tile and the lone one share y, so it is the blocked state and not the faces that
  // prevents the match.
  setFaces({{middle, "y"}, {lone, "y"}, {left, "x"}, {right, "x"}});
  ASSERT_FALSE(probe(b).canTileBeMoved(middle));
  pressTile(*middle);
  EXPECT_EQ(probe(b).selectedTile(), middle);
  EXPECT_TRUE(played(b.badClickSound));
  pressTile(*lone);
  EXPECT_FALSE(middle->isMatched()) << "the selected tile must be free";
  EXPECT_EQ(probe(b).selectedTile(), lone);
}

TEST_F(BoardPlayTest, TwoSeasonsWithDifferentPicturesMatchAndLeaveTheGridAtOnce) {
  auto& b = buildRow();
  TileController* s1 = tileAt(0, 0, 0);
  TileController* s2 = tileAt(0, 0, 8);
  // Both seasons have the same value and differ in the number, 68 and 69, which must not keep them
  // apart.
  setFace(*s1, "season", 68);
  setFace(*s2, "season", 69);
  // The two tiles left over still make a free pair, so the board has a move after the match.
  setFaces({{tileAt(0, 0, 2), "x"}, {tileAt(0, 0, 6), "x"}});
  pressTile(*s1);
  pressTile(*s2);
  EXPECT_TRUE(s1->isMatched());
  EXPECT_TRUE(s2->isMatched());
  EXPECT_EQ(probe(b).slotAt(0, 0, 0), nullptr) << "a matched tile leaves the grid before any animation";
  EXPECT_EQ(b.unmatchedTiles().size(), 2u);
  EXPECT_TRUE(played(b.matchSounds[0]));
  advance(3.0);
  EXPECT_FALSE(s1->isVisible()) << "the match fade ends with the tile hidden";
}

TEST_F(BoardPlayTest, TheLastPairWinsOnceAndRecordsExactlyTheProgressKeys) {
  int wins = 0;
  // Counted instead of flagged, so that a second win event would show up as 2.
  GameEventManager::GameOverWin.add({this, "count", [&] { ++wins; }});
  auto& b = buildRow(3);
  auto& endDialog = the<mahjong::EndLevelDialogController>();
  setFaces({{tileAt(0, 0, 0), "x"}, {tileAt(0, 0, 2), "x"}, {tileAt(0, 0, 6), "y"}, {tileAt(0, 0, 8), "y"}});
  // Puts some seconds on the game clock, so the recorded and displayed times are not compared at
  // zero.
  advance(5.0);
  pressTile(*tileAt(0, 0, 0));
  pressTile(*tileAt(0, 0, 2));
  pressTile(*tileAt(0, 0, 6));
  pressTile(*tileAt(0, 0, 8));
  EXPECT_TRUE(played(b.lastTilesSound));
  advance(1.0);
  EXPECT_TRUE(b.isGameOver());
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(log_.count("won level 3"), 1u) << "the check runs once per tile of the last pair";
  // Compares the whole set of keys, so an extra key fails the test as well as an absent one.
  EXPECT_EQ(progressKeys(),
            (std::set<std::string>{"level3bestTime", "level3isBeaten", "level3wins", "level4isUnlocked"}));
  EXPECT_EQ(store().getInt("level3wins"), 1);
  EXPECT_EQ(store().getInt("level4isUnlocked"), 2);
  EXPECT_EQ(store().getInt("level3isBeaten"), 1);
  EXPECT_EQ(store().getInt("level3bestTime"), probe(b).gameLengthMilliseconds());
  EXPECT_TRUE(endDialog.IsVisible());
  // The store keeps milliseconds and the dialog whole seconds; the integer division cuts off the
  // rest, so 5250 would become 5.
  EXPECT_EQ(endDialog.time, probe(b).gameLengthMilliseconds() / 1000);
  EXPECT_EQ(endDialog.previousBestTime, 0);
  EXPECT_TRUE(endDialog.previousBestTimeTMP->text.empty()) << "no earlier best: the text stays unset";
  EXPECT_EQ(endDialog.timeTMP->text,
            mahjong::Util::GetTimeTextFromSeconds(static_cast<float>(probe(b).gameLengthMilliseconds() / 1000)));
  EXPECT_TRUE(endDialog.restartButton->activeSelf()) << "the buttons come 0.75 s into the win sequence";
  for (const auto& t : b.allTiles()) EXPECT_FALSE(t->isVisible());
}

// An earlier best of 120000 ms is 120 s, which both texts write as 02:00. It is stored before the
// build, so the game starts with it in place and the win has to replace it.
TEST_F(BoardPlayTest, AFasterWinShowsThePreviousBestAndKeepsTheNewOne) {
  store().setInt("level3bestTime", 120000);
  auto& b = buildRow(3);
  setFaces({{tileAt(0, 0, 0), "x"}, {tileAt(0, 0, 2), "x"}, {tileAt(0, 0, 6), "y"}, {tileAt(0, 0, 8), "y"}});
  EXPECT_EQ(probe(b).previousBestTimeString(), "(BEST: 02:00)");
  // Presses the x pair and then the y pair. The first tuple fixes the element type, and the plain
  // braces after it are converted to that type.
  for (auto [l, r, c] : {std::tuple{0, 0, 0}, {0, 0, 2}, {0, 0, 6}, {0, 0, 8}}) pressTile(*tileAt(l, r, c));
  advance(1.0);
  ASSERT_TRUE(b.isGameOver());
  auto& endDialog = the<mahjong::EndLevelDialogController>();
  EXPECT_EQ(endDialog.previousBestTime, 120);
  EXPECT_EQ(endDialog.previousBestTimeTMP->text, "Your previous best time was 02:00");
  EXPECT_EQ(store().getInt("level3bestTime"), probe(b).gameLengthMilliseconds());
  // Makes sure the win really was the faster one; otherwise the replaced best time would prove
  // nothing.
  EXPECT_LT(probe(b).gameLengthMilliseconds(), 120000);
}

// Ten seconds add 10000 ms in normal play and 20000 in the movable mode. The penalty for a hint is
// a flat 30000 in both and is not doubled.
TEST_F(BoardPlayTest, TheTimerCountsDoubleInTheMovableModeAndHintsCostThirtySecondsEitherWay) {
  struct Case {
    bool movable;
    int expectedAfterTenSeconds;
  };
  for (const Case c : {Case{false, 10000}, Case{true, 20000}}) {
    SCOPED_TRACE(c.movable);
    // Each case starts from a new scene, so neither the mode nor the time of the one before
    // carries over.
    clearScene();
    auto& b = buildRow();
    if (c.movable) probe(b).onShowMovableButtonClicked();
    // Brings the game length up to date before it is read, so that time from before this point is
    // not counted in the ten seconds.
    probe(b).UpdateTime();
    const int start = probe(b).gameLengthMilliseconds();
    advance(10.0);
    probe(b).UpdateTime();
    EXPECT_NEAR(probe(b).gameLengthMilliseconds() - start, c.expectedAfterTenSeconds, 50);
    const int beforeHint = probe(b).gameLengthMilliseconds();
    probe(b).onHintButtonClicked();
    probe(b).UpdateTime();
    // Compared exactly: no time is advanced between the two readings, so the difference is the
    // penalty alone.
    EXPECT_EQ(probe(b).gameLengthMilliseconds() - beforeHint, 30000);
  }
}

// The selected tile at column 8 has two free partners, at columns 0 and 6. The one at column 0
// comes first in the list, and the pair is given in list order as well, so the selected tile is
// tile2.
TEST_F(BoardPlayTest, AHintShowsTheSelectedTileWithItsFirstPartnerInListOrder) {
  auto& b = buildRow();
  TileController* a = tileAt(0, 0, 0);
  TileController* second = tileAt(0, 0, 2);
  TileController* third = tileAt(0, 0, 6);
  TileController* fourth = tileAt(0, 0, 8);
  setFaces({{a, "x"}, {second, "y"}, {third, "x"}, {fourth, "x"}});
  pressTile(*fourth);
  probe(b).onHintButtonClicked();
  ASSERT_TRUE(b.hintedPair().tile1);
  EXPECT_EQ(b.hintedPair().tile1.get(), a);
  EXPECT_EQ(b.hintedPair().tile2.get(), fourth);
  probe(b).onZoomOutButtonClicked();
  EXPECT_FALSE(b.hintedPair().tile1) << "a zoom change stops the hint";
  setFaces({{a, "p"}, {second, "q"}, {third, "r"}, {fourth, "s"}});
  // Without this update the first hint's 30000 ms could still be pending and would be counted in
  // the second hint's difference.
  probe(b).UpdateTime();
  const int before = probe(b).gameLengthMilliseconds();
  probe(b).onHintButtonClicked();
  probe(b).UpdateTime();
  EXPECT_FALSE(b.hintedPair().tile1) << "no pair: nothing shown";
  EXPECT_EQ(probe(b).gameLengthMilliseconds() - before, 30000) << "but the penalty is charged";
}

// The offsets are multiplied by the container's scale, so the near press stays the same fraction
// of a tile away however large the board is drawn. The far press is 500 units to the right at the
// same height and must find nothing, not the nearest tile.
TEST_F(BoardPlayTest, TheHitTestTakesAFreeTileNearThePressAndIgnoresFarPresses) {
  auto& b = buildRow();
  TileController* t = tileAt(0, 0, 0);
  const engine::Vec3 p = t->transform().position();
  const float s = scene().find("TilesContainer")->transform().localScale().x;
  EXPECT_EQ(probe(b).pickTileAt(engine::Vec2{p.x + 0.3f * s, p.y - 0.2f * s}), t);
  EXPECT_EQ(probe(b).pickTileAt(engine::Vec2{p.x + 500, p.y}), nullptr);
}

TEST_F(BoardPlayTest, PressesDuringTheDealAreIgnored) {
  auto& b = buildRow();
  ASSERT_TRUE(b.isBoardReady());
  probe(b).restart();
  // Goes far enough into the new deal for tiles to exist but not far enough for it to end; the two
  // assertions hold the test to that window.
  step(15);
  ASSERT_TRUE(b.isStillGenerating());
  ASSERT_FALSE(b.allTiles().empty());
  // Calls the handler directly, without the hit test, so the refusal is the handler's own.
  probe(b).handleTileClicked(b.allTiles().front().get(), true, true);
  EXPECT_EQ(probe(b).selectedTile(), nullptr);
}

TEST_F(BoardPlayTest, ADeadEndWithTwoStackedTilesOffersNoShuffleButUsesOneUp) {
  // A stack of two on the left and two single tiles on the right.
  auto& b = build(layout(12, 2, {{"100000100010", "000000000000"}, {"100000000000", "000000000000"}}));
  ASSERT_TRUE(b.isBoardReady());
  auto& dialog = the<mahjong::NoMoreMovesDialog>();
  auto& hudShuffle = *scene().find("ShuffleButton")->getComponent<mahjong::ShuffleButton>();
  auto& dialogShuffle = *dialog.shuffleButton;
  b.noMoreMovesSound = clip("nomoves");
  TileController* low = tileAt(0, 0, 0);
  TileController* high = tileAt(1, 0, 0);
  TileController* single1 = tileAt(0, 0, 6);
  TileController* single2 = tileAt(0, 0, 10);
  // Once the t pair is gone, the two s tiles are left, equal but one on the other. Just the upper
  // one is free, and new faces on the same places would not change that.
  setFaces({{low, "s"}, {high, "s"}, {single1, "t"}, {single2, "t"}});
  pressTile(*single1);
  pressTile(*single2);
  ASSERT_TRUE(single2->isMatched());
  advance(0.5);
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_TRUE(played(b.noMoreMovesSound));
  EXPECT_FALSE(dialogShuffle.gameObject().activeSelf()) << "two stacked tiles: no shuffle can help";
  // Closed here, so that finding it visible after the shuffle shows it was opened again.
  dialog.SlideToHide();
  ASSERT_EQ(b.session().shuffles().left, 2);
  EXPECT_EQ(unusedIndicators(hudShuffle), 2);
  // The count drops from 2 to 1 although no deal starts, and both buttons must follow it, the
  // inactive one in the dialog included.
  probe(b).onShuffleButtonClicked();
  EXPECT_EQ(b.session().shuffles().left, 1) << "the shuffle is still taken";
  EXPECT_EQ(unusedIndicators(hudShuffle), 1) << "shown on the bar's button";
  EXPECT_EQ(unusedIndicators(dialogShuffle), 1) << "and on the dialog's button too";
  EXPECT_TRUE(dialog.IsVisible()) << "the dialog comes back";
  EXPECT_FALSE(b.isStillGenerating());
}

// Both shuffles are used up first, each with its deal run to the end; the next press is refused
// with a message and a sound. With two tiles left, the same press starts a deal at a count of 0.
TEST_F(BoardPlayTest, WithoutShufflesLeftAShuffleIsRefusedUnlessOnlyTwoTilesRemain) {
  auto& b = buildRow();
  auto& shuffle = *scene().find("ShuffleButton")->getComponent<mahjong::ShuffleButton>();
  EXPECT_EQ(shuffle.numOfTotalShuffles, BoardScreenController::DEFAULT_NUMBER_OF_SHUFFLES);
  EXPECT_EQ(b.session().shuffles().left, BoardScreenController::DEFAULT_NUMBER_OF_SHUFFLES);
  EXPECT_EQ(unusedIndicators(shuffle), BoardScreenController::DEFAULT_NUMBER_OF_SHUFFLES);
  probe(b).onShuffleButtonClicked();
  stepUntilSettled();
  probe(b).onShuffleButtonClicked();
  stepUntilSettled();
  ASSERT_EQ(b.session().shuffles().left, 0);
  EXPECT_EQ(unusedIndicators(shuffle), 0);
  b.noMoreHintSound = clip("nohint");
  probe(b).onShuffleButtonClicked();
  // The log shows that the message was asked for; the checks below show that the scene's dialog
  // really appears with that text.
  EXPECT_TRUE(log_.contains("BoardDialogs::showMessage Sorry, there's\nno more shuffles."));
  auto* message = scene().find("MessagePopupDialog")->getComponent<mahjong::MessageDialogController>();
  EXPECT_TRUE(message->IsVisible());
  EXPECT_EQ(message->textField->text, "Sorry, there's\nno more shuffles.");
  message->SlideToHide();
  EXPECT_TRUE(played(b.noMoreHintSound));
  EXPECT_FALSE(b.isStillGenerating());
  EXPECT_EQ(b.session().shuffles().left, 0);
  // Down to the last two tiles (here: matched by hand) the press is allowed again.
  setFaces({{tileAt(0, 0, 0), "x"}, {tileAt(0, 0, 2), "x"}, {tileAt(0, 0, 6), "y"}, {tileAt(0, 0, 8), "z"}});
  probe(b).handleTileClicked(tileAt(0, 0, 0), true, true);
  probe(b).handleTileClicked(tileAt(0, 0, 2), true, true);
  ASSERT_EQ(b.unmatchedTiles().size(), 2u);
  probe(b).onShuffleButtonClicked();
  EXPECT_TRUE(b.isStillGenerating());
}

// Two presses leave one hint, so the game starts with three. The third press takes the last one
// without an offer, and the fourth finds none and opens the reward dialog: the offer comes one
// press after the count reaches 0.
TEST_F(BoardPlayTest, AHintWithNoneLeftOffersTheRewardDialogInstead) {
  auto& b = buildRow();
  auto& hint = the<mahjong::HintButton>();
  auto& reward = the<mahjong::YesNoDialogController>();
  probe(b).onHintButtonClicked();
  probe(b).onHintButtonClicked();
  ASSERT_EQ(b.session().hints().left, 1);
  EXPECT_FALSE(reward.IsVisible());
  probe(b).onHintButtonClicked();
  EXPECT_EQ(b.session().hints().left, 0) << "a hint is taken";
  EXPECT_EQ(hint.textMesh->text, "0") << "and the button shows it";
  EXPECT_FALSE(reward.IsVisible());
  probe(b).onHintButtonClicked();
  EXPECT_TRUE(reward.IsVisible());
}
