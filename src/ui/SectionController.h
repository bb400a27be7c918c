// SectionController: a movable section of a screen (a board or a dialog) that slides to the
// centre of the view to show itself and back to where it was placed to hide itself.
//
// A section is authored off-screen at its hidden position; the view's centre is the world origin.
// It counts as visible from creation, but its first Show or Hide always runs its animation. It
// watches the screen size (AdjustPositions once per change) and can hand the remote and game-pad
// focus to the ButtonController on its object.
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

  // ---- handler answers -----------------------------------------------------------------------------
  bool HandleButtonDown(GenericButton* button) override;
  void HandleButtonPreClick(GenericButton* button) override;
  void HandleButtonClick(GenericButton* button) override;

  // ---- showing and hiding ----------------------------------------------------------------------------
  // Slides to the hidden position, then deactivates the object.
  virtual void Hide();
  virtual void Deactivate();
  // Activates the object and slides it to the centre.
  virtual void Show();
  // Takes the ButtonController of this object and gives the focus to activeButton.
  virtual void ActivateButtonController();
  // Records the screen size; sections that lay themselves out do it here.
  virtual void AdjustPositions();
  virtual void onDoneHiding();
  virtual void onDoneShowing();
  virtual bool IsVisible();
  virtual void ShowTitleBoard();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace mahjong
