// A page of a swiping plane.
#include "ui/PageContainer.h"

#include "platform/core/SceneObject.h"

namespace mahjong {

void PageContainer::MakeVisible() {
  tellChildren(true);
}
void PageContainer::MakeInvisible() {
  tellChildren(false);
}

void PageContainer::tellChildren(bool visible) {
  for (size_t i = 0; i < gameObject().childCount(); ++i) gameObject().child(i).sendMessage("UpdateVisibility", visible);
}

}  // namespace mahjong
