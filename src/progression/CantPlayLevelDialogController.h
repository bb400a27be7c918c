// CantPlayLevelDialogController: the dialog a level button would show for a board it cannot open.
// No board is locked in this game, so nothing shows it; the scene keeps it for the buttons.
#pragma once

#include <string>

#include "ui/GenericDialogController.h"

namespace mahjong {

class CantPlayLevelDialogController : public GenericDialogController {
  ENGINE_COMPONENT(CantPlayLevelDialogController)

 public:
  // Slides in with the text.
  void ShowWithText(const std::string& text);

 protected:
  // "OkButton" slides the dialog out, without the closed message; any other sends it.
  bool answerButton(GenericButton* button) override;
};

}  // namespace mahjong
