// PolicyLink: opens the pages outside the game - the privacy policy, the page about ads and
// personal data and the store page for rating the game - through the engine's link opener
// (engine::LinkOpener, which refuses anything but http, https and the store's own addresses).
// The addresses are settings (ServiceSettings); the title screen opens the makers' other pages
// itself, from the addresses the title scene gives it.
//
// As a button handler it serves privacy and rate buttons by name, and ignores them while the
// consent dialog is on screen; it also receives "OnGDPRLearnMoreClicked" from that dialog.
#pragma once

#include "ui/IButtonHandler.h"

namespace mahjong {

class PolicyLink : public IButtonHandler {
  ENGINE_COMPONENT(PolicyLink)

 public:
  PolicyLink();

  static constexpr const char* kPlayerHasRatedKey = "rate_dialog_player_has_rated";

  // The privacy policy.
  static void OpenLink();
  // The page about ads and personal data.
  static void OpenGDPRLink();
  // The store's page of this game; the player counts as having rated and is not asked again.
  static void OpenRateLink();

  // A name containing "Privacy" opens the privacy page; then one containing "Rate" the store page.
  void HandleButtonClick(GenericButton* button) override;
  void OnGDPRLearnMoreClicked();
  // For buttons of the menu layer, bound by name.
  void NonStaticOpenGDPRLink();
  void NonStaticOpenPrivacyPolicyLink();
  void NonStaticOpenPrivacyPolicyLinkOnRateYes();
};

}  // namespace mahjong
