// The test ad network's banner strip and full-screen card.
#include "platform/backends/ads/TestAdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace engine::ads {

namespace {
// The overlay lives on the engine's overlay layer, which only its own camera draws, this far from
// the world's origin; its camera maps one world unit to one pixel.
constexpr int kLayer = Camera::kOverlayLayer;
// At this size a float still steps by 1/128, so an object's pixel position keeps its fraction.
constexpr float kOrigin = 100000;
constexpr float kPointsPerInch = 160;  // density-independent points

const Color kStrip{0.13f, 0.15f, 0.19f, 1};
const Color kTag{0.98f, 0.80f, 0.18f, 1};
const Color kTagInk{0.12f, 0.10f, 0.02f, 1};
const Color kLabel{0.92f, 0.94f, 0.97f, 1};
const Color kDim{0, 0, 0, 0.82f};
const Color kPanel{0.96f, 0.96f, 0.98f, 1};
const Color kInk{0.12f, 0.13f, 0.16f, 1};
const Color kMuted{0.38f, 0.40f, 0.46f, 1};
const Color kButton{0.20f, 0.42f, 0.85f, 1};
const Color kTrack{0.84f, 0.85f, 0.89f, 1};

float pixelsPerPoint() {
  return Screen::dpi() / kPointsPerInch;
}

SceneObject& child(SceneObject& parent, const char* name) {
  SceneObject& o = parent.scene().createObject(name, &parent);
  o.setLayer(kLayer);
  return o;
}

// Orders 10 to 12 belong to the banner and 20 to 23 to the card, so an open card covers the strip.
QuadRenderer& quad(SceneObject& o, Color color, int order) {
  auto& q = o.addComponent<QuadRenderer>();
  q.material.color = color;
  q.sortingOrder = order;
  return q;
}

TextMesh& text(SceneObject& o, Color color, int order, bool bold) {
  auto& t = o.addComponent<TextMesh>();
  t.color = color;
  t.sortingOrder = order;
  t.bold = bold;
  // Labels carry unit ids, which are to be shown as written instead of being parsed as markup.
  t.richText = false;
  return t;
}

// Places an object at a screen pixel (from the bottom-left) of the overlay's camera.
void at(SceneObject* o, float x, float y) {
  // z stays 0, in front of the camera at -10. A null object is skipped, so find() results can be
  // passed straight in.
  if (o) o->transform().setPosition({kOrigin + x, kOrigin + y, 0});
}

bool isConfirm(const InputEvent& e) {
  if (e.type == InputEvent::Type::PadButtonDown) return e.button == 0;
  if (e.type != InputEvent::Type::KeyDown) return false;
  return e.key == Key::Return || e.key == Key::KeypadEnter || e.key == Key::Space || e.key == Key::Escape;
}
}  // namespace

TestAdOverlay::~TestAdOverlay() {
  // The grab set by openCard() captures this, so it must not outlive the overlay. onClosed_ is not
  // called here.
  if (cardOpen_) Input::setGrab({});
  if (SceneObject* r = root_.get()) r->scene().destroy(*r);
}

int TestAdOverlay::smartBannerHeightDp() {
  // The heights mobile SDKs give the full-width banner for short, medium and tall screens.
  const float heightDp = static_cast<float>(Screen::height()) / pixelsPerPoint();
  // The limits are inclusive: 800 pixels at 320 dpi are exactly 400 points and give 32, while 1080
  // pixels are 540 points and give 50.
  if (heightDp <= 400) return 32;
  if (heightDp <= 720) return 50;
  return 90;
}

// The result is in screen pixels from the bottom-left, while a custom placement counts points from
// the top-left. On 1920 x 1080 at 320 dpi the height is 50 points or 100 pixels; a custom (10, 20)
// gives x 20, y 1080 - 40 - 100 = 940 and width 1900, the rest of the row.
Rect TestAdOverlay::bannerRect(AdPlacement placement) {
  const float k = pixelsPerPoint();
  const float h = std::round(static_cast<float>(smartBannerHeightDp()) * k);
  const float w = static_cast<float>(Screen::width());
  const float screenH = static_cast<float>(Screen::height());
  switch (placement.position) {
    case AdPosition::Top:
      return {0, screenH - h, w, h};
    case AdPosition::Bottom:
      return {0, 0, w, h};
    case AdPosition::Custom:
      break;
  }
  const float x = std::round(static_cast<float>(placement.x) * k);
  const float yFromTop = std::round(static_cast<float>(placement.y) * k);
  return {x, screenH - yFromTop - h, w - x, h};
}

