// HelpPage: the help page, built from a template: the title screen makes one when it is built,
// the game screen a fresh one each time help is asked for. It is drawn by its own camera over
// whatever is behind it, so it needs nothing from the scene it is made in.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong::content {

// The template of "HelpBoard".
engine::Template helpPageTemplate();

}  // namespace mahjong::content
