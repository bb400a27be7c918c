// Building the game scene's HUD.
#include "content/GameHud.h"

#include <algorithm>

#include "content/UiKit.h"
#include "game_screen/GameUI.h"
#include "game_screen/HintButton.h"
#include "game_screen/HudCaptions.h"
#include "game_screen/ShuffleButton.h"
#include "game_screen/TileCursor.h"
#include "platform/assets/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "text/Texts.h"
#include "ui/ButtonController.h"
#include "ui/FittedText.h"
#include "ui/RubberButton.h"
#include "ui/SafeAreaAnchor.h"
#include "ui/Spinner.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;
namespace order = ui::order;
namespace colour = ui::colour;

namespace {

// A small card with a turning ring of dots and its words under it, a little below the view's
// centre (a board's bar and its top rows stay in sight).
SceneObject& workCard(Scene& s, std::string_view name, const std::string& words) {
  SceneObject& card = ui::object(s, name, nullptr, {0, -0.4f, -2});
  card.transform().setLocalScale({HudLayout::kWorkCardScale, HudLayout::kWorkCardScale, 1});
  ui::picture(card, "ui/panel_small", order::kLoading);
  SceneObject& ring = ui::pictureChild(s, card, "Ring", "ui/loading", order::kLoading + 1, {0, 0.45f, -0.01f});
  ring.getComponent<SpriteRenderer>()->color = colour::kJadeInk;
  auto& spin = ring.addComponent<Spinner>();
  spin.degreesPerSecond = -360;
  spin.stepDegrees = 30;
  SceneObject& text =
      ui::textChild(s, card, names::kText, words, {0, -0.85f, -0.01f}, 0.55f, colour::kInk, order::kLoading + 1);
  // A language's longer words get smaller to stay on the card.
  auto& fit = text.addComponent<FittedText>();
  fit.width = ui::panelLayout(ui::PanelSize::Small).innerWidth;
  fit.lineHeight = 0.55f;
  fit.fit();
  return card;
}

constexpr int kButton = order::kHud + 10;
constexpr int kBadge = order::kHud + 14;
// A badge's place on an icon button: its upper right corner, clear of the glyph in the middle and
// inside the bar's band (whose top is the top of the safe area). The unlimited badge takes the
// place of the counter's red disc, at a size that covers the disc and no more.
constexpr Vec3 kBadgeCorner{0.39f, 0.3f, -0.02f};
constexpr float kUnlimitedScale = 0.9f;  // 36 x 23 pixels
constexpr float kCounterScale = 0.75f;   // 22 x 22 pixels: the unlimited badge hides it whole
// On the dialog's wide shuffle button the badge (40 pixels wide at 1.69 times) stands at its right
// end: the room from it, and a gap, to the end of the caption's room.
constexpr float kDialogBadgeX = 1.25f;
constexpr float kDialogBadgeRoom = 1.75f - 0.22f - (kDialogBadgeX - 0.5f * 1.69f / 2) + 0.1f;
// The lost-board notice in the bar: its ground, text and undo button.
constexpr float kNoticeHeight = 0.8f;
constexpr float kNoticeText = 0.28f;
constexpr float kNoticeButtonScale = 0.42f;
// Above the tiles of the highest layer (their orders are 10 per layer).
constexpr int kCursorOrder = 500;

// The lacquered band, repeated sideways so that it spans the widest screens.
void barBand(Scene& s, SceneObject& bar) {
  constexpr float kCopies = 3;
  TextureRef band = Assets::texture("ui/hud_bar");
  // 1280 x 92 pixels at 80 per unit: 16 x 1.15 units, of which the lowest 0.15 are its shadow.
  const Vec2 one{16, 1.15f};
  SceneObject& o = ui::object(s, "BarBand", &bar, {0, HudLayout::kRowY + HudLayout::kBandHeight / 2 - one.y / 2, 0.1f});
  auto& q = o.addComponent<QuadRenderer>();
  q.size = {one.x * kCopies, one.y};
  q.sortingOrder = order::kHud;
  if (band) {
    band->repeat = true;
    q.material.mainTexture = band;
    q.material.textureScale = {kCopies, 1};
  }
  // Above the band, up past any cut-out: the lacquer's own colour, so that a bar pushed down by
  // a notch still reaches the top of the screen.
  SceneObject& fill =
      ui::object(s, names::kMenuBarBgr, &bar, {0, HudLayout::kRowY + HudLayout::kBandHeight / 2 + 1.98f, 0.1f});
  auto& f = fill.addComponent<QuadRenderer>();
  f.size = {one.x * kCopies, 4};
  f.material.color = colour::kBarTop;
  f.sortingOrder = order::kHud - 1;
}

// The hint button with its counter on a red badge; the unlimited badge covers both.
HintButton& hintButton(Scene& s, SceneObject& bar, Vec3 at) {
  auto& hint = ui::iconButton<HintButton>(s, names::kHintButton, &bar, at, "hint", HudLayout::kButtonBox, kButton);
  hint.startingHints = 3;
  const Vec3 corner = kBadgeCorner;
  ui::pictureChild(s, hint.gameObject(), "CounterBadge", "ui/hint_badge", kBadge, corner)
      .transform()
      .setLocalScale({kCounterScale, kCounterScale, 1});
  ui::textChild(s, hint.gameObject(), names::kCounterText, "", corner + Vec3{0, 0.01f, -0.01f}, 0.22f, colour::kPaper,
                kBadge + 1, true);
  SceneObject& unlimited = ui::pictureChild(s, hint.gameObject(), names::kUnlimitedIndicator, "ui/unlimited",
                                            kBadge + 2, corner + Vec3{0, 0, -0.02f});
  unlimited.transform().setLocalScale({kUnlimitedScale, kUnlimitedScale, 1});
  return hint;
}

}  // namespace

