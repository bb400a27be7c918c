// Building the options board and the options dialog.
#include "content/OptionsScreens.h"

#include <array>
#include <string>

#include "content/ScreenStage.h"
#include "content/UiKit.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "screens/OptionsBoardController.h"
#include "text/Languages.h"
#include "text/Texts.h"
#include "ui/ButtonController.h"
#include "ui/FittedText.h"
#include "ui/OptionsDialogController.h"
#include "ui/RubberButton.h"
#include "ui/ToggleButton.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;
namespace colour = ui::colour;
namespace order = ui::order;

namespace {

constexpr int kPanel = 120;
constexpr int kContent = kPanel + 2;
constexpr int kButtons = kPanel + 4;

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

void linkColumn(GenericButton& upper, GenericButton& lower) {
  upper.tabbingDown.emplace_back(&lower);
  lower.tabbingUp.emplace_back(&upper);
}

SceneObject& volumeRow(Scene& s, SceneObject& board, std::string_view slider, const std::string& icon,
                       const std::string& caption, float y, IButtonHandler* handler, Slider** out) {
  SceneObject& row = ui::object(s, std::string(slider) + "Row", &board, {0, y, -0.05f});
  SceneObject& iconObject = ui::pictureChild(s, row, "Icon", "ui/icon_" + icon, kContent, {-3.55f, 0, 0});
  iconObject.getComponent<SpriteRenderer>()->color = colour::kJadeInk;
  SceneObject& label = ui::textChild(s, row, "Label", caption, {-3.0f, 0, 0}, 0.4f, colour::kInk, kContent, true);
  label.getComponent<TextMesh>()->anchor = TextMesh::Anchor::MiddleLeft;
  label.getComponent<TextMesh>()->alignment = TextMesh::Alignment::Left;
  *out = &stage::volumeSlider(s, std::string(slider), row, {1.15f, 0, -0.01f}, 4.4f, kContent, handler);
  return row;
}

}  // namespace

