// The help page.
#include "screens/HelpBoardController.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundFxManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "screens/TitleScreenController.h"
#include "services/GDPRDialogController.h"
#include "services/PolicyLink.h"
#include "services/ads/AdMobController.h"
#include "ui/GenericButton.h"
#include "ui/ScrollingPlane.h"
#include "ui/UIEvents.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

namespace {
float boxHeight(const SceneObject& o) {
  if (auto* c = o.getComponent<Collider>()) return c->bounds().size.y;
  return 0;
}
}  // namespace

// The help page starts on its own, over the screen that opened it.
HelpBoardController::HelpBoardController() : ScreenController({.designCamera = true, .screenStart = false}) {
  addReceiver<&HelpBoardController::HideAcknowledgementButton>("HideAcknowledgementButton");
}

void HelpBoardController::openPrivacyPolicy() {
  // The consent question comes first: nothing leaves the game while it is asked.
  if (GDPRDialogController::isVisible) return;
  PolicyLink::OpenLink();
}

void HelpBoardController::Awake() {
  if (!titleScreen) titleScreen = scene().findObjectOfType<TitleScreenController>(true);
  if (!uiEvents) uiEvents = scene().findObjectOfType<UIEvents>(true);
  if (Camera* cam = customCamera.get()) {
    bottomCorner = cam->screenToWorldPoint({0, 0, 0});
    // The top bar stands under a banner at the top of the screen; under a cut-out it reaches the
    // top, and its buttons keep to the safe area.
    lastBannerTop = bannerTop();
    topCorner = cam->screenToWorldPoint({0, lastBannerTop, 0});
  }
  std::string missing;
  for (std::string_view name : {names::kHelpScrollingPlane, names::kHelpScrollingPlaneBottomBar})
    if (!gameObject().findInDescendants(name)) missing += (missing.empty() ? "" : ", ") + std::string(name);
  if (!customCamera) missing += missing.empty() ? "customCamera" : ", customCamera";
  if (!missing.empty()) Log::write("HelpBoardController: no ", missing);
}

// Its screen set-up is the layout; a page of help has no music or ads of its own.
void HelpBoardController::Start() {
  mOriginalTimeScale = Time::timeScale();
  if (Screen::width() != lastLaidOutWidth || Screen::height() != lastLaidOutHeight) AdjustPositions();
}

float HelpBoardController::bannerTop() {
  const Rect banner = AdMobController::BannerScreenRect();
  const float height = static_cast<float>(Screen::height());
  // Only a strip along the top edge: a banner at the bottom leaves the top bar where it is.
  return banner.height > 0 && banner.yMax() >= height - 1 ? banner.y : height;
}

ScrollingPlane* HelpBoardController::plane() const {
  SceneObject* o = gameObject().findInDescendants(names::kHelpScrollingPlane);
  return o ? o->getComponent<ScrollingPlane>() : nullptr;
}

void HelpBoardController::Show() {
  gameObject().setActive(true);
  isVisible = true;
  AdjustPositions();
  if (ScrollingPlane* p = plane()) p->ScrollToTop();
}

void HelpBoardController::Hide() {
  isVisible = false;
  gameObject().setActive(false);
}

void HelpBoardController::AdjustPositions() {
  Camera* cam = customCamera.get();
  if (!cam) return;
  Util::FitAspectRatio(14, 10, cam);
  bottomCorner = cam->screenToWorldPoint({0, 0, 0});
  // The top bar stands under a banner at the top of the screen; under a cut-out it reaches the
  // top, and its buttons keep to the safe area.
  lastBannerTop = bannerTop();
  topCorner = cam->screenToWorldPoint({0, lastBannerTop, 0});
  if (SceneObject* bottom = gameObject().findInDescendants(names::kHelpScrollingPlaneBottomBar)) {
    Vec3 p = bottom->transform().position();
    bottom->transform().setPosition({p.x, bottomCorner.y + boxHeight(*bottom) / 2, p.z});
    // The remote's words on a TV box driven by keys; elsewhere the pointer's (which name the keys
    // too): a desktop starts without touch input, and its mouse player would read a TV's words.
    const bool remote = Util::isTV() && !Util::IsTouchDetected();
    if (SceneObject* tv = bottom->find(names::kTvForm)) tv->setActive(remote);
    if (SceneObject* nonTv = bottom->find(names::kNonTvForm)) nonTv->setActive(!remote);
  }
  float barHeight = 0;
  if (SceneObject* top = gameObject().findInDescendants(names::kHelpScrollingPlaneTopBar)) {
    Vec3 p = top->transform().position();
    top->transform().setPosition({p.x, topCorner.y, p.z});
    barHeight = boxHeight(*top);
  }
  if (SceneObject* o = gameObject().findInDescendants(names::kHelpScrollingPlane)) {
    const float quarter = boxHeight(*o) / 4;
    Log::write("topBarHalfHeight=", barHeight, " scrollingPanelHalfHeight=", quarter);
    // The first layout places the list; later ones (a resize) leave it where the player scrolled
    // it, and the list only moves back inside its new ends.
    if (lastLaidOutWidth == 0) {
      Vec3 p = o->transform().position();
      o->transform().setPosition({p.x, topCorner.y - barHeight - quarter, p.z});
    }
    if (auto* scrolling = o->getComponent<ScrollingPlane>()) {
      scrolling->topEdge = lastBannerTop;
      scrolling->AdjustPositions();
    }
  }
  lastLaidOutWidth = Screen::width();
  lastLaidOutHeight = Screen::height();
}

