// The selectable choice button.
#include "ui/SelectableButton.h"

#include "ui/UIEvents.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

void SelectableButton::baseAwake() {
  RubberButton::baseAwake();
  selectedStateLayer = SceneLookup(gameObject(), "SelectableButton::Awake")(names::kSelectedState);
  HideSelectedState();
}

void SelectableButton::OnMouseDown() {
  // An open confirmation blocks every framework button, this one included.
  if (UIEvents::visibleDialogCount > 0) return;
  playButtonClickSound();
  ZoomIn();
}

void SelectableButton::ZoomIn() {
  DoneZoomOut();
}

void SelectableButton::ShowSelectedState() {
  if (selectedStateLayer) selectedStateLayer->setActive(true);
}

void SelectableButton::HideSelectedState() {
  if (selectedStateLayer) selectedStateLayer->setActive(false);
}

}  // namespace mahjong
