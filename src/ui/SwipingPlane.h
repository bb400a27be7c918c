// SwipingPlane: a horizontal row of pages ("Page1", "Page2", ... left to right) that the player
// swipes one at a time, with optional pager dots, previous/next buttons and remote navigation.
//
// A drag moves the row only after its first 0.5 world units. On release the next frame decides:
// a swipe longer than one sixth of the screen width moves exactly one page (to the right page for a
// swipe to the left), a shorter one settles back, and when another page has become the nearest to
// the camera the row settles on that one. The left and right keys or stick move one page; up or
// down moves the focus between the pages and the "BackButton"; the confirm key presses the focused
// one. Press and drag are ignored while a dialog is shown.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/PassThroughPlane.h"

namespace mahjong {

class GenericButton;
class PageContainer;
class PagerButton;

class SwipingPlane : public PassThroughPlane {
  ENGINE_COMPONENT(SwipingPlane)

 public:
  std::vector<engine::Ref<PageContainer>> pageContainerArrayList;  // sorted by world x
  std::vector<engine::Ref<PagerButton>> pagerButtonArrayList;      // sorted by world x
  int currentPageIndex = -99;                                      // 0-based; none yet
  engine::Vec3 v3StartPos, v3LastPos, v3Delta;
  float fStartTime = 0;
  float mousePosDiff = 0;  // the horizontal drag of the last swipe
  bool bTranslating = false;
  bool mPressAccepted = false;  // the press now held was taken as the start of a swipe
  engine::Vec3 topLeftPosition, topRightPosition;
  float halfScreenDistance = 0;  // the screen's width in world units
  engine::Ref<GenericButton> backButton;
  engine::Ref<GenericButton> previousButton, nextButton;
  bool isPageNavActive = false;
  float previousXAxisValue = 0, previousYAxisValue = 0;

  static constexpr float kDeadZone = 0.5f;
  static constexpr float kDefaultFocusSeconds = 0.25f;

  // Makes page n (1-based) the current one: the row moves there (0 s: at once; negative: 0.25 s),
  // it and its two neighbours are visible, the others invisible, and its pager dot is current.
  void FocusToPageNumber(int pageNumber, float tweenDuration);
  // Moves the row so that target is at the centre.
  void focusToGameObject(engine::SceneObject& target, float tweenDuration);
  // The 1-based place, in x order, of the page that has the object as a direct child; -1 if none.
  int GetPageNumberForObject(const engine::SceneObject& object) const;
  // The integer after "Page" in the page's name (0 when not a number; -1 for no page).
  static int GetPageNumberFromPage(const PageContainer* page);
  void HandlePagerClick(PagerButton* pager);
  // Pager dots, "NextButton" and "PreviousButton".
  void HandleButtonClick(GenericButton* button) override;
  engine::Vec3 GetHitPoint() override;

  // The integer that follows `prefix` in `name`; 0 when the rest is not a number.
  static int numberAfterPrefix(std::string_view name, std::string_view prefix);

 protected:
  // Creation and first enable (run by the engine before a kind's own): the plane's, then the
  // previous and next buttons; the pages and the dots in left-to-right order.
  void baseAwake() final;
  void baseStart() final;
  // Frame step: the kind's onFrameStep, then the keys, the wheel and the settling after a swipe.
  void Update() final;
  // A press on the plane starts a swipe when it is the plane's (not a dialog's); then
  // onSwipeStarted.
  void OnMouseDown() final;
  void OnMouseDrag() final;
  // The kind's onRelease, then the swipe ends: a long enough one turns the page.
  void OnMouseUp() final;
  // ---- hooks of a plane kind ------------------------------------------------------------------
  virtual void onFrameStep() {}
  virtual void onSwipeStarted() {}
  virtual void onRelease() {}

  // The remote, keyboard and game-pad steps, run each frame while no finger is down; a plane
  // whose pages hold several buttons replaces them.
  virtual void HandleNonTouchInput();
  int pageCount() const { return static_cast<int>(pageContainerArrayList.size()); }
  PageContainer* pageAt(int index) const;
  void playNavigationSound() const;

 private:
  void onDoneFocusing();
  void settleAfterSwipe();
};

}  // namespace mahjong
