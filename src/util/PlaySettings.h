// PlaySettings: the player's switches for what the game screen shows beyond the board, kept in the
// store: the counts of moves and tiles left on the bar, and the notice of a board that can no
// longer be cleared. README.md lists the keys.
#pragma once

#include <optional>
#include <string_view>

namespace mahjong {

class PlaySettings {
 public:
  static constexpr std::string_view kShowBoardCounts = "showBoardCounts";          // int: 1 on, 0 off
  static constexpr std::string_view kShowLostBoardNotice = "showLostBoardNotice";  // int: 1 on, 0 off

  // The counts as the player set them; nothing when never set (then the bar shows them where it
  // has room for them).
  static std::optional<bool> boardCounts();
  static void setBoardCounts(bool on);
  // The notice: on unless the player switched it off.
  static bool lostBoardNotice();
  static void setLostBoardNotice(bool on);
};

}  // namespace mahjong
