// TestAdOverlay: what the test ad network draws over the game - a labelled banner strip and a
// full-screen card (a test interstitial, or a test rewarded video with its progress bar) with a
// close button - and the input of that card.
//
// The overlay is made of ordinary scene objects kept across scene loads, seen by a camera of its
// own drawn above every camera of the game, far away from anything a game camera looks at. While
// a card is up it takes all input (Input::setGrab) and the game loses focus, as it does on a
// phone when a full-screen ad opens; the back key, Return, pad button 0 or a tap on the close
// button close it. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
class QuadRenderer;
class TextMesh;
struct InputEvent;
}  // namespace engine

namespace engine::ads {

class TestAdOverlay {
 public:
  enum class Card { Interstitial, RewardedVideo };

  TestAdOverlay() = default;
  ~TestAdOverlay();
  TestAdOverlay(const TestAdOverlay&) = delete;
  TestAdOverlay& operator=(const TestAdOverlay&) = delete;

  // The banner's rectangle for a placement on the current screen, in pixels from the bottom-left.
  static Rect bannerRect(AdPlacement placement);
  // The smart banner's height in density-independent points for the current screen.
  static int smartBannerHeightDp();

  void showBanner(AdPlacement placement, const std::string& label);
  void hideBanner();
  bool isBannerShown() const { return bannerShown_; }

  // Opens a card; `onRewarded` runs when a video has played for `videoSeconds` of real time,
  // `onClosed` when the player closes the card.
  void openCard(Card card, const std::string& label, double videoSeconds, std::function<void()> onRewarded,
                std::function<void()> onClosed);
  bool isCardOpen() const { return cardOpen_; }
  // A rewarded video's progress bar moves with the clock.
  bool isVideoPlaying() const { return cardOpen_ && cardKind_ == Card::RewardedVideo; }
  // Closes the card as the player would (the close button).
  void closeCard();
  // Where the close button is, in pixels from the bottom-left (for tests that tap it).
  Rect closeButtonRect() const { return closeRect_; }

  // Once per frame: follows the screen size and plays the video's progress.
  void frame();

 private:
  void ensureObjects();
  void layOut();
  bool onInput(const InputEvent& e);
  void setCardActive(bool active);

  Ref<SceneObject> root_, banner_, card_;
  Ref<QuadRenderer> bannerStrip_, progressFill_;
  Ref<TextMesh> bannerText_, cardTitle_, cardBody_, cardStatus_;
  AdPlacement bannerPlacement_;
  bool bannerShown_ = false;
  bool cardOpen_ = false;
  Card cardKind_ = Card::Interstitial;
  double cardOpenedAt_ = 0;
  double videoSeconds_ = 0;
  bool rewarded_ = false;
  bool pressOnClose_ = false;
  std::function<void()> onRewarded_, onClosed_;
  Rect closeRect_;
  int laidOutWidth_ = 0, laidOutHeight_ = 0;
};

}  // namespace engine::ads
