// HelpDialog: a card of the menu layer with a title ("TitleText") and a text ("Text"), brought in
// and out by its animator (trigger and flag "Running"), over the darkening "BlackArea" like the
// questions of the layer. It hides itself whenever it is switched on, so it is up only after
// Show. Its close button (a standard-interface button, selected and framed while the card is up
// and keys drive the interface) answers the confirm key; the back key presses it too.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/render/Animator.h"
#include "platform/widgets/UIButton.h"

namespace mahjong {

class HelpDialog : public engine::Component {
  ENGINE_COMPONENT(HelpDialog)

 public:
  engine::Ref<engine::Animator> dialogAnimator;     // default: its own
  engine::Ref<engine::Animator> blackAreaAnimator;  // default: the one of "BlackArea"
  engine::Ref<engine::UIButton> closeButton;        // default: the first button on it

  void Show();
  void Hide();
  bool IsShown() const { return mShown; }
  void SetTitleText(const std::string& text);
  void SetText(const std::string& text);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void setChildText(std::string_view child, const std::string& text);
  void showFocusFrame(bool on);
  bool mShown = false;
  int mShownFrame = -1;
};

}  // namespace mahjong
