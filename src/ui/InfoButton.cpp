// The information button.
#include "ui/InfoButton.h"

namespace mahjong {

// Hides the pressed look straight after the press; ZoomIn brings it back and schedules
// DoneZoomOut, which reports the click.
void InfoButton::OnMouseDown() {
  GenericButton::OnMouseDown();
  HideDownState();
}

void InfoButton::ZoomIn() {
  // Pressed by the pointer: the down state, not the keys' focus ring (which would stay lit).
  ShowDownState();
  invoke("DoneZoomOut", kClickDelaySeconds, [this] { DoneZoomOut(); });
}

}  // namespace mahjong
