// Building the level select.
#include "content/LevelSelectScene.h"

#include <algorithm>
#include <string>

#include "content/BoardsLoader.h"
#include "content/ScreenStage.h"
#include "content/UiKit.h"
#include "platform/assets/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "progression/CantPlayLevelDialogController.h"
#include "progression/LevelSelectFit.h"
#include "progression/LevelSelectPlane.h"
#include "progression/LevelSelectScreenController.h"
#include "progression/MahjongLevelButton.h"
#include "services/ads/ServiceSettings.h"
#include "text/Texts.h"
#include "tiles/TileController2D.h"
#include "ui/ButtonController.h"
#include "ui/GenericDialogController.h"
#include "ui/PageContainer.h"
#include "ui/PagerButton.h"
#include "ui/RubberButton.h"
#include "ui/SafeAreaAnchor.h"
#include "util/BoardsData.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong::content {

using namespace engine;
namespace colour = ui::colour;
namespace n = names::level_select;

namespace {

// Sorting orders, back to front.
constexpr int kFocus = 9;
constexpr int kCard = 10;
constexpr int kThumbnail = 12;  // the picture, or the miniature's tiles
constexpr int kCardText = 14;
constexpr int kBadge = 15;
constexpr int kBadgeText = 16;
constexpr int kPressed = 17;
constexpr int kLock = 18;
constexpr int kSparkles = 19;
constexpr int kControls = 30;

// The grid of a page, in world units.
constexpr Vec2 kCardSize{3.25f, 2.875f};
constexpr float kColumnStep = 3.55f;
constexpr float kRowStep = 3.1f;
constexpr float kPagesY = 0.05f;
constexpr float kPagerY = -3.78f;
constexpr float kPagerStep = 0.42f;
constexpr float kFooterY = -4.42f;  // the swipe hint
constexpr float kSmallestLine = 0.26f;

// The miniature's tile: a quarter of a board tile (the picture's canvas is 20 x 24 pixels, its top
// face 16 x 20 at (1, 1), each layer shifted 2 pixels), drawn at the interface's 80 pixels a unit.
constexpr float kThumbPixel = 1 / ui::kPixelsPerUnit;

TextMesh& cardText(Scene& s, SceneObject& button, std::string_view name, Vec3 at, float lineHeight, Color color,
                   bool bold, TextMesh::Anchor anchor = TextMesh::Anchor::MiddleCenter) {
  SceneObject& o = ui::textChild(s, button, std::string(name), "", at, lineHeight, color, kCardText, bold);
  auto* t = o.getComponent<TextMesh>();
  t->anchor = anchor;
  if (anchor == TextMesh::Anchor::MiddleLeft) t->alignment = TextMesh::Alignment::Left;
  if (anchor == TextMesh::Anchor::MiddleRight) t->alignment = TextMesh::Alignment::Right;
  return *t;
}

ParticleSystem& unlockSparkles(Scene& s, SceneObject& button) {
  SceneObject& o = ui::object(s, "UnlockEffect", &button, {0, kThumbCentre.y, -0.3f});
  auto& p = o.addComponent<ParticleSystem>();
  p.sprite = Assets::sprite("fx/star");
  p.burstCount = 28;
  p.sizeStart = 0.32f;
  p.sizeEnd = 0.04f;
  p.speedMin = 0.8f;
  p.speedMax = 2.4f;
  p.lifetimeMin = 0.5f;
  p.lifetimeMax = 1.1f;
  p.emitterRadius = 0.6f;
  p.colorStart = {1, 0.88f, 0.4f, 1};
  p.colorEnd = {1, 1, 0.8f, 0};
  p.sortingOrder = kSparkles;
  return p;
}

void pagerDots(Scene& s, int pages) {
  SceneObject& row = ui::object(s, "Pager", nullptr, {0, kPagerY, -1});
  const float first = -kPagerStep * static_cast<float>(pages - 1) / 2;
  for (int p = 1; p <= pages; ++p) {
    SceneObject& dot =
        ui::object(s, "Pager" + std::to_string(p), &row, {first + kPagerStep * static_cast<float>(p - 1), 0, 0});
    ui::pictureChild(s, dot, "NormalState", "ui/pager_dot", kControls);
    ui::pictureChild(s, dot, "CurrentState", "ui/pager_dot_current", kControls);
    dot.addComponent<BoxCollider2D>().size = {0.4f, 0.4f};
    dot.addComponent<PagerButton>();
  }
}

// The touch-only controls, under "TV" (hidden on a TV box): the arrows and the swipe hint.
void touchControls(Scene& s, PassThroughPlane& plane) {
  SceneObject& tv = ui::object(s, std::string(n::kTv), nullptr, {0, 0, -1});
  // Beside the grid, yet on a squarer screen (a 4:3 tablet) drawn in from the safe area's sides
  // rather than cut by them: the view is centred on the safe area and only ever takes in more.
  const float h = static_cast<float>(Screen::height());
  const float halfSafe = h > 0 ? 5 * Screen::safeArea().width / h : 7;
  const float arrowX = std::min(6.35f, halfSafe - 0.9f * 0.85f / 2 - 0.1f);
  for (const bool previous : {true, false}) {
    SceneObject& arrow =
        ui::object(s, previous ? "PreviousButton" : "NextButton", &tv, {previous ? -arrowX : arrowX, kPagesY, 0});
    arrow.transform().setLocalScale({0.85f, 0.85f, 1});
    ui::buttonLooks(s, arrow, previous ? "ui/arrow_left" : "ui/arrow_right", "ui/btn_down", "ui/focus_square",
                    {0.9f, 0.9f}, kControls);
    arrow.addComponent<RubberButton>().mButtonHandler = &plane;
  }
  SceneObject& hint = ui::object(s, "SwipeHint", &tv, {0, kFooterY, 0});
  ui::text(hint, Texts::get("levels.swipe"), kSmallestLine, colour::kPaper.withAlpha(0.8f), kControls);
}

SceneObject& corner(Scene& s, const char* name, Vec2 anchorPoint, Vec2 offset, Camera& camera) {
  SceneObject& o = ui::object(s, name, nullptr, {0, 0, -1});
  auto& a = o.addComponent<SafeAreaAnchor>();
  a.anchor = anchorPoint;
  a.offset = offset;
  a.camera = &camera;
  return o;
}

void cantPlayDialog(Scene& s) {
  const ui::PanelLayout panel = ui::panelLayout(ui::PanelSize::Small);
  SceneObject& root = ui::dialogRoot(s, std::string(n::kCantPlayLevelDialog), panel.picture, -5);
  auto& d = root.addComponent<CantPlayLevelDialogController>();
  d.useSlidingAnimation = true;
  ui::dialogTitle(s, root, "Title", Texts::get("levels.locked.title"), panel.titleY, ui::order::kPanel + 2);
  ui::dialogBody(s, root, "Text", Texts::get("levels.locked.text"), panel.bodyY, ui::order::kPanel + 2);
  auto& ok = ui::dialogButton<RubberButton>(s, "OkButton", root, {0, 0, -0.1f}, ui::ButtonKind::Main, "ok",
                                            Texts::get("button.ok"), ui::order::kPanel + 4, &d);
  ui::layOutButtonRow(panel, {&ok.gameObject()});
}

// The question before a board replaces the game in progress of another board; its answers go to
// the screen, which starts the board that waits on a yes.
void discardGameDialog(Scene& s) {
  SceneObject& root = ui::dialogRoot(s, std::string(n::kDiscardGameDialog), "ui/panel_small", -5.2f);
  auto& d = root.addComponent<GenericDialogController>();
  d.useSlidingAnimation = true;
  auto& focus = root.addComponent<ButtonController>();
  ui::textChild(s, root, "Title", Texts::get("levels.discard.title"), {0, 1.2f, -0.01f}, 0.5f, colour::kJadeInk,
                ui::order::kPanel + 2, true);
  SceneObject& text = ui::textChild(s, root, "Text", Texts::get("levels.discard.text"), {0, 0.2f, -0.01f}, 0.36f,
                                    colour::kInk, ui::order::kPanel + 2);
  text.getComponent<TextMesh>()->lineSpacing = 1.1f;
  auto& no = ui::dialogButton<RubberButton>(s, std::string(n::kDiscardGameNoButton), root, {-1.6f, -1.2f, -0.1f}, 0.7f,
                                            "green", "continue", Texts::get("levels.discard.keep"),
                                            ui::order::kPanel + 4, nullptr);
  auto& yes =
      ui::dialogButton<RubberButton>(s, std::string(n::kDiscardGameYesButton), root, {1.6f, -1.2f, -0.1f}, 0.7f, "red",
                                     "restart", Texts::get("levels.discard.new"), ui::order::kPanel + 4, nullptr);
  no.tabbingRight.emplace_back(&yes);
  yes.tabbingLeft.emplace_back(&no);
  focus.listOfButtons.emplace_back(&no);
  focus.listOfButtons.emplace_back(&yes);
  focus.activeButton = &no;
  d.activeButton = &no;
}

}  // namespace

