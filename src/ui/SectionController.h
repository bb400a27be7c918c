// SectionController: a movable section of a screen (a board or a dialog) that slides to the
// centre of the view to show itself and back to where it was placed to hide itself.
//
// A section is authored off-screen at its hidden position; the view's centre is the world origin.
// It counts as visible from creation, but its first Show or Hide always runs its animation. It
// watches the screen size (AdjustPositions once per change) and can hand the remote and game-pad
// focus to the ButtonController on its object.
//
// The section's own moments (recording the placed position, the initial action, the screen-size
// watch) are run by the engine before a kind's Awake, Start and Update (baseAwake, baseStart,
// baseFrameStep), so a kind's moments are its own and call nothing of the section's. "Replaceable"
// means an override owns the operation and the section's version runs only if called.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/IButtonHandler.h"

namespace mahjong {

class ButtonController;
class GenericButton;

class SectionController : public IButtonHandler {
  ENGINE_COMPONENT(SectionController)

 public:
  SectionController();

  // ---- fields ---------------------------------------------------------------------------------------
  int lastScreenWidth = 0, lastScreenHeight = 0;  // screen size at the last AdjustPositions
  engine::Vec3 initialPosition;                   // world position as placed: the hidden position
  std::string initialAction;                      // operation of this object run once at start
  float startDisplayTime = 0;                     // game time of the last Show
  bool isVisible = true;
  bool isFirstAction = true;
  engine::Ref<ButtonController> buttonController;
  engine::Ref<GenericButton> activeButton;  // gets the focus first

  static constexpr float kSlideSeconds = 1.0f;

  // ---- handler answers (replaceable; the section's versions only log) --------------------------------
  bool HandleButtonDown(GenericButton* button) override;      // logs, false
  void HandleButtonPreClick(GenericButton* button) override;  // logs
  void HandleButtonClick(GenericButton* button) override;     // logs the button's name

  // ---- showing and hiding ----------------------------------------------------------------------------
  // Slides to the hidden position (1 s), then onDoneHiding. Replaceable.
  virtual void Hide();
  // Switches the section's object off. Replaceable.
  virtual void Deactivate();
  // Activates the object and slides it to the centre (1 s), then onDoneShowing. Replaceable.
  virtual void Show();
  // Takes the ButtonController of this object and gives the focus to activeButton. Replaceable.
  virtual void ActivateButtonController();
  // Lays the section out for the current screen size; here it only records the size. An override
  // lays out and calls nothing of this: the screen-size watch records the size itself.
  virtual void AdjustPositions();
  // The end of Hide's slide: Deactivate (which a kind may replace).
  void onDoneHiding();
  // The end of Show's slide: nothing. Replaceable.
  virtual void onDoneShowing();
  // isVisible. Replaceable.
  virtual bool IsVisible();
  // The title screen's request to show its title board: nothing here. Replaceable.
  virtual void ShowTitleBoard();

 protected:
  // ---- moments (run by the engine before the kind's own) -------------------------------------------
  // Creation: records initialPosition (the hidden position). Screens and dialogs have their own.
  void baseAwake() override;
  // First enable: schedules initialAction for the next timed-call pass. Screens and dialogs have
  // their own.
  void baseStart() override;
  // Every frame: the screen-size watch, where the kind follows the screen.
  void baseFrameStep() final;
  // Whether the engine's screen-size watch runs for this kind. Here: yes; a kind that watches the
  // screen on its own terms (or not at all) says no.
  virtual bool followsScreenSize() const { return true; }
  // AdjustPositions when the screen size differs from the one recorded, then records it.
  void watchScreenSize();
};

}  // namespace mahjong