ShuffleButton& shuffleButton(Scene& s, SceneObject& parent, std::string_view name, Vec3 at, bool icon) {
  ShuffleButton* button = nullptr;
  if (icon) {
    button = &ui::iconButton<ShuffleButton>(s, name, &parent, at, "shuffle", HudLayout::kButtonBox, kButton);
  } else {
    // In the no-more-moves dialog, shuffling is the way on.
    button = &ui::dialogButton<ShuffleButton>(s, name, parent, at, ui::ButtonKind::Main, "shuffle",
                                              Texts::get("dialog.no_moves.shuffle"), order::kPanel + 4, nullptr);
    // The gems and the unlimited badge at the right end: the caption keeps clear of the wider.
    ui::setCaptionHeight(*button, ui::kCaptionHeight, kDialogBadgeRoom);
  }
  SceneObject& o = button->gameObject();
  const int gems = icon ? kBadge : order::kPanel + 8;
  // Below the icon, or at the right end of the wide button.
  const Vec3 first = icon ? Vec3{-0.14f, -0.36f, -0.02f} : Vec3{1.25f, 0.16f, -0.02f};
  const Vec3 step = icon ? Vec3{0.28f, 0, 0} : Vec3{0, -0.32f, 0};
  const float gemScale = icon ? 1.0f : 1.3f;
  for (int i = 0; i < 2; ++i) {
    SceneObject& indicator = ui::object(s, std::string(names::kShuffleIndicatorPart) + std::to_string(i + 1), &o,
                                        first + step * static_cast<float>(i));
    indicator.transform().setLocalScale({gemScale, gemScale, 1});
    ui::pictureChild(s, indicator, names::kShuffleUnused, "ui/shuffle_unused", gems);
    ui::pictureChild(s, indicator, names::kShuffleUsed, "ui/shuffle_used", gems);
  }
  // Named without "Indicator", which would make it one of the counted slots.
  SceneObject& unlimited = ui::pictureChild(s, o, names::kShuffleUnlimitedPart, "ui/unlimited", gems + 1,
                                            icon ? kBadgeCorner + Vec3{0, 0, -0.01f} : Vec3{kDialogBadgeX, 0, -0.03f});
  const float unlimitedScale = icon ? kUnlimitedScale : gemScale * 1.3f;
  unlimited.transform().setLocalScale({unlimitedScale, unlimitedScale, 1});
  return *button;
}