OptionsBoardController& buildOptionsBoard(Scene& s, IButtonHandler* closeHandler) {
  SceneObject& root = ui::object(s, std::string(names::kOptionsBoard), nullptr, {0, -12, -0.5f});
  ui::picture(root, "ui/panel", kPanel);
  // Presses that miss the board's controls stop at the board.
  root.addComponent<BoxCollider2D>().size = {9, 6};
  auto& focus = root.addComponent<ButtonController>();
  auto& board = root.addComponent<OptionsBoardController>();
  ui::dialogTitle(s, root, "Title", Texts::get("options.title"), ui::panelLayout(ui::PanelSize::Large).titleY,
                  kContent);

  Slider* sound = nullptr;
  Slider* music = nullptr;
  volumeRow(s, root, names::kSoundVolume, "sound", Texts::get("options.sound"), 0.95f, &board, &sound);
  volumeRow(s, root, names::kMusicVolume, "music", Texts::get("options.music"), -0.1f, &board, &music);
  board.soundVolumeSlider = sound;
  board.musicVolumeSlider = music;
  auto* soundButton = sound->getComponent<GenericButton>();
  auto* musicButton = music->getComponent<GenericButton>();

  // The title screen's actions, and the game's: the board shows one set. Each of them loses
  // something (all progress; the board being played), so each is red.
  constexpr float kActionsY = -1.12f, kScale = 0.78f;
  using ui::ButtonKind;
  SceneObject& reset = ui::object(s, std::string(names::kResetGame), &root, {0, kActionsY, -0.1f});
  auto& resetButton =
      ui::dialogButton<RubberButton>(s, std::string(names::kResetGameButton), reset, {}, ButtonKind::Destructive,
                                     "reset", Texts::get("options.reset_all"), kButtons, &board, 0.9f);
  auto& restart = ui::dialogButton<RubberButton>(s, std::string(names::kRestartButton), root, {-1.8f, kActionsY, -0.1f},
                                                 ButtonKind::Destructive, "restart", Texts::get("options.restart"),
                                                 kButtons, &board, kScale);
  auto& quit = ui::dialogButton<RubberButton>(s, std::string(names::kQuitButton), root, {1.8f, kActionsY, -0.1f},
                                              ButtonKind::Destructive, "quit", Texts::get("options.quit"), kButtons,
                                              &board, kScale);

  // The services' row: captions longer than a button's usual word, so set smaller to stay on it.
  constexpr float kServicesY = -2.1f, kServicesScale = 0.75f, kServicesCaption = 0.32f;
  auto servicesButton = [&](SceneObject& parent, std::string_view name, Vec3 at,
                            const std::string& caption) -> RubberButton& {
    auto& b = ui::dialogButton<RubberButton>(s, name, parent, at, ButtonKind::Secondary, "privacy", caption, kButtons,
                                             &board, kServicesScale);
    ui::setCaptionHeight(b, kServicesCaption);
    return b;
  };
  std::vector<GenericButton*> bottomRow;
  if (OptionsBoardController::consentDialogAvailable()) {
    SceneObject& gdpr = ui::object(s, std::string(names::kGdpr), &root, {-1.95f, kServicesY, -0.1f});
    bottomRow.push_back(&servicesButton(gdpr, names::kGdprButton, {}, Texts::get("options.consent")));
  }
  if (OptionsBoardController::privacyPolicyAvailable())
    bottomRow.push_back(
        &servicesButton(root, names::kPrivacyPolicyButton, {1.95f, kServicesY, -0.1f}, Texts::get("options.privacy")));

  auto& close = ui::iconButton<RubberButton>(s, std::string(names::kCloseOptionsDialogButton), &root,
                                             {3.95f, 2.5f, -0.1f}, "back", {0.9f, 0.9f}, kButtons);
  close.mButtonHandler = closeHandler;

  // The language the game speaks, named in its own: each press goes on to the next one.
  const std::string& speaking = Texts::language();
  std::string languageName = speaking;
  for (const Languages::Language& l : Languages::shipped())
    if (l.code == speaking) languageName = l.nativeName;
  auto& language = ui::dialogButton<RubberButton>(s, std::string(names::kLanguageButton), root, {-2.95f, 2.2f, -0.1f},
                                                  ButtonKind::Secondary, "", languageName, kButtons, &board, 0.55f);
  ui::setCaptionHeight(language, kServicesCaption);
  ui::textChild(s, root, "LanguageLabel", Texts::get("options.language"), {-2.95f, 1.75f, -0.1f}, 0.24f, colour::kInk,
                kContent);

  // Remotes and game pads: down the column, Left and Right on a slider move its volume.
  for (GenericButton* b : std::initializer_list<GenericButton*>{&language, &close, soundButton, musicButton,
                                                                &resetButton, &restart, &quit})
    focus.listOfButtons.emplace_back(b);
  for (GenericButton* b : bottomRow) focus.listOfButtons.emplace_back(b);
  linkRow({&language, &close});
  linkColumn(close, *soundButton);
  language.tabbingDown.emplace_back(soundButton);
  linkColumn(*soundButton, *musicButton);
  for (GenericButton* b : {static_cast<GenericButton*>(&resetButton), static_cast<GenericButton*>(&restart),
                           static_cast<GenericButton*>(&quit)}) {
    musicButton->tabbingDown.emplace_back(b);
    b->tabbingUp.emplace_back(musicButton);
    for (GenericButton* below : bottomRow) {
      b->tabbingDown.emplace_back(below);
      below->tabbingUp.emplace_back(b);
    }
  }
  linkRow({&restart, &quit});
  if (bottomRow.size() == 2) linkRow({bottomRow[0], bottomRow[1]});
  focus.activeButton = soundButton;
  board.activeButton = soundButton;

  ui::setLayerTree(root, ui::kGuiLayer);
  return board;
}

