// The horizontal row of swiped pages.
#include "ui/SwipingPlane.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "audio/SoundFxManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputLayer.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "ui/GenericButton.h"
#include "ui/PageContainer.h"
#include "ui/PagerButton.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

using namespace engine;

// Turns a row of pages by swipe, wheel, dots, arrow buttons, keys and game pad, all of which end
// in FocusToPageNumber: it centres one page, shows its neighbours and hides the rest. Page numbers
// are read from object names, while currentPageIndex is the number less one and is also used as a
// place in the list sorted by x, so the names have to run 1, 2, 3 from left to right. baseStart
// fills the lists the other methods walk. A release only sets bTranslating, and Update then picks
// the page.
int SwipingPlane::numberAfterPrefix(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return 0;
  std::string_view rest = name.substr(prefix.size());
  int value = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  // The whole remainder has to be one number: "12" gives 12, while "12a" or nothing at all gives
  // 0.
  return (error == std::errc() && end == rest.data() + rest.size()) ? value : 0;
}

// No page gives -1, and a page whose name lacks the prefix or a number gives 0.
int SwipingPlane::GetPageNumberFromPage(const PageContainer* page) {
  return page ? numberAfterPrefix(page->gameObject().name(), names::kPagePrefix) : -1;
}

// An index outside the list gives null, so callers may ask first and test the result.
PageContainer* SwipingPlane::pageAt(int index) const {
  return index >= 0 && index < pageCount() ? pageContainerArrayList[static_cast<size_t>(index)].get() : nullptr;
}

void SwipingPlane::playNavigationSound() const {
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(sfx->joystickNavSound);
}

// ---- moments ------------------------------------------------------------------------------------

void SwipingPlane::baseAwake() {
  PassThroughPlane::baseAwake();
  SceneLookup find(scene(), "SwipingPlane::Awake");
  if (auto* b = find.component<GenericButton>(names::kPreviousButton)) previousButton = b;
  if (auto* b = find.component<GenericButton>(names::kNextButton)) nextButton = b;
}

void SwipingPlane::baseStart() {
  // Pages and dots are both ordered by world x, so that dot i belongs to page i whatever order the
  // scene search returns. The stable sort keeps objects at the same x in the order they were
  // found.
  auto byX = [](const auto& a, const auto& b) { return a->transform().position().x < b->transform().position().x; };
  pageContainerArrayList.clear();
  for (PageContainer* p : scene().findObjectsOfType<PageContainer>()) pageContainerArrayList.emplace_back(p);
  std::stable_sort(pageContainerArrayList.begin(), pageContainerArrayList.end(), byX);
  pagerButtonArrayList.clear();
  for (PagerButton* p : scene().findObjectsOfType<PagerButton>()) {
    p->mButtonHandler = this;
    pagerButtonArrayList.emplace_back(p);
  }
  std::stable_sort(pagerButtonArrayList.begin(), pagerButtonArrayList.end(), byX);

  if (auto* b = SceneLookup(scene(), "SwipingPlane::Start").component<GenericButton>(names::kBackButton))
    backButton = b;
  if (Camera* cam = Camera::main()) {
    topLeftPosition = cam->screenToWorldPoint({0, 0, 0});
    topRightPosition = cam->screenToWorldPoint({static_cast<float>(Screen::width()), 0, 0});
  }
  // The distance from the left edge to the right one, so the full visible width in world units;
  // settleAfterSwipe measures swipes against a sixth of it.
  halfScreenDistance = topRightPosition.x - topLeftPosition.x;

  for (auto& page : pageContainerArrayList)
    if (SceneObject* h = page->gameObject().find(names::kHighlighter)) h->setActive(false);
  // Both arrows stay off until onDoneFocusing knows which side has a page left.
  if (previousButton) previousButton->SetActive(false);
  if (nextButton) nextButton->SetActive(false);
}

