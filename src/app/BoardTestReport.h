// BoardTestReport: what the web page's browser tests read of the board in play, so that they tap
// tiles as a player does: where each tile in play is drawn, its face and whether it is free. The
// page asks for it only when its address says `test=1` (platform/backends/web/WebTestHooks.h).
#pragma once

#include <string>

namespace mahjong::app {

// One line of JSON: {"scene":NAME,"ready":BOOL,"moves":N,"canUndo":BOOL,"tiles":[[id,"face",free,
// selected,x,y,w,h],...]} with the tiles in play (free and selected 1 or 0), their centre and
// size in canvas pixels from the top-left; without a board in the active scene, "tiles" is empty
// and "ready" false.
std::string boardTestReport();

}  // namespace mahjong::app
