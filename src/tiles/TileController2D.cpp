// The sprite tile's look: face fitting, draw orders, dimming, pulsation and the match fade.
#include "tiles/TileController2D.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/tween/Tween.h"
#include "tiles/TileBoard.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

using engine::Color;

namespace {
// The order has no effect on drawing, which setLayerIndex decides. setFaceValue gives the same
// sprite and scale to each of these pieces that exists.
constexpr std::string_view kFacePieces[] = {names::kImage,          names::kImageUnderlay1, names::kImageUnderlay2,
                                            names::kImageUnderlay3, names::kImageUnderlay4, names::kImageShadow};

// Overlays are optional in a template, so a null reference is skipped and callers need no check of
// their own.
void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

// Looks the child up by name on each call. The result is null when the child or its sprite
// renderer is missing, so callers must test it.
engine::SpriteRenderer* TileController2D::childSprite(std::string_view name) const {
  engine::SceneObject* o = gameObject().find(name);
  return o ? o->getComponent<engine::SpriteRenderer>() : nullptr;
}

void TileController2D::Awake() {
  TileController::Awake();
  // The face's underlays are optional: no template of this game has them.
  SceneLookup find(gameObject(), "TileController2D::Awake");
  // The box is kept only for measuring: getWidth and getHeight pass it to boxSize. It is therefore
  // disabled and its object switched off.
  if (engine::SceneObject* dims = find(names::kDimensions)) {
    mDimensionsCollider = dims->getComponent<engine::BoxCollider2D>();
    if (mDimensionsCollider) mDimensionsCollider->setEnabled(false);
    dims->setActive(false);
  }
  // The overlays themselves are found by the base class.
  if (mSelectedOverlay) {
    // Both views of the overlay are kept: OnColorUpdated tints the sprite renderer if there is one
    // and otherwise the material, while setLayerIndex needs only the draw order.
    mSelectedOverlaySpriteRenderer = mSelectedOverlay->getComponent<engine::SpriteRenderer>();
    mSelectedOverlayRenderer = mSelectedOverlay->getComponent<engine::Renderer>();
  }
  // A template without "Offset" cannot report its layer shift; it is broken, but the tile then
  // reports a zero offset instead of failing.
  if (engine::SceneObject* offset = find(names::kOffset)) {
    mOffsetCollider = offset->getComponent<engine::BoxCollider2D>();
    if (mOffsetCollider) mOffsetCollider->setEnabled(false);
    offset->setActive(false);
  }
  // A renderer set in the template wins over the child. Its colour is copied so that bodyColor()
  // is right before the first paintBody.
  if (!mSpriteRenderer) mSpriteRenderer = find.component<engine::SpriteRenderer>(names::kTileBody);
  if (mSpriteRenderer) mBodyColor = mSpriteRenderer->color;
  // Cleared first so that a second run cannot list a piece twice. Missing pieces are left out.
  mFaceRenderers.clear();
  for (std::string_view piece : kFacePieces)
    if (engine::SpriteRenderer* sr = find.component<engine::SpriteRenderer>(piece)) mFaceRenderers.emplace_back(sr);
}

// Replaces the base class's Start without calling it. Both overlays begin hidden, whatever state
// the template saved them in.
void TileController2D::Start() {
  setActive(mCantBeSelectedOverlay, false);
  setActive(mSelectedOverlay, false);
}

// Body colour changes go through here so that mBodyColor and the renderer stay equal. The
// pulsations and the match fade read their starting colour from mBodyColor, which is kept even
// without a renderer.
void TileController2D::paintBody(Color c) {
  mBodyColor = c;
  if (mSpriteRenderer) mSpriteRenderer->color = c;
}

// Each layer owns a band of ten draw orders starting at 10 * layer + 1. On layer 2 the body and
// selected overlay get 21, the hint mark 22, the shadow 24, the face picture 29 and the hint's rim
// 30; the body of layer 3 follows at 31. A new piece must fit inside the band, or it would mix
// with the next layer.
void TileController2D::setLayerIndex(int layer) {
  mLayerIndex = layer;
  if (engine::SpriteRef body = layerBody(layer); body && mSpriteRenderer) mSpriteRenderer->sprite = body;
  const int base = 10 * layer;
  if (mSpriteRenderer) mSpriteRenderer->sortingOrder = base + 1;
  if (mSelectedOverlayRenderer) mSelectedOverlayRenderer->sortingOrder = base + 1;
  // The hint's mark lies on the body, under the face, so that the face stays readable; its rim
  // lies over every face of the layer (the right neighbour's face covers this tile's side) and
  // under the bodies of the layer above.
  if (engine::SpriteRenderer* mark = childSprite(names::kHintMark)) {
    mark->sortingOrder = base + 2;
    if (engine::SceneObject* rim = mark->gameObject().find(names::kHintRim))
      if (auto* r = rim->getComponent<engine::SpriteRenderer>()) r->sortingOrder = base + 10;
  }
  const std::pair<std::string_view, int> orders[] = {{names::kImageShadow, 4},    {names::kImageUnderlay4, 5},
                                                     {names::kImageUnderlay3, 6}, {names::kImageUnderlay2, 7},
                                                     {names::kImageUnderlay1, 8}, {names::kImage, 9}};
  for (const auto& [piece, order] : orders)
    if (engine::SpriteRenderer* sr = childSprite(piece)) sr->sortingOrder = base + order;
}

// The smaller of the two ratios is used for both axes, so the picture keeps its proportions and
// fits the face box. With a face of 80 by 100, a sprite of 100 by 200 and offset 0, the ratios are
// 0.8 and 0.5, so the scale is 0.5. A larger image offset shrinks the picture; it must be set
// beforehand, since SetImageOffset does not rescale. The scaling flag is ignored, and a null
// sprite leaves pictures and scales as they were.
void TileController2D::setFaceValue(const std::string& value, int frameNumber, bool, const engine::SpriteRef& sprite) {
  if (auto* own = getComponent<engine::BoxCollider>()) own->setEnabled(false);
  gameObject().setName(value);
  if (sprite) {
    const engine::Vec2 size = sprite->size();
    const float w = getFaceWidth() / (mImageOffset + size.x);
    const float h = getFaceHeight() / (mImageOffset + size.y);
    const float s = std::min(w, h);
    for (std::string_view piece : kFacePieces) {
      engine::SceneObject* o = gameObject().find(piece);
      engine::SpriteRenderer* sr = o ? o->getComponent<engine::SpriteRenderer>() : nullptr;
      if (!sr) continue;
      sr->sprite = sprite;
      o->transform().setLocalScale({s, s, 1});
    }
  }
  if (engine::SceneObject* plane = gameObject().find(names::kPlane))
    if (auto* r = plane->getComponent<engine::Renderer>(); r && sprite) r->material.mainTexture = sprite->texture;
  // Runs even without a sprite, and last, so the board hears of the face once the tile already
  // shows it.
  storeFace(value, frameNumber);
}

void TileController2D::makeFaceVisible() {
  for (const auto& r : mFaceRenderers)
    if (r) r->gameObject().setActive(true);
}

// A tile without a board counts as uncovered. Hiding uses the objects' active state, separate from
// the renderers' enabled flag that the match fade switches.
void TileController2D::updateVisibility() {
  const bool covered = mBoard && mBoard->isCompletelyCoveredAbove(this);
  for (const auto& r : mFaceRenderers)
    if (r) r->gameObject().setActive(!covered);
}

void TileController2D::setTileAsSelected(bool selected, bool movable) {
  TileController::setTileAsSelected(selected, movable);
  // A deselected blocked tile goes back to its dimmed tint.
  if (!selected && mIsDarkened) StartDarken();
}

// Step of the dimming and pulsation tweens. A blocked tile passes the colour on to its face even
// while selected, so the whole tile turns reddish.
void TileController2D::OnColorUpdated(Color c) {
  paintBody(c);
  if (mSelectedOverlaySpriteRenderer) {
    mSelectedOverlaySpriteRenderer->color = c;
  } else if (mSelectedOverlayRenderer) {
    mSelectedOverlayRenderer->material.color = c;
  }
  // A selected free tile pulses in its body and overlay while its face keeps its colours.
  if (mIsSelected && !mIsDarkened) return;
  for (const auto& r : mFaceRenderers)
    if (r) r->color = c;
}

// The pulsation restarts itself from its completion handlers, so it goes on until its tween is
// cancelled here. Cancelling comes before the repaint, which puts the body back to its resting
// colour.
void TileController2D::StopPulsation() {
  setActive(mSelectedOverlay, false);
  setActive(mCantBeSelectedOverlay, false);
  engine::Tweens::cancel(gameObject());
  paintBody(mIsDarkened ? initialDarkColor : initialNormalColor);
}

// Fades from the normal colour, not from the one currently shown. StopPulsation must come before
// the new tween, because it cancels the tweens on this object.
void TileController2D::StartDarken() {
  startPulsationColor = initialNormalColor;
  StopPulsation();
  engine::Tweens::value(gameObject(), initialNormalColor, initialDarkColor, 0.15f,
                        [this](Color c) { OnColorUpdated(c); });
}

void TileController2D::StartUndarken() {
  startPulsationColor = initialDarkColor;
  StopPulsation();
  engine::Tweens::value(gameObject(), initialDarkColor, initialNormalColor, 0.15f,
                        [this](Color c) { OnColorUpdated(c); });
}

// StopPulsation comes first: it hides both overlays, so the right one can only be shown
// afterwards. The alpha is the normal colour's, so pulsing does not change the tile's opacity.
void TileController2D::StartCanBeMovedPulsation() {
  StopPulsation();
  startPulsationColor = bodyColor();
  const Color n = initialNormalColor;
  target2PulsationColor = {canBeMovedColor1.r, canBeMovedColor1.g, canBeMovedColor1.b, n.a};
  targetPulsationColor = {canBeMovedColor2.r, canBeMovedColor2.g, canBeMovedColor2.b, n.a};
  paintBody(targetPulsationColor);
  TweenToPulsationValue();
  setActive(mSelectedOverlay, true);
  setActive(mCantBeSelectedOverlay, false);
}

// With a white normal colour the body swings between (0.8, 0.5, 0.5) and (1, 1, 1).
void TileController2D::StartCantBeMovedPulsation() {
  StopPulsation();
  startPulsationColor = bodyColor();
  const Color n = initialNormalColor;
  target2PulsationColor = {0.8f, 0.5f * n.g, 0.5f * n.b, n.a};
  targetPulsationColor = {1, n.g, n.b, n.a};
  paintBody(targetPulsationColor);
  TweenToPulsationValue();
  setActive(mSelectedOverlay, false);
  setActive(mCantBeSelectedOverlay, true);
}

// One half of an endless loop with TweenToInitialValue. Each half takes a second and ends on the
// colour where the other begins, so a full pulse lasts two seconds without a jump.
void TileController2D::TweenToPulsationValue() {
  engine::Tweens::value(gameObject(), target2PulsationColor, targetPulsationColor, 1.0f, [this](Color c) {
    OnColorUpdated(c);
  }).onComplete([this] { TweenToInitialValue(); });
}

void TileController2D::TweenToInitialValue() {
  engine::Tweens::value(gameObject(), targetPulsationColor, target2PulsationColor, 1.0f,
                        [this](Color c) { OnColorUpdated(c); })
      .delay(0)
      .onComplete([this] { TweenToPulsationValue(); });
}

// Starts from the colour the body has now, so a dimmed or tinted tile fades without changing hue.
// Underlays and shadow vanish at once; the body and main picture fade over half a second.
void TileController2D::FadeOutOnMatch() {
  const Color from = bodyColor();
  engine::Tweens::value(gameObject(), from, from.withAlpha(0), 0.5f, [this](Color c) {
    OnFadeoutColorUpdated(c);
  }).onComplete([this] { OnFadeoutColorCompleted(); });
  setActive(mSelectedOverlay, false);
  setActive(mCantBeSelectedOverlay, false);
  setHinted(false);
  for (std::string_view piece : {names::kImageUnderlay1, names::kImageUnderlay2, names::kImageUnderlay3,
                                 names::kImageUnderlay4, names::kImageShadow})
    if (engine::SpriteRenderer* sr = childSprite(piece)) sr->setEnabled(false);
}

// The renderers that FadeOutOnMatch disabled must be enabled again, or they would stay missing
// after an undo. A darkened tile fades in to its dark colour, others to the normal one.
void TileController2D::FadeInOnUnmatch() {
  setActive(mSelectedOverlay, false);
  setActive(mCantBeSelectedOverlay, false);
  for (const char* piece : {"ImageUnderlay1", "ImageUnderlay2", "ImageUnderlay3", "ImageUnderlay4", "ImageShadow"})
    if (engine::SpriteRenderer* sr = childSprite(piece)) sr->setEnabled(true);
  const Color to = mIsDarkened ? initialDarkColor : initialNormalColor;
  engine::Tweens::value(gameObject(), to.withAlpha(0), to, 0.5f, [this](Color c) { OnFadeoutColorUpdated(c); });
}

// The face pieces take only the alpha and keep their own tint; the body takes the whole colour.
void TileController2D::OnFadeoutColorUpdated(Color c) {
  paintBody(c);
  for (std::string_view piece : {names::kImage, names::kImageShadow})
    if (engine::SpriteRenderer* sr = childSprite(piece)) sr->color.a = c.a;
}

// The sprite look adds no step of its own here.
void TileController2D::onMatchingAnimationTweenHalfFinished() {
  TileController::onMatchingAnimationTweenHalfFinished();
}

}  // namespace mahjong
