// SavedPosition: a board's position and its history of steps as text, for the game in progress
// kept in the store and for positions handed to `mahjong-layout solve`.
//
// A position reads "mahjong-position 1 tiles=N faces=V1,V2,... states=S S ..." with one state per
// tile in the layout's order; a state is "picture.face.flags", face an index into the listed face
// values and flags the sum of 1 (matched), 2 (in its cells) and 4 (in play). A step reads
// "match " or "shuffle " and then "tile:before:after" for each tile it changed, in the same state
// form and with the same face indices.
//
// Compatibility: the number after "mahjong-position" is the format; a reader takes its own format
// only and refuses any other, since it could not know what a newer one means. A text that does not
// fit the board it is read for (another tile count, a face index past the list, a tile that is not
// on the board, a malformed state, more states, changes or faces than the board can have) is
// refused with the reason, and nothing is changed; the work is bounded by the board's size, not by
// the text's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardModel.h"
#include "board/MoveHistory.h"

namespace mahjong {

class SavedPosition {
 public:
  static constexpr int kFormat = 1;
  // The longest face list a position may give: a face set has a few dozen faces, and face ids are
  // 16 bits, so a longer list could only make two faces one.
  static constexpr size_t kMaxFaces = 1024;

  // The model's position and face table.
  static std::string write(const BoardModel& model);
  // A step, its faces by the model's face ids (which `write` lists in their order).
  static std::string writeStep(const MoveHistory::Step& step);

  // Reads a position onto the model (its faces interned in the listed order): the reason when it
  // does not fit, and then the model is as it was.
  std::optional<std::string> read(std::string_view text, BoardModel& model);
  // Reads a step written with the face table of the last position read.
  std::optional<std::string> readStep(std::string_view text, const BoardModel& model, MoveHistory::Step& out) const;

 private:
  std::optional<std::string> readState(std::string_view text, TileState& out) const;
  std::vector<FaceId> faces_;  // the saved face index -> the model's face id
};

}  // namespace mahjong
