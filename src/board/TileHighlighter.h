// TileHighlighter: marks a tile template's "Highlighter" child, which the board copies to mark
// the selected tiles. It has no behaviour of its own.
#pragma once

#include "platform/core/Component.h"

namespace mahjong {

class TileHighlighter : public engine::Component {
  ENGINE_COMPONENT(TileHighlighter)
};

}  // namespace mahjong
