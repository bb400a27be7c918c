// Opening the privacy, ads, store and makers' pages.
#include "services/PolicyLink.h"

#include "platform/core/Log.h"
#include "platform/links/LinkOpener.h"
#include "platform/storage/KeyValueStore.h"
#include "services/GDPRDialogController.h"
#include "services/ads/ServiceSettings.h"
#include "ui/GenericButton.h"

namespace mahjong {

using engine::Log;

// Opens web pages for the privacy policy, the ads information and the store, using addresses from
// ServiceSettings. Static methods do the opening; button presses, the consent dialogs' "learn
// more" message and the receivers bound by name all end in one of them. Only HandleButtonClick is
// held back while the GDPRDialogController question is visible.
PolicyLink::PolicyLink() {
  addReceiver<&PolicyLink::OnGDPRLearnMoreClicked>("OnGDPRLearnMoreClicked");
  addReceiver<&PolicyLink::NonStaticOpenGDPRLink>("NonStaticOpenGDPRLink");
  addReceiver<&PolicyLink::NonStaticOpenPrivacyPolicyLink>("NonStaticOpenPrivacyPolicyLink");
  addReceiver<&PolicyLink::NonStaticOpenPrivacyPolicyLinkOnRateYes>("NonStaticOpenPrivacyPolicyLinkOnRateYes");
}

void PolicyLink::OpenLink() {
  Log::write("PolicyLink :OpenLink");
  ServiceSettings::openPage(ServiceSettings::current().privacyPolicyUrl, "the privacy policy");
}

void PolicyLink::OpenGDPRLink() {
  Log::write("PolicyLink :OpenGDPRLink");
  ServiceSettings::openPage(ServiceSettings::current().adsInfoUrl, "the page about ads");
}

void PolicyLink::OpenRateLink() {
  const ServiceSettings& s = ServiceSettings::current();
  Log::write("PolicyLink :OpenRateLink ", s.productName, " ", s.packageId);
  const std::string page = s.storePageUrl();
  if (page.empty()) {
    // Without a store there is nothing to rate, and the player has not rated.
    Log::write("PolicyLink: no store address is set; nothing to rate");
    return;
  }
  // Written before the page is opened and whatever comes of opening it, so pressing the button is
  // what counts as having rated.
  engine::KeyValueStore::instance().setString(kPlayerHasRatedKey, "yes");
  engine::LinkOpener::open(page);
}

void PolicyLink::HandleButtonClick(GenericButton* button) {
  const std::string& name = buttonName(button);
  Log::write("PolicyLink :::HandleButtonClick ", name);
  // The consent question comes first: nothing leaves the game while it is asked.
  if (GDPRDialogController::isVisible) return;
  // Two separate tests, not a choice: a name containing both words would open both pages. The
  // comparison is case-sensitive.
  if (name.find("Privacy") != std::string::npos) OpenLink();
  if (name.find("Rate") != std::string::npos) OpenRateLink();
}

// Reached by message, not through HandleButtonClick, so it works while the consent dialog is on
// screen, which is when it is needed.
void PolicyLink::OnGDPRLearnMoreClicked() {
  Log::write("PolicyLink::OnGDPRLearnMoreClicked");
  OpenGDPRLink();
}

void PolicyLink::NonStaticOpenGDPRLink() {
  Log::write("PolicyLink::NonStaticOpenGDPRLink");
  OpenGDPRLink();
}

void PolicyLink::NonStaticOpenPrivacyPolicyLink() {
  Log::write("PolicyLink::NonStaticOpenPrivacyPolicyLink");
  OpenLink();
}

void PolicyLink::NonStaticOpenPrivacyPolicyLinkOnRateYes() {
  Log::write("PolicyLink::NonStaticOpenPrivacyPolicyLinkOnRateYes");
  // Whatever the method's name suggests, this opens the store page, not the privacy policy, and so
  // also marks the player as having rated.
  OpenRateLink();
}

}  // namespace mahjong
