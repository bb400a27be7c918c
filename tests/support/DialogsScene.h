// A scene of every dialog the game builds (the board's, the tutorial, the options, the menu
// layer's and the consent and rate templates), registered as "Dialogs" for tests that look at
// all of them at once.
#pragma once

namespace testsupport {

// `withCards` adds the bar with its cards of the deal and the shuffle, which are panels too.
void registerDialogsScene(bool withCards = false);

}  // namespace testsupport
