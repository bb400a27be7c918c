// libFuzzer target: a saved game of any content is read for a small board (two rows of tiles
// touching side by side, under two more) or refused with a reason, never a crash, a hang or
// memory beyond the board's size; one that reads back is one play could make: its steps undo back
// to the full board and redo to the end, and its position writes and reads back the same.
//
// Input: a line "game steps done clock", a line with the position, then a line per step.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/MoveHistory.h"
#include "board/SavedGame.h"
#include "board/SavedPosition.h"

namespace {

const mahjong::BoardModel& board() {
  static const mahjong::BoardModel model = [] {
    mahjong::BoardLayoutError error;
    auto layout = mahjong::BoardLayout::parse(
        "<board><width>12</width><height>4</height><layer>101010101010+000000000000+101010100000+000000000000"
        "</layer><layer>000010001000+000000000000+000000000000+000000000000</layer></board>",
        error);
    if (!layout) std::abort();
    auto m = mahjong::BoardModel::fromLayout(*layout, error);
    if (!m) std::abort();
    return std::move(*m);
  }();
  return model;
}

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  size_t from = 0;
  while (from <= text.size() && out.size() < 4096) {
    const size_t at = text.find('\n', from);
    out.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parts = lines(text);
  mahjong::SavedGame::Stored stored;
  {
    std::istringstream head{std::string(parts[0])};
    head >> stored.game >> stored.steps >> stored.done >> stored.clock;
  }
  if (parts.size() > 1) stored.position = std::string(parts[1]);
  stored.step = [&parts](int i) {
    const size_t at = static_cast<size_t>(i) + 2;
    return at < parts.size() ? std::string(parts[at]) : std::string();
  };
  mahjong::SavedGame game;
  game.game = 12345;
  if (mahjong::SavedGame::read(stored, board(), 999999999, game)) {
    if (game.game != 12345 || !game.steps.empty()) __builtin_trap();  // a refusal gives nothing back
    return 0;
  }
  if (game.model.tileCount() != board().tileCount() ||
      static_cast<long long>(game.steps.size()) > mahjong::SavedGame::maxSteps(board()) || game.clockMilliseconds < 0 ||
      game.clockMilliseconds > mahjong::SavedGame::kMaxClockMilliseconds)
    __builtin_trap();
  // The position writes and reads back the same.
  mahjong::BoardModel again = board();
  mahjong::SavedPosition reader;
  if (reader.read(mahjong::SavedPosition::write(game.model), again) || again.position() != game.model.position())
    __builtin_trap();
  // The history works: all the way forward, then back to the full board.
  mahjong::MoveHistory history;
  if (!history.assign(game.steps, game.done)) __builtin_trap();
  mahjong::BoardModel walk = game.model;
  while (history.redo(walk)) {
  }
  if (mahjong::SavedGame::checkPosition(walk)) __builtin_trap();
  while (history.undo(walk)) {
  }
  if (walk.inPlayCount() != walk.tileCount() || mahjong::SavedGame::checkPosition(walk)) __builtin_trap();
  return 0;
}
