// GenericButton: a touchable control that reports its clicks to an IButtonHandler.
//
// A button is a scene object with a collider and a few optional children for its looks:
// "Highlighter" (the remote/game-pad focus), "DownState" (pressed), "DisabledState" and "Text"
// (a text mesh showing the label). Its handler is a scene value, else the component on the
// object named "ScreenController". The plain button clicks 0.01 s (game time) after every
// release, wherever the pointer went, and at once while the game is paused; the validity of the
// click is only recorded. Buttons lying on a scrolling or swiping plane pass their pointer steps
// on to it, and a plain one then leaves the click to the plane. While a confirmation of the menu
// layer is open (UIEvents::visibleDialogCount > 0) presses are ignored.
//
// The moments and virtual operations below say what they do and whether an override has to call
// them; "replaceable" means an override owns the step and this version runs only if called.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace mahjong {

class IButtonHandler;
class PassThroughPlane;

class GenericButton : public engine::Component {
  ENGINE_COMPONENT(GenericButton)

 public:
  GenericButton();

  // ---- fields ---------------------------------------------------------------------------------------
  engine::Ref<IButtonHandler> mButtonHandler;
  std::string mLabel;
  engine::Vec3 mClickWorldPosition;   // world point under the pointer at the press
  engine::Vec2 mClickScreenPosition;  // pointer pixels at the press
  engine::Plane mHitPlane;            // through the button, facing the camera
  bool mIsClicked = false;            // result of the last validity test
  engine::Ref<PassThroughPlane> mContainerPlane;
  float mMouseDownTime = 0;
  float mDragMaxDistance = 0;
  bool isEnabled = true;
  engine::Ref<engine::SceneObject> highlighter;
  engine::Ref<engine::SceneObject> downStateLayer;
  std::vector<engine::Ref<GenericButton>> tabbingLeft, tabbingRight, tabbingUp, tabbingDown;
  engine::AudioClipRef clickSound;  // rubber buttons' own click, may be none
  bool isMouseDown = false;

  // The limits of a valid click (world units, seconds, pixels).
  static constexpr float kValidWorldDistance = 0.5f;
  static constexpr float kValidQuickSeconds = 0.5f;
  static constexpr float kValidDragMaxDistance = 50.0f;
  static constexpr float kValidSlowSeconds = 3.0f;
  static constexpr float kValidScreenPixels = 20.0f;
  static constexpr float kClickDelaySeconds = 0.01f;
  static constexpr float kHideDownStateSeconds = 0.1f;

  // ---- looks -------------------------------------------------------------------------------------------
  // Switches the "Highlighter" child on / off (the remote focus). Replaceable.
  virtual void Highlight();
  virtual void Unhighlight();
  void ShowDownState();
  void HideDownState();
  void SetText(const std::string& text);
  // A disabled button still reacts to the pointer; only the focus controller skips it.
  void Enable(bool shouldEnable);
  bool IsEnabled() const { return isEnabled; }
  // Switches the button's object on or off. Replaceable.
  virtual void SetActive(bool bActive);

  // ---- pointer -----------------------------------------------------------------------------------------
  // Where the ray from the main camera through the pointer meets mHitPlane; zero when it does not.
  engine::Vec3 GetHitPoint() const;
  engine::Vec3 GetScreenHitPoint() const;
  // Whether the release ends a click: quick and near the press, or slow but hardly moved.
  // Replaceable (some kinds always or never click).
  virtual bool IsValidClick();
  // The click step: records validity, sets touch mode, reports the click (not for buttons on a plane).
  void InvokeClickHandler();

  // ---- remote and game pad -------------------------------------------------------------------------------
  // Activation by the confirm key: ends a plane's drag, then reports the click. Replaceable (each
  // kind clicks its own way).
  virtual void HandleKeyDownFromNonTouch();
  // Asks the handler; false without one. Replaceable.
  virtual bool HandleTabbingLeft();
  virtual bool HandleTabbingRight();
  virtual bool HandleTabbingUp();
  virtual bool HandleTabbingDown();

  // The press step, for code that presses a button as if by the pointer (a plane's key action).
  void Press() { OnMouseDown(); }

 protected:
  // ---- moments -------------------------------------------------------------------------------------------
  // Run by the engine before a kind's own moments (a kind's Awake and Start are its own):
  // creation finds "Highlighter" and "DownState" and switches both off; first enable takes the hit
  // plane, the label from "Text" and the default handler ("ScreenController"). The framework's
  // kinds add their own steps to these and end the chain (final).
  void baseAwake() override;
  void baseStart() override;
  // Press: refused while a confirmation is open; else records the press and shows the pressed look
  // (or hands the press to its plane). Replaceable (a kind that clicks on the press).
  void OnMouseDown() override;
  // Drag: the farthest distance from the press; hands the drag to its plane. Replaceable.
  void OnMouseDrag() override;
  // Frame step: nothing. Replaceable.
  void Update() override;
  // Release: the click step 0.01 s later (at once while paused), the pressed look goes. Replaceable
  // (each kind releases its own way); a kind that replaces it checks consumeRefusedPress first.
  void OnMouseUp() override;
  // Pointer exit: the pressed look goes. Replaceable.
  void OnMouseExit() override;

  // The sound manager's click sound, when there is a manager.
  static void playButtonClickSound();
  static void playSound(const engine::AudioClipRef& clip);
  engine::SceneObject* findChild(std::string_view name) const;
  // True (once) for the release of a press that was refused because a confirmation was open:
  // that release must not click either.
  bool consumeRefusedPress();

 private:
  bool mPressRefused = false;
};

}  // namespace mahjong
