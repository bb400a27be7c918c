// ButtonController: keeps one button of a group focused for remotes, game pads and keyboards.
//
// The arrow keys or the stick move the focus through the buttons' neighbour lists (the
// handler is asked first), at most once per 0.2 s while held in one direction and at once when
// the direction changes; the dominant axis wins. Return, keypad Enter or game-pad button 0
// activates the focused button. In touch mode nothing is highlighted; while a dialog is up, it
// holds the focus (engine::InputLayer): a group takes keys only if it stands on that dialog's
// layer or above it. A group on a dialog takes keys only while its dialog is shown. While a question of the
// menu layer is open (UIEvents::visibleDialogCount), every group is frozen.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

namespace mahjong {

class GenericButton;
class GenericDialogController;

class ButtonController : public engine::Component {
  ENGINE_COMPONENT(ButtonController)

 public:
  std::vector<engine::Ref<GenericButton>> listOfButtons;
  engine::Ref<GenericButton> activeButton;
  float previousXAxisValue = 0, previousYAxisValue = 0;
  bool isControllerAvailable = false;
  bool isTouchDetected = false;                        // touch mode in the previous frame
  float lastJoystickMoveTime = 0;                      // time since the scene loaded, at the last move or activation
  engine::Ref<engine::TextMesh> hTextMesh, vTextMesh;  // optional debug displays

  static constexpr float kRepeatSeconds = 0.2f;
  static constexpr float kStickThreshold = 0.75f;

  // Focuses a button (nothing in touch mode).
  void SetActiveButton(GenericButton* button);
  // Appends the buttons of the container's direct children.
  void AddButtons(engine::SceneObject* container);
  // The first usable entry (exists, active, enabled); optionally focuses it.
  GenericButton* FindActive(const std::vector<engine::Ref<GenericButton>>& list, bool shouldSetAsActive);
  void UnhighlightAll();

 protected:
  // Creation: the focus is always offered (pads may be plugged in at any time). Replaceable.
  void Awake() override;
  // First enable, run by the engine before any Start of the group's own: collects the buttons of
  // the object's children and focuses the first.
  void baseStart() final;
  // Frame step: moves the focus by keys and stick, activates it by the confirm key. Replaceable.
  void Update() override;

 private:
  void moveBackward(bool vertical);
  void moveForward(bool vertical);
  bool isFrozenBehindDialog() const;
  // The dialog this group sits on (its object or an ancestor), if any.
  GenericDialogController* ownDialog() const;
  void appendButtonsOf(engine::SceneObject& container);
};

}  // namespace mahjong
