// Building the game scene's dialogs.
#include "content/GameDialogs.h"

#include "content/GameHud.h"
#include "content/UiKit.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "game_screen/ShuffleButton.h"
#include "platform/assets/Assets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "ui/ButtonController.h"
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

TextMesh& bodyText(Scene& s, SceneObject& root, const std::string& content, Vec3 at, float lineHeight = 0.4f) {
  SceneObject& o = ui::textChild(s, root, names::kText, content, at, lineHeight, colour::kInk, kContent);
  auto* t = o.getComponent<TextMesh>();
  t->lineSpacing = 1.1f;
  return *t;
}

void title(Scene& s, SceneObject& root, const std::string& content, float y) {
  ui::textChild(s, root, "Title", content, {0, y, -0.01f}, 0.55f, colour::kJadeInk, kContent, true);
}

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
  SceneObject& root = ui::dialogRoot(s, names::kMessagePopupDialog, "ui/panel_small", kDialogZ);
  auto& d = dialog<MessageDialogController>(root, false);
  bodyText(s, root, "", {0, 0.45f, -0.01f});
  ui::dialogButton<RubberButton>(s, names::kOkButton, root, {0, -1.4f, -0.1f}, 0.75f, "green", "ok", "OK", kButtons,
                                 &d);
}

void zoomNotice(Scene& s) {
  SceneObject& root = ui::dialogRoot(s, names::kZoomPopupDialog, "ui/panel_small", kDialogZ - 0.2f);
  auto& d = dialog<MessageDialogController>(root, false);
  title(s, root, "Zoomed in", 1.3f);
  bodyText(s, root, DialogTexts::kZoomNotice, {0, 0.05f, -0.01f}, 0.32f);
  ui::dialogButton<RubberButton>(s, names::kOkButton, root, {0, -1.4f, -0.1f}, 0.75f, "green", "ok", "OK", kButtons,
                                 &d);
}

void shufflingNotice(Scene& s) {
  SceneObject& root = ui::dialogRoot(s, names::kShufflingDialog, "ui/panel_small", kDialogZ - 0.4f);
  ui::scaleDialog(root, 0.7f);
  dialog<MessageDialogController>(root, false);
  bodyText(s, root, DialogTexts::kShuffling, {0, -0.85f, -0.01f}, 0.55f);
  SceneObject& ring = ui::pictureChild(s, root, "Ring", "ui/loading", kContent, {0, 0.45f, -0.01f});
  ring.getComponent<SpriteRenderer>()->color = colour::kJadeInk;
  auto& spin = ring.addComponent<Spinner>();
  spin.degreesPerSecond = -360;
  spin.stepDegrees = 30;
}

void rewardQuestion(Scene& s) {
  SceneObject& root = ui::dialogRoot(s, names::kRewardDialog, "ui/panel_small", kDialogZ - 0.6f);
  auto& d = dialog<YesNoDialogController>(root, true);
  title(s, root, "Out of hints", 1.25f);
  bodyText(s, root, DialogTexts::kRewardQuestion, {0, 0.1f, -0.01f}, 0.38f);
  // Both answers are the board's to serve.
  auto& yes = ui::dialogButton<RubberButton>(s, names::kShowRewardVideoForHintYesButton, root, {-1.6f, -1.4f, -0.1f},
                                             0.75f, "green", "ok", "Yes, please", kButtons, nullptr);
  auto& no = ui::dialogButton<RubberButton>(s, names::kShowRewardVideoForHintNoButton, root, {1.6f, -1.4f, -0.1f},
                                            0.75f, "red", "no", "No, thanks", kButtons, nullptr);
  linkRow({&yes, &no});
  d.activeButton = &yes;
}

