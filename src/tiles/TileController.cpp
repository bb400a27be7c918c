// The tile object: placement, state, the match sequence and the material-tinted look.
#include "tiles/TileController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "tiles/TileBoard.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {
// Runs one tile: it finds its child objects, shows its state through colour, overlays and
// particles, and passes presses to the board. Awake collects the parts that the other methods use,
// and those it did not find are skipped later. Colour changes are tweens on the tile's own object
// that end in paintMaterial, so starting a new look means cancelling the old one first. A match
// runs as a chain of delayed calls, which unmatch can break off at any stage. The board decides
// whether a tile is movable, and the tile only asks.
engine::SpriteRenderer* spriteOf(engine::SceneObject* o) {
  return o ? o->getComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

// ---- creation -----------------------------------------------------------------------------------------

void TileController::Awake() {
  // A template may leave out the highlighter and any of the effects; the line names what it lacks.
  SceneLookup find(gameObject(), "TileController::Awake");
  if (engine::SceneObject* face = find(names::kFaceDimensions)) {
    mFaceDimensionsCollider = face->getComponent<engine::BoxCollider2D>();
    // The collider serves only as a measure for getFaceWidth and getFaceHeight, so it and its
    // object are switched off.
    if (mFaceDimensionsCollider) mFaceDimensionsCollider->setEnabled(false);
    face->setActive(false);
  }
  mRenderer = getComponent<engine::Renderer>();
  if (mRenderer) mMaterialColor = mRenderer->material.color;
  mHighlighter = find(names::kHighlighter);
  mHintMark = find(names::kHintMark);
  if (mHintMark) mHintMark->setActive(false);
  // Only the material-tinted tile has its sides as a picture of their own.
  mSidesRenderer = spriteOf(gameObject().find(names::kTileSides));
  // An overlay that is already set is kept, and the search by name only fills an empty field.
  if (!mCantBeSelectedOverlay) mCantBeSelectedOverlay = find(names::kCantBeSelectedOverlay);
  if (!mSelectedOverlay) mSelectedOverlay = find(names::kSelectedOverlay);
  const std::pair<std::string_view, engine::Ref<engine::ParticleSystem>*> effects[] = {
      {names::kHintParticleSystem, &hintParticleSystem},
      {names::kMatchParticleSystem, &matchParticleSystem},
      {names::kPickupParticleSystem, &pickupParticleSystem}};
  for (const auto& [childName, field] : effects) {
    engine::SceneObject* child = find(childName);
    if (!child) continue;
    *field = child->getComponent<engine::ParticleSystem>();
    if (*field) {
      (*field)->stop();
      (*field)->setEmissionEnabled(false);
    }
    // Effects rest stopped, without emission and inactive. playEffect has to undo all three, and
    // stopEffect returns to this state.
    child->setActive(false);
  }
  if (mHighlighter) mHighlighter->setActive(false);
}

void TileController::Start() {
  showOverlays(false, false);
  paintMaterial(initialNormalColor);
  // A tile darkened before Start fades back to its normal colour here.
  undarken();
}

// ---- placement and identity -------------------------------------------------------------------------------

void TileController::setBoard(TileBoard* board, int indexOnBoard) {
  mBoard = board;
  mIndexOnBoard = indexOnBoard;
}

void TileController::setAnchorRowAndColumn(int row, int col) {
  mAnchorRow = row;
  mAnchorColumn = col;
}

void TileController::setLayerIndex(int layer) {
  mLayerIndex = layer;
  // The layer's body picture on the top face's quad (and the dark material's), and on the sides.
  if (engine::SpriteRef body = layerBody(layer)) {
    if (mRenderer) mRenderer->material.mainTexture = body->texture;
    // StartDarken swaps the whole material, so the dark one needs the layer's picture too, or the
    // tile would lose it when darkened.
    mDarkMaterial.mainTexture = body->texture;
    if (mSidesRenderer) mSidesRenderer->sprite = body;
  }
}

engine::SpriteRef TileController::layerBody(int layer) const {
  // Must come before the clamp, whose upper bound would be -1 for an empty list. With three
  // bodies, layer 5 uses the last one and layer -1 the first.
  if (layerBodies.empty()) return nullptr;
  return layerBodies[static_cast<size_t>(std::clamp(layer, 0, static_cast<int>(layerBodies.size()) - 1))];
}

void TileController::setHinted(bool hinted) {
  mIsHinted = hinted;
  if (mHintMark) mHintMark->setActive(hinted);
}

void TileController::setPosition(float x, float y, float z) {
  transform().setPosition({x, y, z});
}
float TileController::getXPosition() const {
  return transform().position().x;
}
float TileController::getYPosition() const {
  return transform().position().y;
}

void TileController::SetImageOffset(float) {}

// Fits the face picture to the tile's body and records which face it is. It needs Awake to have
// run, because the width and height come from mRenderer. Without a sprite the pictures stay as
// they are, but the object's name and the stored face still change.
void TileController::setFaceValue(const std::string& value, int frameNumber, bool, const engine::SpriteRef& sprite) {
  if (auto* own = getComponent<engine::BoxCollider>()) own->setEnabled(false);
  gameObject().setName(value);
  engine::SceneObject* container = scene().find(names::kTilesContainer);
  const float containerScale = container ? container->transform().lossyScale().x : 1.0f;
  if (sprite) {
    const Vec2 size = sprite->size();
    // getWidth is in world units, so the container's scale is divided out before the sprite's own
    // size: a width of 2 under a container scale of 0.5, with a sprite 4 wide, gives 2 / 0.5 / 4 =
    // 1. A sprite of zero size keeps scale 1 instead of dividing by zero.
    const Vec3 scale{size.x > 0 ? getWidth() / containerScale / size.x : 1,
                     size.y > 0 ? getHeight() / containerScale / size.y : 1, 1};
    for (std::string_view childName : {names::kImage, names::kImageShadow}) {
      engine::SceneObject* child = gameObject().find(childName);
      if (auto* sr = spriteOf(child)) {
        sr->sprite = sprite;
        child->transform().setLocalScale(scale);
      }
    }
  }
  if (engine::SceneObject* plane = gameObject().find(names::kPlane))
    if (auto* r = plane->getComponent<engine::Renderer>(); r && sprite) r->material.mainTexture = sprite->texture;
  storeFace(value, frameNumber);
}

void TileController::storeFace(const std::string& value, int frameNumber) {
  mFaceValueFrameNumber = frameNumber;
  mFaceValue = value;
}

// ---- geometry ---------------------------------------------------------------------------------------------

float TileController::getWidth() const {
  return mRenderer ? mRenderer->bounds().size.x : 0;
}
float TileController::getHeight() const {
  return mRenderer ? mRenderer->bounds().size.y : 0;
}
float TileController::getOffsetWidth() const {
  return getWidth() / 10;
}
float TileController::getOffsetHeight() const {
  return getHeight() / 10;
}

float TileController::getDepth() const {
  auto* box = getComponent<engine::BoxCollider>();
  return box ? box->bounds().size.z : 0;
}

float TileController::getFaceWidth() const {
  return mFaceDimensionsCollider ? boxSize(mFaceDimensionsCollider.get()).x : getWidth();
}
float TileController::getFaceHeight() const {
  return mFaceDimensionsCollider ? boxSize(mFaceDimensionsCollider.get()).y : getHeight();
}

// Worked out from the size field and the two local scales, not from bounds, because the collider
// is disabled and its object inactive. A size of 2 with a child scale of 0.5 and a tile scale of 3
// gives 3. The absolute value keeps a mirrored tile from having a negative size.
Vec2 TileController::boxSize(const engine::BoxCollider2D* box) const {
  if (!box) return {};
  const Vec3 own = transform().localScale();
  const Vec3 child = box->transform().localScale();
  return {std::fabs(box->size.x * child.x * own.x), std::fabs(box->size.y * child.y * own.y)};
}

// ---- state ------------------------------------------------------------------------------------------------

void TileController::setTileAsSelected(bool selected, bool movable) {
  mIsSelected = selected;
  if (selected && movable) {
    playEffect(pickupParticleSystem);
    StartCanBeMovedPulsation();
  } else if (selected) {
    StartCantBeMovedPulsation();
  } else {
    stopEffect(pickupParticleSystem);
    StopPulsation();
  }
}

void TileController::setMatched(bool matched) {
  if (!matched) {
    mIsMatched = false;
    return;
  }
  mIsMatched = true;
  invoke("onMatchingAnimationTweenHalfFinished", 0.25f, [this] { onMatchingAnimationTweenHalfFinished(); });
}

void TileController::unmatch() {
  // These names must stay the same as those given to invoke. A step left pending could hide the
  // tile again after it has come back.
  for (const char* step :
       {"onMatchingAnimationTweenHalfFinished", "onMatchingAnimationTweenFinished", "onMatchingAnimationHide"})
    cancelInvoke(step);
  // Stops a fade-out still running, whose completion would switch the tile off.
  engine::Tweens::cancel(gameObject());
  stopEffect(matchParticleSystem);
  mIsSelected = false;
  setMatched(false);
  gameObject().setActive(true);
  FadeInOnUnmatch();
}

// Sets the flag alone, with no animation and no call back to the board.
void TileController::setMatchedWhileGeneratingBoard() {
  mIsMatched = true;
}

// The flag changes after StartDarken, because StopPulsation inside it reads the old value to paint
// the normal colour the fade starts from. undarken keeps the same order for the dark colour. A
// repeated call starts nothing.
void TileController::darken() {
  if (!mIsDarkened) StartDarken();
  mIsDarkened = true;
}

void TileController::undarken() {
  if (mIsDarkened) StartUndarken();
  mIsDarkened = false;
}

void TileController::setVisible(bool visible) {
  gameObject().setActive(visible);
}
void TileController::makeInvisible() {
  gameObject().setActive(false);
}
bool TileController::isVisible() const {
  return gameObject().activeInHierarchy();
}

// The way in for the board's own hit test, without the checks of press time, movement and touches
// that OnMouseUp makes.
void TileController::OnMouseUpFromBoard() {
  if (mIsMatched || !mBoard) return;
  const bool isMovable = mBoard->canTileBeMoved(this);
  mBoard->handleTileClicked(this, isMovable, false);
}

// ---- the match sequence ---------------------------------------------------------------------------------

void TileController::onMatchingAnimationTweenHalfFinished() {
  playEffect(matchParticleSystem);
  // Must come before FadeOutOnMatch, since it cancels every tween on the tile and would end the
  // fade as well. It also restores the base colour, from which the fade then starts.
  StopPulsation();
  FadeOutOnMatch();
  if (mBoard) mBoard->onTileMatchingAnimationHalfCompleted(this);
  // Counted from setMatched, this step runs at 0.25 seconds and the fade ends at 1.75. The board
  // hears of completion matchEndWaitSeconds() after this step, whether or not the fade is over.
  invoke("onMatchingAnimationTweenFinished", matchEndWaitSeconds(), [this] { onMatchingAnimationTweenFinished(); });
}

void TileController::onMatchingAnimationTweenFinished() {
  if (mBoard) mBoard->onTileMatchingAnimationCompleted();
  // The end of the fade normally hides the tile already, and this hides it even if that fade was
  // cut short.
  invoke("onMatchingAnimationHide", 5.0f, [this] { gameObject().setActive(false); });
}

// ---- the material-tinted look -------------------------------------------------------------------------------

Color TileController::materialColor() const {
  return mMaterialColor;
}

// The colour is remembered apart from the renderer, so materialColor() gives the current tint even
// for a tile without one.
void TileController::paintMaterial(Color c) {
  mMaterialColor = c;
  if (mRenderer) mRenderer->material.color = c;
  if (mSidesRenderer) mSidesRenderer->color = c;
}

void TileController::showOverlays(bool selected, bool cantBeSelected) {
  if (mSelectedOverlay) mSelectedOverlay->setActive(selected);
  if (mCantBeSelectedOverlay) mCantBeSelectedOverlay->setActive(cantBeSelected);
}

void TileController::OnColorUpdated(Color c) {
  paintMaterial(c);
}

// Returns the tile to its resting look for its current darkened state. Cancelling reaches all
// tweens on the object, fades included, so callers start their own tween after this call.
void TileController::StopPulsation() {
  engine::Tweens::cancel(gameObject());
  showOverlays(false, false);
  OnColorUpdated(mIsDarkened ? initialDarkColor : initialNormalColor);
}

void TileController::StartDarken() {
  startPulsationColor = initialNormalColor;
  StopPulsation();
  if (mRenderer) {
    mRenderer->material = mDarkMaterial;
    // The new material brings its own colour, which would show until the first tween step if it
    // were not painted over.
    paintMaterial(initialNormalColor);
  }
  engine::Tweens::value(gameObject(), initialNormalColor, initialDarkColor, 0.15f,
                        [this](Color c) { OnColorUpdated(c); });
}

void TileController::StartUndarken() {
  startPulsationColor = initialDarkColor;
  StopPulsation();
  engine::Tweens::value(gameObject(), initialDarkColor, initialNormalColor, 0.15f,
                        [this](Color c) { OnColorUpdated(c); });
}

// StopPulsation comes first, so that no earlier loop keeps running beside the new one. It also
// hides the overlays, which is why they are shown last. With a white normal colour the tint swings
// between (1, 0.5, 1) and about (0.33, 0.9, 0.33).
void TileController::StartCanBeMovedPulsation() {
  StopPulsation();
  startPulsationColor = materialColor();
  const Color n = initialNormalColor;
  target2PulsationColor = {n.r, 0.5f, n.b, n.a};
  // The blue of the bright end is the normal green over three: the tint has always been so.
  targetPulsationColor = {n.r / 3, 0.9f, n.g / 3, n.a};
  OnColorUpdated(targetPulsationColor);
  TweenToPulsationValue();
  showOverlays(true, false);
}

// The refusal has the same structure with a red tint: from white it swings between (0.8, 0.5, 0.5)
// and (1, 1, 1).
void TileController::StartCantBeMovedPulsation() {
  StopPulsation();
  startPulsationColor = materialColor();
  const Color n = initialNormalColor;
  target2PulsationColor = {0.8f, 0.5f * n.g, 0.5f * n.b, n.a};
  targetPulsationColor = {1, n.g, n.b, n.a};
  OnColorUpdated(targetPulsationColor);
  TweenToPulsationValue();
  showOverlays(false, true);
}

// This tween and the one in TweenToInitialValue start each other on completion, one second each
// way. The loop has no end of its own and runs until the tile's tweens are cancelled.
void TileController::TweenToPulsationValue() {
  engine::Tweens::value(gameObject(), target2PulsationColor, targetPulsationColor, 1.0f, [this](Color c) {
    OnColorUpdated(c);
  }).onComplete([this] { TweenToInitialValue(); });
}

void TileController::TweenToInitialValue() {
  engine::Tweens::value(gameObject(), targetPulsationColor, target2PulsationColor, 1.0f,
                        [this](Color c) { OnColorUpdated(c); })
      .delay(0)
      .onComplete([this] { TweenToPulsationValue(); });
}

void TileController::FadeOutOnMatch() {
  const Color from = materialColor();
  // Only alpha changes, down to a quarter. The tile disappears fully when the completion call
  // switches its object off.
  engine::Tweens::value(gameObject(), from, from.withAlpha(0.25f), 1.5f, [this](Color c) {
    OnFadeoutColorUpdated(c);
  }).onComplete([this] { OnFadeoutColorCompleted(); });
  showOverlays(false, false);
  setHinted(false);
}

// Starts at the quarter alpha where the fade-out ends, and aims for the dark or the normal colour
// by the flag, which a match does not change.
void TileController::FadeInOnUnmatch() {
  showOverlays(false, false);
  const Color to = mIsDarkened ? initialDarkColor : initialNormalColor;
  engine::Tweens::value(gameObject(), to.withAlpha(0.25f), to, 0.5f, [this](Color c) { OnFadeoutColorUpdated(c); });
}

// The face picture and its shadow follow in alpha only, so they keep their own colours while the
// body takes the whole tint.
void TileController::OnFadeoutColorUpdated(Color c) {
  paintMaterial(c);
  for (std::string_view childName : {names::kImage, names::kImageShadow})
    if (auto* sr = spriteOf(gameObject().find(childName))) sr->color.a = c.a;
}

void TileController::OnFadeoutColorCompleted() {
  gameObject().setActive(false);
}

// ---- the tile's own pointer path ---------------------------------------------------------------------------

Vec3 TileController::GetHitPoint() const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return {};
  engine::RaycastHit hit;
  if (!engine::Physics::raycast(cam->screenPointToRay(engine::Input::mousePosition()), hit, 1000)) return {};
  return transform().inverseTransformPoint(hit.point);
}

