// TutorialDialog: the tutorial dialog of the game scene, one page per topic, each in a TV form and
// a touch form.
#pragma once

#include "platform/core/Scene.h"

namespace mahjong {
class TutorialDialogsController;
}

namespace mahjong::content {

TutorialDialogsController& buildTutorialDialog(engine::Scene& s);

}  // namespace mahjong::content
