// DialogShade: the dimming behind a dialog, which stays over the whole view while its dialog
// slides in and out, and deepens as the dialog nears its place. Carried along with the dialog, its
// edge would sweep through the view as a hard line (through the win's rays, over the board).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace mahjong {

class DialogShade : public engine::Component {
  ENGINE_COMPONENT(DialogShade)

 public:
  float fullAlpha = 0.55f;  // the shade's alpha with its dialog in place
  float travel = 12;        // how far from its place the dialog waits (world units)
  // Its height while held over the view: more than a view's, for a camera that has moved or
  // taken in more (the level select's under a banner). While it waits it has its authored size,
  // so that it reaches into no view.
  float heldHeight = 30;

  // How far the dialog has come, 0 (where it waits) to 1 (in place), as the shade shows it.
  float progress() const { return mProgress; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  float mProgress = 0;
  engine::Vec3 mAuthored;  // its place on the dialog, kept while the dialog waits out of sight
  engine::Vec2 mAuthoredSize{0, 0};
};

}  // namespace mahjong
