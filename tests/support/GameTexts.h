// The game's English catalogue (data/locale/en.mo, compiled from po/mahjong.pot by the build), in use
// for every test: the screens speak English as a player's game would, so the tests can read them.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Where the build puts the game's compiled catalogues.
std::string gameLocaleDirectory();
// Back to the game's English (after a test that used other catalogues).
void useGameEnglish();
// Every language the build compiled a catalogue of (data/locale/<code>.mo), English first.
std::vector<std::string> gameLanguages();

}  // namespace testsupport