namespace {

void timer(Scene& s, SceneObject& bar) {
  // The box is the panel with a little air on the left, so the panel stands clear of the edge.
  constexpr float kMargin = 0.15f;
  const Vec2 panel{2.25f, 0.65f};
  SceneObject& t = ui::object(s, names::kTimer, &bar, {0, HudLayout::kRowY, -1});
  t.addComponent<BoxCollider2D>().size = {panel.x + kMargin, panel.y};
  ui::pictureChild(s, t, "Panel", "ui/timer_panel", kButton, {kMargin / 2, 0, 0});
  // The panel's clock takes its left 52 of 180 pixels; the time is centred in the rest.
  SceneObject& time = ui::textChild(s, t, names::kText, "00:00", {kMargin / 2 + 0.325f, 0.0f, -0.01f}, 0.46f,
                                    colour::kPaper, kButton + 2, true);
  // Past an hour ("07:03:41") the time gets smaller rather than run over the clock and the pill:
  // the room is the pill's right part, less a little air at both ends.
  auto& fit = time.addComponent<FittedText>();
  fit.width = panel.x * 128 / 180 - 0.2f;
  fit.lineHeight = 0.46f;
  fit.leastScale = 0.65f;
  SceneObject& best = ui::textChild(s, t, names::kBestTimeText, "", {kMargin / 2 + panel.x / 2 + 0.18f, 0.0f, -0.01f},
                                    0.3f, colour::kGold, kButton + 2, true);
  auto* mesh = best.getComponent<TextMesh>();
  mesh->anchor = TextMesh::Anchor::MiddleLeft;
  mesh->alignment = TextMesh::Alignment::Left;
  // The time a hint or a shuffle adds, shown a moment in the time's place (GameUI::showPenalty).
  SceneObject& penalty = ui::textChild(s, t, names::kPenaltyText, "", {kMargin / 2 + 0.325f, 0.0f, -0.02f}, 0.46f,
                                       colour::kGold, kButton + 3, true);
  auto& penaltyFit = penalty.addComponent<FittedText>();
  penaltyFit.width = fit.width;
  penaltyFit.lineHeight = 0.46f;
  penaltyFit.leastScale = 0.65f;
  penalty.setActive(false);
}

// A first-use caption under (or, for a button at the bottom, above) an icon button: its name on a
// dark ground, switched on by HudCaptions in the player's first game.
void caption(Scene& s, GenericButton& button, const std::string& words, bool above = false) {
  const float y = above ? 0.72f : -0.78f;
  SceneObject& o = ui::object(s, std::string(names::kHudCaption), &button.gameObject(), {0, y, -0.05f});
  // About the width of the words at this size, and never wider than the row's pitch.
  const float width = std::min(HudLayout::kButtonBox.x - 0.06f, 0.16f + 0.105f * static_cast<float>(words.size()));
  auto& ground = o.addComponent<QuadRenderer>();
  ground.size = {width, 0.32f};
  ground.material.color = {0.05f, 0.12f, 0.09f, 0.86f};
  ground.sortingOrder = kBadge + 3;
  ui::textChild(s, o, "Text", words, {0, 0.01f, -0.01f}, 0.19f, colour::kPaper, kBadge + 4, true);
}

// The quiet notice of a board that can no longer be cleared: it takes the bar's middle, where the
// title and the counts stand (GameUI gives it that room and puts them away while it shows), so that
// it covers no tile on any screen and does not stop play; with the way back to the last position
// that could still be cleared.
SceneObject& lostBoardNotice(Scene& s, SceneObject& bar) {
  SceneObject& notice = ui::object(s, names::kLostBoardNotice, &bar, {0, HudLayout::kRowY, -1.5f});
  // A press on its button is the notice's; the strip itself has no collider, so a press beside the
  // button reaches the tiles.
  ui::inputLayer(notice, ui::input_rank::kHud);
  auto& ground = notice.addComponent<QuadRenderer>();
  ground.size = {8.6f, kNoticeHeight};
  ground.material.color = {0.03f, 0.09f, 0.07f, 0.9f};
  ground.sortingOrder = kButton + 20;
  SceneObject& text = ui::textChild(s, notice, names::kText, Texts::get("bar.lost.text"), {-4.05f, 0.0f, -0.01f},
                                    kNoticeText, colour::kPaper, kButton + 21, true);
  text.getComponent<TextMesh>()->anchor = TextMesh::Anchor::MiddleLeft;
  text.getComponent<TextMesh>()->alignment = TextMesh::Alignment::Left;
  // On two lines where the bar is short of room.
  auto& fit = text.addComponent<FittedText>();
  fit.lineHeight = kNoticeText;
  fit.height = kNoticeHeight - 0.1f;
  fit.leastScale = 0.85f;
  // Back to the last position that could still be cleared; the notice goes when the position
  // changes, and the options switch it off for good.
  ui::dialogButton<RubberButton>(s, names::kUndoToClearableButton, notice, {3.25f, 0, -0.02f}, kNoticeButtonScale,
                                 "gold", "undo", Texts::get("bar.lost.undo"), kButton + 22, nullptr);
  notice.setActive(false);
  return notice;
}

void link(GenericButton& left, GenericButton& right) {
  left.tabbingRight.emplace_back(&right);
  right.tabbingLeft.emplace_back(&left);
}

}  // namespace

