// Boards a player adds: layout files in a "boards" folder of the data folder, listed after the
// game's own; files that are no playable layout are left out with a line naming file and reason;
// their progress keys follow the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "content/BoardsLoader.h"
#include "platform/core/Log.h"
#include "support/SceneTest.h"
#include "util/LevelManager.h"

namespace fs = std::filesystem;
using mahjong::LevelManager;
using mahjong::content::BoardsLoader;

namespace {

// These tests write layout files into a temporary folder, point BoardsLoader at it and compare
// what gameBoards(), the log and the LevelManager keys then show. The loader's folder and list are
// static state, so the fixture sets the folder before a test body runs, and write() resets the
// loader after each file. A log capture has to exist before the gameBoards() call whose lines it
// checks. The text here is a minimal playable board: tiles cover two by two cells and a 1 marks
// the top left one, so 1010 over 0000 holds one pair side by side.
const char* const kPair = "<board><name>Pair</name><width>4</width><height>2</height><layer>1010+0000</layer></board>";

class AddedBoardsTest : public testsupport::SceneTest {
 protected:
  // The process id keeps test programs that run at the same time out of each other's folder.
  // Clearing it first removes what an earlier run with the same id may have left, so each test
  // starts from an empty folder.
  AddedBoardsTest() : folder(fs::temp_directory_path() / ("mahjong-added-" + std::to_string(::getpid()))) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    BoardsLoader::setAddedBoardsFolder(folder.string());
  }
  ~AddedBoardsTest() override { fs::remove_all(folder); }
  // The unnamed stream closes at the end of its statement, so the whole text is on disk before
  // reset() makes the loader forget its list. Without the reset, a list read earlier in the test
  // could hide the new file.
  void write(const std::string& file, const std::string& text) {
    std::ofstream(folder / file, std::ios::binary) << text;
    BoardsLoader::reset();
  }
  int builtIn() { return BoardsLoader::builtInBoardCount(); }

  fs::path folder;
};

}  // namespace

TEST_F(AddedBoardsTest, AnEmptyOrMissingFolderLeavesTheGamesOwnBoards) {
  EXPECT_EQ(BoardsLoader::gameBoards().size(), 24u);
  EXPECT_EQ(builtIn(), 24);
  BoardsLoader::setAddedBoardsFolder((folder / "nothing-here").string());
  engine::Log::Capture log;
  EXPECT_EQ(BoardsLoader::gameBoards().size(), 24u);
  EXPECT_FALSE(log.contains("left out")) << "no folder is no fault";
}

// The files are written in the order b, a, so finding a-first at index 24 shows that the name
// decides and not the time of writing. The text file does not count: 24 + 2 = 26.
TEST_F(AddedBoardsTest, PlayableFilesFollowTheBuiltInBoardsInFileNameOrderWithTheirNames) {
  write("b-second.xml", kPair);
  write("a-first.xml",
        "<board><width>4</width><height>2</height><layer>1010+0000</layer><layer>1010+0000</layer></board>");
  write("notes.txt", "not a board");
  const auto& boards = BoardsLoader::gameBoards();
  ASSERT_EQ(boards.size(), 26u);
  EXPECT_EQ(builtIn(), 24);
  EXPECT_EQ(boards[24].name, "a-first") << "no name: the file's";
  EXPECT_EQ(boards[25].name, "Pair");
  EXPECT_EQ(boards[25].xmlTextData, kPair);
  EXPECT_TRUE(boards[25].thumbnailName.empty()) << "the level select builds its miniature";
  for (int b = 0; b < 24; ++b)
    EXPECT_FALSE(boards[b].thumbnailName.empty()) << "the game's own come with the build's pictures";
}