Vec3 SwipingPlane::GetHitPoint() {
  // Only a plane without dots of its own makes this test; a pointer over a dot then gives the zero
  // point instead of a place on the plane.
  if (pagerButtonArrayList.empty()) {
    if (Camera* cam = camera()) {
      RaycastHit hit;
      if (Physics::raycast(cam->screenPointToRay(Input::mousePosition()), hit) && hit.gameObject() &&
          hit.gameObject()->getComponent<PagerButton>())
        return {};
    }
  }
  return PassThroughPlane::GetHitPoint();
}

void SwipingPlane::OnMouseDown() {
  // A press that a dialog (or any layer above the plane's) owns is no swipe of the plane's.
  mPressAccepted = InputLayer::pressReaches(gameObject());
  if (!mPressAccepted) return;
  bTranslating = false;
  v3StartPos = v3LastPos = GetHitPoint();
  fStartTime = Time::time();
  // The press takes over from a running slide, which would otherwise keep moving the plane under
  // the pointer.
  Tweens::cancel(gameObject());
  onSwipeStarted();
}

void SwipingPlane::OnMouseDrag() {
  if (!mPressAccepted) return;
  Vec3 p = GetHitPoint();
  if (std::fabs(p.x - v3StartPos.x) > kDeadZone)
    transform().setPosition(transform().position() + Vec3{p.x - v3LastPos.x, 0, 0});
  // Recorded inside the dead zone too, so the plane starts with the latest small step on leaving
  // it instead of jumping by the whole distance.
  v3LastPos.x = p.x;
}

void SwipingPlane::OnMouseUp() {
  // Runs for refused presses as well, so an override cannot take it as the end of an accepted
  // swipe.
  onRelease();
  // The release of a press the plane refused (a dialog was up) is not a swipe: the start and
  // end points still hold the last accepted one.
  if (!mPressAccepted) return;
  mPressAccepted = false;
  // Measured to the last dragged point; the release point itself is not read.
  v3Delta = v3LastPos - v3StartPos;
  mousePosDiff = v3Delta.x;
  // A swipe is settled by Update. A press without sideways travel slides back to the current page
  // at once, because OnMouseDown may have stopped a slide halfway.
  if (mousePosDiff != 0)
    bTranslating = true;
  else
    FocusToPageNumber(currentPageIndex + 1, -1);
}

void SwipingPlane::Update() {
  onFrameStep();
  // The keys and the wheel are the plane's only while no dialog above it holds the focus.
  if (Input::touchCount() == 0) HandleNonTouchInput();
  const bool focused = InputLayer::keysReach(gameObject());
  // The mouse wheel turns the pages: a notch towards the player the next one, away the one before.
  if (const float wheel = Input::mouseScrollDelta(); wheel != 0 && pageCount() > 0 && focused) {
    const int index = std::clamp(currentPageIndex + (wheel < 0 ? 1 : -1), 0, pageCount() - 1);
    // At either end the clamp returns the same index, so the wheel causes neither a slide nor a
    // sound there.
    if (index != currentPageIndex) {
      FocusToPageNumber(GetPageNumberFromPage(pageAt(index)), kDefaultFocusSeconds);
      playNavigationSound();
    }
  }
  if (bTranslating) settleAfterSwipe();
}

void SwipingPlane::settleAfterSwipe() {
  // Cleared before the early return, so one release is settled at most once.
  bTranslating = false;
  Camera* cam = Camera::main();
  if (!cam || pageContainerArrayList.empty()) return;
  const Vec3 eye = cam->transform().position();
  PageContainer* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (auto& page : pageContainerArrayList) {
    float d = Vec3::distance(page->transform().position(), eye);
    // The strict comparison keeps the earlier page in the list when two are equally near.
    if (d < best) {
      best = d;
      nearest = page.get();
    }
  }
  PageContainer* target = nearest;
  // If the drag already brought another page nearest, that page wins, even several places away.
  // Only when the current one is still nearest does the swipe's length decide.
  if (GetPageNumberFromPage(nearest) == currentPageIndex + 1) {
    int index = currentPageIndex;
    // With a width of 12 the limit is 2: a swipe of -3 goes to the next page, 3 to the one before,
    // and -1 slides back.
    if (std::fabs(mousePosDiff) > halfScreenDistance / 6) {
      if (mousePosDiff < 0) {
        Log::write("index incereasing");
        ++index;
      } else {
        Log::write("index decereasing");
        --index;
      }
    }
    // A swipe beyond the first or last page is brought back to that page.
    index = std::clamp(index, 0, pageCount() - 1);
    target = pageAt(index);
  }
  FocusToPageNumber(GetPageNumberFromPage(target), -1);
}

