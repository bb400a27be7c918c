// BoardLayout: a board layout document read into its size and the row strings of its layers.
//
// The document is XML: the first "board" element has "width" and "height" children (decimal
// integers, counted in half-tile cells), and every "layer" element of the document, in order, is
// one layer from the bottom up. A layer's text loses every line break, carriage return and
// whitespace-before-tab pair, and is split at "+" into row strings; a "1" at (row, column) anchors
// a tile covering that cell and the three cells to its right and below.
//
// Reading never throws: every fault in a document comes back as a BoardLayoutError with a message
// a content author can act on, and the layer and row it was found on where that applies.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

struct BoardLayoutError {
  std::string message;
  int layer = -1;  // -1: not about one layer
  int row = -1;    // -1: not about one row
};

class BoardLayout {
 public:
  // Sizes beyond these are refused: no real board comes near them, and a mistyped number must not
  // make the board allocate a grid of millions of cells.
  static constexpr int kMaximumSize = 200;
  static constexpr int kMaximumLayers = 50;

  int width = 0;                                 // columns of half-tile cells
  int height = 0;                                // rows of half-tile cells
  std::vector<std::vector<std::string>> layers;  // the cleaned row strings of each layer
  std::string boardElementXml;                   // the board element as text, for the log

  int layerCount() const { return static_cast<int>(layers.size()); }

  // Reads the document: well-formed XML, the board element, its width and height, the layers.
  // Row lengths are checked per layer (checkLayerRows), as the board does when it builds a layer.
  static std::optional<BoardLayout> parse(std::string_view document, BoardLayoutError& error);

  // The clean-up of a layer's text: removes every match of \s\t|\n|\r (case-insensitive).
  static std::string cleanLayerText(const std::string& text);
  // Splits cleaned text at every "+"; "a+b+" gives "a", "b" and "".
  static std::vector<std::string> splitRows(const std::string& cleaned);

  // At least `height` rows, each with at least `width` characters.
  std::optional<BoardLayoutError> checkLayerRows(int layer) const;
  // The debug check of row r of a layer against the next row: the first "1" that shares a cell
  // with a "1" to its right, below, or below right. Only rows with a next row are checked.
  std::optional<BoardLayoutError> debugCheckRow(int layer, int row) const;
  // Every layer's rows, then (with debugCheck) every row's debug check, then an even, non-zero
  // tile count.
  std::optional<BoardLayoutError> validate(bool debugCheck) const;

  // Whether a tile is anchored at (row, column) of the layer; rows must have been checked.
  bool isTileAt(int layer, int row, int column) const;
  int tileCount(int layer) const;
  int tileCount() const;
};

}  // namespace mahjong