void HelpBoardController::HideAcknowledgementButton() {
  if (SceneObject* b = gameObject().findInDescendants(names::kAcknowledgementsButton)) b->setActive(false);
}

void HelpBoardController::Close() {
  if (titleScreen) {
    titleScreen->GotoMainMenu();
    return;
  }
  if (onClosedDuringGame) onClosedDuringGame();
  scene().destroy(gameObject());
}

void HelpBoardController::HandleButtonClick(GenericButton* button) {
  if (UIEvents::visibleDialogCount > 0) return;
  const std::string& name = buttonName(button);
  if (name == names::kHomeButton || name == names::kCloseHelpDialogButton) {
    Close();
  } else if (name == names::kAcknowledgementsButton) {
    if (uiEvents) uiEvents->ShowAcknowlegmentDialog();
  } else if (name == names::kControlsButton) {
    if (uiEvents) uiEvents->ShowHelpDialog();
  } else if (name.find(names::kPrivacyPolicy) != std::string::npos) {
    openPrivacyPolicy();
  }
}

void HelpBoardController::scrollBy(float dy, float seconds) {
  ScrollingPlane* p = plane();
  if (!p) return;
  Vec3 at = p->transform().position();
  // Top and bottom as the plane keeps them; a page shorter than the screen does not move.
  const float top = p->v3TopPos.y;
  const float bottom = std::max(top, p->v3BottomPos.y);
  const float y = std::clamp(at.y + dy, top, bottom);
  p->bTranslating = false;
  p->lastYPos = y;
  Tweens::cancel(p->gameObject());
  if (seconds > 0)
    Tweens::move(p->gameObject(), {at.x, y, at.z}, seconds).ease(Ease::OutQuad).realtime();
  else
    p->transform().setPosition({at.x, y, at.z});
}

void HelpBoardController::Update() {
  if (Screen::width() != lastLaidOutWidth || Screen::height() != lastLaidOutHeight || bannerTop() != lastBannerTop)
    AdjustPositions();
  // A card of the menu layer answers the keys while it is up.
  if (UIEvents::visibleDialogCount > 0) return;
  const bool back = Input::getKeyDown(Key::Escape) || Input::getKeyDown(Key::Home) || Input::getKeyDown(Key::Menu) ||
                    Input::getJoystickButtonDown(1);
  if (back) {
    if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->PlayClickSound();
    Close();
    return;
  }
  // Up and Down step through the page (repeating while held); the stick scrolls smoothly. Up
  // shows what lies above, so the page moves down.
  const float now = Time::unscaledTime();
  const bool up = Input::getKey(Key::Up), down = Input::getKey(Key::Down);
  if (Input::getKeyDown(Key::Up) || Input::getKeyDown(Key::Down)) mNextKeyScroll = now;
  if ((up || down) && now >= mNextKeyScroll) {
    scrollBy(up ? -kKeyScrollStep : kKeyScrollStep, kKeyScrollSeconds);
    mNextKeyScroll = now + kKeyRepeatSeconds;
  }
  const float v = Input::getAxis("Vertical");
  if (!up && !down && std::fabs(v) > 0.3f) scrollBy(-v * kStickScrollSpeed * Time::unscaledDeltaTime(), 0);
  // The mouse wheel: a notch away from the player shows what lies above, as Up does.
  if (const float wheel = Input::mouseScrollDelta(); wheel != 0) scrollBy(-wheel * kWheelScrollStep, kKeyScrollSeconds);
}

}  // namespace mahjong
