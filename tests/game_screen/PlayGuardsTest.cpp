// What a player relies on during play without seeing it: tiles ignore presses while a dialog is
// up, a drag is not a click, a win is saved at once, a shuffle pressed twice costs once, and the
// last-pair and record sounds come exactly when they should.
#include <gtest/gtest.h>

#include "audio/SoundFxManager.h"
#include "board/BoardSceneTest.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/PinchZoom.h"
#include "game_screen/ShuffleButton.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/storage/KeyValueStore.h"
#include "support/AudioEvents.h"
#include "support/BoardScreenProbe.h"
#include "tiles/TileController.h"
#include "ui/MessageDialogController.h"
#include "util/GameInProgress.h"

using namespace engine;
using mahjong::BoardScreenController;
using mahjong::TileController;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {
// Three pairs of tiles side by side in one row, free at both ends of each pair.
const char* const kSix = "1010001010001010";

class PlayGuardsTest : public BoardSceneTest {
 protected:
  BoardScreenController& buildSix() {
    Screen::setSize(1280, 800);
    auto& b = build(layout(16, 2, {{kSix, "0000000000000000"}}));
    b.lastTilesSound = clip("last");
    b.matchSounds = {clip("match")};
    int frame = 0;
    for (auto [column, face] : {std::pair{0, "x"}, {2, "x"}, {6, "y"}, {8, "y"}, {12, "z"}, {14, "z"}})
      setFace(*tileAt(0, 0, column), face, frame++);
    return b;
  }
  Vec2 screenOf(const TileController& t) { return Camera::main()->worldToScreenPoint(t.transform().position()).xy(); }
  // Down on `from`, then `steps` moves of `stepPixels`, one a frame, then up where it ended.
  void drag(Vec2 from, Vec2 stepPixels, int steps) {
    pointerDown(from);
    step();
    Vec2 p = from;
    for (int i = 0; i < steps; ++i) {
      p = p + stepPixels;
      pointerMove(p);
      step();
    }
    pointerUp(p);
    step();
  }
  void matchPair(int columnA, int columnB) {
    pressTile(*tileAt(0, 0, columnA));
    pressTile(*tileAt(0, 0, columnB));
  }
};

// Remembers what each flush wrote.
class FlushRecordingStore : public KeyValueStore {
 public:
  std::vector<Changes> flushes;

 protected:
  bool persist(const Changes& changes) override {
    flushes.push_back(changes);
    return true;
  }
};
}  // namespace

TEST_F(PlayGuardsTest, TilesTakeNoPressesWhileADialogIsUp) {
  auto& b = buildSix();
  ASSERT_TRUE(b.isBoardReady());
  auto& message = *scene().find("MessagePopupDialog")->getComponent<mahjong::MessageDialogController>();
  message.Show(true, false, "Hello");
  advance(1.5);
  ASSERT_TRUE(message.IsVisible());
  TileController* tile = tileAt(0, 0, 0);
  pressTile(*tile);
  EXPECT_EQ(probe(b).selectedTile(), nullptr) << "the pointer reaches no tile under a dialog";
  b.pressTileFromKeys(tile);
  EXPECT_EQ(probe(b).selectedTile(), nullptr) << "nor do the keys";
  message.SlideToHide();
  advance(1.5);
  pressTile(*tile);
  EXPECT_EQ(probe(b).selectedTile(), tile) << "once the dialog has gone, the same press selects";
}

