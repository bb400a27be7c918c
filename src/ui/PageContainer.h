// PageContainer: marks one page of a swiping plane. Pages are named "Page1", "Page2", ... from left
// to right; a page tells its direct children when it becomes visible or invisible
// ("UpdateVisibility" with true or false), so that they can load or drop what they show.
#pragma once

#include "platform/core/Component.h"

namespace mahjong {

class PageContainer : public engine::Component {
  ENGINE_COMPONENT(PageContainer)

 public:
  void MakeVisible();
  void MakeInvisible();

 private:
  void tellChildren(bool visible);
};

}  // namespace mahjong