struct BadFile {
  const char* file;
  std::string text;
  const char* reason;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to show a parameter.
// Without it the struct would be printed as raw bytes.
void PrintTo(const BadFile& c, std::ostream* os) {
  *os << c.file;
}

class AddedBoardsRefusalTest : public AddedBoardsTest, public ::testing::WithParamInterface<BadFile> {};

// The good files sort before and after each bad one, so a loader that stopped at the first fault
// would lose z-good.xml and list 25 boards instead of 26.
TEST_P(AddedBoardsRefusalTest, AFileThatIsNoPlayableLayoutIsLeftOutWithOneLineAndTheOthersStay) {
  const BadFile& bad = GetParam();
  write("a-good.xml", kPair);
  write(bad.file, bad.text);
  write("z-good.xml", kPair);
  engine::Log::Capture log;
  const auto& boards = BoardsLoader::gameBoards();
  ASSERT_EQ(boards.size(), 26u) << "both good files are listed";
  EXPECT_EQ(log.count("is left out"), 1u);
  const std::string line = "the added board " + (folder / bad.file).string() + " is left out: ";
  EXPECT_TRUE(log.contains(line + bad.reason)) << "expected: " << line << bad.reason;
}

// Each text has one fault that its reason names. In overlap.xml the marks in columns 1 and 2 put a
// second tile on cells the first one covers; stacked.xml has an even count, but its lower tile is
// never free together with the upper one. The padding of huge.xml is already the full limit, so
// the tags carry it over. The last argument names each case by the file's stem, because a dot is
// not allowed in a GoogleTest name.
INSTANTIATE_TEST_SUITE_P(
    Faults, AddedBoardsRefusalTest,
    ::testing::Values(
        BadFile{"cut.xml", "<board><width>4", "the layout is not well-formed XML"},
        BadFile{"odd.xml", "<board><width>6</width><height>2</height><layer>101010+000000</layer></board>",
                "the layout has 3 tiles; tiles go in pairs, so the count must be even"},
        BadFile{"overlap.xml", "<board><width>4</width><height>2</height><layer>1100+0000</layer></board>",
                "Invalid tile on the E direction of the tile at row 1, column 1 of layer 1"},
        BadFile{"short.xml", "<board><width>4</width><height>2</height><layer>10+00</layer></board>",
                "row 1 of layer 1 has 2 characters; the board is 4 wide"},
        BadFile{"empty.xml", "", "the layout is not well-formed XML"},
        BadFile{"stacked.xml",
                "<board><width>2</width><height>2</height><layer>10+00</layer><layer>10+00</layer></board>",
                "the tiles cannot all be taken in pairs of free tiles, so no deal can use the layout"},
        BadFile{"huge.xml", "<board>" + std::string(BoardsLoader::kMaximumAddedFileBytes, ' ') + "</board>",
                "it is larger than 1048576 bytes"},
        BadFile{"crowded.xml",
                "<board><width>40</width><height>4</height><layer>" +
                    [] {
                      // Twenty marks fill the 40 columns, and two such rows make 40 tiles a layer.
                      // Eleven layers give 440; ten would be exactly the 400 allowed.
                      std::string r;
                      for (int i = 0; i < 20; ++i) r += "10";
                      // A tile reaches into the row below its mark, so every row of marks needs an
                      // empty one under it.
                      const std::string empty(40, '0');
                      std::string layers;
                      for (int l = 0; l < 11; ++l)
                        layers += (l ? "</layer><layer>" : "") + r + "+" + empty + "+" + r + "+" + empty;
                      return layers;
                    }() +
                    "</layer></board>",
                "the layout has 440 tiles; a board may have 400 at most"}),
    [](const auto& param) { return std::string(fs::path(param.param.file).stem().string()); });

TEST_F(AddedBoardsTest, AFolderNamedLikeALayoutIsLeftOutToo) {
  // The name ends like a layout's, so only the check for a regular file can turn it away.
  fs::create_directories(folder / "folder.xml");
  engine::Log::Capture log;
  EXPECT_EQ(BoardsLoader::gameBoards().size(), 24u);
  EXPECT_TRUE(log.contains("folder.xml is left out: it is not a file"));
}

TEST_F(AddedBoardsTest, AnAddedBoardKeepsItsProgressUnderKeysOfItsFileWhateverItsPlaceInTheList) {
  write("castle.xml", kPair);
  ASSERT_EQ(BoardsLoader::gameBoards().size(), 25u);
  // Level numbers start at 1 and the list at 0, so level 25 is the entry at index 24, the first
  // added board.
  EXPECT_EQ(LevelManager::levelKey(25, "wins"), "board[castle.xml]wins");
  EXPECT_EQ(LevelManager::levelKey(24, "wins"), "level24wins") << "the game's own boards keep theirs";
  // A win of board 24 unlocks the next one: the added board, under its own key.
  LevelManager::SetNewlyUnlocked(25);
  LevelManager::AddWinningGame(25);
  LevelManager::SaveIfBestTimeMiliseconds(25, 61000);
  EXPECT_EQ(store().getInt("board[castle.xml]isUnlocked", 0), 2);
  EXPECT_EQ(store().getInt("board[castle.xml]wins", 0), 1);
  // A record under the number would pass to whichever file takes place 25 next.
  EXPECT_FALSE(store().hasKey("level25wins"));
  EXPECT_EQ(LevelManager::GetLastNewlyUnlockedLevelNumber(), 25);

  // A file that sorts first moves the castle to board 26; its record goes with it.
  write("abbey.xml", kPair);
  ASSERT_EQ(BoardsLoader::gameBoards().size(), 26u);
  EXPECT_EQ(LevelManager::GetNumberOfWins(26), 1);
  EXPECT_EQ(LevelManager::GetBestTimeMiliseconds(26), 61000);
  EXPECT_EQ(LevelManager::GetNumberOfWins(25), 0) << "the new board starts afresh";
}
