// libFuzzer target: the layout reader must turn any text into a layout or an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/BoardLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  mahjong::BoardLayoutError error;
  auto layout = mahjong::BoardLayout::parse(text, error);
  if (!layout) return 0;
  if (auto e = layout->validate()) return 0;
  // A valid layout can be read cell by cell, as the board does.
  int tiles = 0;
  for (int l = 0; l < layout->layerCount(); ++l)
    for (int r = 0; r < layout->height; ++r)
      for (int c = 0; c < layout->width; ++c) tiles += layout->isTileAt(l, r, c) ? 1 : 0;
  if (tiles != layout->tileCount()) __builtin_trap();
  return 0;
}
