// The information button.
#include "ui/InfoButton.h"

namespace mahjong {

void InfoButton::OnMouseDown() {
  GenericButton::OnMouseDown();
  HideDownState();
}

void InfoButton::ZoomIn() {
  ShowDownState();
  Highlight();
  invoke("DoneZoomOut", kClickDelaySeconds, [this] { DoneZoomOut(); });
}

void InfoButton::DoneZoomOut() {
  reportClick();
}

}  // namespace mahjong