// Builds the whole tree once, on first use, with banner and card inactive. layOut(), openCard()
// and frame() look parts up by these names, so a renamed child must be renamed there too.
void TestAdOverlay::ensureObjects() {
  if (root_) return;
  Scene& keep = SceneLoader::keep();
  SceneObject& root = keep.createObject("TestAdsOverlay");
  root.setLayer(kLayer);
  root_ = &root;

  SceneObject& cam = child(root, "TestAdsCamera");
  auto& c = cam.addComponent<Camera>();
  c.orthographic = true;
  c.depth = 1000;
  c.cullingMask = 1u << kLayer;
  c.drawsOverlay = true;
  // Nothing is cleared, so the game's picture stays visible around the banner and through the
  // dimmed card.
  c.clearFlags = Camera::ClearFlags::Nothing;

  SceneObject& banner = child(root, "TestBanner");
  banner_ = &banner;
  bannerStrip_ = &quad(banner, kStrip, 10);
  SceneObject& tag = child(banner, "Tag");
  quad(tag, kTag, 11);
  text(child(tag, "TagText"), kTagInk, 12, true).text = "TEST AD";
  bannerText_ = &text(child(banner, "Label"), kLabel, 12, false);
  banner.setActive(false);

  SceneObject& card = child(root, "TestCard");
  card_ = &card;
  quad(child(card, "Dim"), kDim, 20);
  quad(child(card, "Panel"), kPanel, 21);
  cardTitle_ = &text(child(card, "Title"), kInk, 22, true);
  cardBody_ = &text(child(card, "Body"), kMuted, 22, false);
  cardStatus_ = &text(child(card, "Status"), kInk, 22, false);
  SceneObject& close = child(card, "CloseButton");
  quad(close, kButton, 22);
  text(child(close, "Text"), kPanel, 23, true).text = "\u00d7  Close";
  SceneObject& cardTag = child(card, "Tag");
  quad(cardTag, kTag, 22);
  text(child(cardTag, "TagText"), kTagInk, 23, true).text = "TEST AD";
  SceneObject& track = child(card, "Progress");
  quad(track, kTrack, 22);
  progressFill_ = &quad(child(track, "Fill"), kButton, 23);
  card.setActive(false);
  laidOutWidth_ = laidOutHeight_ = 0;
}

