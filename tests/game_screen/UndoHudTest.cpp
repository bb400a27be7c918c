// Undo and redo from the game screen: the bar's button (dimmed with nothing to take back), the
// keys and the game pad, the no-more-moves dialog's Undo; the counts of moves and tiles left; the
// notice of a board that can no longer be cleared with its way back and its setting; the game
// number on the end-of-level and options dialogs and the same deal played again.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "board/BoardSceneTest.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/GameUI.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "game_screen/TileCursor.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "support/BoardScreenProbe.h"
#include "support/Pictures.h"
#include "ui/GenericDialogController.h"
#include "ui/LoadingScreenController.h"
#include "ui/OptionsDialogController.h"
#include "util/PlaySettings.h"

using namespace engine;
using mahjong::BarStatus;
using mahjong::BoardScreenController;
using mahjong::BoardSolver;
using mahjong::PlaySettings;
using mahjong::TileController;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {

// Six tiles in a row, only the ends free, with faces set by hand.
const char* const kRow = "101010101010";

class UndoHudTest : public BoardSceneTest {
 protected:
  BoardScreenController& buildRow(std::initializer_list<const char*> faces) {
    auto& b = build(layout(12, 2, {{kRow, std::string(12, '0')}}));
    size_t k = 0;
    for (const char* f : faces) {
      setFace(*b.allTiles()[k], f, static_cast<int>(k));
      ++k;
    }
    advance(1);
    return b;
  }
  void match(size_t a, size_t b) {
    pressTile(*board().allTiles()[a]);
    pressTile(*board().allTiles()[b]);
    advance(2);
  }
  void tapGui(std::string_view name) {
    SceneObject* o = scene().find(name);
    ASSERT_NE(o, nullptr) << name;
    const Camera* cam = nullptr;
    for (Camera* c : Camera::allCameras())
      if (c->isActiveAndEnabled() && c->seesLayer(o->layer()) && (!cam || c->depth > cam->depth)) cam = c;
    ASSERT_NE(cam, nullptr);
    tap(cam->worldToScreenPoint(o->transform().position()).xy());
    advance(0.5);
  }
  static void pad(int button) {
    InputEvent e;
    e.type = InputEvent::Type::PadButtonDown;
    e.button = button;
    Input::push(e);
    e.type = InputEvent::Type::PadButtonUp;
    Input::push(e);
  }
  void chord(std::initializer_list<Key> keys) {
    for (Key k : keys) keyDown(k);
    step();
    for (Key k : keys) keyUp(k);
    step();
    advance(1);
  }
  float undoAlpha() {
    SceneObject* undo = scene().find("UndoButton");
    return undo->getComponentsInChildren<SpriteRenderer>(true).front()->color.a;
  }
  mahjong::BoardSolver::Verdict awaitVerdict() {
    for (int k = 0;
         k < 4000 && (probe(board()).isSolverBusy() || probe(board()).solverVerdict() == BoardSolver::Verdict::Unknown);
         ++k) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    step();
    return probe(board()).solverVerdict();
  }
};

}  // namespace