void buildHud(Scene& s, const std::string& boardTitle) {
  SceneObject& bar = ui::object(s, names::kBar, nullptr, {0, HudLayout::kBarAuthoredY, 0});
  // The band catches presses that miss the buttons, so that they do not reach the tiles below.
  auto& box = bar.addComponent<BoxCollider2D>();
  box.size = {48, HudLayout::kBandHeight};
  box.offset = {0, HudLayout::kRowY};
  ui::inputLayer(bar, ui::input_rank::kHud);
  barBand(s, bar);
  timer(s, bar);
  SceneObject& title = ui::textChild(s, bar, names::kBoardTitle, boardTitle, {0, HudLayout::kRowY + 0.02f, -1}, 0.36f,
                                     colour::kPaper, kButton, true);
  title.getComponent<TextMesh>()->color = colour::kPaper.withAlpha(0.85f);
  // GameUI gives it its room between the timer (or the counts) and the buttons.
  auto& titleFit = title.addComponent<FittedText>();
  titleFit.lineHeight = 0.36f;
  titleFit.leastScale = 0.8f;
  titleFit.width = 100;

  // The top row; GameUI puts each in its place from the right edge of the safe area.
  const Vec3 row{0, HudLayout::kRowY, -1};
  auto& options =
      ui::iconButton<RubberButton>(s, names::kOptionsButton, &bar, row, "options", HudLayout::kButtonBox, kButton);
  auto& hint = hintButton(s, bar, row);
  auto& showMovable = ui::iconButton<RubberButton>(s, names::kShowMovableButton, &bar, row, "show_movable",
                                                   HudLayout::kButtonBox, kButton);
  auto& hideMovable = ui::iconButton<RubberButton>(s, names::kHideMovableButton, &bar, row, "hide_movable",
                                                   HudLayout::kButtonBox, kButton);
  auto& shuffle = shuffleButton(s, bar, names::kShuffleButton, row, true);
  auto& undo = ui::iconButton<RubberButton>(s, names::kUndoButton, &bar, row, "undo", HudLayout::kButtonBox, kButton);
  // Redo beside it: the undo arrow turned the other way.
  auto& redo = ui::iconButton<RubberButton>(s, names::kRedoButton, &bar, row, "undo", HudLayout::kButtonBox, kButton);
  for (const char* look : {"", "DownState"}) {
    SceneObject* o = *look ? redo.gameObject().find(look) : &redo.gameObject();
    if (auto* r = o ? o->getComponent<SpriteRenderer>() : nullptr) r->flipX = true;
  }
  // The moves and tiles left, beside the timer (GameUI lays it out and says where it fits).
  SceneObject& counts = ui::textChild(s, bar, names::kBoardCounts, "", {0, HudLayout::kRowY + 0.02f, -1}, 0.3f,
                                      colour::kPaper, kButton, true);
  counts.getComponent<TextMesh>()->anchor = TextMesh::Anchor::MiddleLeft;
  counts.getComponent<TextMesh>()->alignment = TextMesh::Alignment::Left;
  // GameUI gives them their width: one line, or two where the bar is short of room.
  auto& countsFit = counts.addComponent<FittedText>();
  countsFit.lineHeight = 0.3f;
  countsFit.leastScale = 0.9f;  // long words for moves and tiles in some languages
  countsFit.height = 0.7f;
  counts.setActive(false);

  // The zoom buttons share the lower right corner of the safe area (one of them is hidden).
  SceneObject& zoom = ui::object(s, "ZoomButtons", nullptr, {0, -4.4f, -1});
  auto& anchor = zoom.addComponent<SafeAreaAnchor>();
  anchor.anchor = {1, 0};
  anchor.offset = {-0.65f, 0.6f};
  ui::inputLayer(zoom, ui::input_rank::kHud);
  auto& zoomIn =
      ui::iconButton<RubberButton>(s, names::kZoomInButton, &zoom, {}, "zoom_in", HudLayout::kButtonBox, kButton);
  auto& zoomOut =
      ui::iconButton<RubberButton>(s, names::kZoomOutButton, &zoom, {}, "zoom_out", HudLayout::kButtonBox, kButton);
  // Both start switched on: the board looks them up (only active objects are found) and then
  // shows the one that fits.

  // The remaining-tiles display: laid out by GameUI once, then switched off.
  SceneObject& stat = ui::object(s, names::kTileStat, nullptr, {0, 3, -1});
  stat.addComponent<BoxCollider2D>().size = {1.5f, 0.5f};
  ui::textChild(s, stat, names::kText, "", {}, 0.3f, colour::kPaper, kButton, true);

  // The cards of the work before play: while the board is built and dealt, and while a shuffle
  // deals the faces again. One kind: the same card in the same place, which dims nothing (the
  // tiles arriving are the thing to watch) and goes as the first pairs land.
  SceneObject& loader = workCard(s, names::kLoaderMovieClip, Texts::get("bar.dealing"));
  SceneObject& shuffling = workCard(s, names::kShufflingCard, Texts::get("dialog.shuffling"));

  caption(s, options, Texts::get("bar.caption.options"));
  caption(s, hint, Texts::get("bar.caption.hint"));
  caption(s, showMovable, Texts::get("bar.caption.free_tiles"));
  caption(s, hideMovable, Texts::get("bar.caption.free_tiles"));
  caption(s, shuffle, Texts::get("bar.caption.shuffle"));
  caption(s, undo, Texts::get("bar.caption.undo"));
  caption(s, redo, Texts::get("bar.caption.redo"));
  caption(s, zoomIn, Texts::get("bar.caption.zoom_in"), true);
  caption(s, zoomOut, Texts::get("bar.caption.zoom_out"), true);
  s.createObject("HudCaptions").addComponent<HudCaptions>();
  lostBoardNotice(s, bar);
  for (SceneObject* o : {&bar, &zoom, &stat, &loader, &shuffling}) ui::setLayerTree(*o, ui::kGuiLayer);

  // Remotes and game pads: one focus group over the row and the zoom buttons, right to left on
  // screen as they stand; the movable-tiles pair shares a place, so each neighbour lists both.
  SceneObject& focus = s.createObject(names::kHudFocus);
  auto& controller = focus.addComponent<ButtonController>();
  for (GenericButton* b : std::initializer_list<GenericButton*>{&hint, &showMovable, &hideMovable, &shuffle, &redo,
                                                                &undo, &options, &zoomIn, &zoomOut})
    controller.listOfButtons.emplace_back(b);
  controller.activeButton = &hint;
  link(undo, redo);
  link(redo, shuffle);
  link(shuffle, showMovable);
  link(shuffle, hideMovable);
  link(showMovable, hint);
  link(hideMovable, hint);
  link(hint, options);
  link(options, zoomIn);
  link(options, zoomOut);
  for (GenericButton* z : {static_cast<GenericButton*>(&zoomIn), static_cast<GenericButton*>(&zoomOut)})
    z->tabbingUp.emplace_back(&options);
  // Nothing is above the bar: Up keeps the focus where it is (and Down, which the board serves,
  // hands it to the tiles).
  for (GenericButton* b :
       std::initializer_list<GenericButton*>{&hint, &showMovable, &hideMovable, &shuffle, &redo, &undo, &options})
    b->tabbingUp.emplace_back(b);

  // The keyboard and game-pad cursor on the board: a glowing frame, drawn by the main camera above
  // every tile.
  SceneObject& cursor = s.createObject("TileCursor");
  ui::pictureChild(s, cursor, names::kCursorFrame, "ui/focus_square", kCursorOrder);
  cursor.addComponent<TileCursor>();

  GameUI& layout = s.createObject("GameUI").addComponent<GameUI>();
  layout.showMovableButton = &showMovable.gameObject();
  layout.hideMovableButton = &hideMovable.gameObject();
}

}  // namespace mahjong::content
