// The keyboard and game-pad cursor on the board.
#include "game_screen/TileCursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/BoardScreenController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tiles/TileController.h"
#include "ui/ButtonController.h"
#include "ui/GenericButton.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

namespace {
// A step goes to a tile at least this part of a tile's width further in its direction, within
// this many times that distance sideways (a fan of about 70 degrees either way).
constexpr float kMinimumStep = 0.35f;
constexpr float kFan = 2.5f;
// Sideways distance counts double: the tile straight ahead wins over a nearer one off the line.
constexpr float kSidewaysWeight = 2;
}  // namespace

void TileCursor::Awake() {
  if (!board) board = scene().findObjectOfType<BoardScreenController>(true);
  if (!hudFocus)
    if (SceneObject* o = scene().find("HudFocus")) hudFocus = o->getComponent<ButtonController>();
  if (!frame) frame = gameObject().find("Frame");
  showFrame(false);
}

Vec2 TileCursor::screenOf(const TileController& t) const {
  Camera* cam = Camera::main();
  return cam ? cam->worldToScreenPoint(t.transform().position()).xy() : Vec2{};
}

bool TileCursor::isCandidate(const TileController& t) const {
  return board && !t.isMatched() && t.gameObject().activeInHierarchy() && !board->hasTilesAbove(&t);
}

const std::vector<TileController*>& TileCursor::candidates() {
  mCandidates.clear();
  if (!board) return mCandidates;
  for (const auto& t : board->unmatchedTiles())
    if (t && isCandidate(*t)) mCandidates.push_back(t.get());
  return mCandidates;
}

TileController* TileCursor::nearestTo(Vec2 screen) {
  TileController* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (TileController* t : candidates()) {
    const float d = Vec2::distance(screenOf(*t), screen);
    if (d < bestDistance) {
      bestDistance = d;
      best = t;
    }
  }
  return best;
}

bool TileCursor::move(Vec2 direction) {
  if (!mTile || !board) return false;
  const Vec2 from = screenOf(*mTile);
  // A tile's width on the screen, the measure of a step.
  float tileWidth = 0;
  if (Camera* cam = Camera::main()) {
    const SceneObject* container = scene().find("TilesContainer");
    const float scale = container ? container->transform().lossyScale().x : 1.0f;
    const Vec3 p = mTile->transform().position();
    tileWidth =
        std::fabs(cam->worldToScreenPoint(p + Vec3{board->tileWidth() * scale, 0, 0}).x - cam->worldToScreenPoint(p).x);
  }
  TileController* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (TileController* t : candidates()) {
    if (t == mTile.get()) continue;
    const Vec2 v = screenOf(*t) - from;
    const float along = v.x * direction.x + v.y * direction.y;
    const float sideways = std::fabs(v.x * direction.y - v.y * direction.x);
    if (along < kMinimumStep * tileWidth || sideways > kFan * along) continue;
    const float score = along + kSidewaysWeight * sideways;
    if (score < bestScore) {
      bestScore = score;
      best = t;
    }
  }
  if (!best) return false;
  mTile = best;
  mLastScreen = screenOf(*best);
  return true;
}

bool TileCursor::isActiveNow() const {
  return board && board->isBoardReady() && !board->isGameOver() && board->acceptsTilePresses() &&
         !Util::IsTouchDetected();
}

void TileCursor::showFrame(bool show) {
  if (frame && frame->activeSelf() != show) frame->setActive(show);
}

void TileCursor::focusBoard() {
  mOnBoard = true;
  // The key that brought the focus here has done its work.
  mIgnoreKeysFrame = Time::frameCount();
  mStickDirection = {0, -1};
  mLastStickMove = Time::unscaledTime();
  if (hudFocus) {
    hudFocus->UnhighlightAll();
    hudFocus->setEnabled(false);
  }
}

