// The ad provider: banner, interstitials and the rewarded video on the engine's ad network.
#include "services/ads/AdMobController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/storage/KeyValueStore.h"
#include "services/ads/AdPlacementSettings.h"
#include "services/ads/RewardAdListener.h"

namespace mahjong {

using namespace engine;
using engine::ads::AdNetwork;

// Requests, shows and drops the banner, the interstitial and the rewarded video, and keeps their
// state in static fields shared by the whole game. Each request first goes through Initialize,
// which starts the network if needed and reads the consent again, then registers its handlers and
// loads with a newly built ad request. Network events are queued to the main thread, where the
// handlers update the flags that the show and create methods test. Banner and interstitial events
// carry the generation of their object, so late ones from a replaced object have no effect.
bool AdMobController::isInitialized = false;
// Holds "1" for non-personalised ads and "0" otherwise; createAdRequest adds the extra only for
// "1".
std::string AdMobController::npa = "1";
std::unique_ptr<ads::BannerView> AdMobController::bannerView;
bool AdMobController::isBannerLoaded = false;
bool AdMobController::isBannerLoading = false;
// What the game wants, kept apart from what has loaded: a banner may be wanted before it arrives,
// or arrive when it is no longer wanted.
bool AdMobController::isBannerSetToVisibleByApp = false;
// Game time of the last banner request, not of its arrival; it limits how soon an unanswered or
// failed request is repeated.
float AdMobController::lastBannerTimestamp = 0;
std::unique_ptr<ads::InterstitialAd> AdMobController::interstitial;
// Starts as true, meaning that nothing is waiting to be shown, so CreateFullscreen is free to
// request.
bool AdMobController::hasShownTheCurrentlyLoadedInterstitial = true;
int AdMobController::numOfTimesFullscreenIsLoaded = 0;
float AdMobController::lastInterstitialTimestamp = 0;
bool AdMobController::isInterstitialOpen = false;
// Points to an object that the network hands out by reference, so it is not deleted here. It stays
// null until Start has run, and the video methods then do nothing.
ads::RewardBasedVideoAd* AdMobController::rewardBasedVideo = nullptr;
bool AdMobController::isRewardVideoLoaded = false;
bool AdMobController::isRewardVideoShown = false;
bool AdMobController::isRewardVideoCompleted = false;

namespace {

// Each banner and interstitial object gets a new number; an event posted by an object that has
// since been replaced or destroyed finds another number on the main thread and is dropped.
unsigned bannerGeneration = 0;
unsigned interstitialGeneration = 0;
// Moves only on a class reset, because the same video object serves every request, unlike the
// banner and the interstitial.
unsigned videoGeneration = 0;

const bool kRegistered = ClassState::onReset([] {
  AdMobController::isInitialized = false;
  AdMobController::npa = "1";
  AdMobController::bannerView.reset();
  AdMobController::isBannerLoaded = false;
  AdMobController::isBannerLoading = false;
  AdMobController::isBannerSetToVisibleByApp = false;
  AdMobController::lastBannerTimestamp = 0;
  AdMobController::interstitial.reset();
  AdMobController::hasShownTheCurrentlyLoadedInterstitial = true;
  AdMobController::numOfTimesFullscreenIsLoaded = 0;
  AdMobController::lastInterstitialTimestamp = 0;
  AdMobController::isInterstitialOpen = false;
  if (AdMobController::rewardBasedVideo) AdMobController::rewardBasedVideo->events().clearAll();
  AdMobController::rewardBasedVideo = nullptr;
  AdMobController::isRewardVideoLoaded = false;
  AdMobController::isRewardVideoShown = false;
  AdMobController::isRewardVideoCompleted = false;
  // Handlers already queued for the main thread still run after the reset; the new numbers make
  // them drop their events instead of writing into the fresh state.
  ++bannerGeneration;
  ++interstitialGeneration;
  ++videoGeneration;
});

// The handler registered with the network: on whatever thread the event comes, it only queues
// the real handler for the main thread. It reads nothing shared on the network's thread.
std::function<void()> onMainThread(const unsigned* generation, void (*handler)()) {
  // The number is copied when the handler is registered and compared when the queued call runs. If
  // a banner registered under 4 is replaced, the counter becomes 5, and a "loaded" event still
  // queued from the old one finds 5 instead of 4 and is ignored.
  const unsigned registeredFor = *generation;
  return [generation, registeredFor, handler] {
    MainThread::post([generation, registeredFor, handler] {
      if (*generation == registeredFor) handler();
    });
  };
}

template <class T>
std::function<void(T)> onMainThread(const unsigned* generation, void (*handler)(const T&)) {
  // The value is taken as a copy and moved into the queued call, since that call runs after the
  // network's own handler has returned.
  const unsigned registeredFor = *generation;
  return [generation, registeredFor, handler](T value) {
    MainThread::post([generation, registeredFor, handler, value = std::move(value)] {
      if (*generation == registeredFor) handler(value);
    });
  };
}

// No failure of the network may reach the game.
template <class F>
void guarded(const char* what, F&& f) {
  // The rest of f is skipped after a throw, but the caller carries on. If createBanner throws, for
  // example, bannerView has already been emptied, so the next show call makes a new request.
  try {
    f();
  } catch (const std::exception& e) {
    Log::write("AdMobController ", what, " failed: ", e.what());
  }
}

AdNetwork& network() {
  return AdNetwork::current();
}

// Looked up in the active scene at each event, so listeners of a scene that has since been left
// are not called through stale pointers.
std::vector<RewardAdListener*> rewardListeners() {
  return SceneLoader::activeScene().findObjectsOfType<RewardAdListener>();
}

}  // namespace

// ---- the component --------------------------------------------------------------------------------

void AdMobController::Start() {
  (void)kRegistered;
  Log::write("AdMobController Started");
  if (!gameObject().parent()) gameObject().dontDestroyOnLoad();
  rewardBasedVideo = &network().rewardBasedVideo();
}

// ---- set-up and consent -----------------------------------------------------------------------------

void AdMobController::Initialize() {
  // Each request calls this. A successful start is not repeated, while a failed one is tried again
  // with the next request.
  if (!isInitialized) {
    std::string error;
    bool ok = false;
    try {
      ok = network().initialize(AdPlacementSettings::AdMobAndroidAppId, error);
    } catch (const std::exception& e) {
      // A thrown failure ends in the same log line as one reported through the return value, and
      // isInitialized stays false in both cases.
      error = e.what();
    }
    if (ok) {
      isInitialized = true;
    } else {
      Log::write("AdMobController ERROR in Initialize() ", error);
    }
  }
  // Before the player has chosen, ads are non-personalised.
  SetConsent(KeyValueStore::instance().getString("GDPR_npa", "npa"));
}

void AdMobController::SetConsent(const std::string& newConsent) {
  Log::write("AdMobController.SetConsent ", newConsent);
  // Only the exact text "npa" selects non-personalised ads; any other stored value gives "0".
  npa = newConsent == "npa" ? "1" : "0";
}

ads::AdRequest AdMobController::createAdRequest() {
  // Built anew for each load, so a changed consent reaches the next request, but not an ad that is
  // already loaded.
  ads::AdRequest::Builder builder;
  if (npa == "1") builder.addExtra("npa", "1");
  builder.addExtra("max_ad_content_rating", "T");
  return builder.build();
}

// ---- the banner --------------------------------------------------------------------------------------

void AdMobController::ShowTopBannerAd() {
  // The wish is recorded first, because HandleAdLoaded hides a banner that nobody wants. While a
  // request is under way this flag is all that is needed for the banner to stay visible on
  // arrival.
  isBannerSetToVisibleByApp = true;
  Log::write("AdMobController::ShowTopBannerAd isBannerLoaded=", isBannerLoaded);
  if (isBannerLoaded && bannerView) {
    guarded("ShowTopBannerAd", [] { bannerView->show(); });
  } else if (bannerView && Time::time() - lastBannerTimestamp < kBannerRequestGuardSeconds) {
    // A request is under way.
  } else {
    // Reached when there is no banner object, or when the last request is old enough and has still
    // brought no ad. The time is noted before the request, so the guard interval runs from its
    // start.
    lastBannerTimestamp = Time::time();
    guarded("RequestBanner", [] { RequestBanner(true); });
  }
  Log::write("AdMobController::ShowTopBannerAd END");
}

// Differs from ShowTopBannerAd only in the placement of a new request. A banner that is already
// loaded is shown where it was first placed.
void AdMobController::ShowBannerAd() {
  isBannerSetToVisibleByApp = true;
  Log::write("AdMobController::ShowBannerAd isBannerLoaded=", isBannerLoaded);
  if (isBannerLoaded && bannerView) {
    guarded("ShowBannerAd", [] { bannerView->show(); });
  } else if (bannerView && Time::time() - lastBannerTimestamp < kBannerRequestGuardSeconds) {
    // A request is under way.
  } else {
    lastBannerTimestamp = Time::time();
    guarded("RequestBanner", [] { RequestBanner(false); });
  }
  Log::write("AdMobController::ShowBannerAd END");
}

// The old banner is destroyed and the generation raised before the new object exists, so that the
// handlers below are registered under the new number. Calling this directly bypasses the guard
// interval, which the show methods apply.
void AdMobController::RequestBanner(bool isTopBanner) {
  Initialize();
  isBannerLoaded = false;
  if (bannerView) bannerView->destroy();
  bannerView.reset();
  ++bannerGeneration;
  ads::AdPlacement placement;
  if (isTopBanner) {
    // With a cut-out the banner stands a little lower than the screen's edge, and always below a
    // cut-out at the top (positions are density-independent points, rounded up).
    const Rect safe = Screen::safeArea();
    // The y axis points up, so the gap above the safe area is the screen height minus the area's
    // upper edge. Heights are compared as whole pixels; when the safe area is as high as the
    // display, the offset is 0.
    const bool fullHeight = static_cast<int>(safe.height) == Screen::displayHeight();
    const float topInset = static_cast<float>(Screen::height()) - safe.yMax();
    // One point is one pixel at 160 dpi. On a screen 2340 pixels high with the safe area ending at
    // 2240, the inset is 100 pixels; at 400 dpi that is 100 / 2.5 = 40 points. The larger of this
    // and the fixed offset is used.
    const int belowCutOut = static_cast<int>(std::ceil(topInset / (Screen::dpi() / 160.0f)));
    placement = {ads::AdPosition::Custom, 0, fullHeight ? 0 : std::max(kTopBannerOffsetUnderCutOut, belowCutOut)};
  }
  bannerView = network().createBanner(AdPlacementSettings::AdMobAndroidBannerId, ads::AdSize::SmartBanner, placement);
  if (!bannerView) return;
  isBannerLoading = true;
  // All handlers are in place before loadAd, so an answer that comes at once is not lost.
  ads::AdEvents& e = bannerView->events();
  e.loaded.set(onMainThread(&bannerGeneration, &HandleAdLoaded));
  e.failedToLoad.set(onMainThread<std::string>(&bannerGeneration, &HandleAdFailedToLoad));
  e.opening.set(onMainThread(&bannerGeneration, &HandleAdOpened));
  e.closed.set(onMainThread(&bannerGeneration, &HandleAdClosed));
  e.leavingApplication.set(onMainThread(&bannerGeneration, &HandleAdLeftApplication));
  bannerView->loadAd(createAdRequest());
}

// Runs on the main thread and only for the current generation, so bannerView is the object that
// has just loaded.
void AdMobController::HandleAdLoaded() {
  isBannerLoaded = true;
  isBannerLoading = false;
  // The game may have put the banner away while it loaded.
  if (!isBannerSetToVisibleByApp && bannerView) guarded("HideBannerView", [] { bannerView->hide(); });
  Log::write("AdMobController::HandleAdLoaded event received. ");
}

// The banner object is kept, so the show methods still apply the guard interval and a failing
// network is not asked again at every call.
void AdMobController::HandleAdFailedToLoad(const std::string& message) {
  isBannerLoading = false;
  Log::write("AdMobController::HandleFailedToReceiveAd event received with message: ", message);
}

void AdMobController::HandleAdOpened() {
  Log::write("AdMobController::HandleAdOpened event received");
}

void AdMobController::HandleAdClosed() {
  Log::write("AdMobController::HandleAdClosed event received");
}

void AdMobController::HandleAdLeftApplication() {
  Log::write("AdMobController::HandleAdLeftApplication event received");
}

void AdMobController::HideBannerAd() {
  Log::write("AdMobController::HideBannerAd  legacy");
  if (!isBannerSetToVisibleByApp) return;
  // Clearing the wish also covers a banner that is still loading: there is nothing to hide yet,
  // and HandleAdLoaded hides it when it arrives.
  isBannerSetToVisibleByApp = false;
  if (!isInitialized) Initialize();
  if (bannerView) {
    try {
      bannerView->hide();
    } catch (const std::exception& e) {
      Log::write("AdMobController::HideBannerView ERROR ", e.what());
    }
  }
  Log::write("AdMobController::HideBannerAd  legacy DONE");
}

// A wanted banner that is still loading already reports the place it will take, so a layout can
// keep that strip free before the ad appears. After a failed load, or without a banner, the
// rectangle is empty.
Rect AdMobController::BannerScreenRect() {
  if (!bannerView) return {};
  if (isBannerLoaded) return bannerView->screenRect();
  return isBannerLoading && isBannerSetToVisibleByApp ? bannerView->placementRect() : Rect{};
}

Rect AdMobController::SafeAreaClearOfBanner() {
  Rect safe = Screen::safeArea();
  const Rect banner = BannerScreenRect();
  if (banner.width <= 0 || banner.height <= 0) return safe;
  // The banner's middle decides which edge it belongs to. On a screen 2400 high, a banner from
  // 2150 to 2300 has its middle at 2225, above 1200, so a safe area from 0 to 2300 is cut to end
  // at 2150.
  if (banner.y + banner.height / 2 > static_cast<float>(Screen::height()) / 2) {
    // A strip along the top: the area ends under it.
    const float top = std::min(safe.yMax(), banner.y);
    safe.height = std::max(0.0f, top - safe.y);
  } else {
    const float bottom = std::max(safe.y, banner.yMax());
    // The height has to be computed before y moves, because yMax() depends on y. With a safe area
    // from 60 to 2300 and a banner from 0 to 150, the bottom is 150 and the height 2150. The limit
    // of 0 covers a banner that leaves no room.
    safe.height = std::max(0.0f, safe.yMax() - bottom);
    safe.y = bottom;
  }
  return safe;
}

// ---- interstitials ---------------------------------------------------------------------------------------

void AdMobController::CreateFullscreen() {
  Log::write("AdMobController::CreateFullScreen  legacy numOfTimesFullscreenIsLoaded=", numOfTimesFullscreenIsLoaded,
             " hasShownTheCurrentlyLoadedInterstitial=", hasShownTheCurrentlyLoadedInterstitial);
  const float now = Time::time();
  // The burst count restarts once enough game time has passed since the last request, so the limit
  // applies to requests in quick succession and not to the whole run.
  if (now - lastInterstitialTimestamp > kInterstitialBurstResetSeconds) {
    Log::write("Resetting numOfTimesFullscreenIsLoaded to 0");
    numOfTimesFullscreenIsLoaded = 0;
  }
  // Normally a new ad is requested only after the last one was used and while the burst count is
  // within its limit. The count is tested before it is raised, so the limit itself still passes. A
  // zero time, as at the start or after DisposeAllAds, or a missing object leads to a request
  // regardless of both.
  if ((numOfTimesFullscreenIsLoaded <= kMaxInterstitialBurstIndex && hasShownTheCurrentlyLoadedInterstitial) ||
      lastInterstitialTimestamp == 0 || !interstitial) {
    guarded("RequestInterstitial", [] { RequestInterstitial(); });
    // Marks the requested ad as unused, so repeated calls while it loads or waits do not replace
    // it.
    hasShownTheCurrentlyLoadedInterstitial = false;
    lastInterstitialTimestamp = now;
    ++numOfTimesFullscreenIsLoaded;
  }
  Log::write("AdMobController::CreateFullScreen  legacy DONE");
}

// Follows the same order as RequestBanner: drop the old object, raise the generation, create,
// register the handlers, and load last. If the network gives no object, interstitial stays null
// and the next CreateFullscreen tries again.
void AdMobController::RequestInterstitial() {
  Initialize();
  if (interstitial) interstitial->destroy();
  interstitial.reset();
  ++interstitialGeneration;
  interstitial = network().createInterstitial(AdPlacementSettings::AdMobAndroidInterstitialId);
  if (!interstitial) return;
  ads::AdEvents& e = interstitial->events();
  e.loaded.set(onMainThread(&interstitialGeneration, &HandleInterstitialLoaded));
  e.failedToLoad.set(onMainThread<std::string>(&interstitialGeneration, &HandleInterstitialFailedToLoad));
  e.opening.set(onMainThread(&interstitialGeneration, &HandleInterstitialOpened));
  e.closed.set(onMainThread(&interstitialGeneration, &HandleInterstitialClosed));
  e.leavingApplication.set(onMainThread(&interstitialGeneration, &HandleInterstitialLeftApplication));
  Log::write("AdMobController::RequestInterstitial  before calling createAdRequest");
  interstitial->loadAd(createAdRequest());
}

void AdMobController::HandleInterstitialLoaded() {
  hasShownTheCurrentlyLoadedInterstitial = false;
  Log::write("AdMobController::HandleInterstitialLoaded event received");
}

void AdMobController::HandleInterstitialFailedToLoad(const std::string& message) {
  // Without an object the next CreateFullscreen requests again, whatever the burst count.
  if (interstitial) interstitial->destroy();
  interstitial.reset();
  // The object is gone, so any further event it has queued must not be taken for one of its
  // successor.
  ++interstitialGeneration;
  Log::write("AdMobController::HandleInterstitialFailedToLoad event received with message: ", message);
}

void AdMobController::HandleInterstitialOpened() {
  Log::write("AdMobController::HandleInterstitialOpened event received");
}

// Ends the state that ShowFullscreen began; until this event is handled on the main thread,
// IsInterstitialOpen keeps reporting true.
void AdMobController::HandleInterstitialClosed() {
  isInterstitialOpen = false;
  Log::write("AdMobController::HandleInterstitialClosed event received");
}

void AdMobController::HandleInterstitialLeftApplication() {
  Log::write("AdMobController::HandleInterstitialLeftApplication event received");
}

// Asks the ad object itself and not a flag, so the answer does not depend on whether the queued
// "loaded" event has been handled.
bool AdMobController::IsFullscreenLoaded() {
  return interstitial && interstitial->isLoaded();
}

void AdMobController::ShowFullscreen() {
  Log::write("AdMobController ShowFullscreen hasShownTheCurrentlyLoadedInterstitial=",
             hasShownTheCurrentlyLoadedInterstitial);
  // With no unused ad there is nothing to show, so the call is spent on requesting the next one,
  // under the limits of CreateFullscreen.
  if (hasShownTheCurrentlyLoadedInterstitial) {
    CreateFullscreen();
    return;
  }
  // Set before the attempt, which lets the next CreateFullscreen request a successor. If the ad
  // was still loading, HandleInterstitialLoaded sets the flag back to false when it arrives.
  hasShownTheCurrentlyLoadedInterstitial = true;
  if (IsFullscreenLoaded()) {
    // Set before show and not in the opened handler, whose event arrives later through the queue;
    // a scene change asked for in between is already held back.
    isInterstitialOpen = true;
    guarded("ShowFullscreen", [] { interstitial->show(); });
  } else {
    Log::write("Interstitial is not ready yet.");
  }
}

// ---- the rewarded video -------------------------------------------------------------------------------------

void AdMobController::CreateRewardBasedVideo() {
  Log::write("AdMobController::CreateRewardBasedVideo");
  guarded("RequestRewardBasedVideo", [] { RequestRewardBasedVideo(); });
}

void AdMobController::RequestRewardBasedVideo() {
  Log::write("AdMobController::RequestRewardBasedVideo");
  Initialize();
  Log::write("AdMobController::RequestRewardBasedVideo IsRewardReady() = ", IsRewardReady());
  if (AdPlacementSettings::AdMobAndroidRewardedId.empty()) return;
  // A loaded video is kept until it is used, so repeated calls from SetupAds cost no further
  // requests.
  if (!rewardBasedVideo || IsRewardReady()) return;
  ads::RewardedAdEvents& e = rewardBasedVideo->events();
  // The handlers go onto the one shared video object at each request, all under a generation that
  // does not change between requests.
  e.loaded.set(onMainThread(&videoGeneration, &HandleRewardBasedVideoLoaded));
  e.failedToLoad.set(onMainThread<std::string>(&videoGeneration, &HandleRewardBasedVideoFailedToLoad));
  e.opening.set(onMainThread(&videoGeneration, &HandleRewardBasedVideoOpened));
  e.started.set(onMainThread(&videoGeneration, &HandleRewardBasedVideoStarted));
  e.rewarded.set(onMainThread<ads::Reward>(&videoGeneration, &HandleRewardBasedVideoRewarded));
  e.closed.set(onMainThread(&videoGeneration, &HandleRewardBasedVideoClosed));
  e.leavingApplication.set(onMainThread(&videoGeneration, &HandleRewardBasedVideoLeftApplication));
  rewardBasedVideo->loadAd(createAdRequest(), AdPlacementSettings::AdMobAndroidRewardedId);
}

bool AdMobController::IsRewardReady() {
  if (!rewardBasedVideo) {
    Log::write("AdMobController::IsRewardReady() returning false");
    return false;
  }
  // Stays false if the network throws, so a failing query counts as "not ready".
  bool ready = false;
  guarded("IsRewardReady", [&] { ready = rewardBasedVideo->isLoaded(); });
  Log::write("AdMobController::IsRewardReady() = ", ready);
  return ready;
}

// Does nothing without a loaded video, so callers can offer the reward according to IsRewardReady
// and need no further check here.
void AdMobController::ShowRewardVideo() {
  Log::write("AdMobController::ShowRewardVideo");
  if (!IsRewardReady()) return;
  isRewardVideoShown = true;
  guarded("ShowRewardVideo", [] { rewardBasedVideo->show(); });
}

// A new video starts with a clean record. Without clearing the completed flag, closing this video
// early would still be reported to the listeners, because the previous one had earned its reward.
void AdMobController::HandleRewardBasedVideoLoaded() {
  isRewardVideoLoaded = true;
  isRewardVideoShown = false;
  isRewardVideoCompleted = false;
  Log::write("AdMobController::HandleRewardBasedVideoLoaded event received");
}

void AdMobController::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  Log::write("AdMobController::HandleRewardBasedVideoFailedToLoad event received with message: ", message);
}

