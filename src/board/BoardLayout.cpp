// Reading board layout documents.
#include "board/BoardLayout.h"

#include <charconv>
#include <cstdio>
#include <regex>

#include "platform/xml/XmlDocument.h"

namespace mahjong {

namespace {

// The text of "width" or "height": a decimal integer in digits (a minus sign allowed, so that the
// range message can name a negative size) with optional white space around it.
std::optional<int> parseDimension(const std::string& text) {
  size_t b = 0, e = text.size();
  auto isSpace = [](char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v';
  };
  while (b < e && isSpace(text[b])) ++b;
  while (e > b && isSpace(text[e - 1])) --e;
  if (b == e) return std::nullopt;
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data() + b, text.data() + e, value);
  if (ec != std::errc() || ptr != text.data() + e) return std::nullopt;
  return value;
}

std::string cellName(int layer, int row, int column) {
  return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + " of layer " +
         std::to_string(layer + 1);
}

std::string characterName(char ch) {
  const auto u = static_cast<unsigned char>(ch);
  if (ch == ' ') return "a space";
  if (u > 0x20 && u < 0x7f) return std::string("\"") + ch + "\"";
  char buf[16];
  std::snprintf(buf, sizeof buf, "the byte 0x%02x", u);
  return buf;
}

// Where a tile read later lies, seen from an earlier tile whose cell it takes (its anchor minus the
// earlier one's): on the same row to the right, or on the next row to the left, below or right.
const char* directionName(int rowOffset, int columnOffset) {
  if (rowOffset == 0) return "E";
  if (columnOffset < 0) return "SW";
  return columnOffset == 0 ? "S" : "SE";
}

}  // namespace

std::string BoardLayout::cleanLayerText(const std::string& text) {
  static const std::regex kCleanUp("\\s\\t|\\n|\\r", std::regex::ECMAScript | std::regex::icase);
  return std::regex_replace(text, kCleanUp, "");
}

std::vector<std::string> BoardLayout::splitRows(const std::string& cleaned) {
  std::vector<std::string> rows;
  size_t start = 0;
  for (;;) {
    size_t plus = cleaned.find('+', start);
    if (plus == std::string::npos) {
      rows.push_back(cleaned.substr(start));
      return rows;
    }
    rows.push_back(cleaned.substr(start, plus - start));
    start = plus + 1;
  }
}

std::optional<BoardLayout> BoardLayout::parse(std::string_view document, BoardLayoutError& error) {
  std::string xmlError;
  auto doc = engine::XmlDocument::parse(document, xmlError);
  if (!doc) {
    error = {"the layout is not well-formed XML: " + xmlError};
    return std::nullopt;
  }
  engine::XmlElement board = doc->firstElementByTagName("board");
  if (!board) {
    error = {"the layout has no \"board\" element"};
    return std::nullopt;
  }
  BoardLayout layout;
  layout.boardElementXml = board.outerXml();
  const std::pair<const char*, int*> dimensions[] = {{"width", &layout.width}, {"height", &layout.height}};
  for (const auto& [name, field] : dimensions) {
    engine::XmlElement e = board.child(name);
    if (!e) {
      error = {std::string("the \"board\" element has no \"") + name + "\" element"};
      return std::nullopt;
    }
    auto value = parseDimension(e.innerText());
    if (!value) {
      error = {std::string("\"") + name + "\" is not an integer written in digits: \"" + e.innerText() + "\""};
      return std::nullopt;
    }
    const int maximum = field == &layout.width ? kMaximumWidth : kMaximumHeight;
    if (*value < 1 || *value > maximum) {
      error = {std::string("\"") + name + "\" must be between 1 and " + std::to_string(maximum) + ", not " +
               std::to_string(*value)};
      return std::nullopt;
    }
    *field = *value;
  }
  auto layerElements = doc->elementsByTagName("layer");
  if (layerElements.empty()) {
    error = {"the layout has no \"layer\" element"};
    return std::nullopt;
  }
  if (static_cast<int>(layerElements.size()) > kMaximumLayers) {
    error = {"the layout has " + std::to_string(layerElements.size()) + " layers; at most " +
             std::to_string(kMaximumLayers) + " are allowed"};
    return std::nullopt;
  }
  for (const auto& layer : layerElements) layout.layers.push_back(splitRows(cleanLayerText(layer.innerText())));
  return layout;
}

