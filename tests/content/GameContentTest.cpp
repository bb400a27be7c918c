// The game's own content: the board files, the face list, and the game scene as the launch builds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "board/BoardLayout.h"
#include "content/BoardsLoader.h"
#include "content/Game.h"
#include "game_screen/BoardScreenController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "support/SceneTest.h"
#include "tiles/TileNames.h"
#include "util/LevelManager.h"

using mahjong::BoardLayout;
using mahjong::BoardLayoutError;
using mahjong::TileNames;
using mahjong::content::BoardsLoader;

namespace {
// These tests run the shipped board files, the face list and the launch path through the real
// loaders. Board files go from BoardsLoader::load(), which yields names and raw text, to
// BoardLayout::parse() and validate(), which judge the layout. The scene test needs its order:
// scenes are registered and launch settings applied before GameScene is loaded, and time must pass
// before the deal is complete.
const std::string kBoards = std::string(MAHJONG_TEST_DATA_DIR) + "/boards";
class GameContentTest : public testsupport::SceneTest {};
}  // namespace

TEST_F(GameContentTest, TheGameHasTwentyFourNamedBoardsThatAllPassTheDebugCheck) {
  const auto boards = BoardsLoader::load(kBoards);
  ASSERT_EQ(boards.size(), 24u);
  std::set<std::string> names;
  for (size_t i = 0; i < boards.size(); ++i) {
    SCOPED_TRACE(boards[i].name);
    names.insert(boards[i].name);
    BoardLayoutError e;
    auto layout = BoardLayout::parse(boards[i].xmlTextData, e);
    ASSERT_TRUE(layout) << e.message;
    // validate() gives back something only when it finds a fault, so false is the good result.
    EXPECT_FALSE(layout->validate()) << "the validation: rows, cells, edges, shared cells, an even count";
    const int tiles = layout->tileCount();
    if (i >= 2) {
      EXPECT_GE(tiles, 72);
      EXPECT_LE(tiles, 144);
    } else {
      EXPECT_LT(tiles, 72) << "the first two boards are small";
    }
  }
  // The set drops duplicates, so two boards sharing a name would leave fewer than 24.
  EXPECT_EQ(names.size(), 24u) << "every board has a name of its own";
  BoardLayoutError e;
  auto turtle = BoardLayout::parse(boards[2].xmlTextData, e);
  EXPECT_EQ(boards[2].name, "Turtle");
  EXPECT_EQ(turtle->tileCount(), 144);
  EXPECT_EQ(turtle->layerCount(), 5);
}

TEST_F(GameContentTest, AMissingFolderOrAnUnreadableFileIsLoggedAndKeepsTheNumbering) {
  engine::Log::Capture log;
  EXPECT_TRUE(BoardsLoader::load("/no/such/folder").empty());
  EXPECT_TRUE(log.contains("BoardsLoader: there is no board folder /no/such/folder"));
  const auto dir = std::filesystem::temp_directory_path() / "mahjong-boards-test";
  // Reading a folder as a file fails whatever the user's rights are, which removing read
  // permission would not ensure for root.
  std::filesystem::create_directories(dir / "02-broken.xml");  // a folder where a file should be
  // Neither this text nor the last one has a layer: load() takes them all the same and leaves
  // playability to the layout check.
  std::ofstream(dir / "01-ok.xml") << "<board><name>Ok</name></board>";
  std::ofstream(dir / "03-last.xml") << "<board/>";
  const auto boards = BoardsLoader::load(dir.string());
  // The loaded list is a value of its own, so the folder can go before the assertions, and a
  // failing one leaves nothing behind.
  std::filesystem::remove_all(dir);
  // The unreadable file keeps an entry with empty text, so 03-last.xml stays board 3. Dropping it
  // would shift each later board's number, and the progress keys of the game's own boards are
  // built from that number.
  ASSERT_EQ(boards.size(), 3u);
  EXPECT_EQ(boards[0].name, "Ok");
  EXPECT_TRUE(boards[1].xmlTextData.empty());
  EXPECT_TRUE(log.contains("BoardsLoader: cannot read"));
  EXPECT_EQ(boards[2].name, "03-last") << "a layout without a name is named after its file";
}

// The 76 entries are 34 + 34 + 4 + 4: indexes 0 to 33 and 34 to 67 are the same kinds, 68 to 71
// the seasons and 72 to 75 the flowers. The last two groups share one face name each while the
// picture list tells their members apart, so both lists must keep the same order.
TEST_F(GameContentTest, TheFaceListHoldsTheThirtyFourKindsTwiceThenTheSeasonsAndFlowers) {
  const auto names = TileNames::standardNames();
  const auto pictures = TileNames::standardPictureIds();
  ASSERT_EQ(names.size(), 76u);
  ASSERT_EQ(pictures.size(), 76u);
  for (size_t i = 0; i < 34; ++i) {
    EXPECT_EQ(names[i], names[i + 34]);
    EXPECT_EQ(names[i], pictures[i]) << "a normal kind's face value is its picture";
  }
  EXPECT_EQ(names[0], "dots1");
  EXPECT_EQ(names[33], "dragon_white");
  for (size_t i = 68; i < 72; ++i) EXPECT_EQ(names[i], "season");
  for (size_t i = 72; i < 76; ++i) EXPECT_EQ(names[i], "plant");
  EXPECT_EQ(pictures[68], "season_spring");
  EXPECT_EQ(pictures[75], "flower_bamboo");
}

TEST_F(GameContentTest, TheGameSceneOfALaunchBuildsAndDealsTheNamedBoard) {
  mahjong::content::registerScenes();
  mahjong::content::applyLaunchSettings({5, false});
  ASSERT_TRUE(engine::SceneLoader::loadNow("GameScene"));
  auto* board = scene().findObjectOfType<mahjong::BoardScreenController>();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(mahjong::LevelManager::levelNo, 5);
  EXPECT_NE(scene().find("TilesContainer/Layer3"), nullptr);
  EXPECT_NE(scene().findWithTag("MainCamera"), nullptr);
  EXPECT_NE(scene().find("GUICamera"), nullptr);
  // The tiles are not ready at once after loading; ten seconds of game time let the deal finish.
  advance(10.0);
  EXPECT_TRUE(board->isBoardReady());
  EXPECT_EQ(board->allTiles().size(), 120u);
  // The launch settings outlive the scene, so the defaults are put back for tests that run later
  // in the same process.
  mahjong::content::applyLaunchSettings({});
}
