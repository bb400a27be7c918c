// FittedText: keeps the text mesh on its object inside a width, measured with the font: whoever
// writes new words into the mesh (a clock that passes an hour, a board's name) gets them made a
// little smaller, or shortened, before they are drawn.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace mahjong {

class FittedText : public engine::Component {
  ENGINE_COMPONENT(FittedText)

 public:
  float width = 1;          // local units of the text (before its object's scale)
  float height = 0;         // room for two lines, where it is given
  float lineHeight = 0.4f;  // the size the words are written at when they fit
  float leastScale = 0.8f;

  // Fits the mesh's words now (after a change of the room).
  void fit();
  // The words as written, before any shortening.
  const std::string& words() const { return mWords; }

 protected:
  void LateUpdate() override;

 private:
  std::string mWords, mFitted;
};

}  // namespace mahjong
