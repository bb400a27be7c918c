// The level select in its scene: the start sequence (focus, unlock sequence, visits), the texts of
// the level buttons, their pictures and miniatures, the keys and the choice of a board.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/LevelSelectScene.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/links/RecordingLinkOpener.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "progression/LevelSelectPlane.h"
#include "progression/LevelSelectScreenController.h"
#include "progression/MahjongLevelButton.h"
#include "services/PolicyLink.h"
#include "services/ads/ServiceSettings.h"
#include "support/AudioEvents.h"
#include "support/SceneTest.h"
#include "support/ScreenShapes.h"
#include "tiles/CurrentGameSettings.h"
#include "tiles/TileController.h"
#include "ui/GenericDialogController.h"
#include "ui/LoadingScreenController.h"
#include "ui/PageContainer.h"
#include "util/GameInProgress.h"
#include "util/LevelManager.h"

using namespace engine;
using mahjong::CurrentGameSettings;
using mahjong::LevelManager;
using mahjong::LevelSelectPlane;
using mahjong::LevelSelectScreenController;
using mahjong::LoadingScreenController;
using mahjong::MahjongLevelButton;

namespace {

// A board of `pairs` pairs of tiles side by side in one row (two rows of cells high).
mahjong::BoardData rowBoard(const std::string& name, int pairs) {
  // Each tile is written as "10", two cells wide with the 1 on its first cell. For pairs = 2 that
  // makes four tiles: the row "10101010", a width of 8 and a second row of eight zeros.
  std::string row;
  for (int i = 0; i < 2 * pairs; ++i) row += "10";
  const std::string empty(row.size(), '0');
  return {name,
          "<board><name>" + name + "</name><width>" + std::to_string(row.size()) + "</width><height>2</height><layer>" +
              row + "+" + empty + "</layer></board>",
          {}};
}

// Builds the level select from the boards vector, which a test may change before it calls open():
// the registered builder reads the vector when the scene loads, so a later change shows only after
// the next load. The helpers then look up objects of the live scene by name and number, and the
// tests compare them with the store, the static LevelManager state and the scene that is loaded
// next.
class LevelSelectSceneTest : public testsupport::SceneTest {
 protected:
  LevelSelectSceneTest() {
    // The pointer positions in the tests depend on this size, such as the wheel events at 640, 400
    // in the middle of the screen.
    Screen::setSize(1280, 800);
    // A build with a store to rate the game in, so the level select has its rate button.
    mahjong::ServiceSettings settings;
    settings.storeDetailsUrl = "market://details";
    settings.packageId = "org.example.mahjong";
    mahjong::ServiceSettings::set(settings);
    // Six boards fill a page in two rows of three, so 20 boards make four pages: 1 to 6, 7 to 12,
    // 13 to 18, and 19 and 20. The pairs go round as 3, 4, 2.
    for (int i = 1; i <= 20; ++i) boards.push_back(rowBoard("Board " + std::to_string(i), 2 + i % 3));
    SceneLoader::registerScene("LevelSelectScene",
                               [this](Scene& s) { mahjong::content::buildLevelSelectScene(s, boards); });
    // Empty scenes are enough here, because the tests look only at the name of the scene they end
    // in.
    for (const char* name : {"LoadingScene", "TitleScene", "TileSelectScene"})
      SceneLoader::registerScene(name, [](Scene&) {});
  }
  // The registered builder holds a pointer to this fixture, so it has to be dropped before the
  // fixture is gone.
  ~LevelSelectSceneTest() override { SceneLoader::clearRegistry(); }

  // Loads the level select and runs its first frame.
  void open() {
    // A failed ASSERT in a helper leaves only the helper; the test that called open() goes on
    // after it.
    ASSERT_TRUE(SceneLoader::loadNow("LevelSelectScene"));
    step();
  }
  // Looked up again on each call, because every open() builds a new scene and a reference kept
  // from the one before would no longer be valid.
  LevelSelectPlane& plane() { return *scene().find("ScrollingPlane")->getComponent<LevelSelectPlane>(); }
  MahjongLevelButton& button(int number) {
    for (auto* b : scene().findObjectsOfType<MahjongLevelButton>(true))
      if (b->levelNo == number) return *b;
    // A number without a button ends the test through the exception, which gtest reports as a
    // failure.
    throw std::runtime_error("no button " + std::to_string(number));
  }
  // The child must exist and carry a TextMesh, since the results of both lookups are used
  // unchecked.
  std::string text(int number, const char* child) {
    return button(number).gameObject().find(child)->getComponent<TextMesh>()->text;
  }
  bool childActive(int number, const char* child) { return button(number).gameObject().find(child)->activeSelf(); }
  // The plane's x that centres page n.
  float pageX(int page) {
    // The pages are children of the plane and move with it, so a page at local x 12, for example,
    // is centred when the plane stands at -12.
    return -scene().find("ScrollingPlane/Page" + std::to_string(page))->transform().localPosition().x;
  }
  float planeX() { return plane().transform().localPosition().x; }
  Vec2 screenPointOf(const SceneObject& o) { return Camera::main()->worldToScreenPoint(o.transform().position()).xy(); }
  // Null as long as no miniature has been built for this board, which several tests rely on.
  SceneObject* miniature(int number) { return button(number).gameObject().find("Thumb/Container"); }
  // A swipe to the left, more than a sixth of the screen long, from board 2.
  void swipeLeftFromBoard2() {
    // Board 2 is on page 1, so that page has to be in view when the swipe starts.
    const Vec2 from = screenPointOf(button(2).gameObject());
    pointerDown(from);
    step();
    // Six moves of 60 pixels make 360, well over a sixth of the 1280 pixels (about 213). A frame
    // runs after each move, so the drag arrives as a movement and not as a single jump.
    for (int i = 1; i <= 6; ++i) {
      pointerMove({from.x - 60.0f * static_cast<float>(i), from.y});
      step();
    }
    pointerUp({from.x - 360, from.y});
    advance(0.6);
  }

