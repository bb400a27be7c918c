// libFuzzer target: the layout reader must turn any text into a layout or an error, never a crash;
// a valid layout must become a model that deals without a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/BackwardsDeal.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/SeededRandom.h"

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
  // A valid layout becomes a model whose deal, if it succeeds, clears the board.
  auto model = mahjong::BoardModel::fromLayout(*layout, error);
  if (!model || model->tileCount() != tiles) __builtin_trap();
  static const std::vector<std::string> kNames = {"a", "b", "season", "season", "c"};
  mahjong::BackwardsDeal::Options options;
  options.names = &kNames;
  options.pictureCount = static_cast<int>(kNames.size());
  mahjong::BackwardsDeal deal;
  mahjong::SeededRandom random(size);
  int failed = 0;
  std::string dealError;
  if (deal.deal(*model, random, options, failed, dealError) == mahjong::BackwardsDeal::Outcome::Dealt &&
      deal.pairs().size() * 2 != static_cast<size_t>(tiles))
    __builtin_trap();
  return 0;
}
