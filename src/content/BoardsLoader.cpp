// Reading the board layouts from the data folder.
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

namespace mahjong::content {

namespace fs = std::filesystem;

namespace {
// The boards as read from the data folder, read again by each engine.
std::optional<std::vector<BoardData>> gCache = engine::ClassState::field(gCache, std::nullopt);
}  // namespace

std::string BoardsLoader::layoutName(const std::string& xml, const std::string& fallback) {
  std::string error;
  auto doc = engine::XmlDocument::parse(xml, error);
  if (!doc) return fallback;
  engine::XmlElement name = doc->firstElementByTagName("name");
  std::string text = name ? name.innerText() : std::string();
  return text.empty() ? fallback : text;
}

std::vector<BoardData> BoardsLoader::load(const std::string& folder) {
  std::vector<BoardData> boards;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    engine::Log::write("BoardsLoader: there is no board folder ", folder);
    return boards;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".xml") files.push_back(entry.path());
  if (ec) engine::Log::write("BoardsLoader: cannot list ", folder, ": ", ec.message());
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    BoardData board;
    const std::string stem = path.stem().string();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    const bool isFile = fs::is_regular_file(path, ec);
    if (isFile && in) text << in.rdbuf();
    if (!isFile || !in || in.bad()) {
      engine::Log::write("BoardsLoader: cannot read ", path.string(), "; the board stays empty");
      board.name = stem;
    } else {
      board.xmlTextData = text.str();
      board.name = layoutName(board.xmlTextData, stem);
    }
    boards.push_back(std::move(board));
  }
  if (boards.empty()) engine::Log::write("BoardsLoader: no boards in ", folder);
  return boards;
}

const std::vector<BoardData>& BoardsLoader::gameBoards() {
  if (!gCache) gCache = load(engine::Assets::dataDirectory() + "/boards");
  return *gCache;
}

void BoardsLoader::reset() {
  gCache.reset();
}

}  // namespace mahjong::content
