// EndStarScript: one star of the end-of-level dialog; this game never shows them.
#pragma once

#include "platform/core/Component.h"

namespace mahjong {

class EndStarScript : public engine::Component {
  ENGINE_COMPONENT(EndStarScript)

 public:
  // Switches the star's renderer off.
  void Hide();
};

}  // namespace mahjong
