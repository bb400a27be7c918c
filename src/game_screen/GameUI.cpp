// The HUD's layout: the top row of buttons, the timer, the bar and its slide.
#include "game_screen/GameUI.h"

#include "game_screen/BoardScreenController.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/TextFit.h"
#include "platform/tween/Tween.h"
#include "services/ads/AdMobController.h"
#include "text/Texts.h"
#include "ui/FittedText.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"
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
  if (auto* cam = SceneLookup(scene(), "GameUI::Awake").component<Camera>(names::kGuiCamera)) cameraObject = cam;
  Util::FitAspectRatio(14, 10, cameraObject.get());
}

void GameUI::Start() {
  AdjustPosition();
}

void GameUI::LateUpdate() {
  // The lost-board notice came or went: it and the title and counts trade places.
  if (SceneObject* notice = scene().findIncludingInactive(names::kLostBoardNotice);
      notice && notice->activeSelf() != mNoticeShown)
    layOutCounts();
  if (Screen::width() != lastScreenWidth || Screen::height() != lastScreenHeight) {
    AdjustPosition();
  } else if (AdMobController::SafeAreaClearOfBanner() != lastClearArea) {
    // A banner came or went: the bar moves clear of it, and the board follows once the bar is there.
    AdjustPosition();
    cancelInvoke("FitBoardClearOfBanner");
    invoke("FitBoardClearOfBanner", kBarSlideSeconds, [this] { fitBoardClearOfBanner(); });
  }
}

void GameUI::fitBoardClearOfBanner() {
  BoardScreenController* board = scene().findObjectOfType<BoardScreenController>();
  // A board first fitted after the banner came (it is fitted once it is built) has room already.
  if (!board || board->lastFitArea() == AdMobController::SafeAreaClearOfBanner()) return;
  // A board being built or dealt is fitted when it is ready; until then, ask again.
  if (board->isStillGenerating()) {
    invoke("FitBoardClearOfBanner", kBarSlideSeconds / 4, [this] { fitBoardClearOfBanner(); });
    return;
  }
  board->AdjustPositions();
}

Vec3 GameUI::guiWorldPoint(float x, float y) const {
  return cameraObject ? cameraObject->screenToWorldPoint({x, y, 0}) : Vec3{x, y, 0};
}

void GameUI::AdjustPosition() {
  Util::FitAspectRatio(14, 10, cameraObject.get());
  // The HUD stands under a banner shown at the top, as it does under a cut-out.
  const Rect safe = AdMobController::SafeAreaClearOfBanner();
  lastClearArea = safe;
  centerTopPosition = guiWorldPoint(safe.width / 2, safe.yMax());
  const float left = guiWorldPoint(safe.x, static_cast<float>(Screen::height())).x;
  const float right = guiWorldPoint(safe.xMax(), safe.y).x;

  SceneObject* options = scene().find(names::kOptionsButton);
  const Vec2 box = boxSize(options);
  const float W = box.x, H = box.y;
  const float y = options ? options->transform().position().y : centerTopPosition.y;
  const float z = options ? options->transform().position().z : 0;
  const float inset = Util::isTV() ? kTvInset : 0;

  // The top row, right to left; the two movable-tiles buttons share a place (one is hidden).
  const float x0 = right - W / 2 - inset;
  place(options, x0, y, z);
  place(scene().find(names::kHintButton), x0 - W, y, z);
  place(showMovableButton.get(), x0 - 2 * W, y, z);
  place(hideMovableButton.get(), x0 - 2 * W, y, z);
  place(scene().find(names::kShuffleButton), x0 - 3 * W, y, z);
  place(scene().find(names::kRedoButton), x0 - 4 * W, y, z);
  place(scene().find(names::kUndoButton), x0 - 5 * W, y, z);

  float timerRight = left + inset;
  if (SceneObject* timer = scene().find(names::kTimer)) {
    place(timer, left + inset + boxSize(timer).x / 2, y, timer->transform().position().z);
    timerRight = left + inset + boxSize(timer).x;
    disableBox(timer);
  }
  mCountsLeft = timerRight + kCountsGap;
  mRowLeftOfButtons = x0 - 5.5f * W;
  layOutCounts();
  // The remaining-tiles display is laid out once and then switched off, so later layouts do not
  // find it again.
  if (SceneObject* stat = scene().find(names::kTileStat)) {
    place(stat, right - W - boxSize(stat).x / 2 - inset, centerTopPosition.y - 1.5f * H,
          stat->transform().position().z);
    disableBox(stat);
    stat->setActive(false);
  }
  lastScreenWidth = Screen::width();
  lastScreenHeight = Screen::height();

  if (SceneObject* help = scene().find(names::kHelpPopup)) {
    Vec3 p = help->transform().position();
    place(help, left + boxSize(help).x / 2 * help->transform().localScale().x, p.y, p.z);
    disableBox(help);
  }

  // The bar hangs a little lower under a notch, so that the cut-out does not eat its buttons.
  const bool fullHeight = static_cast<int>(Screen::safeArea().height) == Screen::displayHeight();
  const float k = fullHeight ? 1.25f : 1.5f;
  if (SceneObject* bar = scene().find(names::kBar)) {
    Vec3 b = bar->transform().position();
    barVisiblePosition = {b.x, centerTopPosition.y - k * H, b.z};
  } else {
    barVisiblePosition = {0, centerTopPosition.y - k * H, 0};
  }
  barHiddenPosition = barVisiblePosition + Vec3{0, centerTopPosition.y + 2 * H, 0};
  // A new layout (a resize) keeps the bar where the game last sent it: after a win it stays away.
  moveBar(mBarHidden ? barHiddenPosition : barVisiblePosition);
}

