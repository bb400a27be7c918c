// The level select's plane: swipes, and a focus frame over the buttons of the page for the keys.
#include "progression/LevelSelectPlane.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputLayer.h"
#include "ui/GenericButton.h"
#include "ui/PageContainer.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;
namespace n = names::level_select;

namespace {
// Buttons whose centres are closer than this in y stand in one row.
constexpr float kRowTolerance = 0.5f;

Vec3 placeOf(const GenericButton& b) {
  return b.transform().localPosition();
}
}  // namespace

void LevelSelectPlane::Start() {
  mBar.clear();
  for (std::string_view name : {n::kBackButton, n::kRateButton})
    if (SceneObject* o = scene().find(name))
      if (auto* b = o->getComponent<GenericButton>()) mBar.emplace_back(b);
}

std::vector<GenericButton*> LevelSelectPlane::buttonsOfPage(int index) const {
  std::vector<GenericButton*> out;
  if (PageContainer* page = pageAt(index))
    for (size_t i = 0; i < page->gameObject().childCount(); ++i) {
      SceneObject& child = page->gameObject().child(i);
      if (auto* b = child.getComponent<GenericButton>(); b && child.activeInHierarchy()) out.push_back(b);
    }
  return out;
}

GenericButton* LevelSelectPlane::neighbour(const std::vector<GenericButton*>& buttons, const GenericButton& from,
                                           Direction direction) {
  const Vec3 at = placeOf(from);
  GenericButton* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (GenericButton* b : buttons) {
    if (b == &from) continue;
    const Vec3 p = placeOf(*b);
    const float dx = p.x - at.x, dy = p.y - at.y;
    const bool sameRow = std::fabs(dy) < kRowTolerance;
    float score = -1;
    switch (direction) {
      case Direction::Left:
        if (sameRow && dx < 0) score = -dx;
        break;
      case Direction::Right:
        if (sameRow && dx > 0) score = dx;
        break;
      // Between rows the nearest row wins, and in it the button closest in x.
      case Direction::Up:
        if (dy >= kRowTolerance) score = dy * 100 + std::fabs(dx);
        break;
      case Direction::Down:
        if (dy <= -kRowTolerance) score = -dy * 100 + std::fabs(dx);
        break;
    }
    if (score >= 0 && score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  return best;
}

void LevelSelectPlane::focusButton(GenericButton* button) {
  hideFocus();
  mFocused = button;
  isPageNavActive = false;
  showFocus();
}

GenericButton* LevelSelectPlane::focusedButton() const {
  if (isPageNavActive) return mBarIndex < static_cast<int>(mBar.size()) ? mBar[mBarIndex].get() : nullptr;
  return mFocused.get();
}

void LevelSelectPlane::showFocus() {
  if (Util::IsTouchDetected()) return;
  if (GenericButton* b = focusedButton()) b->Highlight();
}

void LevelSelectPlane::hideFocus() {
  if (mFocused) mFocused->Unhighlight();
  for (auto& b : mBar)
    if (b) b->Unhighlight();
}

void LevelSelectPlane::setBarFocus(int index) {
  hideFocus();
  mBarIndex = index;
  isPageNavActive = true;
  showFocus();
}

void LevelSelectPlane::onFrameStep() {
  // A pointer in use hides the frame; the next arrow (which ends touch mode) shows it again.
  if (Util::IsTouchDetected()) hideFocus();
}

void LevelSelectPlane::onSwipeStarted() {
  mPressed = true;
  Util::SetTouchDetected(true);
}

void LevelSelectPlane::onRelease() {
  mPressed = false;
}

void LevelSelectPlane::MouseUpFromButton() {
  if (mPressed) OnMouseUp();
}

void LevelSelectPlane::turnPage(Direction direction) {
  const int from = currentPageIndex;
  const int to = direction == Direction::Left ? from - 1 : from + 1;
  if (to < 0 || to >= pageCount()) return;
  Log::write(direction == Direction::Left ? "Left arrow" : "Right arrow");
  // The focus arrives at the facing side of the new page, in the row it left.
  const float y = mFocused ? placeOf(*mFocused).y : std::numeric_limits<float>::max();
  GenericButton* arrival = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (GenericButton* b : buttonsOfPage(to)) {
    const Vec3 p = placeOf(*b);
    const float edge = direction == Direction::Left ? -p.x : p.x;
    const float score = std::fabs(p.y - y) * 100 + edge;
    if (score < bestScore) {
      bestScore = score;
      arrival = b;
    }
  }
  FocusToPageNumber(GetPageNumberFromPage(pageAt(to)), kDefaultFocusSeconds);
  focusButton(arrival);
}

bool LevelSelectPlane::isOnCurrentPage(const GenericButton* button) const {
  const std::vector<GenericButton*> buttons = buttonsOfPage(currentPageIndex);
  return button && std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

void LevelSelectPlane::moveInPage(Direction direction) {
  const std::vector<GenericButton*> buttons = buttonsOfPage(currentPageIndex);
  if (!isOnCurrentPage(mFocused.get())) {
    // After a swipe, or on a page never visited by keys: the first button of the page.
    focusButton(buttons.empty() ? nullptr : buttons.front());
    return;
  }
  if (GenericButton* next = neighbour(buttons, *mFocused, direction)) {
    focusButton(next);
  } else if (direction == Direction::Up && !mBar.empty()) {
    setBarFocus(0);
  } else if (direction == Direction::Left || direction == Direction::Right) {
    turnPage(direction);
  }
}

void LevelSelectPlane::HandleNonTouchInput() {
  const float h = Input::getAxis("Horizontal");
  const float v = Input::getAxis("Vertical");
  // A direction counts only on the frame the axis enters it, so holding it moves one step.
  const bool left = (h < 0 && !(previousXAxisValue < 0)) || Input::getKeyDown(Key::Left);
  const bool right = (h > 0 && !(previousXAxisValue > 0)) || Input::getKeyDown(Key::Right);
  const bool up = (v > 0 && !(previousYAxisValue > 0)) || Input::getKeyDown(Key::Up);
  const bool down = (v < 0 && !(previousYAxisValue < 0)) || Input::getKeyDown(Key::Down);
  previousXAxisValue = h;
  previousYAxisValue = v;
  if (!InputLayer::keysReach(gameObject())) return;

  if (left || right || up || down) {
    const bool wasHidden = Util::IsTouchDetected();
    Util::SetTouchDetected(false);
    if (isPageNavActive) {
      if (down) {
        // Back to the board the focus left, or to the first of the page now in view.
        hideFocus();
        isPageNavActive = false;
        if (isOnCurrentPage(mFocused.get()))
          showFocus();
        else
          moveInPage(Direction::Down);
      } else if ((left || right) && !mBar.empty()) {
        const int count = static_cast<int>(mBar.size());
        setBarFocus((mBarIndex + (right ? 1 : count - 1)) % count);
      } else {
        showFocus();
      }
    } else if (wasHidden && isOnCurrentPage(mFocused.get())) {
      // The first arrow after the pointer only brings the frame back where it was.
      showFocus();
    } else {
      moveInPage(left ? Direction::Left : right ? Direction::Right : up ? Direction::Up : Direction::Down);
    }
    playNavigationSound();
  }

  const bool confirm =
      Input::getKeyDown(Key::Return) || Input::getKeyDown(Key::KeypadEnter) || Input::getJoystickButtonDown(0);
  if (confirm) {
    // Never a board of a page swiped away: then the first board of the page in view.
    if (!isPageNavActive && !isOnCurrentPage(mFocused.get())) moveInPage(Direction::Down);
    if (GenericButton* b = focusedButton()) b->HandleKeyDownFromNonTouch();
  }
}

}  // namespace mahjong
