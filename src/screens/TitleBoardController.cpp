// The title board.
#include "screens/TitleBoardController.h"

#include "audio/SoundFxManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Widget.h"
#include "screens/TitleScreenController.h"
#include "services/ads/AdMobController.h"
#include "services/ads/ServiceSettings.h"
#include "ui/ButtonController.h"
#include "ui/GenericButton.h"
#include "ui/UIEvents.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

namespace {
Vec2 boxSize(const SceneObject* o) {
  if (!o) return {};
  if (auto* c = o->getComponent<Collider>()) {
    Vec3 s = c->bounds().size;
    return {s.x, s.y};
  }
  return {};
}
}  // namespace

void TitleBoardController::openPage(const std::string& address, const char* what) {
  ServiceSettings::openPage(address, what);
}

void TitleBoardController::Awake() {
  if (!titleScreen) titleScreen = scene().findObjectOfType<TitleScreenController>(true);
  if (!moreGamesButton) moreGamesButton = gameObject().findInDescendants(names::kMoreGamesButton);
  if (!quitIcon) quitIcon = gameObject().findInDescendants(names::kQuitIcon);
  if (!titleScreen || !quitIcon)
    Log::write("TitleBoardController: no ", titleScreen ? "" : "TitleScreenController ", quitIcon ? "" : "QuitIcon");
}

void TitleBoardController::Start() {
  AdjustPositions();
  Show();
}

void TitleBoardController::Update() {
  // A banner that comes or goes moves the corner icons as a new screen size does.
  const bool bannerMoved = AdMobController::SafeAreaClearOfBanner() != lastClearArea;
  if ((Screen::width() != lastLaidOutWidth || Screen::height() != lastLaidOutHeight || bannerMoved) && isVisible)
    AdjustPositions();
}

void TitleBoardController::Show() {
  gameObject().setActive(true);
  // Shown again while it stands (or is on its way): nothing more to do.
  if (isVisible && !isFirstAction) return;
  isVisible = true;
  isFirstAction = false;
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(sfx->menuSlidingSound);
  Tweens::cancel(gameObject());
  Tweens::move(gameObject(), shownPosition(), kShowSeconds).ease(Ease::InExpo).realtime().onComplete([this] {
    AdjustPositions();
  });
}

void TitleBoardController::ForgetGameInProgress() {
  if (!continueButton || !continueButton->gameObject().activeSelf()) return;
  continueButton->gameObject().setActive(false);
  if (!playButton) return;
  Transform& play = playButton->transform();
  play.setLocalPosition(playAlonePosition);
  play.setLocalScale({playAloneScale, playAloneScale, play.localScale().z});
  activeButton = playButton.get();
  if (auto* focus = getComponent<ButtonController>()) focus->activeButton = playButton.get();
}

void TitleBoardController::Hide() {
  isVisible = false;
  isFirstAction = false;
  Tweens::cancel(gameObject());
  Tweens::move(gameObject(), transform().position() + Vec3{0, kHideRise, 0}, kHideSeconds)
      .ease(Ease::InExpo)
      .realtime()
      .onComplete([this] { Deactivate(); });
}

void TitleBoardController::place(SceneObject& child, Vec3 world) {
  // Relative to where its parent will stand once the board has come to rest, so that the child
  // slides in with the board and ends where it belongs.
  const Vec3 parentNow = child.parent() ? child.parent()->transform().position() : Vec3{};
  const Vec3 parentAtRest = parentNow - transform().position() + shownPosition();
  const Vec3 local = child.transform().localPosition();
  child.transform().setLocalPosition({world.x - parentAtRest.x, world.y - parentAtRest.y, local.z});
}

void TitleBoardController::AdjustPositions() {
  SceneObject* guiObject = scene().find("GUICamera");
  Camera* gui = guiObject ? guiObject->getComponent<Camera>() : nullptr;
  if (!gui) return;
  Util::FitAspectRatio(14, 10, gui);
  // The icons stand under a banner at the top as they do under a cut-out.
  const Rect safe = AdMobController::SafeAreaClearOfBanner();
  lastClearArea = safe;
  Vec3 topLeft = gui->screenToWorldPoint({safe.x, safe.y + safe.height, 0});
  Vec3 topRight = gui->screenToWorldPoint({safe.x + safe.width, safe.y + safe.height, 0});
  float top = topLeft.y, left = topLeft.x, right = topRight.x;
  if (Util::isTV()) {
    top -= kTvTopInset;
    right -= kTvRightInset;
    left += kTvLeftInset;
  }
  float adArea = 0;
  if (SceneObject* ad = scene().find(names::kAdArea)) {
    adArea = kAdAreaFactor * boxSize(ad).y;
    Log::write("adAreaHeight=", boxSize(ad).y);
  }
  const float padding = boxSize(scene().find(names::kHorizontalPadding)).x;
  if (SceneObject* quit = quitIcon.get()) {
    const Vec2 box = boxSize(quit);
    place(*quit, {right - padding - box.x / 2, top - box.y / 2 - adArea, 0});
    quit->setActive(true);
  }
  if (SceneObject* options = gameObject().findInDescendants(names::kOptionsIcon)) {
    const Vec2 box = boxSize(options);
    place(*options, {left + padding + box.x / 2, top - box.y / 2 - adArea, 0});
  }
  // Help has its button on the board; the corner icons for it and for music are not used. The
  // social pages and the makers' other games appear only when there is a page to open.
  const TitleScreenController* screen = titleScreen.get();
  auto show = [&](std::string_view name, bool on) {
    if (SceneObject* o = gameObject().findInDescendants(name)) o->setActive(on);
  };
  show(names::kHelpIcon, false);
  show(names::kMusicToggle, false);
  show(names::kTwitterIcon, screen && !screen->twitterPageAddress.empty());
  show(names::kFacebookIcon, screen && !screen->facebookPageAddress.empty());
  if (moreGamesButton) moreGamesButton->setActive(screen && !screen->moreGamesPageAddress.empty());
  lastLaidOutWidth = Screen::width();
  lastLaidOutHeight = Screen::height();
}

void TitleBoardController::HandleButtonClick(GenericButton* button) {
  // A key may still activate a focused button while a question of the menu layer is up.
  if (UIEvents::visibleDialogCount > 0) return;
  if (TitleScreenController::isMoreAppDialogOpen || (titleScreen && titleScreen->consentWindowIsVisible())) return;
  if (Widget::isPointerOverWidget()) {
    Log::write("Clicked on the UI");
    return;
  }
  const std::string& name = buttonName(button);
  if (name == names::kQuitIcon) {
    Log::write("OnExitButtonClicked");
    Util::CustomApplicationQuit();
  } else if (name == names::kHelpIcon) {
    ++numberOfTimesHelpIconClicked;
    if (titleScreen) titleScreen->ShowHelpBoard();
  } else if (name == names::kInfoIcon) {
    if (titleScreen) titleScreen->ShowInfoBoard();
  } else if (name == names::kMoreGamesButton) {
    if (titleScreen) openPage(titleScreen->moreGamesPageAddress, "the makers' games");
  }
}

}  // namespace mahjong