// ---- focusing -------------------------------------------------------------------------------------

void SwipingPlane::FocusToPageNumber(int pageNumber, float tweenDuration) {
  Log::write("FocusToPageNumber ", pageNumber);
  for (int i = 0; i < pageCount(); ++i) {
    PageContainer* page = pageAt(i);
    if (!page) continue;
    PagerButton* dot = i < static_cast<int>(pagerButtonArrayList.size()) ? pagerButtonArrayList[i].get() : nullptr;
    const int number = GetPageNumberFromPage(page);
    if (number == pageNumber) {
      // Set before the focusing call, because a duration of 0 reaches onDoneFocusing at once and
      // that reads the index.
      currentPageIndex = pageNumber - 1;
      focusToGameObject(page->gameObject(), tweenDuration);
      page->MakeVisible();
      if (dot) dot->SetCurrent(true);
    } else {
      // With page 3 of 5 in focus, pages 2 and 4 are visible as well, and 1 and 5 are not.
      if (number == pageNumber - 1 || number == pageNumber + 1)
        page->MakeVisible();
      else
        page->MakeInvisible();
      if (dot) dot->SetCurrent(false);
    }
  }
}

void SwipingPlane::focusToGameObject(SceneObject& target, float tweenDuration) {
  Tweens::cancel(gameObject());
  // The plane moves opposite to the page's offset: a page at local x 24 with scale 2 gives -12,
  // and with scale 1 gives -24.
  const float scaleX = target.transform().localScale().x;
  // A page squashed to nothing has no place to centre on; treat it as unscaled.
  const float x = -(target.transform().localPosition().x / (scaleX != 0 ? scaleX : 1.0f));
  // 0 jumps and finishes within this call, a negative duration slides for the default time, and a
  // positive one is the time in seconds.
  if (tweenDuration == 0) {
    Vec3 world = transform().position();
    transform().setLocalPosition({x, world.y, world.z});
    onDoneFocusing();
  } else {
    const float seconds = tweenDuration < 0 ? kDefaultFocusSeconds : tweenDuration;
    Tweens::moveX(gameObject(), x, seconds).ease(Ease::Linear).onComplete([this] { onDoneFocusing(); });
  }
  for (auto& page : pageContainerArrayList)
    if (SceneObject* h = page->gameObject().find(names::kHighlighter)) h->setActive(false);
}

void SwipingPlane::onDoneFocusing() {
  // With 5 pages, index 0 has only the next arrow, index 4 only the previous one, and those
  // between have both.
  if (previousButton) previousButton->SetActive(currentPageIndex > 0);
  if (nextButton) nextButton->SetActive(currentPageIndex < pageCount() - 1);
}

int SwipingPlane::GetPageNumberForObject(const SceneObject& object) const {
  // Only a direct child of a page is matched. The result is the page's place in the list plus one,
  // not the number in its name.
  for (int i = 0; i < pageCount(); ++i)
    if (PageContainer* page = pageAt(i); page && object.parent() == &page->gameObject()) return i + 1;
  return -1;
}

// ---- buttons --------------------------------------------------------------------------------------

