// The game's English catalogue (data/locale/en.mo, compiled from po/mahjong.pot by the build), in use
// for every test: the screens speak English as a player's game would, so the tests can read them.
#pragma once

#include <string>

namespace testsupport {

// Where the build puts the game's compiled catalogues.
std::string gameLocaleDirectory();
// Back to the game's English (after a test that used other catalogues).
void useGameEnglish();

}  // namespace testsupport