namespace {

// A switch of the options dialog: its "On" look is the button that turns it off and its "Off"
// look the button that turns it on. Each row is half the panel's inner width, its icon and caption
// at its left and its switch at its right, so that the switches of both columns keep the same
// room to their neighbours and to the gold line.
constexpr float kSwitchColumnX = 2.07f;  // the rows' centres, left and right
constexpr float kSwitchX = 1.17f;        // the switch's centre in its row
constexpr float kSwitchCaption = 0.4f;
// From the caption's left end to the switch, less a gap; a longer caption breaks into two lines.
constexpr float kSwitchCaptionRoom = kSwitchX - 0.7f - 0.15f + 1.17f;

ToggleButton& switchRow(Scene& s, SceneObject& dialog, std::string_view toggleName, const std::string& icon,
                        const std::string& caption, std::string_view offName, std::string_view onName, Vec3 at,
                        IButtonHandler* handler, RubberButton** turnOff, RubberButton** turnOn) {
  SceneObject& row = ui::object(s, std::string(toggleName), &dialog, at);
  SceneObject& iconObject = ui::pictureChild(s, row, "Icon", "ui/icon_" + icon, order::kPanel + 2, {-1.57f, 0, -0.01f});
  iconObject.getComponent<SpriteRenderer>()->color = colour::kJadeInk;
  SceneObject& label = ui::textChild(s, row, "Label", caption, {-1.17f, 0, -0.01f}, kSwitchCaption, colour::kInk,
                                     order::kPanel + 2, true);
  label.getComponent<TextMesh>()->anchor = TextMesh::Anchor::MiddleLeft;
  label.getComponent<TextMesh>()->alignment = TextMesh::Alignment::Left;
  auto& fit = label.addComponent<FittedText>();
  fit.width = kSwitchCaptionRoom;
  fit.height = 0.8f;
  fit.lineHeight = kSwitchCaption;
  fit.fit();
  const float switchX = kSwitchX;
  auto makeSwitch = [&](std::string_view name, const char* picture) -> RubberButton& {
    SceneObject& o = ui::object(s, std::string(name), &row, {switchX, 0, -0.05f});
    ui::buttonLooks(s, o, picture, picture, "ui/focus_square", {1.5f, 0.8f}, order::kPanel + 4);
    o.find("DownState")->getComponent<SpriteRenderer>()->color = {0.7f, 0.7f, 0.7f, 1};
    o.find("Highlighter")->transform().setLocalScale({1.45f, 0.85f, 1});
    auto& b = o.addComponent<RubberButton>();
    b.mButtonHandler = handler;
    return b;
  };
  *turnOff = &makeSwitch(offName, "ui/toggle_on");
  *turnOn = &makeSwitch(onName, "ui/toggle_off");
  auto& toggle = row.addComponent<ToggleButton>();
  toggle.onState = &(*turnOff)->gameObject();
  toggle.offState = &(*turnOn)->gameObject();
  return toggle;
}

}  // namespace

