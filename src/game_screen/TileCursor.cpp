// The keyboard and game-pad cursor on the board.
#include "game_screen/TileCursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game_screen/BoardScreenController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tiles/TileController.h"
#include "ui/ButtonController.h"
#include "ui/GenericButton.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

namespace {
// A step along a row goes to a tile at least this part of a tile's width away, so that the tiles
// of a stack (a tenth of a tile apart) do not count as steps.
constexpr float kMinimumStep = 0.35f;
// Up and Down look for a row with a tile at most this many tile widths to the side.
constexpr float kSideReach = 2;
}  // namespace

void TileCursor::Awake() {
  if (!board) board = scene().findObjectOfType<BoardScreenController>(true);
  if (!hudFocus) hudFocus = SceneLookup(scene(), "TileCursor::Awake").component<ButtonController>(names::kHudFocus);
  if (!frame) frame = SceneLookup(gameObject(), "TileCursor::Awake")(names::kCursorFrame);
  // A TV is driven by its remote from the start.
  mKeysInUse = Util::isTV();
  showFrame(false);
}

bool TileCursor::anyKeyPressed() {
  for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Return, Key::KeypadEnter})
    if (Input::getKeyDown(k)) return true;
  if (Input::getJoystickButtonDown(0)) return true;
  return std::fabs(Input::getAxis("Horizontal")) > kStickThreshold ||
         std::fabs(Input::getAxis("Vertical")) > kStickThreshold;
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

Vec2 TileCursor::tileSizeOnScreen() const {
  Camera* cam = Camera::main();
  if (!cam || !mTile || !board) return {1, 1};
  const SceneObject* container = scene().find(names::kTilesContainer);
  const float scale = container ? container->transform().lossyScale().x : 1.0f;
  const Vec3 p = mTile->transform().position();
  const Vec3 o = cam->worldToScreenPoint(p);
  const Vec3 corner = cam->worldToScreenPoint(p + Vec3{board->tileWidth() * scale, board->tileHeight() * scale, 0});
  return {std::max(1.0f, std::fabs(corner.x - o.x)), std::max(1.0f, std::fabs(corner.y - o.y))};
}

bool TileCursor::move(Vec2 direction) {
  if (!mTile || !board) return false;
  const Vec2 size = tileSizeOnScreen();
  const Vec2 from = screenOf(*mTile);
  const int row = mTile->getAnchorRow();
  const auto& tiles = candidates();
  // The tiles stand in the rows of the layout (a tile's anchor row, whatever its layer).
  //  - Left and Right go to the nearest tile of the row that way; past a row's end they go on to
  //    the last tile of the row above or the first of the row below, as text is read, so every
  //    tile can be reached with these two keys alone.
  //  - Up and Down go to the nearest row that way with a tile at most two tiles to the side,
  //    else to the nearest row that way at all; in that row to its tile nearest to the side.
  TileController* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  auto consider = [&](TileController* t, float score) {
    if (score < bestScore) {
      bestScore = score;
      best = t;
    }
  };
  if (direction.x != 0) {
    for (TileController* t : tiles) {
      const float dx = (screenOf(*t).x - from.x) * direction.x;
      if (t != mTile.get() && t->getAnchorRow() == row && dx >= kMinimumStep * size.x) consider(t, dx);
    }
    if (!best) {
      // The next row in reading order: below for Right, above for Left; its first or last tile.
      const bool right = direction.x > 0;
      int nextRow = right ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
      for (TileController* t : tiles) {
        const int r = t->getAnchorRow();
        if (right ? (r > row && r < nextRow) : (r < row && r > nextRow)) nextRow = r;
      }
      for (TileController* t : tiles)
        if (t->getAnchorRow() == nextRow) consider(t, screenOf(*t).x * (right ? 1.0f : -1.0f));
    }
  } else {
    // Rows count downwards: Up goes to smaller row numbers.
    const int step = direction.y > 0 ? -1 : 1;
    int nearestRow = 0;
    bool any = false;
    int chosenRow = 0;
    bool chosen = false;
    // The candidate rows that way, nearest first.
    for (int distance = 1; !chosen; ++distance) {
      const int r = row + step * distance;
      bool rowHasTiles = false, rowHasNear = false, beyond = false;
      for (TileController* t : tiles) {
        const int tr = t->getAnchorRow();
        if (step < 0 ? tr < r : tr > r) beyond = true;
        if (tr != r) continue;
        rowHasTiles = true;
        if (std::fabs(screenOf(*t).x - from.x) <= kSideReach * size.x) rowHasNear = true;
      }
      if (rowHasTiles && !any) {
        any = true;
        nearestRow = r;
      }
      if (rowHasNear) {
        chosenRow = r;
        chosen = true;
      } else if (!beyond) {
        break;  // no row farther that way
      }
    }
    if (!chosen && !any) return false;
    const int target = chosen ? chosenRow : nearestRow;
    for (TileController* t : tiles)
      if (t->getAnchorRow() == target) consider(t, std::fabs(screenOf(*t).x - from.x));
  }
  if (!best) return false;
  mTile = best;
  mLastScreen = screenOf(*best);
  return true;
}

void TileCursor::setTile(TileController* tile) {
  if (!tile || !isCandidate(*tile)) return;
  mTile = tile;
  mLastScreen = screenOf(*tile);
}

bool TileCursor::isActiveNow() const {
  return mKeysInUse && board && board->isBoardReady() && !board->isGameOver() && board->acceptsTilePresses() &&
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
  SceneObject* gui = scene().find(names::kGuiCamera);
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
  if (Util::IsTouchDetected()) mKeysInUse = false;
  if (!mKeysInUse && anyKeyPressed()) {
    // The first key after the pointer (or at the start) only brings the frame up, where the
    // player can see it before it moves or presses anything.
    mKeysInUse = true;
    Util::SetTouchDetected(false);
    mIgnoreKeysFrame = Time::frameCount();
    directionPressed();  // a held stick waits for its repeat time before it moves the frame
  }
  // A focus handed to the HUD takes effect a frame later, after the key that asked for it.
  if (mPendingHudFocus && Time::frameCount() > mHudFocusFrame) {
    if (hudFocus) hudFocus->SetActiveButton(mPendingHudFocus.get());
    mPendingHudFocus.reset();
  }
  // A new hint (asked for on the board or on the bar): the frame goes to the first tile it shows,
  // so that a press takes it.
  if (board) {
    TileController* hinted = board->hintedPair().tile1.get();
    if (hinted != mLastHint.get()) {
      mLastHint = hinted;
      setTile(hinted);
    }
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
  const SceneObject* container = scene().find(names::kTilesContainer);
  const float scale = container ? container->transform().lossyScale().x : 1.0f;
  const Vec3 p = mTile->transform().position();
  frame->transform().setPosition({p.x, p.y, p.z - 1});
  // The frame's picture holds a 0.9-unit square within its glow.
  frame->transform().setLocalScale({board->tileWidth() * scale / 0.9f, board->tileHeight() * scale / 0.9f, 1});
}

}  // namespace mahjong