  std::vector<mahjong::BoardData> boards;
};

}  // namespace

// ---- the start sequence ---------------------------------------------------------------------------

struct FocusCase {
  const char* what;
  int newlyUnlocked;  // the board whose "isUnlocked" holds 2, or 0 for none
  int lastPlayed;     // 0: never stored
  int page;           // the page that comes into view
  float seconds;      // how long it takes
};
// gtest finds this function by its name and uses it to describe the parameter in failure messages,
// where it would otherwise print the raw bytes of the struct.
void PrintTo(const FocusCase& c, std::ostream* os) {
  *os << c.what;
}

class LevelSelectFocusTest : public LevelSelectSceneTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(LevelSelectFocusTest, ThePageOfTheBoardPlayedLastComesIntoViewAtItsPace) {
  const FocusCase& c = GetParam();
  // A 0 in the case writes no key at all, so the fresh install starts from a store that really
  // lacks these entries.
  if (c.newlyUnlocked > 0) store().setInt(LevelManager::levelKey(c.newlyUnlocked, "isUnlocked"), 2);
  if (c.lastPlayed > 0) LevelManager::SetLastPlayedLevelNumber(c.lastPlayed);
  // Not open(), which would also run the first frame: the plane has to be moved before that frame.
  ASSERT_TRUE(SceneLoader::loadNow("LevelSelectScene"));
  // The row stands on the last page before the screen's first frame, so every focus moves it.
  plane().transform().setLocalPosition({pageX(4), plane().transform().localPosition().y, 0});
  step();
  // currentPageIndex counts from 0, while the cases and FocusToPageNumber count pages from 1.
  EXPECT_EQ(plane().currentPageIndex + 1, c.page);
  // The pace is checked from both sides. For 0.1 s, the row must still be off its place after a
  // further 0.05 s, and it must have arrived one frame after the full time, so a focus that is too
  // quick fails as surely as one that is too slow.
  advance(c.seconds - 0.05);
  EXPECT_GT(std::fabs(planeX() - pageX(c.page)), 0.01f) << "still on its way";
  advance(0.05 + 1.0 / 60);
  EXPECT_NEAR(planeX(), pageX(c.page), 1e-4f) << "arrived";
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelSelectFocusTest,
                         ::testing::Values(
                             // First pass: the page of board 1 with the plane's default 0.25 s; the second pass finds
                             // the board played last (1 by default) and focuses again with 0.1 s.
                             FocusCase{"fresh install", 0, 0, 1, 0.1f},
                             // A board played last that the list no longer has reads as board 1 (the
                             // store's safe reading), so the second pass finds it on page 1, in 0.1 s.
                             FocusCase{"last played gone", 0, 99, 1, 0.1f},
                             // Played board 9 (page 2) after winning board 4: its page, in 0.1 s.
                             FocusCase{"after a win", 5, 9, 2, 0.1f}),
                         [](const auto& param) {
                           // gtest allows no spaces in the name of a parameterised test, so "after
                           // a win" becomes "after_a_win".
                           std::string name = param.param.what;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST_F(LevelSelectSceneTest, TheBoardPlayedLastPlaysItsUnlockSequenceOnEveryVisitOnceABoardWasWon) {
  // Recording starts before the scene is loaded, so a sound in the very first frame would be
  // counted too.
  auto& audio = testsupport::recordAudio(engine());
  store().setInt("level3isUnlocked", 2);  // board 2 was won
  LevelManager::SetLastPlayedLevelNumber(17);
  open();
  EXPECT_EQ(plane().currentPageIndex + 1, 3) << "board 17 stands on the third page";
  auto* sparkles = button(17).gameObject().find("UnlockEffect")->getComponent<ParticleSystem>();
  // They burst once the page has slid into view, not while it is still out of sight.
  bool burst = false;
  // Waits up to 60 frames and stops without another step on the frame that first shows the burst,
  // so the page position checked below is the one at that moment.
  for (int frame = 0; frame < 60 && !burst; ++frame) {
    burst = sparkles->isPlaying();
    if (!burst) step();
  }
  ASSERT_TRUE(burst);
  SceneObject* page = button(17).gameObject().parent();
  ASSERT_NE(page, nullptr);
  EXPECT_NEAR(page->transform().position().x, Camera::main()->transform().position().x, 0.05f)
      << "its page stands in view when they burst";
  EXPECT_TRUE(page->activeInHierarchy());
  EXPECT_TRUE(sparkles->gameObject().activeInHierarchy());
  EXPECT_FALSE(childActive(17, "LockIcon"));
  EXPECT_FALSE(button(16).gameObject().find("UnlockEffect")->activeSelf()) << "only the board played last";
  step(2);
  EXPECT_EQ(testsupport::startsOf(audio, "unlock"), 1u);
  // This load replaces the scene, so sparkles and page must not be used from here on.
  open();
  advance(0.5);  // the page slides in, then the sequence plays
  EXPECT_EQ(testsupport::startsOf(audio, "unlock"), 2u) << "again on the next visit";
}

TEST_F(LevelSelectSceneTest, WithoutAnyWinNoBoardCelebrates) {
  auto& audio = testsupport::recordAudio(engine());
  // Board 8 was played, but no isUnlocked key holds 2, and that value is what tells the screen
  // that a board was won.
  LevelManager::SetLastPlayedLevelNumber(8);
  open();
  step(2);
  EXPECT_EQ(testsupport::startsOf(audio, "unlock"), 0u);
  EXPECT_EQ(plane().currentPageIndex + 1, 2) << "the page of the board played last all the same";
}

TEST_F(LevelSelectSceneTest, EveryFourthVisitOfARunAsksForAnInterstitial) {
  Log::Capture log;
  std::vector<int> asked;
  for (int visit = 1; visit <= 12; ++visit) {
    // The capture keeps the lines of earlier visits, so a request shows only as a rise in the
    // count during this visit.
    const size_t before = log.count("calling ShowInterstitial");
    open();
    if (log.count("calling ShowInterstitial") > before) asked.push_back(visit);
  }
  EXPECT_EQ(asked, (std::vector<int>{4, 8, 12}));
  // Visit 12 has just made a request, and the counter starts over with it.
  EXPECT_EQ(LevelSelectScreenController::numberOfTimesThisScreenHasBeenVisited, 0);
  EXPECT_EQ(LevelManager::numberOfLevels, 20) << "one level per button";
}

// ---- the buttons ------------------------------------------------------------------------------------

struct RecordCase {
  int bestTimeMs;
  int wins;
  const char* timeText;
  bool medal;
  const char* winsText;
};
void PrintTo(const RecordCase& c, std::ostream* os) {
  *os << c.bestTimeMs << " ms, " << c.wins << " wins";
}

class LevelButtonRecordTest : public LevelSelectSceneTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(LevelButtonRecordTest, TheCardShowsTheBestTimeTheMedalAndTheWins) {
  const RecordCase& c = GetParam();
  // A 0 leaves the key out, while -5 is really stored, so the cases cover both a missing value and
  // one that does not count.
  if (c.bestTimeMs) store().setInt("level2bestTime", c.bestTimeMs);
  if (c.wins) store().setInt("level2wins", c.wins);
  open();
  EXPECT_EQ(text(2, "TimeText"), c.timeText);
  EXPECT_EQ(childActive(2, "MedalIcon"), c.medal);
  EXPECT_EQ(text(2, "NumberOfWins"), c.winsText);
  EXPECT_EQ(text(2, "Name"), "Board 2");
  EXPECT_EQ(text(2, "Number"), "2");
}

// 95000 ms are 95 s, or 1 min 35 s. 3725000 ms are 3725 s, or 1 h 2 min 5 s, and only such a time
// of an hour or more has a third pair of digits.
INSTANTIATE_TEST_SUITE_P(Cases, LevelButtonRecordTest,
                         ::testing::Values(RecordCase{95000, 1, "01:35", true, "1"},
                                           RecordCase{3725000, 4, "01:02:05", true, "4"},
                                           RecordCase{0, 0, "", false, ""},
                                           // A stored time of 0 or below is no time at all.
                                           RecordCase{-5, -2, "", false, ""}));

TEST_F(LevelSelectSceneTest, TheTileCountComesFromTheLayoutsOnesWithinItsSize) {
  // 144 tiles: two layers of 72 (a 24 x 3 grid of tiles), plus a "1" past the width and a row
  // past the height that are not part of the board.
  std::string layer;
  for (int r = 0; r < 6; ++r) {
    std::string row;
    // Rows 0, 2 and 4 hold 24 ones each, which gives 72 for the layer. The stray ones come to 6 at
    // the row ends and 48 in the extra row, so a count that ignored width and height would give 2
    // x 126 = 252 instead of 144.
    for (int c = 0; c < 24; ++c) row += r % 2 == 0 ? "10" : "00";
    layer += row + "1+";
  }
  layer += std::string(48, '1');
  boards[0].xmlTextData =
      "<board><width>48</width><height>6</height><layer>\n" + layer + "\n</layer><layer>" + layer + "</layer></board>";
  // A text that cannot be read as a layout must still leave its button in place, and the other
  // boards must come up as usual.
  boards[1].xmlTextData = "not a layout";
  open();
  EXPECT_EQ(text(1, "NumberOfTiles"), "144 tiles");
  EXPECT_EQ(button(1).GetNumberOfTiles(), 144);
  EXPECT_EQ(text(2, "NumberOfTiles"), "0 tiles");
  EXPECT_EQ(miniature(2), nullptr) << "nothing to draw of a broken layout";
}

TEST_F(LevelSelectSceneTest, MiniaturesAreBuiltForThePageInViewAndItsNeighboursAndSwitchedOffAway) {
  open();
  // With page 1 in view, page 2 is its only neighbour, so boards 1 to 12 are the ones that get
  // miniatures.
  for (int b : {1, 6, 7, 12}) EXPECT_NE(miniature(b), nullptr) << "pages 1 and 2: board " << b;
  for (int b : {13, 19}) EXPECT_EQ(miniature(b), nullptr) << "pages 3 and 4 are not built: board " << b;
  // A time of 0 puts the page in place without a slide. Page 3 has pages 2 and 4 beside it, so
  // board 19 now gets its miniature, board 7 keeps its own switched on, and board 1 keeps its own
  // switched off.
  plane().FocusToPageNumber(3, 0);
  step();
  for (int b : {13, 18, 19}) ASSERT_NE(miniature(b), nullptr) << "board " << b;
  EXPECT_FALSE(miniature(1)->activeSelf()) << "page 1 left the neighbourhood";
  EXPECT_TRUE(miniature(7)->activeSelf());
  plane().FocusToPageNumber(1, 0);
  step();
  EXPECT_TRUE(miniature(1)->activeSelf()) << "back in view, the same miniature";
}

TEST_F(LevelSelectSceneTest, TheMiniatureHasEveryTileOfTheLayoutAndFitsCentredInItsBox) {
  // Two layers: a 3 x 2 block of tiles with a tile on each of two of them.
  boards[0].xmlTextData =
      "<board><width>6</width><height>4</height>"
      "<layer>101010+000000+101010+000000</layer><layer>100000+000000+000010+000000</layer></board>";
  open();
  SceneObject* container = miniature(1);
  ASSERT_NE(container, nullptr);
  // Six tiles in the lower layer and two in the upper one, at columns 0 and 4 of rows 0 and 2.
  ASSERT_EQ(container->childCount(), 8u);
  const Vec3 centre = button(1).gameObject().find("Thumb")->transform().position();
  // Starting values far outside any real position, so the first tile replaces all four.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  std::vector<float> layerZ[2];
  for (size_t i = 0; i < container->childCount(); ++i) {
    SceneObject& tile = container->child(i);
    EXPECT_EQ(tile.layer(), MahjongLevelButton::kThumbRenderLayer);
    const Bounds b = tile.find("Tile")->getComponent<SpriteRenderer>()->bounds();
    minX = std::min(minX, b.min().x);
    maxX = std::max(maxX, b.max().x);
    minY = std::min(minY, b.min().y);
    maxY = std::max(maxY, b.max().y);
  }
  const Vec2 box = mahjong::content::kThumbBox;
  // The pictures include the tiles' sides, a little beyond their footprints.
  EXPECT_LE(maxX - minX, box.x * 1.08f);
  EXPECT_LE(maxY - minY, box.y * 1.08f);
  EXPECT_NEAR((minX + maxX) / 2, centre.x, 0.08f);
  EXPECT_NEAR((minY + maxY) / 2, centre.y, 0.08f);
  // The upper layer stands in front of the lower one (nearer the camera, which looks along +z).
  float nearestBelow = -1e9f, farthestAbove = 1e9f;
  for (size_t i = 0; i < container->childCount(); ++i) {
    // A smaller z is nearer to the camera, so with the sign turned a larger value means nearer.
    // The farthest tile of the upper layer then has to exceed the nearest one of the lower layer.
    const float z = container->child(i).transform().position().z;
    if (i >= 6)  // built layer by layer: the last two are the upper layer's
      farthestAbove = std::min(farthestAbove, -z);
    else
      nearestBelow = std::max(nearestBelow, -z);
  }
  EXPECT_GT(farthestAbove, nearestBelow);
}

TEST_F(LevelSelectSceneTest, ABoardWithAPictureShowsItFittedInsteadOfAMiniatureAndDropsItOutOfView) {
  // The name has to be one that loads as a sprite, since the test needs a real picture with a
  // size.
  for (auto& b : boards) b.thumbnailName = "ui/medal";
  open();
  auto* image = button(1).gameObject().find("ThumbImage");
  auto* renderer = image->getComponent<SpriteRenderer>();
  ASSERT_TRUE(renderer->sprite);
  EXPECT_TRUE(button(1).isThumbImageAvailable);
  EXPECT_EQ(miniature(1), nullptr);
  EXPECT_FALSE(button(1).gameObject().find("Thumb")->activeSelf());
  const Vec2 size = renderer->sprite->size();
  // The smaller ratio keeps the whole picture inside the box without changing its proportions: 200
  // x 100 in a box of 100 x 100 gets 0.5, where the other ratio of 1 would let it stick out at the
  // sides.
  const float s = std::min(mahjong::content::kThumbImageBox.x / size.x, mahjong::content::kThumbImageBox.y / size.y);
  EXPECT_NEAR(image->transform().localScale().x, s, 1e-5f);
  // No frame runs between these calls and the checks, so the picture must be dropped and fetched
  // again within FocusToPageNumber itself.
  plane().FocusToPageNumber(4, 0);
  EXPECT_FALSE(renderer->sprite) << "page 1 is out of view";
  plane().FocusToPageNumber(1, 0);
  EXPECT_TRUE(renderer->sprite);
}

// ---- choosing -----------------------------------------------------------------------------------------

TEST_F(LevelSelectSceneTest, ATapMakesTheBoardCurrentAndGoesOnThroughTheLoadingSceneToTheTileStyleScreen) {
  open();
  // Lets the page come to rest first, because the tap goes to the point where the button stands at
  // that moment.
  advance(0.5);
  tap(screenPointOf(button(4).gameObject()));
  advance(0.3);
  EXPECT_EQ(LevelManager::levelNo, 4);
  EXPECT_EQ(LevelManager::GetLastPlayedLevelNumber(), 4);
  ASSERT_NE(CurrentGameSettings::instance.get(), nullptr);
  EXPECT_EQ(CurrentGameSettings::instance->boardData.xmlTextData, boards[3].xmlTextData);
  // The loading scene is empty in these tests, so it stays the current scene and its target can be
  // read here.
  EXPECT_EQ(LoadingScreenController::nextSceneName, "TileSelectScene");
  EXPECT_EQ(scene().name(), "LoadingScene");
}

TEST_F(LevelSelectSceneTest, TheBoardOfTheGameInProgressSaysContinueAndCarriesItOnStraightToTheGame) {
  // Stored before the scene is loaded, so the buttons find the game in progress when they come up.
  store().setString(mahjong::GameInProgress::kBoard, LevelManager::levelKey(4, ""));
  // Carrying on leads to the game itself, a scene that the fixture does not register.
  SceneLoader::registerScene("GameScene", [](Scene&) {});
  open();
  advance(0.5);
  EXPECT_EQ(text(4, "TimeText"), "Continue");
  EXPECT_NE(text(5, "TimeText"), "Continue");
  // Stands in for a tap: the choice is made within this call, with no button animation to wait
  // for.
  button(4).DoneZoomOut();
  // Asserted on its own, because the next line reads resume through the result.
  ASSERT_TRUE(LoadingScreenController::playRequest());
  EXPECT_TRUE(LoadingScreenController::playRequest()->resume) << "the scene change asks to carry on";
  EXPECT_EQ(LoadingScreenController::nextSceneName, "GameScene");
  EXPECT_EQ(CurrentGameSettings::instance->boardData.xmlTextData, boards[3].xmlTextData);
}

TEST_F(LevelSelectSceneTest, AnotherBoardAsksFirstAndOnlyANewGameDropsTheGameInProgress) {
  store().setString(mahjong::GameInProgress::kBoard, LevelManager::levelKey(4, ""));
  store().setInt(mahjong::GameInProgress::kDone, 3);
  open();
  advance(0.5);
  auto* question = scene().findIncludingInactive("DiscardGameDialog")->getComponent<mahjong::GenericDialogController>();
  // Board 6 is not the one with the game in progress, so choosing it has to bring up the question
  // instead of starting.
  button(6).DoneZoomOut();
  advance(1);
  ASSERT_TRUE(question->IsVisible());
  EXPECT_NE(question->gameObject().find("Text")->getComponent<TextMesh>()->text.find("board 4"), std::string::npos);
  EXPECT_TRUE(LoadingScreenController::nextSceneName.empty() ||
              LoadingScreenController::nextSceneName != "TileSelectScene")
      << "nothing starts before the answer";
  auto& screen = *scene().findObjectOfType<LevelSelectScreenController>();
  // Gives the answer's button straight to the screen controller, so no pointer position inside the
  // dialog is needed.
  auto answer = [&](const char* name) {
    screen.HandleButtonClick(scene().findIncludingInactive(name)->getComponent<mahjong::GenericButton>());
  };
  // Read while the question is up: the answer No must leave this value as it is.
  const int levelBefore = LevelManager::levelNo;
  answer("DiscardGameNoButton");
  advance(1);
  // (asserted first: a board started anyway would have taken the question with its scene)
  ASSERT_EQ(scene().name(), "LevelSelectScene") << "no board starts";
  EXPECT_NE(LoadingScreenController::nextSceneName, "TileSelectScene");
  EXPECT_EQ(LevelManager::levelNo, levelBefore);
  EXPECT_FALSE(question->IsVisible());
  EXPECT_TRUE(mahjong::GameInProgress::existsFor(4)) << "kept";
  EXPECT_EQ(store().getInt(mahjong::GameInProgress::kDone), 3) << "all of it";
  EXPECT_EQ(text(4, "TimeText"), "Continue");

  // A No is not remembered, so the same choice has to bring the question up again.
  button(6).DoneZoomOut();
  advance(1);
  ASSERT_TRUE(question->IsVisible()) << "asked again";
  // Yes removes both stored entries and starts board 6, the one chosen before the question,
  // without a second tap.
  answer("DiscardGameYesButton");
  EXPECT_FALSE(store().hasKey(mahjong::GameInProgress::kBoard));
  EXPECT_FALSE(store().hasKey(mahjong::GameInProgress::kDone));
  EXPECT_EQ(LevelManager::levelNo, 6);
  EXPECT_EQ(LoadingScreenController::nextSceneName, "TileSelectScene");
}

TEST_F(LevelSelectSceneTest, AGameInProgressOnTheLastBoardSaysContinueAndIsTheOneTheQuestionNames) {
  // As many boards as the game has built in: the game in progress is on the last one.
  while (boards.size() < 24) boards.push_back(rowBoard("Board " + std::to_string(boards.size() + 1), 2));
  store().setString(mahjong::GameInProgress::kBoard, LevelManager::levelKey(24, ""));
  LevelManager::SetLastPlayedLevelNumber(24);  // its page comes into view
  SceneLoader::registerScene("GameScene", [](Scene&) {});
  open();
  advance(0.5);
  EXPECT_EQ(text(24, "TimeText"), "Continue");
  // The neighbour is checked as well, so a label that is off by one board would show.
  EXPECT_NE(text(23, "TimeText"), "Continue");
  // Board 2 is three pages away from the page in view, which does not matter because its button is
  // called directly.
  button(2).DoneZoomOut();
  advance(1);
  ASSERT_EQ(scene().name(), "LevelSelectScene") << "another board asks first";
  auto* question = scene().findIncludingInactive("DiscardGameDialog")->getComponent<mahjong::GenericDialogController>();
  ASSERT_TRUE(question->IsVisible());
  // The chosen board is 2 and the one in progress is 24. The text has to name the latter, and a
  // text that says only "board 2" does not match.
  EXPECT_NE(question->gameObject().find("Text")->getComponent<TextMesh>()->text.find("board 24"), std::string::npos);
  scene().findObjectOfType<LevelSelectScreenController>()->HandleButtonClick(
      scene().findIncludingInactive("DiscardGameNoButton")->getComponent<mahjong::GenericButton>());
  advance(1);
  ASSERT_EQ(scene().name(), "LevelSelectScene") << "No starts nothing";
  EXPECT_TRUE(mahjong::GameInProgress::existsFor(24));
  // The saved game survived the No, so its own board carries it on without a question.
  button(24).DoneZoomOut();
  ASSERT_TRUE(LoadingScreenController::playRequest());
  EXPECT_TRUE(LoadingScreenController::playRequest()->resume) << "the scene change asks to carry on";
  EXPECT_EQ(LoadingScreenController::nextSceneName, "GameScene");
  EXPECT_EQ(CurrentGameSettings::instance->boardData.xmlTextData, boards[23].xmlTextData);
}

TEST_F(LevelSelectSceneTest, InDebugModeChoosingABoardUnlocksEveryBoardUpToIt) {
  LevelManager::DEBUG_MODE = true;
  store().setInt("level3isUnlocked", 2);
  store().setInt("level7isUnlocked", 2);
  open();
  button(5).DoneZoomOut();
  // Board 3 goes from 2 down to 1 with the rest, so it no longer counts as newly unlocked. Boards
  // 1, 2, 4 and 5 had no key and get one; if one were left out, the default of 0 would show it.
  for (int level = 1; level <= 5; ++level)
    EXPECT_EQ(store().getInt(LevelManager::levelKey(level, "isUnlocked"), 0), 1) << "board " << level;
  EXPECT_EQ(store().getInt("level7isUnlocked", 0), 2) << "boards past the choice keep theirs";
  // Board 6 lies past the choice and had no key, and none is made for it.
  EXPECT_FALSE(store().hasKey("level6isUnlocked"));
}

TEST_F(LevelSelectSceneTest, WithoutDebugModeChoosingUnlocksNothing) {
  open();
  button(5).DoneZoomOut();
  // Checks that the keys are absent, not what they read as, so even a stored 0 would fail.
  for (int level = 1; level <= 6; ++level) EXPECT_FALSE(store().hasKey(LevelManager::levelKey(level, "isUnlocked")));
}

struct LeaveCase {
  const char* what;
  // Not used when padButton is 0 or more, so the key in the PadB case has no effect.
  Key key;
  int padButton;  // -1: none
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << c.what;
}

class LevelSelectLeaveTest : public LevelSelectSceneTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LevelSelectLeaveTest, BackHomeAndMenuGoStraightToTheTitle) {
  open();
  const LeaveCase& c = GetParam();
  if (c.padButton >= 0) {
    InputEvent e;
    e.type = InputEvent::Type::PadButtonDown;
    e.button = c.padButton;
    // Press and release go in with a frame between them, so the button is down for one whole
    // frame. The release is handled by the step() after the branch.
    Input::push(e);
    step();
    e.type = InputEvent::Type::PadButtonUp;
    Input::push(e);
  } else {
    pressKey(c.key);
  }
  step();
  EXPECT_EQ(scene().name(), "TitleScene");
  EXPECT_NE(LoadingScreenController::nextSceneName, "TitleScene") << "without the loading scene";
}

INSTANTIATE_TEST_SUITE_P(Keys, LevelSelectLeaveTest,
                         ::testing::Values(LeaveCase{"Escape", Key::Escape, -1}, LeaveCase{"Home", Key::Home, -1},
                                           LeaveCase{"Menu", Key::Menu, -1}, LeaveCase{"PadB", Key::Escape, 1}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(LevelSelectSceneTest, TheBackButtonGoesToTheTitle) {
  open();
  advance(0.3);
  tap(screenPointOf(*scene().find("BackCorner/BackButton")));
  advance(0.3);
  EXPECT_EQ(scene().name(), "TitleScene");
}

TEST_F(LevelSelectSceneTest, TheRateButtonOpensTheStorePageAndThePlayerIsNotAskedToRateAgain) {
  // Installed before the tap, so the link ends up in a list the test can read.
  auto& links = RecordingLinkOpener::install();
  open();
  advance(0.3);
  tap(screenPointOf(*scene().find("RateCorner/RateButton")));
  advance(0.3);
  // The address is put together from the fixture's settings: storeDetailsUrl, then "?id=", then
  // packageId. Comparing the whole list also shows that one tap opens one page.
  EXPECT_EQ(links.opened(), (std::vector<std::string>{"market://details?id=org.example.mahjong"}));
  EXPECT_EQ(store().getString(mahjong::PolicyLink::kPlayerHasRatedKey), "yes");
  EXPECT_EQ(scene().name(), "LevelSelectScene") << "the player stays on the level select";
}

TEST_F(LevelSelectSceneTest, WithoutAStoreInTheSettingsThereIsNoRateButtonAndTheKeysSkipIt) {
  // Replaces the settings made by the fixture. This has to come before open(), because the scene
  // is built with or without the button.
  mahjong::ServiceSettings::set({});
  open();
  // Inactive objects are searched too, so the button must be absent from the scene and not merely
  // hidden.
  EXPECT_FALSE(scene().findIncludingInactive("RateButton"));
  pressKey(Key::Up);
  EXPECT_EQ(plane().focusedButton()->gameObject().name(), "BackButton");
  pressKey(Key::Right);
  EXPECT_EQ(plane().focusedButton()->gameObject().name(), "BackButton") << "nothing to the right of it";
}

// ---- keys and pads ------------------------------------------------------------------------------------

TEST_F(LevelSelectSceneTest, TheMouseWheelTurnsThePages) {
  open();
  auto turn = [this](float notches) {
    InputEvent wheel;
    wheel.type = InputEvent::Type::Wheel;
    wheel.axisY = notches;
    wheel.position = {640, 400};
    Input::push(wheel);
    // Half a second lets the page finish turning, so each notch is judged on its own.
    advance(0.5);
  };
  ASSERT_EQ(plane().currentPageIndex, 0);
  turn(1);
  EXPECT_EQ(plane().currentPageIndex, 0) << "nothing before the first page";
  turn(-1);
  EXPECT_EQ(plane().currentPageIndex, 1) << "a notch towards the player: the next page";
  turn(-1);
  EXPECT_EQ(plane().currentPageIndex, 2);
  turn(1);
  EXPECT_EQ(plane().currentPageIndex, 1);
}

TEST_F(LevelSelectSceneTest, ArrowsWalkTheBoardsOfAPageAndTurnThePageAtItsEdge) {
  open();
  EXPECT_EQ(plane().focusedButton(), &button(1)) << "the board played last";
  pressKey(Key::Right);
  pressKey(Key::Right);
  EXPECT_EQ(plane().focusedButton(), &button(3));
  // A row has three boards, so down from 3 leads to 3 + 3 = 6, the last board of the page.
  pressKey(Key::Down);
  EXPECT_EQ(plane().focusedButton(), &button(6));
  // Page 2 has 7, 8, 9 in its top row and 10, 11, 12 below. Board 6 is in the lower row, so the
  // focus goes to 10 and not to 7.
  pressKey(Key::Right);
  EXPECT_EQ(plane().currentPageIndex, 1) << "past the right edge, the next page";
  EXPECT_EQ(plane().focusedButton(), &button(10)) << "its first board of the same row";
  pressKey(Key::Left);
  EXPECT_EQ(plane().currentPageIndex, 0);
  EXPECT_EQ(plane().focusedButton(), &button(6));
  // The first press goes from 6 up to 3, and the second leaves the boards for the buttons at the
  // top.
  pressKey(Key::Up);
  pressKey(Key::Up);
  EXPECT_EQ(plane().focusedButton()->gameObject().name(), "BackButton") << "up from the top row";
  pressKey(Key::Right);
  EXPECT_EQ(plane().focusedButton()->gameObject().name(), "RateButton");
  pressKey(Key::Down);
  EXPECT_EQ(plane().focusedButton(), &button(3)) << "back to the page";
  pressKey(Key::Return);
  advance(0.3);
  EXPECT_EQ(LevelManager::levelNo, 3);
  EXPECT_EQ(LoadingScreenController::nextSceneName, "TileSelectScene");
}

TEST_F(LevelSelectSceneTest, AfterASwipeTheConfirmKeyPlaysABoardOfThePageInViewAndThePageStays) {
  open();
  advance(0.5);
  swipeLeftFromBoard2();
  ASSERT_EQ(plane().currentPageIndex, 1);
  pressKey(Key::Return);
  // Two frames are enough to show whether the key press has set the page moving.
  step(2);
  EXPECT_EQ(plane().currentPageIndex, 1) << "the key is no second swipe";
  advance(0.3);
  // The focus was on board 1 before the swipe. The key must not play a board that is out of view,
  // so it takes 7, the first one of page 2.
  EXPECT_EQ(LevelManager::levelNo, 7);
}

TEST_F(LevelSelectSceneTest, WhileTheQuestionIsUpNeitherKeysNorWheelNorASwipeTurnThePagesAndAfterItTheyDo) {
  store().setString(mahjong::GameInProgress::kBoard, LevelManager::levelKey(4, ""));
  store().setInt(mahjong::GameInProgress::kDone, 3);
  open();
  advance(0.5);
  auto* question = scene().findIncludingInactive("DiscardGameDialog")->getComponent<mahjong::GenericDialogController>();
  auto wheel = [](float notches) {
    InputEvent e;
    e.type = InputEvent::Type::Wheel;
    e.axisY = notches;
    e.position = {640, 400};
    Input::push(e);
  };
  auto swipe = [this] { swipeLeftFromBoard2(); };
  struct Case {
    const char* what;
    std::function<void()> turn;
  };
  const Case cases[] = {{"the right arrow, past the page's edge",
                         [this] {
                           // From board 1 the five presses lead to 2, 3, 7, 8 and 9: past one page
                           // edge but not past a second, so the index ends at 1.
                           for (int i = 0; i < 5; ++i) pressKey(Key::Right);
                           advance(0.5);
                         }},
                        {"a wheel notch",
                         [&] {
                           wheel(-1);
                           advance(0.5);
                         }},
                        {"a swipe", swipe}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before this one ended on page 2, so each case goes back to page 1 first.
    plane().FocusToPageNumber(1, 0);
    step();
    button(6).DoneZoomOut();
    advance(1);
    ASSERT_TRUE(question->IsVisible());
    // The same input runs twice, now under the question and again after it. The second run shows
    // that the input can turn the page, so it was the question that stopped the first.
    c.turn();
    EXPECT_EQ(plane().currentPageIndex, 0) << "the question holds the keys and the pointer";
    auto& screen = *scene().findObjectOfType<LevelSelectScreenController>();
    screen.HandleButtonClick(
        scene().findIncludingInactive("DiscardGameNoButton")->getComponent<mahjong::GenericButton>());
    // Gives the dialog time to go away; the assertion after it makes sure that it has.
    advance(2);
    ASSERT_FALSE(question->IsVisible());
    c.turn();
    EXPECT_EQ(plane().currentPageIndex, 1) << "the question gone, the same turns the page";
  }
}

// On every screen the grid, its page dots and its footer stand centred on the safe area, as the
// heading does, and the heading keeps clear of the first row even where a notch and a banner
// bring it down; the footer stays inside the safe area.
TEST_F(LevelSelectSceneTest, TheGridIsCentredOnTheSafeAreaAndClearOfTheHeadingOnEveryScreen) {
  // A copy of the shared list, so one more shape can be added. Its safe area is 1080 - 80 - 140 =
  // 860 pixels high, measured from the bottom of the screen.
  std::vector<testsupport::ScreenShape> shapes(std::begin(testsupport::kScreenShapes),
                                               std::end(testsupport::kScreenShapes));
  // A notch of 80 pixels and a banner of 140 under it take the top of a phone.
  shapes.push_back({"a phone with a notch and a banner at the top", 2340, 1080, {0, 0, 2340, 860}, "Pixel 7"});
  for (const testsupport::ScreenShape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    // The screen gets its shape before the scene is loaded, so the level select is laid out for it
    // from the start.
    shape.apply();
    open();
    step(3);
    const Camera& camera = *Camera::main();
    // Turns a renderer's world bounds into a rectangle in pixels. Since y grows upwards, y is the
    // bottom edge and y + height the top one, and the checks below depend on that.
    auto onScreen = [&](const Renderer& r) {
      const Bounds b = r.bounds();
      const Vec3 lo = camera.worldToScreenPoint(b.min()), hi = camera.worldToScreenPoint(b.max());
      return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    };
    const Rect safe = shape.safe;
    const float middle = safe.x + safe.width / 2;
    const Rect heading = onScreen(*scene().find("Heading")->getComponent<TextMesh>());
    const Rect first = onScreen(*button(1).gameObject().getComponent<SpriteRenderer>());
    const Rect third = onScreen(*button(3).gameObject().getComponent<SpriteRenderer>());
    // The dots of pages 1 and 4 are the outermost ones, so the mean of the two is the middle of
    // the row.
    const float dots =
        (screenPointOf(*scene().find("Pager/Pager1")).x + screenPointOf(*scene().find("Pager/Pager4")).x) / 2;
    EXPECT_NEAR(heading.x + heading.width / 2, middle, 2);
    // Cards 1 and 3 are the ends of the top row, so the middle lies halfway between the left edge
    // of the first and the right edge of the third.
    EXPECT_NEAR((first.x + third.x + third.width) / 2, middle, 2) << "the grid";
    EXPECT_NEAR(dots, middle, 2) << "the page dots";
    EXPECT_GT(heading.y, first.y + first.height + 4) << "the heading stands clear above the first row";
    EXPECT_LE(heading.y + heading.height, safe.y + safe.height + 1) << "the heading inside the safe area";
    // The footer is checked only where the scene has one.
    if (SceneObject* hint = scene().find("TV/SwipeHint")) {
      const Rect footer = onScreen(*hint->getComponent<TextMesh>());
      EXPECT_NEAR(footer.x + footer.width / 2, middle, 2) << "the footer";
      EXPECT_GE(footer.y, safe.y - 1) << "the footer inside the safe area";
    }
  }
}

// The cards' words are no smaller than the dialogs' smallest line (0.26 units of a 10-unit view:
// capitals of 20 pixels on a 6-inch phone, LabelFitTest says why), nor is the footer.
TEST_F(LevelSelectSceneTest, TheCardsAndTheFooterAreReadableOnAPhone) {
  store().setInt("level3isUnlocked", 2);
  open();
  int texts = 0;
  auto expectReadable = [&](SceneObject& root) {
    for (TextMesh* t : root.getComponentsInChildren<TextMesh>(true)) {
      float scale = 1;
      // A line height is in the text's own units, so the y scales of the object and all its
      // parents are multiplied up to the root. A height of 0.5 under scales of 0.8 and 0.75, for
      // example, comes to 0.3, which passes.
      for (SceneObject* o = &t->gameObject(); o; o = o->parent()) scale *= o->transform().localScale().y;
      ++texts;
      // The factor 0.999 leaves room for rounding in the product of the scales.
      EXPECT_GE(t->lineHeight() * scale, 0.26f * 0.999f) << t->gameObject().name();
    }
  };
  expectReadable(button(2).gameObject());
  expectReadable(*scene().find("TV/SwipeHint"));
  // Keeps the test from passing on nothing: if the search found no texts, no size would have been
  // checked.
  EXPECT_GE(texts, 6);
}