TEST_F(UndoHudTest, TheButtonKeysAndPadTakeAMoveBackAndCtrlYOrPadYDoItAgain) {
  auto& b = buildRow({"a", "b", "c", "c", "b", "a"});
  EXPECT_LT(undoAlpha(), 0.5f) << "dimmed: nothing to take back";
  struct Case {
    const char* way;
    std::function<void()> undo;
  };
  const Case cases[] = {
      {"the bar's button", [&] { tapGui("UndoButton"); }},
      {"Ctrl+Z",
       [&] {
         chord({Key::Control, Key::Z});
       }},
      {"Backspace", [&] { chord({Key::Backspace}); }},
      {"the pad's X",
       [&] {
         pad(2);
         step();
         advance(1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    match(0, 5);
    ASSERT_EQ(b.unmatchedTiles().size(), 4u);
    EXPECT_FLOAT_EQ(undoAlpha(), 1.0f);
    c.undo();
    EXPECT_EQ(b.unmatchedTiles().size(), 6u);
    EXPECT_EQ(probe(b).history().doneCount(), 0u);
  }
  chord({Key::Z});
  EXPECT_EQ(probe(b).history().doneCount(), 0u) << "Z alone does nothing";
  chord({Key::Control, Key::Y});
  EXPECT_EQ(b.unmatchedTiles().size(), 4u) << "Ctrl+Y does the move again";
  probe(b).undoMove();
  advance(1);
  pad(3);
  step();
  advance(1);
  EXPECT_EQ(b.unmatchedTiles().size(), 4u) << "so does the pad's Y";
  // And the bar's redo button beside undo, dimmed while there is nothing to do again.
  auto redoAlpha = [&] {
    return scene().find("RedoButton")->getComponentsInChildren<SpriteRenderer>(true).front()->color.a;
  };
  EXPECT_LT(redoAlpha(), 0.5f) << "nothing undone";
  tapGui("UndoButton");
  advance(1);
  ASSERT_EQ(b.unmatchedTiles().size(), 6u);
  EXPECT_FLOAT_EQ(redoAlpha(), 1.0f);
  tapGui("RedoButton");
  advance(1);
  EXPECT_EQ(b.unmatchedTiles().size(), 4u) << "the bar's redo does the move again";
  EXPECT_LT(redoAlpha(), 0.5f);
  const Vec3 undoAt = scene().find("UndoButton")->transform().position();
  const Vec3 redoAt = scene().find("RedoButton")->transform().position();
  EXPECT_NEAR(redoAt.y, undoAt.y, 1e-4);
  EXPECT_GT(redoAt.x, undoAt.x) << "right of undo, beside it";
  EXPECT_LT(redoAt.x - undoAt.x, 1.2f);
}

TEST_F(UndoHudTest, TheNoMoreMovesDialogOffersUndoOnlyWithAMoveToTakeBack) {
  // a b c b c a: matching the ends leaves b and c facing each other.
  auto& b = buildRow({"a", "b", "c", "b", "c", "a"});
  match(0, 5);
  auto& dialog = the<mahjong::NoMoreMovesDialog>();
  ASSERT_TRUE(dialog.IsVisible());
  SceneObject* undo = scene().findIncludingInactive("UndoOnNoMoreMovesButton");
  ASSERT_TRUE(undo && undo->activeInHierarchy());
  b.HandleButtonClickByName("UndoOnNoMoreMovesButton");
  advance(2);
  EXPECT_FALSE(dialog.IsVisible());
  EXPECT_EQ(b.unmatchedTiles().size(), 6u);

  // Dealt with no move at all: nothing to take back, so no Undo.
  clearScene();
  buildRow({"a", "b", "c", "a", "b", "c"});
  probe(board()).checkBoardState();
  advance(2);
  ASSERT_TRUE(the<mahjong::NoMoreMovesDialog>().IsVisible());
  EXPECT_FALSE(scene().findIncludingInactive("UndoOnNoMoreMovesButton")->activeSelf());
}

TEST_F(UndoHudTest, TheCountsSayTheFreePairsAndTheTilesLeftAndTheSettingSwitchesThem) {
  struct Case {
    int moves, tiles;
    const char* text;
  };
  for (const Case c : {Case{0, 144, "0 moves \u00b7 144 tiles"}, Case{1, 1, "1 move \u00b7 1 tile"},
                       Case{6, 2, "6 moves \u00b7 2 tiles"}})
    EXPECT_EQ(BarStatus::countsText(c.moves, c.tiles), c.text);

  // Two pairs of tiles apart on the upper row, all four free and all a's: six pairs. On the lower
  // row x b b x, only the x's at the ends are free: one pair more.
  Screen::setSize(1280, 800);
  auto& b = build(layout(12, 4, {{"101000001010", std::string(12, '0'), "101010100000", std::string(12, '0')}}));
  const char* faces[] = {"a", "a", "a", "a", "x", "b", "b", "x"};
  for (size_t k = 0; k < 8; ++k) setFace(*b.allTiles()[k], faces[k], static_cast<int>(k));
  advance(1);
  EXPECT_EQ(BarStatus::movesLeft(b.session()), 7) << "six pairs of a's and the x's";
  SceneObject* counts = scene().findIncludingInactive("BoardCounts");
  ASSERT_TRUE(counts->activeInHierarchy()) << "a 1280 x 800 window has room beside the title";
  EXPECT_EQ(counts->getComponent<TextMesh>()->text, "7 moves \u00b7 8 tiles");
  PlaySettings::setBoardCounts(false);
  step(2);
  EXPECT_FALSE(counts->activeSelf());
  PlaySettings::setBoardCounts(true);
  step(2);
  EXPECT_TRUE(counts->activeSelf());
}

TEST_F(UndoHudTest, TheCountsFollowEveryMatchUndoAndRedo) {
  // The board of the test above: seven moves on eight tiles, six of them pairs of a's.
  Screen::setSize(1280, 800);
  auto& b = build(layout(12, 4, {{"101000001010", std::string(12, '0'), "101010100000", std::string(12, '0')}}));
  const char* faces[] = {"a", "a", "a", "a", "x", "b", "b", "x"};
  for (size_t k = 0; k < 8; ++k) setFace(*b.allTiles()[k], faces[k], static_cast<int>(k));
  advance(1);
  const TextMesh& counts = *scene().findIncludingInactive("BoardCounts")->getComponent<TextMesh>();
  ASSERT_EQ(counts.text, "7 moves \u00b7 8 tiles");
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* shown;
  };
  const std::vector<Step> steps = {
      {"two a's matched: one pair of a's and the x's are left", [&] { match(0, 1); }, "2 moves \u00b7 6 tiles"},
      {"the match undone", [&] { probe(b).undoMove(); }, "7 moves \u00b7 8 tiles"},
      {"and done again", [&] { probe(b).redoMove(); }, "2 moves \u00b7 6 tiles"},
      {"the x's matched: the b's between them come free", [&] { match(4, 7); }, "2 moves \u00b7 4 tiles"},
  };
  for (const Step& s : steps) {
    s.act();
    advance(1);
    EXPECT_EQ(counts.text, s.shown) << s.what;
  }
}

TEST_F(UndoHudTest, ABoardFoundLostShowsTheNoticeWhoseUndoGoesBackToTheLastClearablePosition) {
  // The upper row can never be cleared; the lower one still has moves, so play goes on.
  auto& b = build(layout(12, 4, {{kRow, std::string(12, '0'), "101010100000", std::string(12, '0')}}));
  const char* faces[] = {"a", "b", "c", "b", "c", "a", "d", "e", "e", "d"};
  for (size_t k = 0; k < 10; ++k) setFace(*b.allTiles()[k], faces[k], static_cast<int>(k));
  advance(1);
  match(6, 9);
  ASSERT_EQ(awaitVerdict(), BoardSolver::Verdict::Lost);
  EXPECT_TRUE(b.bar().showsLostBoardNotice());
  EXPECT_FALSE(mahjong::GenericDialogController::isDialogVisible) << "a notice, not a dialog: play goes on";
  tapGui("UndoToClearableButton");
  EXPECT_EQ(probe(b).history().doneCount(), 0u);
  EXPECT_FALSE(b.bar().showsLostBoardNotice());

  // Switched off, it never comes.
  match(6, 9);
  ASSERT_EQ(awaitVerdict(), BoardSolver::Verdict::Lost);
  ASSERT_TRUE(b.bar().showsLostBoardNotice());
  probe(b).undoMove();
  PlaySettings::setLostBoardNotice(false);
  match(6, 9);
  awaitVerdict();
  EXPECT_FALSE(b.bar().showsLostBoardNotice());
}

TEST_F(UndoHudTest, TheNoticesUndoStopsAtTheLastPositionThatCouldBeClearedWhenItIsNotTheStart) {
  // Upper row a b c b c b, lower row a b a a. The a's at the two left ends leave a board that can
  // still be cleared; the b's at the left ends then leave c b c b above, which never can, while
  // the a's below still match.
  auto& b = build(layout(12, 4, {{kRow, std::string(12, '0'), "101010100000", std::string(12, '0')}}));
  const char* faces[] = {"a", "b", "c", "b", "c", "b", "a", "b", "a", "a"};
  for (size_t k = 0; k < 10; ++k) setFace(*b.allTiles()[k], faces[k], static_cast<int>(k));
  advance(1);
  match(0, 6);
  ASSERT_EQ(awaitVerdict(), BoardSolver::Verdict::Clearable);
  match(1, 7);
  ASSERT_TRUE(probe(b).isThereAnyMoreMove());
  ASSERT_EQ(awaitVerdict(), BoardSolver::Verdict::Lost);
  ASSERT_TRUE(b.bar().showsLostBoardNotice());
  tapGui("UndoToClearableButton");
  const auto& tiles = b.model().position().tiles;
  EXPECT_TRUE(tiles[1].inPlay && tiles[7].inPlay) << "the move that lost the board is taken back";
  EXPECT_FALSE(tiles[0].inPlay || tiles[6].inPlay) << "the one before it could still be cleared and stays";
  EXPECT_EQ(store().getInt("savedGame.done"), 1) << "the game in progress is the position landed on";
  EXPECT_EQ(store().getInt("savedGame.steps"), 2) << "the move taken back can be done again";
  EXPECT_FALSE(b.bar().showsLostBoardNotice());
}

TEST_F(UndoHudTest, TheGameNumberIsOnTheEndAndOptionsDialogsAndSameDealPlaysItAgain) {
  play_.gameNumber = 8080;
  auto& b = buildRow({"a", "b", "c", "c", "b", "a"});
  auto text = [&](std::string_view dialog) {
    SceneObject* d = scene().findIncludingInactive(dialog);
    SceneObject* t = d ? d->findInDescendants("GameNumberText") : nullptr;
    return t ? t->getComponent<TextMesh>()->text : std::string("(none)");
  };
  EXPECT_EQ(text("OptionsDialog"), "Game 8080\nStandard") << "on two lines beside the title";
  match(0, 5);
  match(1, 4);
  match(2, 3);
  advance(2);
  ASSERT_TRUE(b.isGameOver());
  EXPECT_EQ(text("EndLevelPopupDialog"), "Game 8080\nStandard");
  EXPECT_TRUE(scene().findIncludingInactive("SameDealButton")->activeSelf());
  b.HandleButtonClickByName("SameDealButton");
  ASSERT_TRUE(mahjong::LoadingScreenController::playRequest());
  EXPECT_EQ(mahjong::LoadingScreenController::playRequest()->gameNumber, 8080u) << "the scene change carries the deal";
  EXPECT_FALSE(mahjong::LoadingScreenController::playRequest()->resume);
}

TEST_F(UndoHudTest, TheOptionsDialogSwitchesTheCountsAndTheNotice) {
  buildRow({"a", "b", "c", "c", "b", "a"});
  auto& options = the<mahjong::OptionsDialogController>();
  options.Show(true);
  advance(1);
  ASSERT_TRUE(options.mCountsToggle && options.mLostNoticeToggle);
  EXPECT_TRUE(options.mLostNoticeToggle->IsOn());
  for (const char* name : {"TurnOffLostNoticeButton", "TurnOffCountsButton"}) {
    options.Show(true);
    advance(1);
    SceneObject* button = scene().findIncludingInactive(name);
    options.HandleButtonClick(button->getComponent<mahjong::GenericButton>());
    advance(1);
  }
  EXPECT_FALSE(PlaySettings::lostBoardNotice());
  EXPECT_EQ(PlaySettings::boardCounts(), false);
  EXPECT_FALSE(scene().findIncludingInactive("BoardCounts")->activeSelf());
}

// The dialogs with their new rows, saved into the build's test pictures to look at.
TEST_F(UndoHudTest, TheDialogsKeepTheirRowsInsideTheirPanels) {
  Screen::setSize(1280, 800);
  auto& b = buildRow({"a", "b", "c", "b", "c", "a"});
  auto& backend = static_cast<HeadlessBackend&>(engine().backend());
  auto insidePanel = [&](const char* dialog, std::initializer_list<const char*> parts) {
    SceneObject* root = scene().findIncludingInactive(dialog);
    ASSERT_NE(root, nullptr);
    const Bounds panel = root->getComponent<SpriteRenderer>()->bounds();
    for (const char* part : parts) {
      SceneObject* o = root->findInDescendants(part);
      ASSERT_NE(o, nullptr) << part;
      for (const Renderer* r : o->getComponentsInChildren<Renderer>()) {
        const Bounds box = r->bounds();
        EXPECT_GE(box.min().x, panel.min().x) << dialog << " " << part;
        EXPECT_LE(box.max().x, panel.max().x) << dialog << " " << part;
        EXPECT_GE(box.min().y, panel.min().y) << dialog << " " << part;
      }
    }
  };
  match(0, 5);
  ASSERT_TRUE(the<mahjong::NoMoreMovesDialog>().IsVisible());
  advance(2);
  EXPECT_TRUE(backend.saveScreenshot(testsupport::testPicturePath("no_more_moves_with_undo"), {}));
  insidePanel("NoMoreMovesPopupDialog", {"ShuffleOnNoMoreMovesButton", "UndoOnNoMoreMovesButton", "OkButton"});
  probe(b).undoMove();
  advance(2);
  auto& options = the<mahjong::OptionsDialogController>();
  options.Show(true);
  advance(2);
  EXPECT_TRUE(backend.saveScreenshot(testsupport::testPicturePath("options_dialog_with_play_switches"), {}));
  insidePanel("OptionsDialog", {"CountsToggle", "LostNoticeToggle", "QuitButton", "GameNumberText"});
  options.Show(false);
  advance(2);

  clearScene();
  auto& won = buildRow({"a", "b", "c", "c", "b", "a"});
  match(0, 5);
  match(1, 4);
  match(2, 3);
  advance(3);
  ASSERT_TRUE(won.isGameOver());
  EXPECT_TRUE(backend.saveScreenshot(testsupport::testPicturePath("end_of_level_with_game_number"), {}));
  insidePanel("EndLevelPopupDialog", {"GameNumberText", "SameDealButton", "RestartButton", "QuitButton"});
}

TEST_F(UndoHudTest, TheKeyCursorReachesAndPressesATileThatCameBack) {
  auto& b = buildRow({"a", "b", "c", "c", "b", "a"});
  auto& cursor = the<mahjong::TileCursor>();
  // Played with the keys: the frame comes up, and the two ends go.
  pressKey(Key::Right);
  advance(0.3);
  ASSERT_NE(cursor.tile(), nullptr);
  match(0, 5);
  ASSERT_EQ(b.unmatchedTiles().size(), 4u);
  chord({Key::Backspace});
  ASSERT_EQ(b.unmatchedTiles().size(), 6u);
  // Left until the frame stands on the first tile, back on the board, and Return presses it.
  for (int k = 0; k < 8 && cursor.tile() != b.allTiles()[0].get(); ++k) {
    pressKey(Key::Left);
    advance(0.3);
  }
  ASSERT_EQ(cursor.tile(), b.allTiles()[0].get());
  pressKey(Key::Return);
  advance(0.3);
  EXPECT_EQ(probe(b).selectedTile(), b.allTiles()[0].get());
}