void TestAdOverlay::layOut() {
  if (!root_) return;
  const float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());
  laidOutWidth_ = Screen::width();
  laidOutHeight_ = Screen::height();
  if (SceneObject* cam = root_->find("TestAdsCamera")) {
    // The camera stands half a screen from the origin and sees H units of height, so pixel (0, 0)
    // falls on the bottom-left corner and one unit is one pixel: H 1080 gives a size of 540.
    cam->transform().setPosition({kOrigin + W / 2, kOrigin + H / 2, -10});
    cam->getComponent<Camera>()->orthographicSize = H / 2;
  }

  // The banner: a dark strip, a yellow "TEST AD" tag at its left, the label beside it.
  const Rect b = bannerRect(bannerPlacement_);
  at(banner_.get(), b.x + b.width / 2, b.y + b.height / 2);
  if (bannerStrip_) bannerStrip_->size = {b.width, b.height};
  if (SceneObject* tag = banner_ ? banner_->find("Tag") : nullptr) {
    // The tag and label scale with the strip's height. At 100 pixels the tag runs from 30 to 250
    // and the label begins at 290, counted from the strip's left edge.
    const float tagW = b.height * 2.2f, tagH = b.height * 0.56f;
    at(tag, b.x + b.height * 0.3f + tagW / 2, b.y + b.height / 2);
    tag->getComponent<QuadRenderer>()->size = {tagW, tagH};
    at(tag->find("TagText"), b.x + b.height * 0.3f + tagW / 2, b.y + b.height / 2);
    tag->find("TagText")->getComponent<TextMesh>()->characterSize = tagH * 0.62f / 10;
  }
  if (bannerText_) {
    bannerText_->anchor = TextMesh::Anchor::MiddleLeft;
    bannerText_->alignment = TextMesh::Alignment::Left;
    bannerText_->characterSize = b.height * 0.34f / 10;
    at(&bannerText_->gameObject(), b.x + b.height * 2.9f, b.y + b.height / 2);
  }

  // The card: the whole screen dimmed, a light panel in the middle, the close button in its
  // upper right corner.
  if (!card_) return;
  // The card scales with the shorter side, and its panel is capped by the screen. On a screen 1080
  // wide and 1920 high, unit is 108 and the panel 928.8 x 864: the width is held by the 0.86
  // limit, the height by unit * 8.
  const float unit = std::min(W, H) / 10;
  const float pw = std::min(W * 0.86f, unit * 14), ph = std::min(H * 0.8f, unit * 8);
  const float cx = W / 2, cy = H / 2;
  if (SceneObject* dim = card_->find("Dim")) {
    at(dim, cx, cy);
    dim->getComponent<QuadRenderer>()->size = {W, H};
  }
  if (SceneObject* panel = card_->find("Panel")) {
    at(panel, cx, cy);
    panel->getComponent<QuadRenderer>()->size = {pw, ph};
  }
  const float bw = unit * 2.4f, bh = unit * 0.8f;
  // onInput() tests pointer positions against this rectangle, so it is kept in plain screen
  // pixels, without kOrigin, and the button quad is placed from it. On 1920 x 1080 it is 259.2 x
  // 86.4 at (1424.4, 853.2).
  closeRect_ = {cx + pw / 2 - unit * 0.3f - bw, cy + ph / 2 - unit * 0.3f - bh, bw, bh};
  if (SceneObject* close = card_->find("CloseButton")) {
    at(close, closeRect_.x + bw / 2, closeRect_.y + bh / 2);
    close->getComponent<QuadRenderer>()->size = {bw, bh};
    at(close->find("Text"), closeRect_.x + bw / 2, closeRect_.y + bh / 2);
    close->find("Text")->getComponent<TextMesh>()->characterSize = bh * 0.5f / 10;
  }
  if (SceneObject* tag = card_->find("Tag")) {
    const float tw = unit * 1.9f, th = unit * 0.6f;
    const float tx = cx - pw / 2 + unit * 0.3f + tw / 2, ty = cy + ph / 2 - unit * 0.3f - th / 2;
    at(tag, tx, ty);
    tag->getComponent<QuadRenderer>()->size = {tw, th};
    at(tag->find("TagText"), tx, ty);
    tag->find("TagText")->getComponent<TextMesh>()->characterSize = th * 0.6f / 10;
  }
  if (cardTitle_) {
    cardTitle_->characterSize = unit * 0.7f / 10;
    at(&cardTitle_->gameObject(), cx, cy + ph * 0.18f);
  }
  if (cardBody_) {
    cardBody_->characterSize = unit * 0.34f / 10;
    at(&cardBody_->gameObject(), cx, cy - ph * 0.02f);
  }
  if (cardStatus_) {
    cardStatus_->characterSize = unit * 0.38f / 10;
    at(&cardStatus_->gameObject(), cx, cy - ph * 0.22f);
  }
  if (SceneObject* track = card_->find("Progress")) {
    const float tw = pw * 0.7f, th = unit * 0.22f;
    // Only the track is placed here; frame() derives the fill from its size and position, so the
    // two stay together after a resize.
    at(track, cx, cy - ph * 0.35f);
    track->getComponent<QuadRenderer>()->size = {tw, th};
  }
}

void TestAdOverlay::showBanner(AdPlacement placement, const std::string& label) {
  ensureObjects();
  // Stored before layOut(), which reads it. There is one strip, so the latest call decides its
  // place and label.
  bannerPlacement_ = placement;
  if (bannerText_) bannerText_->setText(label);
  layOut();
  if (banner_) banner_->setActive(true);
  bannerShown_ = true;
}

void TestAdOverlay::hideBanner() {
  if (banner_) banner_->setActive(false);
  bannerShown_ = false;
}

void TestAdOverlay::setCardActive(bool active) {
  if (card_) card_->setActive(active);
}