void noMoreMoves(Scene& s) {
  SceneObject& root = ui::dialogRoot(s, names::kNoMoreMovesPopupDialog, "ui/panel_small", kDialogZ - 0.8f);
  // A little larger than the other notices: it has three buttons to offer.
  ui::scaleDialog(root, 1.15f);
  auto& d = dialog<NoMoreMovesDialog>(root, true);
  title(s, root, "No more moves", 1.25f);
  bodyText(s, root, DialogTexts::kNoMoreMoves, {0, 0.35f, -0.01f}, 0.38f);
  // Shuffle, undo and restart are the board's; OK only puts the dialog away, to look at the board.
  // Two rows: the ways out of the dead end above, the others below. Undo shows only when there is
  // a move to take back (the board switches it).
  constexpr float kScale = 0.52f, kX = 1.3f, kUpper = -0.78f, kLower = -1.5f;
  auto& shuffle = shuffleButton(s, root, names::kShuffleOnNoMoreMovesButton, {-kX, kUpper, -0.1f}, false);
  shuffle.transform().setLocalScale({kScale, kScale, 1});
  auto& undo = ui::dialogButton<RubberButton>(s, names::kUndoOnNoMoreMovesButton, root, {kX, kUpper, -0.1f}, kScale,
                                              "blue", "undo", "Undo", kButtons, nullptr);
  auto& restart = ui::dialogButton<RubberButton>(s, names::kRestartButton, root, {-kX, kLower, -0.1f}, kScale, "gold",
                                                 "restart", "Restart", kButtons, nullptr);
  auto& ok = ui::dialogButton<RubberButton>(s, names::kOkButton, root, {kX, kLower, -0.1f}, kScale, "green", "ok", "OK",
                                            kButtons, &d);
  linkRow({&shuffle, &undo});
  linkRow({&restart, &ok});
  for (auto [upper, lower] : {std::pair<GenericButton*, GenericButton*>{&shuffle, &restart}, {&undo, &ok}}) {
    upper->tabbingDown.emplace_back(lower);
    lower->tabbingUp.emplace_back(upper);
  }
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
// three ways on, which the board serves and which appear a moment after the dialog.
void endLevelDialog(Scene& s) {
  SceneObject& root = ui::dialogRoot(s, names::kEndLevelPopupDialog, "ui/panel", kDialogZ - 1);
  auto& d = dialog<EndLevelDialogController>(root, true);
  SceneObject& banner = ui::pictureChild(s, root, names::kYouWinText, "ui/ribbon", kContent, {0, 2.95f, -0.02f});
  ui::textChild(s, banner, "Label", "You win!", {0, 0.1f, -0.01f}, 0.62f, colour::kPaper, kContent + 1, true);
  ui::textChild(s, root, "TimeCaption", "Your time", {0, 1.55f, -0.01f}, 0.36f, colour::kInk, kContent);
  ui::textChild(s, root, names::kTimeText, "00:00", {0, 0.8f, -0.01f}, 0.95f, colour::kJadeInk, kContent, true);
  SceneObject& record = ui::object(s, names::kNewHighScoreMessage, &root, {0, -0.1f, -0.01f});
  ui::textChild(s, record, "Label", "New record!", {}, 0.5f, colour::kRedInk, kContent, true);
  for (float side : {-1.0f, 1.0f})
    ui::pictureChild(s, record, side < 0 ? "StarLeft" : "StarRight", "fx/star", kContent, {side * 2.0f, 0.02f, 0});
  ui::textChild(s, root, names::kBestTimeText, "", {0, -0.75f, -0.01f}, 0.32f, colour::kInk, kContent);
  // The deal's number, to play it again or give it to a friend, and the way to play it again.
  ui::textChild(s, root, names::kGameNumberText, "", {-1.1f, -1.25f, -0.01f}, 0.3f, colour::kInk, kContent);
  auto& same = ui::dialogButton<RubberButton>(s, names::kSameDealButton, root, {1.45f, -1.25f, -0.1f}, 0.5f, "blue",
                                              "restart", "Same deal", kButtons, nullptr);
  auto& next = ui::dialogButton<RubberButton>(s, names::kNextBoardButton, root, {-2.75f, -2.0f, -0.1f}, 0.72f, "green",
                                              "next", "Next board", kButtons, nullptr);
  auto& restart = ui::dialogButton<RubberButton>(s, names::kRestartButton, root, {0, -2.0f, -0.1f}, 0.72f, "blue",
                                                 "restart", "Play again", kButtons, nullptr);
  auto& quit = ui::dialogButton<RubberButton>(s, names::kQuitButton, root, {2.75f, -2.0f, -0.1f}, 0.72f, "red", "quit",
                                              "Quit", kButtons, nullptr);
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
  shufflingNotice(s);
  rewardQuestion(s);
  noMoreMoves(s);
  winObject(s);
  winEffect(s);
  endLevelDialog(s);
  for (std::string_view name :
       {names::kMessagePopupDialog, names::kZoomPopupDialog, names::kShufflingDialog, names::kRewardDialog,
        names::kNoMoreMovesPopupDialog, names::kWinObject, names::kWinParticleSystem, names::kEndLevelPopupDialog})
    if (SceneObject* o = s.findIncludingInactive(name)) ui::setLayerTree(*o, ui::kGuiLayer);
}

}  // namespace mahjong::content