void SwipingPlane::HandleButtonClick(GenericButton* button) {
  if (!button) return;
  if (auto* dot = dynamic_cast<PagerButton*>(button)) {
    FocusToPageNumber(dot->PageNumber(), -1);
  } else if (buttonName(button) == names::kNextButton) {
    // The index is one less than the page number, so from index 1 (page 2) the next page is 3 and
    // the previous one is 1, the index itself.
    FocusToPageNumber(currentPageIndex + 2, -1);
  } else if (buttonName(button) == names::kPreviousButton) {
    FocusToPageNumber(currentPageIndex, -1);
  }
}

void SwipingPlane::HandlePagerClick(PagerButton* pager) {
  if (!pager) return;
  Log::write("Clicker Pager for pageNumber=", pager->PageNumber());
  // Jumps without a slide, unlike a dot that arrives through HandleButtonClick.
  FocusToPageNumber(pager->PageNumber(), 0);
}

// ---- remote, keyboard and game pad -------------------------------------------------------------------

void SwipingPlane::HandleNonTouchInput() {
  const float h = Input::getAxis("Horizontal");
  const float v = Input::getAxis("Vertical");
  // A direction counts only on the frame the axis enters it, so holding it moves one page.
  const bool leftEdge = h < 0 && !(previousXAxisValue < 0);
  const bool rightEdge = h > 0 && !(previousXAxisValue > 0);
  const bool upEdge = v > 0 && !(previousYAxisValue > 0);
  const bool downEdge = v < 0 && !(previousYAxisValue < 0);
  // Stored before the focus check, so a direction held while a dialog has the keys does not count
  // as a fresh press once it closes.
  previousXAxisValue = h;
  previousYAxisValue = v;
  if (!InputLayer::keysReach(gameObject())) return;

  if ((upEdge || downEdge || Input::getKeyDown(Key::Up) || Input::getKeyDown(Key::Down)) && backButton) {
    // True means the back button has the focus instead of the pages; up and down both toggle it.
    isPageNavActive = !isPageNavActive;
    if (isPageNavActive)
      backButton->Highlight();
    else
      backButton->Unhighlight();
    playNavigationSound();
  }

  const bool left = leftEdge || Input::getKeyDown(Key::Left);
  const bool right = rightEdge || Input::getKeyDown(Key::Right);
  if ((left || right) && pageCount() > 0) {
    // Moving sideways hands the focus back to the pages.
    isPageNavActive = false;
    if (backButton) backButton->Unhighlight();
    int index = currentPageIndex;
    if (left) {
      Log::write("Left arrow");
      index = std::max(index - 1, 0);
    } else {
      Log::write("Right arrow");
      index = std::min(index + 1, pageCount() - 1);
    }
    // currentPageIndex comes from a page's name and may lie past the list: a page named 7 among
    // three gives 6, which is brought down to 2.
    index = std::clamp(index, 0, pageCount() - 1);
    // Through FocusToPageNumber, so that the page arrived at is made visible and its dot current.
    FocusToPageNumber(GetPageNumberFromPage(pageAt(index)), kDefaultFocusSeconds);
    // Unlike the wheel, a key press at either end still refocuses the page and sounds.
    playNavigationSound();
  }

  const bool confirm =
      Input::getKeyDown(Key::Return) || Input::getKeyDown(Key::KeypadEnter) || Input::getJoystickButtonDown(0);
  if (confirm) {
    if (isPageNavActive) {
      if (backButton) backButton->HandleKeyDownFromNonTouch();
    } else if (PageContainer* page = pageAt(currentPageIndex)) {
      // Confirms the first direct child that is a button and active, then stops, so one press
      // triggers a single button.
      for (size_t i = 0; i < page->gameObject().childCount(); ++i) {
        SceneObject& child = page->gameObject().child(i);
        if (auto* b = child.getComponent<GenericButton>(); b && child.activeInHierarchy()) {
          b->HandleKeyDownFromNonTouch();
          break;
        }
      }
    }
  }
}

}  // namespace mahjong
