// AdNetwork: the engine's mobile-ads client - a banner strip, full-screen interstitials and the
// one rewarded-video object, loaded with requests that carry key/value extras.
//
// The shape is that of the mobile ad SDKs (docs/ADS_AND_LINKS.md maps it onto one): the game
// creates ad objects, registers handlers on their events and asks them to load; the network
// answers through the events, possibly on another thread (see AdEvent.h). Calls into the network
// and its objects are made on the main thread. Backends: NoneAdNetwork (no ads: every load fails
// with a message) and TestAdNetwork (labelled test ads drawn by the engine, for development and
// tests); on a phone, the platform SDK's.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"
#include "platform/core/Math.h"

namespace engine::ads {

// The full-width banner whose height follows the screen (32, 50 or 90 density-independent points).
enum class AdSize { SmartBanner };

enum class AdPosition { Top, Bottom, Custom };
struct AdPlacement {
  AdPosition position = AdPosition::Bottom;
  int x = 0, y = 0;  // Custom: the top-left corner in density-independent points from the top-left
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  // A banner shows itself when its ad has loaded, unless it has been hidden.
  virtual void loadAd(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Takes the banner off the screen for good; no event fires after it.
  virtual void destroy() = 0;
  // Where the banner stands while it is on screen, in pixels from the bottom-left; empty otherwise.
  virtual Rect screenRect() const = 0;
  // Where it will stand once loaded (the strip a layout may keep free for it); empty if unknown.
  virtual Rect placementRect() const = 0;
  virtual AdEvents& events() = 0;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  // Covers the game until the player closes it (the closed event); an ad is shown once.
  virtual void show() = 0;
  virtual void destroy() = 0;
  virtual AdEvents& events() = 0;
};

// The network's single rewarded-video object, shared by the whole game.
class RewardBasedVideoAd {
 public:
  virtual ~RewardBasedVideoAd() = default;
  virtual void loadAd(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool isLoaded() const = 0;
  // Plays the video; the rewarded event fires only when it has been watched to the end.
  virtual void show() = 0;
  virtual RewardedAdEvents& events() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual const char* name() const = 0;

  // Starts the network with the application's id; false with `error` set when it cannot.
  virtual bool initialize(const std::string& appId, std::string& error) = 0;
  virtual std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPlacement placement) = 0;
  virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
  virtual RewardBasedVideoAd& rewardBasedVideo() = 0;

  // The network's main-thread step, once per frame (drawing, due loads).
  virtual void frame() {}
  // Whether something is under way that frame() must see on time (a load to answer, a video
  // playing), so the frame loop does not sleep meanwhile.
  virtual bool isBusy() const { return false; }

  // The engine's network (NoneAdNetwork unless the program installed another).
  static AdNetwork& current();
  static void setCurrent(AdNetwork* network);
};

}  // namespace engine::ads