bool GameUI::fitTitle(SceneObject* title, float left, float right, bool apply) {
  auto* mesh = title ? title->getComponent<TextMesh>() : nullptr;
  auto* fit = title ? title->getComponent<FittedText>() : nullptr;
  if (!mesh || !fit) return true;
  // The title as the scene wrote it, before any layout shortened it.
  if (mTitleWords.empty()) mTitleWords = mesh->text;
  const std::string& whole = mTitleWords;
  // "Board 3 · Turtle": its name alone is the shorter form.
  const size_t dot = whole.find(" \u00b7 ");
  const std::string name = dot == std::string::npos ? whole : whole.substr(dot + std::string(" \u00b7 ").size());
  const float room = right - left;
  const float least = fit->lineHeight * fit->leastScale;
  const float wholeWidth = measureText(*mesh, whole, fit->lineHeight);
  const bool wholeFits = measureText(*mesh, whole, least) <= room;
  const bool nameFits = measureText(*mesh, name, least) <= room;
  if (!apply) return nameFits;
  const float bx = scene().find(names::kBar) ? scene().find(names::kBar)->transform().position().x : 0;
  // Centred on the screen where the whole title fits there; else in the middle of its room.
  const bool centred = bx - wholeWidth / 2 >= left && bx + wholeWidth / 2 <= right;
  const float x = centred ? bx : (left + right) / 2;
  const Vec3 at = title->transform().localPosition();
  title->transform().setLocalPosition({x - bx, at.y, at.z});
  fit->width = centred ? wholeWidth + 0.01f : room;
  mesh->setText(wholeFits ? whole : name);
  fit->fit();
  return nameFits;
}

void GameUI::layOutNotice(SceneObject& notice, float left, float right) {
  const float bx = notice.parent() ? notice.parent()->transform().position().x : 0;
  const float width = right - left;
  const Vec3 at = notice.transform().localPosition();
  notice.transform().setLocalPosition({(left + right) / 2 - bx, at.y, at.z});
  auto* ground = notice.getComponent<QuadRenderer>();
  if (ground) ground->size.x = width;
  // The undo button at the right end, the words in the rest.
  constexpr float kAir = 0.15f, kButtonPicture = 3.5f;
  float buttonWidth = 0;
  if (SceneObject* undo = notice.find(names::kUndoToClearableButton)) {
    buttonWidth = kButtonPicture * undo->transform().localScale().x;
    const Vec3 u = undo->transform().localPosition();
    undo->transform().setLocalPosition({width / 2 - kAir - buttonWidth / 2, u.y, u.z});
  }
  if (SceneObject* text = notice.find(names::kText)) {
    const Vec3 t = text->transform().localPosition();
    text->transform().setLocalPosition({-width / 2 + kAir, t.y, t.z});
    if (auto* fit = text->getComponent<FittedText>()) {
      fit->width = width - 3 * kAir - buttonWidth;
      fit->fit();
    }
  }
}

