// Building the game scene's dialogs.
#include "content/GameDialogs.h"

#include "content/GameHud.h"
#include "content/UiKit.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/EndLevelDialogLayout.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "game_screen/ShuffleButton.h"
#include "platform/assets/Assets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "text/Texts.h"
#include "ui/ButtonController.h"
#include "ui/FittedText.h"
#include "ui/MessageDialogController.h"
#include "ui/RubberButton.h"
#include "ui/Spinner.h"
#include "ui/YesNoDialogController.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;
namespace order = ui::order;
namespace colour = ui::colour;

namespace {

constexpr int kContent = order::kPanel + 2;
constexpr int kButtons = order::kPanel + 4;
// Dialogs stand in front of the HUD (the GUI camera looks along +z from z = -100).
constexpr float kDialogZ = -5;

// Sliding, with the focus group for remotes when it has a choice to offer.
template <class T>
T& dialog(SceneObject& root, bool focusGroup) {
  if (focusGroup) root.addComponent<ButtonController>();
  T& d = root.addComponent<T>();
  d.useSlidingAnimation = true;
  return d;
}

using ui::ButtonKind;
using ui::PanelSize;

void linkRow(std::initializer_list<GenericButton*> row) {
  GenericButton* previous = nullptr;
  for (GenericButton* b : row) {
    if (previous) {
      previous->tabbingRight.emplace_back(b);
      b->tabbingLeft.emplace_back(previous);
    }
    previous = b;
  }
}

void messageDialog(Scene& s) {
  // The large panel: the board's messages run to four lines (the reward's) and more (a layout
  // that cannot be played).
  const ui::PanelLayout panel = ui::panelLayout(PanelSize::Large);
  SceneObject& root = ui::dialogRoot(s, names::kMessagePopupDialog, panel.picture, kDialogZ);
  auto& d = dialog<MessageDialogController>(root, false);
  // The board writes the text; every message it sends is a short note about the game.
  ui::dialogTitle(s, root, "Title", Texts::get("dialog.note.title"), panel.titleY, kContent);
  ui::dialogBody(s, root, names::kText, "", panel.bodyY, kContent);
  auto& ok = ui::dialogButton<RubberButton>(s, names::kOkButton, root, {0, 0, -0.1f}, ButtonKind::Main, "ok",
                                            Texts::get("button.ok"), kButtons, &d);
  ui::layOutButtonRow(panel, {&ok.gameObject()});
}

void zoomNotice(Scene& s) {
  const ui::PanelLayout panel = ui::panelLayout(PanelSize::Small);
  SceneObject& root = ui::dialogRoot(s, names::kZoomPopupDialog, panel.picture, kDialogZ - 0.2f);
  auto& d = dialog<MessageDialogController>(root, false);
  ui::dialogTitle(s, root, "Title", Texts::get("dialog.zoom.title"), panel.titleY, kContent);
  ui::dialogBody(s, root, names::kText, Texts::get(DialogTexts::kZoomNotice), panel.bodyY, kContent);
  auto& ok = ui::dialogButton<RubberButton>(s, names::kOkButton, root, {0, 0, -0.1f}, ButtonKind::Main, "ok",
                                            Texts::get("button.ok"), kButtons, &d);
  ui::layOutButtonRow(panel, {&ok.gameObject()});
}

void rewardQuestion(Scene& s) {
  const ui::PanelLayout panel = ui::panelLayout(PanelSize::Small);
  SceneObject& root = ui::dialogRoot(s, names::kRewardDialog, panel.picture, kDialogZ - 0.6f);
  auto& d = dialog<YesNoDialogController>(root, true);
  ui::dialogTitle(s, root, "Title", Texts::get("dialog.reward.title"), panel.titleY, kContent);
  ui::dialogBody(s, root, names::kText, Texts::get(DialogTexts::kRewardQuestion), panel.bodyY, kContent);
  // Both answers are the board's to serve; saying no loses nothing.
  auto& yes =
      ui::dialogButton<RubberButton>(s, names::kShowRewardVideoForHintYesButton, root, {0, 0, -0.1f}, ButtonKind::Main,
                                     "ok", Texts::get("dialog.reward.yes"), kButtons, nullptr);
  auto& no =
      ui::dialogButton<RubberButton>(s, names::kShowRewardVideoForHintNoButton, root, {0, 0, -0.1f},
                                     ButtonKind::Secondary, "no", Texts::get("dialog.reward.no"), kButtons, nullptr);
  ui::layOutButtonRow(panel, {&yes.gameObject(), &no.gameObject()});
  linkRow({&yes, &no});
  d.activeButton = &yes;
}

void noMoreMoves(Scene& s) {
  // The large panel with two rows of two buttons: in one row of four the captions were too small
  // for a phone to show readably.
  const ui::PanelLayout panel = ui::panelLayout(PanelSize::Large);
  SceneObject& root = ui::dialogRoot(s, names::kNoMoreMovesPopupDialog, panel.picture, kDialogZ - 0.8f);
  auto& d = dialog<NoMoreMovesDialog>(root, true);
  ui::dialogTitle(s, root, "Title", Texts::get("dialog.no_moves.title"), panel.titleY, kContent);
  // Shuffle, undo and restart are the board's; OK only puts the dialog away, to look at the board.
  // Shuffling is the way on, undo the way back (it shows only with a move to take back, which the
  // board switches): they stand above; a restart, which gives up the pairs taken and the time of
  // this game, and OK stand below.
  auto& shuffle = shuffleButton(s, root, names::kShuffleOnNoMoreMovesButton, {0, 0, -0.1f}, false);
  auto& undo =
      ui::dialogButton<RubberButton>(s, names::kUndoOnNoMoreMovesButton, root, {0, 0, -0.1f}, ButtonKind::Secondary,
                                     "undo", Texts::get("dialog.no_moves.undo"), kButtons, nullptr);
  auto& restart = ui::dialogButton<RubberButton>(s, names::kRestartButton, root, {0, 0, -0.1f}, ButtonKind::Destructive,
                                                 "restart", Texts::get("dialog.no_moves.restart"), kButtons, nullptr);
  auto& ok = ui::dialogButton<RubberButton>(s, names::kOkButton, root, {0, 0, -0.1f}, ButtonKind::Secondary, "ok",
                                            Texts::get("button.ok"), kButtons, &d);
  ui::layOutButtonRow(panel, {&restart.gameObject(), &ok.gameObject()});
  ui::layOutButtonRow(panel, {&shuffle.gameObject(), &undo.gameObject()});
  const float rowStep = ui::dialogButtonHeight() + 0.25f;
  for (GenericButton* b : {static_cast<GenericButton*>(&shuffle), static_cast<GenericButton*>(&undo)}) {
    const Vec3 at = b->transform().localPosition();
    b->transform().setLocalPosition({at.x, at.y + rowStep, at.z});
  }
  // The words midway between the title and the upper row.
  const float titleBottom = panel.titleY - ui::dialog_text::kTitle / 2;
  const float upperTop = panel.buttonsY + rowStep + ui::dialogButtonHeight() / 2;
  ui::dialogBody(s, root, names::kText, Texts::get(DialogTexts::kNoMoreMoves), (titleBottom + upperTop) / 2, kContent);
  linkRow({&shuffle, &undo});
  linkRow({&restart, &ok});
  for (auto [upper, lower] : {std::pair<GenericButton*, GenericButton*>{&shuffle, &restart}, {&undo, &ok}}) {
    upper->tabbingDown.emplace_back(lower);
    lower->tabbingUp.emplace_back(upper);
  }
  // With no move to take back, Undo is hidden: the keys go from Shuffle to OK and back too.
  shuffle.tabbingRight.emplace_back(&ok);
  ok.tabbingUp.emplace_back(&shuffle);
  d.shuffleButton = &shuffle;
  d.activeButton = &shuffle;
}

// The win: rays turning behind the end-of-level dialog and confetti falling over the view.
void winObject(Scene& s) {
  SceneObject& win = ui::object(s, names::kWinObject, nullptr, {0, 0.3f, kDialogZ + 2});
  SceneObject& glow = ui::pictureChild(s, win, "Glow", "fx/win_glow", order::kWinGlow);
  // About the view's height across: the rays' tips, where the square picture ends, stay near the
  // top and bottom edges as they turn.
  glow.transform().setLocalScale({1.45f, 1.45f, 1});
  glow.getComponent<SpriteRenderer>()->color = {1, 0.95f, 0.7f, 0.85f};
  auto& spin = glow.addComponent<Spinner>();
  spin.degreesPerSecond = 12;
  win.setActive(false);
}

// The end of a board: the banner, this game's time, the new record and the old best time, and the
// three ways on, which the board serves and which appear a moment after the dialog. Without a new
// record the dialog takes the shorter panel and its rows close up (EndLevelDialogLayout).
void endLevelDialog(Scene& s) {
  const ui::PanelLayout tall = ui::panelLayout(PanelSize::Large), low = ui::panelLayout(PanelSize::Wide);
  SceneObject& root = ui::dialogRoot(s, names::kEndLevelPopupDialog, tall.picture, kDialogZ - 1);
  auto& d = dialog<EndLevelDialogController>(root, true);
  auto& layout = root.addComponent<EndLevelDialogLayout>();
  layout.tallPanel = ui::sprite(tall.picture);
  layout.shortPanel = ui::sprite(low.picture);
  // The banner lies across the panel's top edge.
  auto row = [&](SceneObject& o, float withRecord, float withoutRecord) {
    layout.rows.push_back({&o, withRecord, withoutRecord});
  };
  SceneObject& banner = ui::pictureChild(s, root, names::kYouWinText, "ui/ribbon", kContent, {0, 0, -0.02f});
  row(banner, tall.size.y / 2 - 0.05f, low.size.y / 2 - 0.05f);
  ui::textChild(s, banner, "Label", Texts::get("win.banner"), {0, 0.1f, -0.01f}, 0.62f, colour::kPaper, kContent + 1,
                true);
  row(ui::textChild(s, root, "TimeCaption", Texts::get("win.time"), {0, 0, -0.01f}, ui::dialog_text::kBody,
                    colour::kInk, kContent),
      1.55f, 0.8f);
  row(ui::textChild(s, root, names::kTimeText, "00:00", {0, 0, -0.01f}, 0.95f, colour::kJadeInk, kContent, true), 0.8f,
      0.05f);
  SceneObject& record = ui::object(s, names::kNewHighScoreMessage, &root, {0, -0.1f, -0.01f});
  ui::textChild(s, record, "Label", Texts::get("win.record"), {}, 0.5f, colour::kRedInk, kContent, true);
  for (float side : {-1.0f, 1.0f})
    ui::pictureChild(s, record, side < 0 ? "StarLeft" : "StarRight", "fx/star", kContent, {side * 2.0f, 0.02f, 0});
  ui::textChild(s, root, names::kBestTimeText, "", {0, -0.75f, -0.01f}, ui::dialog_text::kBody, colour::kInk, kContent);
  // The deal's number, to play it again or give it to a friend, and the way to play it again,
  // left and right of "Your time". The smaller button still has a caption of the dialogs'
  // smallest line, which a 6-inch phone shows readably (LabelFitTest says why).
  SceneObject& number =
      ui::textChild(s, root, names::kGameNumberText, "", {-2.85f, 0, -0.01f}, 0.3f, colour::kInk, kContent);
  row(number, 1.55f, 0.8f);
  // A language's longer word for a game and its grouped digits get a little smaller, within the
  // gold line on the left and clear of the button on the right.
  auto& numberFit = number.addComponent<FittedText>();
  numberFit.width = 2.5f;
  numberFit.height = 0.8f;
  numberFit.lineHeight = 0.3f;
  numberFit.leastScale = 0.87f;
  auto& same = ui::dialogButton<RubberButton>(s, names::kSameDealButton, root, {2.85f, 0, -0.1f}, ButtonKind::Secondary,
                                              "restart", Texts::get("win.same_deal"), kButtons, nullptr, 0.64f);
  row(same.gameObject(), 1.55f, 0.8f);
  // Going on is the main answer; after a win neither playing again nor leaving loses anything.
  auto& next = ui::dialogButton<RubberButton>(s, names::kNextBoardButton, root, {0, 0, -0.1f}, ButtonKind::Main, "next",
                                              Texts::get("win.next"), kButtons, nullptr);
  auto& restart = ui::dialogButton<RubberButton>(s, names::kRestartButton, root, {0, 0, -0.1f}, ButtonKind::Secondary,
                                                 "restart", Texts::get("win.again"), kButtons, nullptr);
  auto& quit = ui::dialogButton<RubberButton>(s, names::kQuitButton, root, {0, 0, -0.1f}, ButtonKind::Secondary, "quit",
                                              Texts::get("win.quit"), kButtons, nullptr);
  ui::layOutButtonRow(tall, {&next.gameObject(), &restart.gameObject(), &quit.gameObject()});
  for (GenericButton* b :
       {static_cast<GenericButton*>(&next), static_cast<GenericButton*>(&restart), static_cast<GenericButton*>(&quit)})
    row(b->gameObject(), tall.buttonsY, low.buttonsY);
  layout.recordMessage = &record;
  linkRow({&next, &restart, &quit});
  for (GenericButton* b : {static_cast<GenericButton*>(&next), static_cast<GenericButton*>(&restart),
                           static_cast<GenericButton*>(&quit)}) {
    b->tabbingUp.emplace_back(&same);
    same.tabbingDown.emplace_back(b);
  }
  d.mContinueButton = &next.gameObject();
  d.restartButton = &restart.gameObject();
  d.sameDealButton = &same.gameObject();
  d.quitButton = &quit.gameObject();
  d.activeButton = &next;
}

void winEffect(Scene& s) {
  // Along the top of the view: the pieces hop up a little, then fall across the dialog.
  SceneObject& o = ui::object(s, names::kWinParticleSystem, nullptr, {0, 4.6f, kDialogZ + 1});
  auto& p = o.addComponent<ParticleSystem>();
  p.sprite = ui::sprite("fx/confetti");
  p.sortingOrder = order::kWinConfetti;
  p.burstCount = 90;
  p.rate = 40;
  p.duration = 3;
  p.looping = false;
  p.emitterRadius = 8;
  p.speedMin = 0.5f;
  p.speedMax = 2.0f;
  p.spread = 120;
  p.gravity = 2.5f;
  p.lifetimeMin = 2.5f;
  p.lifetimeMax = 4.0f;
  p.sizeStart = p.sizeEnd = 0.2f;
  p.colorStart = {1, 0.85f, 0.35f, 1};
  p.colorEnd = {0.9f, 0.3f, 0.25f, 0.9f};
  p.realtime = true;
}

}  // namespace

void buildDialogs(Scene& s) {
  messageDialog(s);
  zoomNotice(s);
  rewardQuestion(s);
  noMoreMoves(s);
  winObject(s);
  winEffect(s);
  endLevelDialog(s);
  for (std::string_view name :
       {names::kMessagePopupDialog, names::kZoomPopupDialog, names::kRewardDialog, names::kNoMoreMovesPopupDialog,
        names::kWinObject, names::kWinParticleSystem, names::kEndLevelPopupDialog})
    if (SceneObject* o = s.findIncludingInactive(name)) ui::setLayerTree(*o, ui::kGuiLayer);
}

}  // namespace mahjong::content
