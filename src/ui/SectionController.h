// SectionController: a movable section of a screen (a board or a dialog) that slides to the
// centre of the view to show itself and back to where it was placed to hide itself.
//
// A section is authored off-screen at its hidden position; the view's centre is the world origin.
// It counts as visible from creation, but its first Show or Hide always runs its animation. It
// watches the screen size (AdjustPositions once per change) and can hand the remote and game-pad
// focus to the ButtonController on its object.
//
// Each virtual operation and moment below says what it does and whether an override has to call
// it. "Replaceable" means an override owns the step and the section's version runs only if called.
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
  // Lays the section out for the current screen size and records it. An override that lays out
  // need not call it: the screen-size watch records the size itself.
  virtual void AdjustPositions();
  // The end of Hide's slide: calls Deactivate. An override that still wants the section switched
  // off calls it.
  virtual void onDoneHiding();
  // The end of Show's slide: nothing. Replaceable.
  virtual void onDoneShowing();
  // isVisible. Replaceable.
  virtual bool IsVisible();
  // The title screen's request to show its title board: nothing here. Replaceable.
  virtual void ShowTitleBoard();

 protected:
  // ---- moments ---------------------------------------------------------------------------------------
  // Creation: records initialPosition (the hidden position). Replaceable (screens and dialogs do).
  void Awake() override;
  // First enable: schedules initialAction for the next timed-call pass. Replaceable (screens and
  // dialogs do).
  void Start() override;
  // Frame step: the screen-size watch. A section with a frame step of its own calls it, or
  // watchScreenSize, to keep following the screen; for screens the engine runs the watch itself.
  void Update() override;
  // AdjustPositions when the screen size differs from the one recorded, then records it.
  void watchScreenSize();
};

}  // namespace mahjong
