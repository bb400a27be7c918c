// The HUD's layout: the top row of buttons, the timer, the bar and its slide.
#include "game_screen/GameUI.h"

#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

namespace {
// The size of an object's measuring box as authored (before the object's scale).
Vec2 boxSize(SceneObject* o) {
  if (!o) return {};
  if (auto* b = o->getComponent<BoxCollider2D>()) return b->size;
  return {};
}

void disableBox(SceneObject* o) {
  if (!o) return;
  if (auto* b = o->getComponent<BoxCollider2D>()) b->setEnabled(false);
}

void place(SceneObject* o, float x, float y, float z) {
  if (o) o->transform().setPosition({x, y, z});
}
}  // namespace

void GameUI::Awake() {
  if (SceneObject* cam = scene().find("GUICamera")) cameraObject = cam->getComponent<Camera>();
  Util::FitAspectRatio(14, 10, cameraObject.get());
}

void GameUI::Start() {
  AdjustPosition();
}

void GameUI::LateUpdate() {
  if (Screen::width() != lastScreenWidth || Screen::height() != lastScreenHeight) AdjustPosition();
}

Vec3 GameUI::guiWorldPoint(float x, float y) const {
  return cameraObject ? cameraObject->screenToWorldPoint({x, y, 0}) : Vec3{x, y, 0};
}

void GameUI::AdjustPosition() {
  Util::FitAspectRatio(14, 10, cameraObject.get());
  const Rect safe = Screen::safeArea();
  centerTopPosition = guiWorldPoint(safe.width / 2, safe.yMax());
  const float left = guiWorldPoint(safe.x, static_cast<float>(Screen::height())).x;
  const float right = guiWorldPoint(safe.xMax(), safe.y).x;

  SceneObject* options = scene().find("OptionsButton");
  const Vec2 box = boxSize(options);
  const float W = box.x, H = box.y;
  const float y = options ? options->transform().position().y : centerTopPosition.y;
  const float z = options ? options->transform().position().z : 0;
  const float inset = Util::isTV() ? kTvInset : 0;

  // The top row, right to left; the two movable-tiles buttons share a place (one is hidden).
  const float x0 = right - W / 2 - inset;
  place(options, x0, y, z);
  place(scene().find("HintButton"), x0 - W, y, z);
  place(showMovableButton.get(), x0 - 2 * W, y, z);
  place(hideMovableButton.get(), x0 - 2 * W, y, z);
  place(scene().find("ShuffleButton"), x0 - 3 * W, y, z);

  if (SceneObject* timer = scene().find("Timer")) {
    place(timer, left + inset + boxSize(timer).x / 2, y, timer->transform().position().z);
    disableBox(timer);
  }
  // The remaining-tiles display is laid out once and then switched off, so later layouts do not
  // find it again.
  if (SceneObject* stat = scene().find("TileStat")) {
    place(stat, right - W - boxSize(stat).x / 2 - inset, centerTopPosition.y - 1.5f * H,
          stat->transform().position().z);
    disableBox(stat);
    stat->setActive(false);
  }
  lastScreenWidth = Screen::width();
  lastScreenHeight = Screen::height();

  if (SceneObject* help = scene().find("HelpPopup")) {
    Vec3 p = help->transform().position();
    place(help, left + boxSize(help).x / 2 * help->transform().localScale().x, p.y, p.z);
    disableBox(help);
  }

  // The bar hangs a little lower under a notch, so that the cut-out does not eat its buttons.
  const bool fullHeight = static_cast<int>(safe.height) == Screen::displayHeight();
  const float k = fullHeight ? 1.25f : 1.5f;
  if (SceneObject* bar = scene().find("Bar")) {
    Vec3 b = bar->transform().position();
    barVisiblePosition = {b.x, centerTopPosition.y - k * H, b.z};
  } else {
    barVisiblePosition = {0, centerTopPosition.y - k * H, 0};
  }
  barHiddenPosition = barVisiblePosition + Vec3{0, centerTopPosition.y + 2 * H, 0};
  // A new layout (a resize) keeps the bar where the game last sent it: after a win it stays away.
  moveBar(mBarHidden ? barHiddenPosition : barVisiblePosition);
}

void GameUI::moveBar(Vec3 to) {
  SceneObject* bar = scene().find("Bar");
  if (!bar) return;
  Tweens::cancel(*bar);
  Tweens::move(*bar, to, 1.0f);
}

void GameUI::ShowBar() {
  mBarHidden = false;
  moveBar(barVisiblePosition);
}
void GameUI::HideBar() {
  mBarHidden = true;
  moveBar(barHiddenPosition);
}

void GameUI::HideAfterWin() {
  HideBar();
  // The zoom buttons stand apart from the row, but they are game buttons too.
  for (const char* name : {"Timer", "MenuBarBgr", "ShuffleButton", "HideMovableButton", "ShowMovableButton",
                           "HintButton", "TileStat", "ZoomInButton", "ZoomOutButton"})
    if (SceneObject* o = scene().find(name)) o->setActive(false);
}

}  // namespace mahjong