SceneObject& buildThumbTileTemplate(Scene& s) {
  SceneObject& tile = s.createObject(std::string(n::kTileThumb));
  tile.transform().setPosition({-9000, -9000, 0});  // parked out of sight, like the board's measuring tile
  tile.addComponent<TileController2D>();
  SceneObject& dims = s.createObject("Dimensions", &tile);
  dims.addComponent<BoxCollider2D>().size = {16 * kThumbPixel, 20 * kThumbPixel};
  SceneObject& offset = s.createObject("Offset", &tile);
  offset.addComponent<BoxCollider2D>().size = {2 * kThumbPixel, 2 * kThumbPixel};
  // The picture's canvas centre (10, 12) sits one pixel right of and below the top face's (9, 11).
  SceneObject& body = ui::pictureChild(s, tile, "Tile", "ui/thumb_tile", kThumbnail, {kThumbPixel, -kThumbPixel, 0});
  (void)body;
  return tile;
}

MahjongLevelButton& buildLevelButton(Scene& s, SceneObject* parent, int number, Vec3 at, IButtonHandler* handler,
                                     PassThroughPlane* plane) {
  SceneObject& o = ui::object(s, std::to_string(number), parent, at);
  ui::picture(o, "ui/level_frame", kCard);
  o.addComponent<BoxCollider2D>().size = {3.1f, 2.7f};
  ui::pictureChild(s, o, std::string(n::kDownState), "ui/level_frame_down", kPressed, {0, 0, -0.05f});
  ui::pictureChild(s, o, "Highlighter", "ui/focus_level", kFocus, {0, 0, 0.01f});

  const Vec3 well{kThumbCentre.x, kThumbCentre.y, -0.01f};
  SceneObject& thumb = ui::object(s, std::string(n::kThumb), &o, well);
  thumb.addComponent<BoxCollider2D>().size = kThumbBox;
  SceneObject& image = ui::object(s, std::string(n::kThumbImage), &o, well);
  image.addComponent<SpriteRenderer>().sortingOrder = kThumbnail;
  image.addComponent<BoxCollider2D>().size = kThumbImageBox;

  // No line under the dialogs' smallest (kSmallestLine), which a 6-inch phone shows readably.
  cardText(s, o, n::kName, {0, -0.85f, -0.02f}, 0.27f, colour::kInk, true);
  cardText(s, o, n::kNumberOfTiles, {-1.38f, -1.14f, -0.02f}, kSmallestLine, colour::kInk.withAlpha(0.8f), false,
           TextMesh::Anchor::MiddleLeft);
  cardText(s, o, n::kTimeText, {1.38f, -1.14f, -0.02f}, kSmallestLine, colour::kJadeInk, true,
           TextMesh::Anchor::MiddleRight);

  SceneObject& badge = ui::pictureChild(s, o, "NumberBadge", "ui/level_number", kBadge, {-1.2f, 1.0f, -0.03f});
  badge.transform().setLocalScale({1.0f, 1.0f, 1});  // room for two digits at kSmallestLine
  ui::textChild(s, o, std::string(n::kLevelNumber), "", {-1.2f, 1.01f, -0.04f}, kSmallestLine, colour::kPaper,
                kBadgeText, true);
  ui::pictureChild(s, o, std::string(n::kMedalIcon), "ui/level_medal", kBadge, {1.18f, 0.86f, -0.03f});
  // The win count sits on the medal's disc, 9 pixels above the picture's centre.
  ui::textChild(s, o, std::string(n::kNumberOfWins), "", {1.18f, 0.975f, -0.04f}, kSmallestLine, colour::kGoldButtonInk,
                kBadgeText, true);
  ui::pictureChild(s, o, std::string(n::kLockIcon), "ui/lock", kLock, {0, kThumbCentre.y, -0.04f});
  unlockSparkles(s, o);

  auto& button = o.addComponent<MahjongLevelButton>();
  button.unlockSound = Assets::clip("unlock");
  button.mButtonHandler = handler;
  button.mContainerPlane = plane;
  return button;
}

