// Reading board layout documents.
#include "board/BoardLayout.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <regex>
#include <set>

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

// Whether the tiles can all leave the board two free ones at a time, whatever their faces: the
// first thing a deal needs, since it builds the board backwards by exactly such pairs. Taking a
// tile never blocks another, so the search only asks which pairs to take in which order; it tries
// first the free tiles that others wait for (a tile on top, or beside the end of a row) and keeps
// the tiles nothing waits for to go with them. A dead end is a board with one free tile left over
// others. Bounded: a layout the search cannot settle in kMaxPositions looks is let through (the deal
// then says whether it can be dealt); the built-in boards take one position per pair.
class PairClearing {
 public:
  static constexpr int kMaxPositions = 3000;

  explicit PairClearing(const BoardLayout& layout) {
    const int w = layout.width, h = layout.height;
    std::vector<int> cell(static_cast<size_t>(layout.layerCount()) * static_cast<size_t>(w * h), -1);
    auto at = [&](int l, int r, int c) -> int& {
      return cell[(static_cast<size_t>(l) * static_cast<size_t>(h) + static_cast<size_t>(r)) * static_cast<size_t>(w) +
                  static_cast<size_t>(c)];
    };
    for (int l = 0; l < layout.layerCount(); ++l)
      for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
          if (layout.isTileAt(l, r, c)) {
            const int id = static_cast<int>(tiles_.size());
            tiles_.push_back({l, r, c, {}, {}, {}});
            for (int dr = 0; dr < 2; ++dr)
              for (int dc = 0; dc < 2; ++dc) at(l, r + dr, c + dc) = id;
          }
    auto add = [&](std::vector<int>& list, int l, int r, int c) {
      if (l < 0 || l >= layout.layerCount() || r < 0 || r >= h || c < 0 || c >= w) return;
      const int t = at(l, r, c);
      if (t >= 0 && std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
    };
    // The cells the game's free-tile rule looks at: the four above, two left, two right.
    for (Tile& t : tiles_) {
      for (int dr = 0; dr < 2; ++dr)
        for (int dc = 0; dc < 2; ++dc) add(t.above, t.layer + 1, t.row + dr, t.column + dc);
      for (int dr = 0; dr < 2; ++dr) {
        add(t.left, t.layer, t.row + dr, t.column - 1);
        add(t.right, t.layer, t.row + dr, t.column + 2);
      }
      t.hasLeftSide = t.column > 0;
    }
    waiters_.assign(tiles_.size(), {});
    for (size_t t = 0; t < tiles_.size(); ++t)
      for (const auto* list : {&tiles_[t].above, &tiles_[t].left, &tiles_[t].right})
        for (int other : *list) waiters_[static_cast<size_t>(other)].push_back(static_cast<int>(t));
  }

  // True when they can; false with the tile left alone at the first dead end; nothing when the
  // search ran out of positions.
  std::optional<bool> canClear(int& loneTile) {
    std::vector<bool> gone(tiles_.size(), false);
    loneTile = -1;
    return search(gone, static_cast<int>(tiles_.size()), loneTile);
  }
  int layer(int t) const { return tiles_[static_cast<size_t>(t)].layer; }
  int row(int t) const { return tiles_[static_cast<size_t>(t)].row; }
  int column(int t) const { return tiles_[static_cast<size_t>(t)].column; }

 private:
  struct Tile {
    int layer, row, column;
    std::vector<int> above, left, right;
    bool hasLeftSide = false;
  };

  bool isFree(const Tile& t, const std::vector<bool>& gone) const {
    auto blocked = [&](const std::vector<int>& list) {
      for (int o : list)
        if (!gone[static_cast<size_t>(o)]) return true;
      return false;
    };
    if (blocked(t.above)) return false;
    return !t.hasLeftSide || !blocked(t.left) || !blocked(t.right);
  }

  std::optional<bool> search(std::vector<bool>& gone, int left, int& loneTile) {
    if (left == 0) return true;
    if (++positions_ > kMaxPositions) return std::nullopt;
    if (!tried_.insert(gone).second) return false;  // settled before: it led nowhere
    std::vector<int> free;
    for (size_t t = 0; t < tiles_.size(); ++t)
      if (!gone[t] && isFree(tiles_[t], gone)) free.push_back(static_cast<int>(t));
    if (free.size() < 2) {
      if (loneTile < 0 && !free.empty()) loneTile = free.front();
      return false;
    }
    // The tiles others still wait for first, the ones most waited for ahead.
    std::vector<int> waiting(tiles_.size(), 0);
    for (int t : free)
      for (int w : waiters_[static_cast<size_t>(t)])
        waiting[static_cast<size_t>(t)] += gone[static_cast<size_t>(w)] ? 0 : 1;
    std::stable_sort(free.begin(), free.end(),
                     [&](int a, int b) { return waiting[static_cast<size_t>(a)] > waiting[static_cast<size_t>(b)]; });
    for (size_t i = 0; i < free.size(); ++i)
      for (size_t j = i + 1; j < free.size(); ++j) {
        gone[static_cast<size_t>(free[i])] = gone[static_cast<size_t>(free[j])] = true;
        const std::optional<bool> done = search(gone, left - 2, loneTile);
        gone[static_cast<size_t>(free[i])] = gone[static_cast<size_t>(free[j])] = false;
        if (!done || *done) return done;
      }
    return false;
  }

  std::vector<Tile> tiles_;
  std::vector<std::vector<int>> waiters_;  // per tile, the tiles that have it above or beside them
  std::set<std::vector<bool>> tried_;
  int positions_ = 0;
};

}  // namespace

std::string BoardLayout::cleanLayerText(const std::string& text) {
  // Removes line breaks, and a tab together with the white-space character before it. A single
  // space between other characters stays and takes up a column of its row. The pattern is static,
  // so it is compiled only once.
  static const std::regex kCleanUp("\\s\\t|\\n|\\r", std::regex::ECMAScript | std::regex::icase);
  return std::regex_replace(text, kCleanUp, "");
}

std::vector<std::string> BoardLayout::splitRows(const std::string& cleaned) {
  std::vector<std::string> rows;
  size_t start = 0;
  for (;;) {
    // Rows are separated by plus signs and empty ones are kept, so "01+10" gives two rows and
    // "01+10+" gives three, the last one empty. Empty text still gives one empty row.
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
  // Only a shortage is an error; surplus rows or characters are ignored. The error names the first
  // missing row: with 6 rows on a board 8 high it carries index 6, which the log shows as row 7.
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

std::optional<BoardLayoutError> BoardLayout::checkDealable() const {
  if (auto e = validate()) return e;
  PairClearing clearing(*this);
  int lone = -1;
  if (clearing.canClear(lone) == false) {
    if (lone < 0)
      return BoardLayoutError{"the tiles cannot all be taken in pairs of free tiles, so no deal can use the layout"};
    return BoardLayoutError{
        "the tiles cannot all be taken in pairs of free tiles, so no deal can use the layout: "
        "taken two at a time, they always leave the tile at " +
            cellName(clearing.layer(lone), clearing.row(lone), clearing.column(lone)) + " free alone over others",
        clearing.layer(lone), clearing.row(lone), clearing.column(lone)};
  }
  return std::nullopt;
}

bool BoardLayout::isTileAt(int layer, int row, int column) const {
  // Only '1' marks a tile; any other character is a gap. The caller must keep all three indexes in
  // range.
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