void TestAdOverlay::openCard(Card card, const std::string& label, double videoSeconds, std::function<void()> onRewarded,
                             std::function<void()> onClosed) {
  ensureObjects();
  layOut();
  cardKind_ = card;
  cardOpen_ = true;
  rewarded_ = false;
  // Cleared so that releasing a pointer pressed before the card opened cannot close it.
  pressOnClose_ = false;
  cardOpenedAt_ = Time::unscaledTimeExact();
  videoSeconds_ = videoSeconds;
  onRewarded_ = std::move(onRewarded);
  onClosed_ = std::move(onClosed);
  const bool video = card == Card::RewardedVideo;
  if (cardTitle_) cardTitle_->setText(video ? "Test rewarded video" : "Test interstitial");
  if (cardBody_) cardBody_->setText("Ads backend \"test\": no real ad is shown.\n" + label);
  if (cardStatus_) cardStatus_->setText(video ? "" : "Close it to go on.");
  if (SceneObject* track = card_ ? card_->find("Progress") : nullptr) track->setActive(video);
  if (progressFill_) progressFill_->size = {0, 0};
  setCardActive(true);
  Input::setGrab([this](const InputEvent& e) { return onInput(e); });
  // A full-screen ad covers the game as another window would: the game loses focus (the store is
  // flushed, the music stops) and gets it back when the ad closes.
  if (Engine::exists()) Engine::current().notifyFocus(false);
  // Sets the bar and countdown at once, so a video card does not start with an empty status. With
  // videoSeconds at 0 this call already grants the reward.
  frame();
}

void TestAdOverlay::closeCard() {
  if (!cardOpen_) return;
  cardOpen_ = false;
  setCardActive(false);
  Input::setGrab({});
  if (Engine::exists()) Engine::current().notifyFocus(true);
  // Moved out before the members are cleared: the callback may open another card, and clearing
  // afterwards would wipe the callbacks that card has just stored.
  std::function<void()> closed = std::move(onClosed_);
  onRewarded_ = nullptr;
  onClosed_ = nullptr;
  if (closed) closed();
}

bool TestAdOverlay::onInput(const InputEvent& e) {
  using T = InputEvent::Type;
  if (isConfirm(e)) {
    closeCard();
  } else if (e.type == T::PointerDown) {
    pressOnClose_ = closeRect_.contains(e.position);
  } else if (e.type == T::PointerUp) {
    // A click counts only when it is both pressed and released on the button, so sliding off it
    // cancels.
    if (pressOnClose_ && closeRect_.contains(e.position)) closeCard();
    pressOnClose_ = false;
  }
  return true;  // nothing reaches the game while the card is up
}

void TestAdOverlay::frame() {
  if (!root_) return;
  if (Screen::width() != laidOutWidth_ || Screen::height() != laidOutHeight_) layOut();
  if (!cardOpen_ || cardKind_ != Card::RewardedVideo) return;
  const double played = Time::unscaledTimeExact() - cardOpenedAt_;
  // Two seconds into a 5 s video give 0.4. A length of zero or less counts as fully played, which
  // also avoids the division.
  const double fraction = videoSeconds_ > 0 ? std::clamp(played / videoSeconds_, 0.0, 1.0) : 1.0;
  if (SceneObject* track = card_ ? card_->find("Progress") : nullptr) {
    const Vec2 size = track->getComponent<QuadRenderer>()->size;
    const float w = size.x * static_cast<float>(fraction);
    if (progressFill_) {
      progressFill_->size = {w, size.y};
      const Vec3 p = track->transform().position();
      // The fill is placed by its centre, so it shifts left to keep its left edge on the track's:
      // with a track 1000 wide at 0.4, w is 400 and the centre lies 300 left of the track's.
      progressFill_->gameObject().transform().setPosition({p.x - size.x / 2 + w / 2, p.y, p.z});
    }
  }
  if (cardStatus_) {
    // Rounded up, so 2.7 s left reads 3 and the count does not show 0 while the video still runs.
    const int left = static_cast<int>(std::ceil(videoSeconds_ - played));
    cardStatus_->setText(fraction < 1
                             ? "Reward in " + std::to_string(std::max(left, 1)) + " s - closing now gives nothing"
                             : "Watched to the end: close the video to get the reward.");
  }
  if (fraction >= 1 && !rewarded_) {
    // Set before the callback and kept until the next openCard(), so the reward is granted once
    // per card, on the first frame that reaches the end, with the card still open.
    rewarded_ = true;
    if (onRewarded_) onRewarded_();
  }
}

}  // namespace engine::ads