void GameUI::showPenalty(int seconds) {
  SceneObject* penalty = scene().findIncludingInactive(names::kPenaltyText);
  SceneObject* time = scene().findIncludingInactive(names::kTimerText);
  auto* mesh = penalty ? penalty->getComponent<TextMesh>() : nullptr;
  if (!mesh || !time || seconds <= 0) return;
  // In the time's place for a moment, in gold, with a small pop; then the time again, with the
  // seconds added.
  mesh->setText(Texts::format("bar.penalty", {{"seconds", Texts::number(seconds)}}));
  if (auto* fit = penalty->getComponent<FittedText>()) fit->fit();
  penalty->setActive(true);
  // The time stays written (the board keeps it up to date), out of sight for the moment.
  auto* clockMesh = time->getComponent<TextMesh>();
  if (clockMesh) clockMesh->color.a = 0;
  Tweens::cancel(*penalty);
  penalty->transform().setLocalScale({0.8f, 0.8f, 1});
  Tweens::scale(*penalty, {1, 1, 1}, 0.3f).ease(Ease::OutBack);
  Ref<SceneObject> shown(penalty), clock(time);
  Tweens::value(*penalty, 0.0f, 1.0f, kPenaltySeconds, [](float) {}).onComplete([shown, clock] {
    if (shown) shown->setActive(false);
    if (auto* m = clock ? clock->getComponent<TextMesh>() : nullptr) m->color.a = 1;
  });
}

void GameUI::setBoardTitle(const std::string& title) {
  mTitleWords = title;
  layOutCounts();
}

std::string GameUI::widestCounts() {
  return Texts::format("bar.counts", {{"moves", Texts::plural("bar.counts.moves", 99)}, {"tiles", widestCountsLine()}});
}

std::string GameUI::widestCountsLine() {
  return Texts::plural("bar.counts.tiles", 144);
}

void GameUI::layOutCounts() {
  SceneObject* bar = scene().find(names::kBar);
  if (!bar) return;
  SceneObject* counts = bar->findInDescendants(names::kBoardCounts);
  SceneObject* title = bar->findInDescendants(names::kBoardTitle);
  auto* countsMesh = counts ? counts->getComponent<TextMesh>() : nullptr;
  auto* countsFit = counts ? counts->getComponent<FittedText>() : nullptr;
  const float lineHeight = countsFit ? countsFit->lineHeight : countsMesh ? countsMesh->lineHeight() : 0;
  const float bx = bar->transform().position().x;
  const float titleRight = mRowLeftOfButtons - kCountsGap;
  // One line where the title keeps its room beside it, else two.
  float width = countsMesh ? measureText(*countsMesh, widestCounts(), lineHeight) : 0;
  if (countsMesh && !fitTitle(title, mCountsLeft + width + kCountsGap, titleRight, false))
    width = measureText(*countsMesh, widestCountsLine(), lineHeight);
  // Languages with long words for moves and tiles: the two lines at the smallest readable size
  // rather than the board's name put away.
  const float leastScale = countsFit ? countsFit->leastScale : 1.0f;
  if (countsMesh && !fitTitle(title, mCountsLeft + width + kCountsGap, titleRight, false))
    width = std::min(width, measureText(*countsMesh, widestCountsLine(), lineHeight * leastScale));
  const float countsRight = mCountsLeft + width + kCountsGap;
  countsHaveRoom = counts && countsRight <= mRowLeftOfButtons;
  countsHaveRoomBesideTitle = countsHaveRoom && fitTitle(title, countsRight, titleRight, false);
  if (countsFit) {
    countsFit->width = width + 0.01f;
    countsFit->fit();
  }
  if (counts) {
    const Vec3 at = counts->transform().localPosition();
    counts->transform().setLocalPosition({mCountsLeft - bx, at.y, at.z});
  }
  // The lost-board notice takes the room of both while it shows.
  SceneObject* notice = bar->findInDescendants(names::kLostBoardNotice);
  mNoticeShown = notice && notice->activeSelf();
  if (notice) layOutNotice(*notice, mCountsLeft, titleRight);
  // Where the counts fit only with the title put away, the title makes room while they show.
  const bool shown = countsShown && countsHaveRoom && !mNoticeShown;
  if (counts) counts->setActive(shown);
  if (!title) return;
  const bool titleShown = !mNoticeShown && (!shown || countsHaveRoomBesideTitle);
  title->setActive(titleShown);
  if (titleShown) fitTitle(title, shown ? countsRight : mCountsLeft, titleRight, true);
}

void GameUI::showCounts(bool shown) {
  countsShown = shown;
  layOutCounts();
}

void GameUI::moveBar(Vec3 to) {
  SceneObject* bar = scene().find(names::kBar);
  if (!bar) return;
  Tweens::cancel(*bar);
  Tweens::move(*bar, to, kBarSlideSeconds);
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
  for (std::string_view name : {names::kTimer, names::kMenuBarBgr, names::kShuffleButton, names::kHideMovableButton,
                                names::kShowMovableButton, names::kHintButton, names::kUndoButton, names::kRedoButton,
                                names::kTileStat, names::kZoomInButton, names::kZoomOutButton, names::kLostBoardNotice})
    if (SceneObject* o = scene().find(name)) o->setActive(false);
}

}  // namespace mahjong
