// The end-of-level dialog's two layouts.
#include "game_screen/EndLevelDialogLayout.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace mahjong {

using namespace engine;

void EndLevelDialogLayout::LateUpdate() {
  const int record = recordMessage && recordMessage->activeSelf() ? 1 : 0;
  // mApplied starts at -1, which equals neither 0 nor 1, so the first pass lays the dialog out
  // even when no record shows.
  if (record != mApplied) apply();
}

void EndLevelDialogLayout::apply() {
  const bool record = recordMessage && recordMessage->activeSelf();
  // Stored here, so a direct call also keeps LateUpdate from repeating the same layout.
  mApplied = record ? 1 : 0;
  if (auto* panel = gameObject().getComponent<SpriteRenderer>()) {
    const SpriteRef& picture = record ? tallPanel : shortPanel;
    if (picture) panel->sprite = picture;
  }
  for (const Row& row : rows) {
    if (!row.object) continue;
    Vec3 at = row.object->transform().localPosition();
    // Only the height is replaced; x and z stay as read.
    at.y = record ? row.withRecord : row.withoutRecord;
    row.object->transform().setLocalPosition(at);
  }
}

}  // namespace mahjong
