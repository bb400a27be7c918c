// The class-wide count of open confirmations.
#include "ui/UIEvents.h"

#include "platform/core/ClassState.h"

namespace mahjong {

int UIEvents::visibleDialogCount = 0;

namespace {
[[maybe_unused]] const bool kRegistered = engine::ClassState::onReset([] { UIEvents::visibleDialogCount = 0; });
}

}  // namespace mahjong
