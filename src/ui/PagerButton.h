// PagerButton: one pager dot of a swiping plane ("Pager1", "Pager2", ...), with a "CurrentState"
// and a "NormalState" look.
//
// A dot clicks on the press (its release does nothing), and sliding a held finger onto a dot jumps
// to its page at once, so a finger drawn along the dots flips page by page.
#pragma once

#include "ui/RubberButton.h"

namespace mahjong {

class SwipingPlane;

class PagerButton : public RubberButton {
  ENGINE_COMPONENT(PagerButton)

 public:
  engine::Ref<engine::SceneObject> currentStateLayer;  // the child "CurrentState"
  engine::Ref<engine::SceneObject> normalStateLayer;   // the child "NormalState"

  void SetCurrent(bool isCurrent);
  void ShowNormalState();
  void HideNormalState();
  // The integer after "Pager" in the object's name (0 when it is not a number).
  int PageNumber() const;

 protected:
  void Awake() override;
  void OnMouseDown() override;
  void OnMouseUp() override {}
  void OnMouseEnter() override;

 private:
  void click();
};

}  // namespace mahjong
