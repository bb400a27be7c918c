// The title screen.
#include "screens/TitleScreenController.h"

#include "audio/MusicManager.h"
#include "audio/SoundFxManager.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputLayer.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/HelpBoardController.h"
#include "screens/InfoBoardController.h"
#include "screens/OptionsBoardController.h"
#include "screens/TitleBoardController.h"
#include "services/GDPRDialogController.h"
#include "services/GDPREvent.h"
#include "services/ScreenAds.h"
#include "services/ads/ServiceSettings.h"
#include "ui/GenericButton.h"
#include "ui/GenericDialogController.h"
#include "ui/LoadingScreenController.h"
#include "ui/SpriteFader.h"
#include "ui/UIEvents.h"
#include "ui/YesNoDialogController.h"
#include "util/GameInProgress.h"
#include "util/LevelManager.h"
#include "util/ObjectNames.h"
#include "util/Util.h"

namespace mahjong {

using namespace engine;

// Static, so one value serves every instance and outlives a scene change. TitleBoardController
// reads it before handling a click and ignores the click while it is true.
bool TitleScreenController::isMoreAppDialogOpen = false;

namespace {
// Nothing reads this constant; its initialiser exists to register the handler that clears the
// static flag on a class-state reset. Without it, a value left over from before the reset would go
// on blocking the title board's buttons.
[[maybe_unused]] const bool kRegistered =
    ClassState::onReset([] { TitleScreenController::isMoreAppDialogOpen = false; });
// Key of the delayed swap. GotoMainMenu tests and schedules under this same string, and its guard
// against a second request depends on the two matching.
constexpr const char* kMainMenuLater = "GotoMainMenuLater";
}  // namespace

// The title starts its music and services on its own.
TitleScreenController::TitleScreenController() : ScreenController({.designCamera = true, .screenStart = false}) {
  // The strings are the message names that senders use, so renaming a method must leave its string
  // alone.
  addReceiver<&TitleScreenController::OnGDPRChanged>("OnGDPRChanged");
  addReceiver<&TitleScreenController::OnProgressErased>("OnProgressErased");
  addReceiver<&TitleScreenController::ShowHelpBoard>("ShowHelpBoard");
  addReceiver<&TitleScreenController::ShowInfoBoard>("ShowInfoBoard");
  addReceiver<&TitleScreenController::ShowOptionsBoard>("ShowOptionsBoard");
  addReceiver<&TitleScreenController::HideInfoBoard>("HideInfoBoard");
  addReceiver<&TitleScreenController::HideHelpBoard>("HideHelpBoard");
  addReceiver<&TitleScreenController::GotoMainMenu>("GotoMainMenu");
}

// Two separate windows can ask for consent, and either one counts. Both flags are static, so no
// dialog object has to exist for the question to be answered.
bool TitleScreenController::consentWindowIsVisible() const {
  return GDPRDialogController::isVisible || GDPREvent::isVisible;
}

void TitleScreenController::openPage(const std::string& address, const char* what) {
  ServiceSettings::openPage(address, what);
}

// The search by name includes inactive objects, so a board that starts switched off is still
// found. Whatever is absent stays a null reference and is named in a single log line, which is why
// later code tests each board before using it.
void TitleScreenController::Awake() {
  Scene& s = scene();
  std::string missing;
  auto find = [&](std::string_view name) -> SceneObject* {
    SceneObject* o = s.findIncludingInactive(name);
    if (!o) missing += (missing.empty() ? "" : ", ") + std::string(name);
    return o;
  };
  if (SceneObject* o = find(names::kFader)) fader = o->getComponent<SpriteFader>();
  if (SceneObject* o = find(names::kTitleBoard)) titleBoard = o->getComponent<TitleBoardController>();
  if (SceneObject* o = find(names::kOptionsBoard)) optionsBoard = o->getComponent<OptionsBoardController>();
  if (SceneObject* o = find(names::kHelpBoard)) helpBoard = o->getComponent<HelpBoardController>();
  if (SceneObject* o = find(names::kInfoBoard)) infoBoard = o->getComponent<InfoBoardController>();
  uiEvents = s.findObjectOfType<UIEvents>(true);
  if (!missing.empty()) Log::write("TitleScreenController: this scene has no ", missing);
}

void TitleScreenController::Start() {
  // A game left while paused must not leave the title frozen: its swaps and counts run on game time.
  if (Time::timeScale() == 0) Time::setTimeScale(1);
  // Read after the correction above, so a paused scale of 0 is never what gets remembered.
  mOriginalTimeScale = Time::timeScale();
  Log::write("TitleScreenController:: Start()");
  if (fader) fader->FadeOut();
  Scene& s = scene();
  cantLoginDialog = s.find(names::kCantLoginDialog);
  if (cantLoginDialog) cantLoginDialog->setActive(false);
  loginGameServiceButton = s.find(names::kLoginGameServiceButton);
  leaderboardButton = s.find(names::kLeaderboardButton);
  achievementButton = s.find(names::kAchievementButton);
  auto& store = KeyValueStore::instance();
  LevelManager::cardSetName = store.getString("selectedCardSetName", "");
  if (helpBoard) helpBoard->Hide();
  if (infoBoard) infoBoard->Hide();

  // With nothing stored, sound starts at 1.0 and music at 0.5. OnProgressErased repeats these
  // defaults, so change them in both places.
  const float soundVolume = store.getFloat("soundVolume", 1.0f);
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->SetGlobalVolume(soundVolume);
  globalMusicVolume = store.getFloat("musicVolume", 0.5f);
  if (optionsBoard) {
    optionsBoard->SetVolumeSliders(soundVolume, globalMusicVolume);
    optionsBoard->Hide();
  }

  if (MusicManager* music = MusicManager::GetInstance()) {
    Log::write("screenController.musicAudioClip=", musicAudioClip ? musicAudioClip->name : std::string("null"));
    // A draw of 2 picks the second tune, any other draw the first. If the chosen clip is missing
    // or is already playing, the music is left as it is instead of being restarted.
    const AudioClipRef tune = Random::range(1, 3) == 2 ? musicAudioClip2 : musicAudioClip;
    if (tune && tune != MusicManager::GetPlayingAudioClip()) {
      music->SwapMusic(tune);
      music->TurnOn(MusicManager::IsOn(), false);
    }
  }
  // Help is already hidden by now; this call matters for bringing up the title board. That board's
  // own Start shows it too, and whichever call comes second returns early because the board is
  // already visible.
  HideHelpBoard();
  Log::write("TitleScreenController:: calling SetupAds");
  ScreenAds::SetupAds();
  yesNoDialog = s.findObjectOfType<YesNoDialogController>(true);
  if (yesNoDialog) yesNoDialog->SlideToHide();
  // Both are static, so a dialog left open in an earlier scene would otherwise still count as
  // visible here.
  GenericDialogController::isDialogVisible = false;
  GenericDialogController::currentlyVisibleDialog.reset();
  Log::write("Titlscreen step5");
  ScreenAds::ShowBannerAd(false);
  Log::write("disabling gameservices related buttons");
  for (SceneObject* o : {loginGameServiceButton.get(), achievementButton.get(), leaderboardButton.get()})
    if (o) o->setActive(false);
}

void TitleScreenController::Update() {
  const bool back = InputLayer::backKeyFor(*this);
  // An open confirmation answers the back key itself.
  if (!back || UIEvents::visibleDialogCount > 0) return;
  // The options board is hidden at once because the delayed backToTitleBoard puts away only the
  // info and help boards. Those two, in the next branch, stay up until the swap, and pressing back
  // again meanwhile is absorbed by GotoMainMenu.
  if (optionsBoard && optionsBoard->IsVisible()) {
    GotoMainMenu();
    optionsBoard->Hide();
  } else if ((helpBoard && helpBoard->IsVisible() && helpBoard->gameObject().activeInHierarchy()) ||
             (infoBoard && infoBoard->IsVisible())) {
    GotoMainMenu();
  } else if (uiEvents) {
    uiEvents->ShowExitConfirmDialog();
  }
}

void TitleScreenController::HandleButtonClick(GenericButton* button) {
  const std::string& name = buttonName(button);
  Log::write("TitleScreenCOntroller::HandleButtonClick button.name=", name);
  if (UIEvents::visibleDialogCount > 0) return;
  // Cleared by any click that gets past the dialog check, even one whose name matches no branch
  // below.
  LevelManager::doQuickGame = false;
  if (name == names::kPlayButton) {
    ScreenAds::ShowInterstitial();
    LoadingScreenController::GoTo("LevelSelectScene");
  } else if (name == names::kContinueGameButton) {
    // Straight back to the board of the game in progress, as it was left.
    PlayRequest resume;
    resume.resume = true;
    LoadingScreenController::GoToGame(resume);
  } else if (name == names::kOptionsButton || name == names::kOptionsIcon) {
    ++numberOfTimesOptionsIconClicked;
    ShowOptionsBoard();
  } else if (name == names::kCloseOptionsDialogButton) {
    if (!consentWindowIsVisible()) ShowTitleBoard();
  } else if (name == names::kCloseHelpDialogButton) {
    ShowTitleBoard();
  } else if (name == names::kTwitterIcon) {
    openPage(twitterPageAddress, "Twitter");
  } else if (name == names::kFacebookIcon) {
    openPage(facebookPageAddress, "Facebook");
  } else if (name == names::kHelpButton || name == names::kHelpIcon) {
    ShowHelpBoard();
  } else if (name == names::kQuitButton || name == names::kQuitIcon) {
    Log::write("QUitButton clicked");
    Util::CustomApplicationQuit();
  }
}

// ---- the boards -------------------------------------------------------------------------------------------

void TitleScreenController::checkDeveloperMode() {
  if (LevelManager::DEBUG_MODE) return;
  // Options once, then help seven times: the seventh opening makes the count 7 and passes. Help
  // seven times first fails while the options count is 0, then passes when the options board
  // opens.
  if (optionsBoardVisibleCount > 0 && helpBoardVisibleCount >= kDeveloperModeHelpOpenings) {
    LevelManager::DEBUG_MODE = true;
    Log::write("TitleScreenController: developer mode on");
  }
}

void TitleScreenController::ShowOptionsBoard() {
  ++optionsBoardVisibleCount;
  // Must stand between the increment and the reset. Clearing the help count first would lose the
  // route where the help openings come before the options board.
  checkDeveloperMode();
  helpBoardVisibleCount = 0;
  if (titleBoard) titleBoard->Hide();
  if (optionsBoard) optionsBoard->Show();
}

void TitleScreenController::ShowHelpBoard() {
  ++helpBoardVisibleCount;
  checkDeveloperMode();
  if (titleBoard) titleBoard->Hide();
  if (helpBoard) helpBoard->Show();
  if (optionsBoard) optionsBoard->Hide();
}

void TitleScreenController::ShowInfoBoard() {
  if (titleBoard) titleBoard->Hide();
  if (infoBoard) infoBoard->Show();
}

// Leaves the info board alone; that one is closed through HideInfoBoard.
void TitleScreenController::ShowTitleBoard() {
  if (titleBoard) titleBoard->Show();
  if (optionsBoard) optionsBoard->Hide();
  if (helpBoard) helpBoard->Hide();
}

void TitleScreenController::HideInfoBoard() {
  if (infoBoard) infoBoard->Hide();
  if (titleBoard) titleBoard->Show();
}

void TitleScreenController::HideHelpBoard() {
  if (helpBoard) helpBoard->Hide();
  if (titleBoard) titleBoard->Show();
}

// Asks for the title board three times in all; the repeats are harmless, since its Show returns
// early once it is visible.
void TitleScreenController::backToTitleBoard() {
  HideInfoBoard();
  HideHelpBoard();
  if (titleBoard) titleBoard->Show();
}

void TitleScreenController::GotoMainMenu() {
  // Asked twice in the same swap (a key and a button at once): one fade, one swap.
  if (isInvoking(kMainMenuLater)) return;
  if (fader) fader->FadeInAndOut();
  // The wait of 0.45 seconds lets the fade started above cover the screen before the boards
  // change.
  invoke(kMainMenuLater, kMainMenuDelaySeconds, [this] { backToTitleBoard(); });
}

void TitleScreenController::OnProgressErased(const Value&) {
  auto& store = KeyValueStore::instance();
  // Read back from the store, so after an erase the fallbacks 0.5 and 1.0 reach the sliders.
  globalMusicVolume = store.getFloat("musicVolume", 0.5f);
  if (optionsBoard) optionsBoard->SetVolumeSliders(store.getFloat("soundVolume", 1.0f), globalMusicVolume);
  // The search includes inactive objects because the title board may be switched off while another
  // board is up.
  if (auto* board = scene().findObjectOfType<TitleBoardController>(true)) board->ForgetGameInProgress();
}

// The message's value is not read. Ads made under the earlier choice are disposed of and the
// banner hidden before SetupAds runs again; the banner is requested last, once the new setup is in
// place.
void TitleScreenController::OnGDPRChanged(const Value&) {
  ScreenAds::DisposeAllAds();
  ScreenAds::HideBannerAd();
  ScreenAds::SetupAds();
  ScreenAds::ShowBannerAd(false);
}

}  // namespace mahjong