void AdMobController::HandleRewardBasedVideoOpened() {
  isRewardVideoShown = true;
  Log::write("AdMobController::HandleRewardBasedVideoOpened event received");
}

void AdMobController::HandleRewardBasedVideoStarted() {
  isRewardVideoShown = true;
  Log::write("AdMobController::HandleRewardBasedVideoStarted event received");
}

// Notes the reward for HandleRewardBasedVideoClosed, which tells its listeners only when this flag
// is set. Listeners that are disabled or on inactive objects are passed over.
void AdMobController::HandleRewardBasedVideoRewarded(const ads::Reward& reward) {
  isRewardVideoCompleted = true;
  Log::write("AdMobController::HandleRewardBasedVideoRewarded event received for ", reward.amount, " ", reward.type);
  for (RewardAdListener* listener : rewardListeners())
    if (listener->isActiveAndEnabled()) listener->OnRewardVideoCompleted();
}

void AdMobController::HandleRewardBasedVideoClosed() {
  Log::write("AdMobController::HandleRewardBasedVideoClosed event received");
  // A video closed before its reward tells nobody.
  if (isRewardVideoCompleted) {
    for (RewardAdListener* listener : rewardListeners())
      if (listener->isActiveAndEnabled()) listener->OnRewardVideoClosed();
    isRewardVideoLoaded = false;
  }
  // The next video is requested after every close, with or without a reward, so that one can be
  // ready for the following offer.
  guarded("RequestRewardBasedVideo", [] { RequestRewardBasedVideo(); });
}

void AdMobController::HandleRewardBasedVideoLeftApplication() {
  Log::write("AdMobController::HandleRewardBasedVideoLeftApplication event received");
}

// ---- a change of consent -------------------------------------------------------------------------------------

void AdMobController::DisposeAllAds() {
  // Comes first, while the banner object still exists, and also clears the wish, so no banner
  // returns until a show method is called again.
  HideBannerAd();
  isBannerLoaded = false;
  isBannerLoading = false;
  if (bannerView) bannerView->destroy();
  bannerView.reset();
  // Events still queued from the destroyed banner are dropped from here on; the interstitial's
  // counter does the same below.
  ++bannerGeneration;
  Log::write("AdMobController::DisposeRewardBasedVideo");
  isRewardVideoShown = true;
  if (interstitial) interstitial->destroy();
  interstitial.reset();
  ++interstitialGeneration;
  // Together with the zero time this makes the next CreateFullscreen request at once, whatever the
  // burst count, and that request carries the consent stored by then.
  hasShownTheCurrentlyLoadedInterstitial = true;
  lastInterstitialTimestamp = 0;
}

}  // namespace mahjong
