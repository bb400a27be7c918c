// "TitleScene": the title board (the game's name, play, help, about, options, leaving), the
// options board, the help page and the information board, over the player's chosen background,
// with the menu layer's confirmations and the fader in front.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

void buildTitleScene(engine::Scene& scene);

}  // namespace mahjong::content
