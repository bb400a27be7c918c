// RichText: the small markup subset of text meshes, split into styled runs.
//
//   "Best <color=#ffcc00><b>1:05</b></color>\n<size=24>time</size>"
//
// Tags: <color=#rrggbb> (or #rrggbbaa) ... </color>, <b> ... </b>, <size=N> ... </size>; they
// nest. Anything that is not one of these tags, or is malformed, is shown as written, so a
// stray "<" in a player-facing text never vanishes. Runs never contain a line break: each "\n"
// becomes a run of its own with `lineBreak` set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct TextRun {
  std::string_view text;  // a view into the parsed string
  bool bold = false;
  bool hasColor = false;
  Color color;
  int size = 0;  // 0: the mesh's own size
  bool lineBreak = false;
};

// Appends the runs of `text` to `out` (cleared first). With rich = false only line breaks split it.
void parseRichText(std::string_view text, bool rich, std::vector<TextRun>& out);

// Decodes the next UTF-8 code point at `i` and advances past it (U+FFFD for a broken sequence).
uint32_t nextCodepoint(std::string_view s, size_t& i);

}  // namespace engine
