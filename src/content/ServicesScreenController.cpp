// The screen of the services scene.
#include "content/ServicesScreenController.h"

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "services/GDPRDialogController.h"
#include "services/PolicyLink.h"
#include "services/RateDialogController.h"
#include "services/ads/AdMobController.h"
#include "ui/GenericButton.h"

namespace mahjong::content {

using namespace engine;

// Turns clicks in the services scene into calls on the ads, the consent and rate dialogs and the
// privacy page. Three paths meet here: HandleButtonClick picks an action by button name, the
// "OnGDPRChanged" message registered in this constructor restarts the ads, and Update polls the ad
// state for the status line. Rewards arrive through the separate ServicesRewardListener, which
// calls noteReward. The two text references are set from outside, and the code tolerates their
// absence.
ServicesScreenController::ServicesScreenController() {
  addReceiver<&ServicesScreenController::OnGDPRChanged>("OnGDPRChanged");
}

// The names are those of the entries in ServicesScene.cpp. A name that matches no branch is logged
// and otherwise ignored.
void ServicesScreenController::HandleButtonClick(GenericButton* button) {
  const std::string& name = buttonName(button);
  Log::write("ServicesScreenController::HandleButtonClick ", name);
  if (name == "LevelSelectVisitButton") {
    // The level select's rule: every fourth visit, an interstitial without the time limits.
    if (++levelSelectVisits == 4) {
      // Restarts the cycle, so the status line goes from 3/4 to 0/4 and does not show 4/4.
      levelSelectVisits = 0;
      ShowInterstitial(true);
    }
  } else if (name == "PacedInterstitialButton") {
    ShowInterstitial();
  } else if (name == "RewardedVideoButton") {
    if (IsRewardAdAvailable()) {
      ShowRewardAd();
    } else {
      // What the board does without a video: the reward at once.
      for (RewardAdListener* l : scene().findObjectsOfType<RewardAdListener>()) {
        // Completed comes before Closed for each listener. The scene's own listener counts on
        // Closed, so this path adds exactly one per listener of that kind.
        l->OnRewardVideoCompleted();
        l->OnRewardVideoClosed();
      }
    }
  } else if (name == "BannerButton") {
    // Goes by what the app last asked for, not by whether a banner has loaded, so the button also
    // toggles while none is there.
    if (AdMobController::isBannerSetToVisibleByApp) {
      HideBannerAd();
    } else {
      ShowBannerAd(true);
    }
  } else if (name == "FirstLaunchConsentButton") {
    // As on a first launch: no choice stored yet.
    KeyValueStore::instance().deleteKey(GDPRDialogController::kChoiceKey);
    if (GDPRDialogController::CheckIfPlayerHasMadeChoice() == false) GDPRDialogController::CreateInstance(false);
  } else if (name == "OptionsConsentButton") {
    GDPRDialogController::CreateInstance(true);
  } else if (name == "RatePromptButton") {
    RateDialogController::CreateInstance(true);
  } else if (name == "PrivacyPolicyButton") {
    OpenPrivacyPolicy();
  }
}

void ServicesScreenController::OnGDPRChanged(const std::string& choice) {
  // As the title screen does: the ads start again with the new consent.
  Log::write("ServicesScreenController::OnGDPRChanged ", choice);
  // The old ads go before SetupAds makes a fresh start. The banner is then requested again even if
  // the Banner button had switched it off.
  DisposeAllAds();
  HideBannerAd();
  SetupAds();
  ShowBannerAd(true);
}

void ServicesScreenController::noteReward() {
  // The count goes up even without a text to show it in.
  ++rewardsGranted;
  if (rewardText) rewardText->setText("Rewards granted: " + std::to_string(rewardsGranted));
}

void ServicesScreenController::Update() {
  ScreenController::Update();
  if (!status) return;
  auto yes = [](bool b) { return b ? "yes" : "no"; };
  // Reads "none" while no choice is stored, for instance right after the first-run button has
  // deleted the key.
  const std::string consent = KeyValueStore::instance().getString(GDPRDialogController::kChoiceKey, "none");
  // The video object is tested before it is asked whether it has loaded, so a missing one reads
  // "no".
  std::string line = std::string("Banner loaded: ") + yes(AdMobController::isBannerLoaded) +
                     "   Interstitial ready: " + yes(AdMobController::IsFullscreenLoaded()) + "   Video ready: " +
                     yes(AdMobController::rewardBasedVideo && AdMobController::rewardBasedVideo->isLoaded()) +
                     "   Consent: " + consent + "   Level-select visits: " + std::to_string(levelSelectVisits) + "/4";
  // This runs every frame; comparing first keeps the text from being set again when nothing has
  // changed.
  if (status->text != line) status->setText(line);
}

// Counts on closing and leaves OnRewardVideoCompleted alone, since counting in both would give two
// for one video.
void ServicesRewardListener::OnRewardVideoClosed() {
  if (screen) screen->noteReward();
}

}  // namespace mahjong::content
