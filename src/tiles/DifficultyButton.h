// DifficultyButton: the choice of how hard the next deals are (Relaxed, Standard, Hard) on the
// tile-style screen, beside the looks. Like the looks it is stored by its button's name.
#pragma once

#include <string>
#include <string_view>

#include "board/DealDifficulty.h"
#include "ui/SelectableButton.h"

namespace mahjong {

class DifficultyButton : public SelectableButton {
  ENGINE_COMPONENT(DifficultyButton)

 public:
  Difficulty difficulty = Difficulty::Standard;

  // "DifficultyButtonRelaxed", "DifficultyButtonStandard", "DifficultyButtonHard".
  static std::string nameFor(Difficulty d) { return std::string("DifficultyButton") + DealDifficulty::title(d); }
  // The difficulty a stored button name stands for; Standard for any other name.
  static Difficulty difficultyOf(std::string_view buttonName) {
    for (Difficulty d : {Difficulty::Relaxed, Difficulty::Standard, Difficulty::Hard})
      if (buttonName == nameFor(d)) return d;
    return Difficulty::Standard;
  }
};

}  // namespace mahjong
