// The game scene's dialogs: the end-of-level dialog with the win object and its effect, the
// no-more-moves dialog, the message and zoom notices, and the reward question.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

// The texts of the dialogs that the board does not write itself.
struct DialogTexts {
  static constexpr const char* kZoomNotice =
      "Drag the board to look around.\nDouble-tap it, or press the zoom-out\nbutton, to see all of it again.";
  // In the words of the message that grants it ("... for this board."): the same offer, told
  // the same way. The session is this game of the board: a new game starts without it.
  static constexpr const char* kRewardQuestion = "Get unlimited hints and\nshuffles for this board?";
  static constexpr const char* kNoMoreMoves = "No free pair is left\non the board.";
};

void buildDialogs(engine::Scene& scene);

}  // namespace mahjong::content
