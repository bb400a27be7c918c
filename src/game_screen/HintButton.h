// HintButton: the HUD's hint button, with the number of hints left and an unlimited mode.
//
// The board asks it whether a hint is allowed and tells it when one is used; a click is reported
// to the board by the object's name, like any rubber button.
#pragma once

#include "platform/core/Ref.h"
#include "ui/RubberButton.h"

namespace engine {
class TextMesh;
}

namespace mahjong {

class HintButton : public RubberButton {
  ENGINE_COMPONENT(HintButton)

 public:
  static constexpr int kUnlimited = 9999999;
  // A counter of 100 or more is never written (the scene's way of saying "no counter").
  static constexpr int kCounterLimit = 100;

  int numOfRemainingHint = 100000;
  int numOfTotalHints = 100000;
  engine::Ref<engine::TextMesh> textMesh;  // the child "CounterText", when the count is small
  bool isUnlimited = false;
  engine::Ref<engine::SceneObject> unlimitedIndicator;

  bool canHint() const { return numOfRemainingHint > 0 || isUnlimited; }
  void descrementHint();
  // The count of a game carried on (at least 0), with its counter.
  void setRemainingHints(int remaining);
  void setUnlimited();
  void setUnlimitedText();

 protected:
  void Awake() override;
};

}  // namespace mahjong
