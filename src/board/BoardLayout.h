// BoardLayout: a board layout document read into its size and the row strings of its layers, and
// the one validation that the game, the deal and the layout tool all use.
//
// The document is XML with one root element: the first "board" element has "width" and "height"
// children (decimal integers, counted in half-tile cells), and every "layer" element of the
// document, in order, is one layer from the bottom up. A layer's text loses every line break,
// carriage return and whitespace-before-tab pair, and is split at "+" into row strings; a "1" at
// (row, column) anchors a tile covering that cell and the three cells to its right and below.
//
// Reading never throws: every fault in a document comes back as a BoardLayoutError with a message
// a content author (and a player, who sees the same words) can act on, and the layer, row and
// column it was found at where that applies. This header is a plain value: reading the XML is the
// only part that needs the engine, and it stays in the .cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

struct BoardLayoutError {
  std::string message;
  int layer = -1;   // -1: not about one layer
  int row = -1;     // -1: not about one row
  int column = -1;  // -1: not about one column
};

class BoardLayout {
 public:
  // The largest board a screen shows with tiles a player can still pick: full layers of 60 x 36
  // cells (30 x 18 tiles) fit a 1280x800 window with tiles about 26 pixels wide, twice that zoomed
  // in (the turtle's are about 60). README lists the limits.
  static constexpr int kMaximumWidth = 60;
  static constexpr int kMaximumHeight = 36;
  // The visibility pass looks no further up than this many layers.
  static constexpr int kMaximumLayers = 15;
  // More tiles than this would take long to deal on a phone (three pairs a step); no board needs
  // as many.
  static constexpr int kMaximumTiles = 400;

  int width = 0;                                 // columns of half-tile cells
  int height = 0;                                // rows of half-tile cells
  std::vector<std::vector<std::string>> layers;  // the cleaned row strings of each layer
  std::string boardElementXml;                   // the board element as text, for the log

  int layerCount() const { return static_cast<int>(layers.size()); }

  // Reads the document: well-formed XML with one root, the board element, its width and height
  // (digits only, within the limits), the layers (at least one, within the limit). The rows are
  // checked by validate().
  static std::optional<BoardLayout> parse(std::string_view document, BoardLayoutError& error);

  // The clean-up of a layer's text: removes every match of \s\t|\n|\r (case-insensitive).
  static std::string cleanLayerText(const std::string& text);
  // Splits cleaned text at every "+"; "a+b+" gives "a", "b" and "".
  static std::vector<std::string> splitRows(const std::string& cleaned);

  // At least `height` rows, each with at least `width` characters.
  std::optional<BoardLayoutError> checkLayerRows(int layer) const;
  // The one validation, in reading order (layer by layer, rows from the top, columns from the
  // left), the first fault found: too few or short rows; a character other than 0 and 1 among the
  // cells read; a tile that hangs past the right or bottom edge; a tile that shares a cell with one
  // read before it ("Invalid tile on the E direction of the tile at ...", or S, SE, SW: where the
  // later tile lies, seen from the earlier one, which the error's place names);
  // then no tiles, an odd number of them, or more than kMaximumTiles. Linear in the number of cells.
  std::optional<BoardLayoutError> validate() const;
  // validate(), then whether a deal can use the layout at all: whether its tiles can all leave
  // the board two free ones at a time, whatever their faces (two tiles stacked alone on one
  // another cannot). A bounded search; a layout it cannot settle is let through. What a player or
  // an author hands the game (added boards, the layout tool) is held to it; the board model
  // itself needs only validate(), so that a stranded position can be built and played.
  std::optional<BoardLayoutError> checkDealable() const;

  // Whether a tile is anchored at (row, column) of the layer; rows must have been checked.
  bool isTileAt(int layer, int row, int column) const;
  int tileCount(int layer) const;
  int tileCount() const;
};

}  // namespace mahjong
