// GDPREvent: the consent question on the menu layer of the engine's standard interface, with two
// of that layer's confirm dialogs ("GDPRDialog1", the question; "GDPRDialog2", the explanation
// after "no") placed in the scene. It works like GDPRDialogController with these differences:
// its choice state is its own, its wording comes from the menu address of the settings (without
// extra headers or a time-out; the whole reply is logged; no button texts), a wording that
// cannot be read is ignored without a word, it asks 1 s after the wording came and only when no
// choice is stored, and after an answer it stays in the scene.
//
// The dialogs are shown and hidden by the messages "Show" and "Hide" sent to their objects (the
// menu layer's ConfirmDialog receives them); its buttons are bound to the receivers "OnGDPRYes",
// "OnGDPRNo", "OnGDPR2Agree", "OnGDPR2Back" and "OnLearnMoreButtonClicked" of this component.
// While the question is up it counts as one open dialog of the menu layer (UIEvents), so that
// the screen under it takes no presses, as under the layer's other questions.
//
// The title scene's menu layer holds one: a player whose stored choice is gone (erased with all
// progress) is asked again there.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace mahjong {

class UIEvents;

class GDPREvent : public engine::Component {
  ENGINE_COMPONENT(GDPREvent)

 public:
  GDPREvent();

  static constexpr float kShowDelaySeconds = 1.0f;
  static constexpr float kHideDelaySeconds = 1.0f;
  static constexpr size_t kMaxReplyBytes = 64 * 1024;

  // True while its question is on screen.
  static bool isVisible;

  std::string gdprChoice = "-1";
  bool playerHasMadeChoice = false;
  std::string url;  // default: the menu consent wording address of the settings
  engine::Ref<engine::SceneObject> gdprDialog1, gdprDialog2;
  engine::Ref<UIEvents> uiEvents;  // the menu layer that counts the question; default: the scene's

  void ShowDialog();
  void OnGDPRYes();
  void OnGDPRNo();
  void OnGDPR2Agree();
  void OnGDPR2Back();
  void OnLearnMoreButtonClicked();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The question is answered: the menu layer's count takes its one away half a second later.
  void answered();
  engine::Routine GetText();
  void CheckIfShouldAutoShowDialog();
  void BroadcastChoice();
  void ClearVisible();

  bool mCounted = false;  // the question is in the menu layer's count of open dialogs
};

}  // namespace mahjong
