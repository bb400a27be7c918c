// LevelSelectPlane: the swiping plane of the level select, whose pages hold several level buttons.
//
// It swipes like every swiping plane. The remote, the keyboard and the game pad move a focus frame
// over the buttons of the current page instead of turning pages at once: Left and Right go along a
// row and, past the page's edge, on to the facing button of the next or previous page; Up and Down
// go between the rows, and Up from the top row reaches the bar with "BackButton" and "RateButton"
// (Left and Right choose between them, Down comes back). The confirm key presses what has the focus.
// A press of the pointer hides the frame until the next arrow.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "ui/SwipingPlane.h"

namespace mahjong {

class LevelSelectPlane : public SwipingPlane {
  ENGINE_COMPONENT(LevelSelectPlane)

 public:
  // The button that has (or gets) the focus frame; a button of the current page.
  void focusButton(GenericButton* button);
  GenericButton* focusedButton() const;
  // A press that did not start on the plane is no swipe: a button's key action must not end one.
  void MouseUpFromButton() override;

 protected:
  // The bar's buttons, which the keys reach from the top row.
  void Start() override;
  // A pointer in use hides the focus frame.
  void onFrameStep() override;
  // A swipe of the plane's own puts the focus frame away as any pointer does.
  void onSwipeStarted() override;
  void onRelease() override;
  void HandleNonTouchInput() override;

 private:
  enum class Direction { Left, Right, Up, Down };
  std::vector<GenericButton*> buttonsOfPage(int index) const;
  bool isOnCurrentPage(const GenericButton* button) const;
  // The nearest button of the list in the direction, or null.
  static GenericButton* neighbour(const std::vector<GenericButton*>& buttons, const GenericButton& from,
                                  Direction direction);
  void moveInPage(Direction direction);
  void turnPage(Direction direction);
  void setBarFocus(int index);
  void showFocus();
  void hideFocus();

  engine::Ref<GenericButton> mFocused;
  std::vector<engine::Ref<GenericButton>> mBar;  // "BackButton", "RateButton"
  int mBarIndex = 0;
  bool mPressed = false;
};

}  // namespace mahjong