void buildLevelSelectScene(Scene& s) {
  buildLevelSelectScene(s, BoardsLoader::gameBoards());
}

void buildLevelSelectScene(Scene& s, const std::vector<BoardData>& boards) {
  Scene::BuildScope build(s);
  Camera& camera = buildScreenStage(s);
  s.createObject("BoardsData").addComponent<BoardsData>().boardsData = boards;
  buildThumbTileTemplate(s);

  // At the top of the safe area, and under a banner there; on a TV where it always stood.
  SceneObject& heading = ui::object(s, "Heading", nullptr, {0, 4.45f, -1});
  auto& headingAnchor = heading.addComponent<SafeAreaAnchor>();
  headingAnchor.anchor = {0.5f, 1};
  headingAnchor.offset = {0, -0.55f};
  headingAnchor.tvInset = 0;
  headingAnchor.camera = &camera;
  ui::text(heading, Texts::get("levels.heading"), 0.62f, colour::kGold, kControls + 1, true);
  ui::textChild(s, heading, "Shadow", Texts::get("levels.heading"), {0.04f, -0.05f, 0.01f}, 0.62f, {0, 0, 0, 0.45f},
                kControls, true);

  // The plane first: the screen's first frame brings a page into view, which needs the pages.
  const int count = static_cast<int>(boards.size());
  const int pages = std::max(1, (count + kLevelButtonsPerPage - 1) / kLevelButtonsPerPage);
  // Pages stand a screen apart, so that none peeks in at the sides of a wide screen.
  const float spacing = std::max(14.0f, visibleWidth() + 2);
  SceneObject& planeObject = ui::object(s, std::string(n::kScrollingPlane), nullptr, {0, kPagesY, 0});
  auto& planeBox = planeObject.addComponent<BoxCollider2D>();
  planeBox.size = {spacing * static_cast<float>(pages) + 14, 7.2f};
  planeBox.offset = {spacing * static_cast<float>(pages - 1) / 2, 0};
  auto& plane = planeObject.addComponent<LevelSelectPlane>();

  SceneObject& screenObject = s.createObject(std::string(names::kScreenController));
  auto& screen = screenObject.addComponent<LevelSelectScreenController>();
  screen.musicAudioClip = Assets::music("title2");

  for (int p = 1; p <= pages; ++p) {
    SceneObject& page =
        ui::object(s, "Page" + std::to_string(p), &planeObject, {spacing * static_cast<float>(p - 1), 0, 0});
    page.addComponent<PageContainer>();
    for (int i = 0; i < kLevelButtonsPerPage; ++i) {
      const int number = (p - 1) * kLevelButtonsPerPage + i + 1;
      if (number > count) break;
      const float x = kColumnStep * static_cast<float>(i % 3 - 1);
      const float y = i < 3 ? kRowStep / 2 : -kRowStep / 2;
      buildLevelButton(s, &page, number, {x, y, -0.5f}, &screen, &plane);
    }
  }
  pagerDots(s, pages);
  touchControls(s, plane);

  SceneObject& back = corner(s, "BackCorner", {0, 1}, {0.7f, -0.7f}, camera);
  ui::iconButton<RubberButton>(s, std::string(n::kBackButton), &back, {}, "back", {1.0f, 1.0f}, kControls)
      .mButtonHandler = &screen;
  // Rating needs a store to rate in: without one in the settings there is no button.
  if (!ServiceSettings::current().storePageUrl().empty()) {
    SceneObject& rate = corner(s, "RateCorner", {1, 1}, {-0.7f, -0.7f}, camera);
    ui::iconButton<RubberButton>(s, std::string(n::kRateButton), &rate, {}, "rate", {1.0f, 1.0f}, kControls)
        .mButtonHandler = &screen;
  }
  cantPlayDialog(s);
  discardGameDialog(s);

  // The view centred on the safe area, the grid clear of the heading (LevelSelectFit).
  auto& fit = camera.gameObject().addComponent<LevelSelectFit>();
  fit.camera = &camera;
  fit.heading = &heading;
  // The first row's cards and their focus frame; the footer's line, or on a TV (no footer) the dots.
  fit.contentTop = kPagesY + kRowStep / 2 + kCardSize.y / 2 + 0.12f;
  fit.contentBottom = Util::isTV() ? kPagerY - 0.25f : kFooterY - 0.2f;
}

}  // namespace mahjong::content
