// NoMoreMovesDialog: the dialog shown when no free pair is left, with its own shuffle button.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "ui/GenericDialogController.h"

namespace mahjong {

class ShuffleButton;

class NoMoreMovesDialog : public GenericDialogController {
  ENGINE_COMPONENT(NoMoreMovesDialog)

 public:
  engine::Ref<ShuffleButton> shuffleButton;  // "ShuffleOnNoMoreMovesButton", set in the scene

  // Before each showing: after a rewarded video the dialog's button becomes unlimited too.
  void UpdateShuffleButton();
  using GenericDialogController::Show;
  // Slides the dialog in and sets its text (shouldShow is not consulted).
  void Show(bool shouldShow, bool shouldAdjustPosition, const std::string& text);

 protected:
  // "OkButton" slides the dialog out; every button sends the closed message.
  bool answerButton(GenericButton* button) override;
};

}  // namespace mahjong