OptionsDialogController& buildOptionsDialog(Scene& s, IButtonHandler* helpHandler) {
  const ui::PanelLayout panel = ui::panelLayout(ui::PanelSize::Large);
  SceneObject& root = ui::dialogRoot(s, std::string(names::kOptionsDialog), panel.picture, -4.5f);
  // Up, it answers the back key (the game screen puts it away), before the deal or the board.
  root.getComponent<InputLayer>()->answersBack = true;
  auto& focus = root.addComponent<ButtonController>();
  auto& d = root.addComponent<OptionsDialogController>();
  d.useSlidingAnimation = true;
  ui::dialogTitle(s, root, "Title", Texts::get("options.title"), panel.titleY, order::kPanel + 2);

  RubberButton *soundOff = nullptr, *soundOn = nullptr, *musicOff = nullptr, *musicOn = nullptr;
  d.mSoundToggle =
      &switchRow(s, root, names::kSoundToggle, "sound", Texts::get("options.sound"), names::kTurnOffSoundButton,
                 names::kTurnOnSoundButton, {-kSwitchColumnX, 1.35f, -0.05f}, &d, &soundOff, &soundOn);
  d.mMusicToggle =
      &switchRow(s, root, names::kMusicToggle, "music", Texts::get("options.music"), names::kTurnOffMusicButton,
                 names::kTurnOnMusicButton, {kSwitchColumnX, 1.35f, -0.05f}, &d, &musicOff, &musicOn);
  // The play switches: the counts of moves and tiles left on the bar, the notice of a lost board.
  RubberButton *countsOff = nullptr, *countsOn = nullptr, *noticeOff = nullptr, *noticeOn = nullptr;
  d.mCountsToggle =
      &switchRow(s, root, names::kCountsToggle, "count", Texts::get("options.counts"), names::kTurnOffCountsButton,
                 names::kTurnOnCountsButton, {-kSwitchColumnX, 0.45f, -0.05f}, &d, &countsOff, &countsOn);
  d.mLostNoticeToggle = &switchRow(s, root, names::kLostNoticeToggle, "undo", Texts::get("options.lost_board"),
                                   names::kTurnOffLostNoticeButton, names::kTurnOnLostNoticeButton,
                                   {kSwitchColumnX, 0.45f, -0.05f}, &d, &noticeOff, &noticeOn);
  // The deal's number (the board writes it when the deal is done), beside the title.
  ui::textChild(s, root, names::kGameNumberText, "", {2.75f, panel.titleY, -0.01f}, 0.28f, colour::kInk,
                order::kPanel + 2);

  // Resuming is the way on; restarting and quitting both give up the board being played. Two
  // columns, the lower row at the panel's row of buttons.
  using ui::ButtonKind;
  constexpr float kLeft = -2.1f, kRight = 2.1f;
  const float upper = panel.buttonsY + 1.25f, lower = panel.buttonsY;
  auto& resume =
      ui::dialogButton<RubberButton>(s, std::string(names::kCloseButton), root, {kLeft, upper, -0.1f}, ButtonKind::Main,
                                     "continue", Texts::get("options.resume"), order::kPanel + 4, &d);
  auto& help = ui::dialogButton<RubberButton>(s, std::string(names::kHelpButton), root, {kRight, upper, -0.1f},
                                              ButtonKind::Secondary, "help", Texts::get("options.how_to_play"),
                                              order::kPanel + 4, helpHandler);
  auto& restart = ui::dialogButton<RubberButton>(s, std::string(names::kRestartButton), root, {kLeft, lower, -0.1f},
                                                 ButtonKind::Destructive, "restart", Texts::get("options.restart"),
                                                 order::kPanel + 4, &d);
  auto& quit = ui::dialogButton<RubberButton>(s, std::string(names::kQuitButton), root, {kRight, lower, -0.1f},
                                              ButtonKind::Destructive, "quit", Texts::get("options.quit"),
                                              order::kPanel + 4, &d);

  for (GenericButton* b :
       std::initializer_list<GenericButton*>{soundOff, soundOn, musicOff, musicOn, countsOff, countsOn, noticeOff,
                                             noticeOn, &resume, &help, &restart, &quit})
    focus.listOfButtons.emplace_back(b);
  // Each switch is two buttons in one place (one of them is hidden): neighbours list both.
  auto both = [](RubberButton* a, RubberButton* b) {
    return std::array<GenericButton*, 2>{static_cast<GenericButton*>(a), static_cast<GenericButton*>(b)};
  };
  auto across = [](const std::array<GenericButton*, 2>& left, const std::array<GenericButton*, 2>& right) {
    for (GenericButton* l : left)
      for (GenericButton* r : right) {
        l->tabbingRight.emplace_back(r);
        r->tabbingLeft.emplace_back(l);
      }
  };
  auto down = [](const std::array<GenericButton*, 2>& above, const std::array<GenericButton*, 2>& below) {
    for (GenericButton* u : above)
      for (GenericButton* l : below) {
        u->tabbingDown.emplace_back(l);
        l->tabbingUp.emplace_back(u);
      }
  };
  const auto sound = both(soundOff, soundOn), music = both(musicOff, musicOn);
  const auto counts = both(countsOff, countsOn), notice = both(noticeOff, noticeOn);
  across(sound, music);
  across(counts, notice);
  down(sound, counts);
  down(music, notice);
  for (GenericButton* c : counts) linkColumn(*c, resume);
  for (GenericButton* n : notice) linkColumn(*n, help);
  linkRow({&resume, &help});
  linkRow({&restart, &quit});
  linkColumn(resume, restart);
  linkColumn(help, quit);
  d.activeButton = &resume;
  focus.activeButton = &resume;

  ui::setLayerTree(root, ui::kGuiLayer);
  return d;
}

}  // namespace mahjong::content
