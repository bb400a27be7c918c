// Reading the board layouts from the data folders.
#include "content/BoardsLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/assets/Assets.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/xml/XmlDocument.h"
#include "util/LevelManager.h"

namespace mahjong::content {

namespace fs = std::filesystem;

namespace {
// The boards as read from the data folder, read again by each engine.
std::optional<std::vector<BoardData>> gCache = engine::ClassState::field(gCache, std::nullopt);
// Counts the entries at the front of gCache that came from the data folder; entries from this
// index on are added boards. It only matches the cache once gameBoards() has filled it.
int gBuiltIn = engine::ClassState::field(gBuiltIn, 0);
std::string gAddedFolder = engine::ClassState::field(gAddedFolder, "");

// An empty file counts as read: inserting nothing puts the fail state on `text`, not on `in`, so
// `ok` is true and the string is empty.
std::string readWhole(const fs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  ok = in && !in.bad();
  return text.str();
}

std::vector<fs::path> layoutFiles(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  // With `ec` passed, a folder that cannot be opened gives an end iterator instead of throwing, so
  // the loop runs zero times and the warning below tells why. The extension match is exact:
  // "a.XML" is passed over.
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".xml") files.push_back(entry.path());
  if (ec) engine::Log::warning("BoardsLoader: cannot list ", folder, ": ", ec.message());
  // Directory order is unspecified, and board numbers follow from this order. The comparison is by
  // text, so "10-x.xml" sorts before "2-x.xml" but after "02-x.xml".
  std::sort(files.begin(), files.end());
  return files;
}

// Where a fault is, for the messages that do not say it themselves.
std::string place(const BoardLayoutError& e) {
  // Layer and row count from zero and are shown from one: layer 0, row 2 gives " (layer 1, row
  // 3)". A negative value means that part of the place is not known.
  if (e.layer < 0 || e.message.find("layer ") != std::string::npos) return "";
  std::string where = " (layer " + std::to_string(e.layer + 1);
  if (e.row >= 0) where += ", row " + std::to_string(e.row + 1);
  return where + ")";
}
}  // namespace

std::string BoardsLoader::layoutName(const std::string& xml, const std::string& fallback) {
  std::string error;
  auto doc = engine::XmlDocument::parse(xml, error);
  if (!doc) return fallback;
  engine::XmlElement name = doc->firstElementByTagName("name");
  std::string text = name ? name.innerText() : std::string();
  return text.empty() ? fallback : text;
}

// Parsing faults come first, since only a parsed layout can be checked for dealing; an empty
// result means both steps passed.
std::optional<BoardLayoutError> BoardsLoader::layoutFault(const std::string& xml) {
  BoardLayoutError error;
  auto layout = BoardLayout::parse(xml, error);
  if (!layout) return error;
  // The game's one validation: what it refuses, the game refuses with the same words.
  return layout->checkDealable();
}

std::vector<BoardData> BoardsLoader::load(const std::string& folder) {
  std::vector<BoardData> boards;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    engine::Log::write("BoardsLoader: there is no board folder ", folder);
    return boards;
  }
  for (const auto& path : layoutFiles(folder)) {
    BoardData board;
    const std::string stem = path.stem().string();
    bool read = false;
    const bool isFile = fs::is_regular_file(path, ec);
    std::string text = isFile ? readWhole(path, read) : std::string();
    if (!isFile || !read) {
      engine::Log::warning("BoardsLoader: cannot read ", path.string(), "; the board stays empty");
      board.name = stem;
    } else {
      board.xmlTextData = std::move(text);
      // Reads the text from the board, because `text` has just been moved from.
      board.name = layoutName(board.xmlTextData, stem);
    }
    // The picture the build made of the board, for the level select.
    const std::string thumbnail = "thumbs/" + stem;
    if (engine::Assets::hasPicture(thumbnail)) board.thumbnailName = thumbnail;
    boards.push_back(std::move(board));
  }
  if (boards.empty()) engine::Log::write("BoardsLoader: no boards in ", folder);
  return boards;
}

std::vector<BoardsLoader::AddedBoard> BoardsLoader::loadAdded(const std::string& folder) {
  std::vector<AddedBoard> boards;
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) return boards;
  for (const auto& path : layoutFiles(folder)) {
    const std::string file = path.filename().string();
    // Only logs; each caller must `continue` itself to skip the file.
    auto leaveOut = [&](const std::string& reason) {
      engine::Log::warning("BoardsLoader: the added board ", path.string(), " is left out: ", reason);
    };
    if (!fs::is_regular_file(path, ec)) {
      leaveOut("it is not a file");
      continue;
    }
    const auto bytes = fs::file_size(path, ec);
    // `ec` is tested as well because a failed file_size returns the largest value, which would be
    // reported as a file too large. A file of exactly 1048576 bytes still passes.
    if (ec || bytes > static_cast<uintmax_t>(kMaximumAddedFileBytes)) {
      leaveOut(ec ? "its size cannot be read"
                  : "it is larger than " + std::to_string(kMaximumAddedFileBytes) + " bytes");
      continue;
    }
    bool read = false;
    std::string text = readWhole(path, read);
    if (!read) {
      leaveOut("it cannot be read");
      continue;
    }
    if (auto fault = layoutFault(text)) {
      leaveOut(fault->message + place(*fault));
      continue;
    }
    // Checked after the layout itself, so faulty files use up none of the 96 places and still get
    // their own reason in the log.
    if (static_cast<int>(boards.size()) == kMaximumAddedBoards) {
      leaveOut("the level select has room for " + std::to_string(kMaximumAddedBoards) + " added boards");
      continue;
    }
    AddedBoard added;
    added.fileName = file;
    added.board.name = layoutName(text, path.stem().string());
    added.board.xmlTextData = std::move(text);
    boards.push_back(std::move(added));
  }
  return boards;
}

// Fills the cache on first use. The reference, and pointers into it such as the scene registry's
// `options.board`, hold only until reset() or setAddedBoardsFolder() drops the cache.
const std::vector<BoardData>& BoardsLoader::gameBoards() {
  if (!gCache) {
    gCache = load(engine::Assets::dataDirectory() + "/boards");
    gBuiltIn = static_cast<int>(gCache->size());
    // Stems are tied to board numbers, which may shift when the folders are read again, so old
    // ones must go first.
    LevelManager::ClearLevelKeyStems();
    for (AddedBoard& added : loadAdded(gAddedFolder)) {
      gCache->push_back(std::move(added.board));
      // After the push the size is the new board's number counted from one: with 40 built-in
      // boards the first added one is 41.
      LevelManager::SetLevelKeyStem(static_cast<int>(gCache->size()), addedBoardKeyStem(added.fileName));
    }
    if (static_cast<int>(gCache->size()) > gBuiltIn)
      engine::Log::write("BoardsLoader: ", static_cast<int>(gCache->size()) - gBuiltIn, " added boards from ",
                         gAddedFolder);
  }
  return *gCache;
}

int BoardsLoader::builtInBoardCount() {
  // Called for its loading: before it, gBuiltIn may be 0 or left from an earlier read.
  gameBoards();
  return gBuiltIn;
}

void BoardsLoader::setAddedBoardsFolder(std::string folder) {
  gAddedFolder = std::move(folder);
  // Makes the next gameBoards() call read both folders again, with the new one in use.
  gCache.reset();
}

std::string BoardsLoader::addedBoardKeyStem(const std::string& fileName) {
  return "board[" + fileName + "]";
}

// The added folder's path is kept, so the next read takes in the same player's boards.
void BoardsLoader::reset() {
  gCache.reset();
}

}  // namespace mahjong::content