// Records where and when the press began, and IsValidClick compares the release with it.
void TileController::OnMouseDown() {
  mClickWorldPosition = GetHitPoint();
  mClickScreenPosition = engine::Input::mousePosition();
  mMouseDownTime = engine::Time::time();
}

void TileController::OnMouseUp() {
  // A release is ignored while the board is being built, with more than one finger down, or once
  // the tile is matched.
  if (!mBoard || mBoard->isStillGenerating() || engine::Input::touchCount() > 1 || !IsValidClick() || mIsMatched)
    return;
  const bool isMovable = mBoard->canTileBeMoved(this);
  mBoard->handleTileClicked(this, isMovable, false);
}

// Accepts a quick tap by its movement on the tile, or a slower press by its movement on the
// screen. A press of 1 second that moves 10 screen units fails the first test but passes the
// second, while one of 3 seconds or more is refused.
bool TileController::IsValidClick() {
  const float d = Vec3::distance(GetHitPoint(), mClickWorldPosition);
  const float t = engine::Time::time() - mMouseDownTime;
  engine::Log::write("TileController::IsValidClick delta=", d, " deltaTimeSeconds=", t);
  if (d < 0.5f && t < 0.5f) return true;
  const float s = Vec2::distance(engine::Input::mousePosition(), mClickScreenPosition);
  engine::Log::write("TileController::IsValidClick deltaScreenPosition=", s);
  return t < 3.0f && s < 20.0f;
}

// ---- effects ------------------------------------------------------------------------------------------------

void TileController::playEffect(const engine::Ref<engine::ParticleSystem>& effect) {
  if (!effect) return;
  // The object must be active before the system is started, because Awake and stopEffect leave it
  // inactive.
  effect->gameObject().setActive(true);
  effect->setEmissionEnabled(true);
  effect->simulate(0, true);
  effect->play();
}

void TileController::stopEffect(const engine::Ref<engine::ParticleSystem>& effect) {
  if (!effect) return;
  effect->setEmissionEnabled(false);
  effect->stop();
  effect->gameObject().setActive(false);
}

}  // namespace mahjong