TEST_F(PlayGuardsTest, ADragOfAZoomedBoardBeyondTheClickLimitSelectsNoTileButASmallDriftStillDoes) {
  store().setInt("hasSeenZoomPopup", 2);  // no zoom notice in the way
  auto& b = buildSix();
  ASSERT_TRUE(b.isBoardReady());
  probe(b).onZoomInButtonClicked();
  advance(1.0);
  auto& zoom = *scene().find("TilesContainer")->getComponent<mahjong::PinchZoom>();
  ASSERT_EQ(zoom.parentObject->transform().localScale().x, 2.0f);
  SceneObject& container = *scene().find("TilesContainer");
  struct Case {
    const char* what;
    Vec2 stepPixels;
    int steps;
    bool selects;
  };
  // The click limit is 100 pixels between press and release.
  const Case cases[] = {{"a drag of 150 pixels", {30, 0}, 5, false},
                        {"a drift of 12 pixels", {3, 0}, 4, true},
                        {"a drag of 150 pixels back", {-30, 0}, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    probe(b).unselectAllTiles();
    const Vec2 from = screenOf(*tileAt(0, 0, 6));
    const Vec3 before = container.transform().position();
    drag(from, c.stepPixels, c.steps);
    EXPECT_EQ(probe(b).selectedTile() != nullptr, c.selects);
    if (!c.selects) {
      EXPECT_NE(container.transform().position(), before) << "the drag moved the zoomed board";
    }
  }
}

TEST_F(PlayGuardsTest, AWinIsFlushedTheMomentTheLastPairLeavesPlayWithTheSavedGameDroppedInTheSameFlush) {
  FlushRecordingStore recording;
  KeyValueStore::setInstance(&recording);
  auto& b = buildSix();
  matchPair(0, 2);
  matchPair(6, 8);
  pressTile(*tileAt(0, 0, 12));
  const size_t flushesBefore = recording.flushes.size();
  ASSERT_TRUE(recording.entries().count(std::string(mahjong::GameInProgress::kPosition))) << "a game in progress";
  pressTile(*tileAt(0, 0, 14));
  // Nothing is left to the tiles' leaving animation: a process that dies in it has the win.
  ASSERT_EQ(recording.flushes.size(), flushesBefore + 1) << "the win is flushed with the press of the last pair";
  const auto& written = recording.flushes.back().changed;
  for (const char* key : {"level3wins", "level3bestTime", "level3isBeaten", "level4isUnlocked"})
    EXPECT_TRUE(written.count(key)) << key;
  for (std::string_view key : {mahjong::GameInProgress::kPosition, mahjong::GameInProgress::kBoard}) {
    auto it = written.find(key);
    ASSERT_NE(it, written.end()) << key;
    EXPECT_FALSE(it->second.has_value()) << key << " is dropped in the win's own flush";
  }
  // The win shows once the last tile has left, and writes nothing more.
  for (int frame = 0; frame < 120 && !b.isGameOver(); ++frame) step();
  ASSERT_TRUE(b.isGameOver());
  EXPECT_EQ(recording.flushes.size(), flushesBefore + 1);
  KeyValueStore::setInstance(&store());
}

TEST_F(PlayGuardsTest, ASecondShufflePressDuringTheDealChargesNothingAndUsesNoShuffle) {
  auto& b = buildSix();
  auto& shuffle = *scene().find("ShuffleButton")->getComponent<mahjong::ShuffleButton>();
  probe(b).UpdateTime();
  const int before = probe(b).gameLengthMilliseconds();
  probe(b).onShuffleButtonClicked();
  ASSERT_TRUE(b.isStillGenerating());
  EXPECT_EQ(b.session().shuffles().left, 1);
  EXPECT_EQ(unusedIndicators(shuffle), 1);
  probe(b).onShuffleButtonClicked();
  EXPECT_EQ(b.session().shuffles().left, 1) << "the press during the deal uses no shuffle";
  EXPECT_EQ(unusedIndicators(shuffle), 1);
  stepUntilSettled();
  ASSERT_TRUE(b.isBoardReady());
  probe(b).UpdateTime();
  const int charged = probe(b).gameLengthMilliseconds() - before;
  EXPECT_GE(charged, 120000);
  EXPECT_LT(charged, 2 * 120000) << "and charges no second penalty";
}

TEST_F(PlayGuardsTest, TheLastPairSoundPlaysAfterTheLastPairAndNotBefore) {
  auto& audio = testsupport::recordAudio(engine());
  buildSix();
  matchPair(0, 2);
  matchPair(6, 8);
  advance(0.5);
  EXPECT_EQ(testsupport::startsOf(audio, "last"), 0u) << "two pairs left, then one";
  EXPECT_EQ(testsupport::startsOf(audio, "match"), 2u);
  matchPair(12, 14);
  advance(0.5);
  EXPECT_EQ(testsupport::startsOf(audio, "last"), 1u);
}

TEST_F(PlayGuardsTest, TheRecordSoundPlaysOncePerRecord) {
  auto& audio = testsupport::recordAudio(engine());
  struct Case {
    const char* what;
    int bestAgainstThisGame;  // the stored best minus this game's time; 0: no earlier win
    size_t plays;
  };
  const Case cases[] = {{"a record", +60000, 1}, {"a slower win", -3000, 0}, {"the first win", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store().deleteAll();
    auto& b = buildSix();
    const std::string record = mahjong::SoundFxManager::GetInstance()->newHighScoreSound->name;
    const size_t before = testsupport::startsOf(audio, record);
    advance(5.0);
    matchPair(0, 2);
    matchPair(6, 8);
    probe(b).UpdateTime();
    if (c.bestAgainstThisGame != 0)
      store().setInt("level3bestTime", probe(b).gameLengthMilliseconds() + c.bestAgainstThisGame);
    matchPair(12, 14);
    advance(3.0);  // the dialog is shown twice for one win
    ASSERT_TRUE(b.isGameOver());
    EXPECT_EQ(testsupport::startsOf(audio, record) - before, c.plays);
    clearScene();
  }
}