void TileCursor::focusHud() {
  mOnBoard = false;
  showFrame(false);
  if (!hudFocus) return;
  // The button above the frame, as far as the row goes.
  GenericButton* nearest = nullptr;
  float bestDx = std::numeric_limits<float>::max();
  SceneObject* gui = scene().find("GUICamera");
  Camera* guiCamera = gui ? gui->getComponent<Camera>() : nullptr;
  for (const auto& b : hudFocus->listOfButtons) {
    if (!b || !b->gameObject().activeInHierarchy() || !guiCamera) continue;
    const float dx = std::fabs(guiCamera->worldToScreenPoint(b->transform().position()).x - mLastScreen.x);
    if (dx < bestDx) {
      bestDx = dx;
      nearest = b.get();
    }
  }
  hudFocus->setEnabled(true);
  // The group must not take this key press (or the held stick) for a move of its own.
  hudFocus->lastJoystickMoveTime = Time::timeSinceLevelLoad();
  hudFocus->previousYAxisValue = 1;
  mPendingHudFocus = nearest ? Ref<GenericButton>(nearest) : hudFocus->activeButton;
  mHudFocusFrame = Time::frameCount();
}

Vec2 TileCursor::directionPressed() {
  const float now = Time::unscaledTime();
  Vec2 keys;
  if (Input::getKeyDown(Key::Left)) keys = {-1, 0};
  if (Input::getKeyDown(Key::Right)) keys = {1, 0};
  if (Input::getKeyDown(Key::Up)) keys = {0, 1};
  if (Input::getKeyDown(Key::Down)) keys = {0, -1};
  if (keys.x != 0 || keys.y != 0) {
    // A held key repeats through the axes, after the repeat time.
    mStickDirection = keys;
    mLastStickMove = now;
    return keys;
  }
  const float h = Input::getAxis("Horizontal"), v = Input::getAxis("Vertical");
  Vec2 stick;
  if (std::fabs(h) >= std::fabs(v) && std::fabs(h) > kStickThreshold) stick = {h > 0 ? 1.0f : -1.0f, 0};
  if (std::fabs(v) > std::fabs(h) && std::fabs(v) > kStickThreshold) stick = {0, v > 0 ? 1.0f : -1.0f};
  if (stick.x == 0 && stick.y == 0) {
    mStickDirection = {};
    return {};
  }
  if (stick.x == mStickDirection.x && stick.y == mStickDirection.y && now - mLastStickMove < kRepeatSeconds) return {};
  mStickDirection = stick;
  mLastStickMove = now;
  return stick;
}

void TileCursor::Update() {
  // The pointer in use: no frame and no focus highlight until a key or the stick is used again.
  if (Input::getMouseButtonDown(0)) Util::SetTouchDetected(true);
  // A focus handed to the HUD takes effect a frame later, after the key that asked for it.
  if (mPendingHudFocus && Time::frameCount() > mHudFocusFrame) {
    if (hudFocus) hudFocus->SetActiveButton(mPendingHudFocus.get());
    mPendingHudFocus.reset();
  }
  if (!isActiveNow() || !mOnBoard) {
    showFrame(false);
    return;
  }
  if (hudFocus && hudFocus->enabled()) {
    hudFocus->UnhighlightAll();
    hudFocus->setEnabled(false);
  }
  if (!mTile || !isCandidate(*mTile)) {
    const Vec2 from = mLastScreen.x >= 0
                          ? mLastScreen
                          : Vec2{static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2};
    mTile = nearestTo(from);
    if (mTile) mLastScreen = screenOf(*mTile);
  }
  if (!mTile) {
    showFrame(false);
    return;
  }
  if (Time::frameCount() != mIgnoreKeysFrame) {
    const Vec2 d = directionPressed();
    if ((d.x != 0 || d.y != 0) && !move(d) && d.y > 0) {
      focusHud();
      return;
    }
    const bool confirm =
        Input::getKeyDown(Key::Return) || Input::getKeyDown(Key::KeypadEnter) || Input::getJoystickButtonDown(0);
    if (confirm) board->pressTileFromKeys(mTile.get());
  }
  showFrame(true);
}

void TileCursor::LateUpdate() {
  if (!frame || !frame->activeSelf() || !mTile || !board) return;
  // The frame follows its tile through zoom and drag, and keeps its size on the screen's scale.
  const SceneObject* container = scene().find("TilesContainer");
  const float scale = container ? container->transform().lossyScale().x : 1.0f;
  const Vec3 p = mTile->transform().position();
  frame->transform().setPosition({p.x, p.y, p.z - 1});
  // The frame's picture holds a 0.9-unit square within its glow.
  frame->transform().setLocalScale({board->tileWidth() * scale / 0.9f, board->tileHeight() * scale / 0.9f, 1});
}

}  // namespace mahjong