std::optional<BoardLayoutError> BoardLayout::checkLayerRows(int layer) const {
  const auto& rows = layers[static_cast<size_t>(layer)];
  if (static_cast<int>(rows.size()) < height) {
    return BoardLayoutError{"layer " + std::to_string(layer + 1) + " has " + std::to_string(rows.size()) +
                                " rows; the board is " + std::to_string(height) + " rows high",
                            layer, static_cast<int>(rows.size())};
  }
  for (int r = 0; r < height; ++r) {
    const auto& row = rows[static_cast<size_t>(r)];
    if (static_cast<int>(row.size()) < width) {
      return BoardLayoutError{"row " + std::to_string(r + 1) + " of layer " + std::to_string(layer + 1) + " has " +
                                  std::to_string(row.size()) + " characters; the board is " + std::to_string(width) +
                                  " wide",
                              layer, r};
    }
  }
  return std::nullopt;
}

std::optional<BoardLayoutError> BoardLayout::validate() const {
  // Which tile (by its anchor) holds each cell of the layer being read: a cell found taken names
  // the earlier tile, so a shared cell is found in one pass over the cells.
  struct Anchor {
    int row = -1, column = -1;
  };
  std::vector<Anchor> holder;
  for (int l = 0; l < layerCount(); ++l) {
    if (auto e = checkLayerRows(l)) return e;
    holder.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Anchor{});
    const auto& rows = layers[static_cast<size_t>(l)];
    for (int r = 0; r < height; ++r) {
      const std::string& row = rows[static_cast<size_t>(r)];
      for (int c = 0; c < width; ++c) {
        const char ch = row[static_cast<size_t>(c)];
        if (ch == '0') continue;
        if (ch != '1')
          return BoardLayoutError{"row " + std::to_string(r + 1) + " of layer " + std::to_string(l + 1) + " has " +
                                      characterName(ch) + " at column " + std::to_string(c + 1) +
                                      "; a row holds only 0 and 1",
                                  l, r, c};
        if (c + 1 >= width)
          return BoardLayoutError{"the tile at " + cellName(l, r, c) + " hangs past the right edge of a board " +
                                      std::to_string(width) + " cells wide",
                                  l, r, c};
        if (r + 1 >= height)
          return BoardLayoutError{"the tile at " + cellName(l, r, c) + " hangs past the bottom edge of a board " +
                                      std::to_string(height) + " cells high",
                                  l, r, c};
        for (const auto& [dr, dc] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
          Anchor& cell = holder[static_cast<size_t>(r + dr) * static_cast<size_t>(width) + static_cast<size_t>(c + dc)];
          if (cell.row >= 0)
            return BoardLayoutError{std::string("Invalid tile on the ") + directionName(r - cell.row, c - cell.column) +
                                        " direction of the tile at " + cellName(l, cell.row, cell.column),
                                    l, cell.row, cell.column};
          cell = {r, c};
        }
      }
    }
  }
  const int tiles = tileCount();
  if (tiles == 0) return BoardLayoutError{"the layout has no tiles"};
  if (tiles % 2 != 0)
    return BoardLayoutError{"the layout has " + std::to_string(tiles) +
                            " tiles; tiles go in pairs, so the count must be even"};
  if (tiles > kMaximumTiles)
    return BoardLayoutError{"the layout has " + std::to_string(tiles) + " tiles; a board may have " +
                            std::to_string(kMaximumTiles) + " at most"};
  return std::nullopt;
}

bool BoardLayout::isTileAt(int layer, int row, int column) const {
  return layers[static_cast<size_t>(layer)][static_cast<size_t>(row)][static_cast<size_t>(column)] == '1';
}

int BoardLayout::tileCount(int layer) const {
  int n = 0;
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) n += isTileAt(layer, r, c) ? 1 : 0;
  return n;
}

int BoardLayout::tileCount() const {
  int n = 0;
  for (int l = 0; l < layerCount(); ++l) n += tileCount(l);
  return n;
}

}  // namespace mahjong
