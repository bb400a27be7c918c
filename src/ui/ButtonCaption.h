// ButtonCaption: the caption of a wide dialog button and the icon before it, measured with the
// font and centred together in the room the button's picture leaves (less any room kept on its
// right, where a button shows its gems or badges). A caption too long for the room gets a little
// smaller, then shortened. Whoever changes the caption's text (a downloaded wording, the button's
// own label) gets it fitted again before it is drawn.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace mahjong {

class ButtonCaption : public engine::Component {
  ENGINE_COMPONENT(ButtonCaption)

 public:
  // The wide button's picture, before the button's scale, and the caption's layout in it.
  static constexpr float kButtonWidth = 3.5f;
  static constexpr float kSideRoom = 0.22f;  // from the picture's rounded ends
  static constexpr float kIconWidth = 0.6f;  // the icon's room before the caption
  static constexpr float kIconGap = 0.06f;   // between the icon's room and the first letter

  float lineHeight = 0.42f;
  float reservedRight = 0;  // room at the right end kept for the button's own badges
  bool hasIcon = true;

  // Fits the caption's current text and puts the icon before it.
  void layOut();
  // The width the caption's words may take.
  float room() const { return kButtonWidth - 2 * kSideRoom - reservedRight - (hasIcon ? kIconWidth + kIconGap : 0); }

 protected:
  void LateUpdate() override;

 private:
  std::string mWords;   // the caption as given, before it was shortened
  std::string mFitted;  // what was put in the text mesh
};

}  // namespace mahjong
