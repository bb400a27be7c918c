// The class-wide count of open confirmations.
#include "ui/UIEvents.h"

#include "platform/core/ClassState.h"

namespace mahjong {

int UIEvents::visibleDialogCount = engine::ClassState::field(visibleDialogCount, 0);

}  // namespace mahjong
