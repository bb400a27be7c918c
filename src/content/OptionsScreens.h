// OptionsScreens: the options board (title screen and game forms: the board hides what its form
// does not offer) and the options dialog of the game scene.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong {
class IButtonHandler;
class OptionsBoardController;
class OptionsDialogController;
}  // namespace mahjong

namespace mahjong::content {

// "OptionsBoard", authored below the view (it slides up to the centre), on the interface layer.
// Its close button reports to `closeHandler` (the screen), its other buttons to the board.
OptionsBoardController& buildOptionsBoard(engine::Scene& s, IButtonHandler* closeHandler);

// "OptionsDialog" of a game, authored above the view like the game's other dialogs. Its help
// button reports to `helpHandler` (the game screen, which opens the help page).
OptionsDialogController& buildOptionsDialog(engine::Scene& s, IButtonHandler* helpHandler);

}  // namespace mahjong::content
