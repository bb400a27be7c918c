// The game scene's dialogs: the end-of-level dialog with the win object and its effect, the
// no-more-moves dialog, the message and zoom notices, and the reward question.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

// The keys of the texts of the dialogs that the board does not write itself (text/Texts).
struct DialogTexts {
  static constexpr const char* kZoomNotice = "dialog.zoom.text";
  // In the words of the message that grants it ("... for this board."): the same offer, told
  // the same way. The session is this game of the board: a new game starts without it.
  static constexpr const char* kRewardQuestion = "dialog.reward.question";
  static constexpr const char* kNoMoreMoves = "dialog.no_moves.text";
};

void buildDialogs(engine::Scene& scene);

}  // namespace mahjong::content
