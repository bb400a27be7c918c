// ObjectNames: the names of scene objects that one piece of code creates and another finds.
//
// Each name is defined once, here, and both the builder and the finders use the constant, so a
// renamed object cannot leave a finder silently looking for a name that no longer exists. The
// texts are the names the scenes have always used; buttons are still told apart by these names.
// Keep one section per screen, so that work on different screens touches different lines.
#pragma once

#include <string_view>

namespace mahjong::names {

// ==== every scene ==================================================================================
inline constexpr std::string_view kScreenController = "ScreenController";

// ==== game scene: the board and the HUD ============================================================
inline constexpr std::string_view kTilesContainer = "TilesContainer";
inline constexpr std::string_view kHintButton = "HintButton";

// ==== game scene: dialogs ==========================================================================

// ==== first, loading and title scenes ==============================================================
inline constexpr std::string_view kProgressBar = "ProgressBar";
inline constexpr std::string_view kProgressBarAnimation = "ProgressBarAnimation";
inline constexpr std::string_view kFader = "Fader";
inline constexpr std::string_view kTitleBoard = "TitleBoard";
inline constexpr std::string_view kPlayButton = "PlayButton";
inline constexpr std::string_view kOptionsIcon = "OptionsIcon";
inline constexpr std::string_view kQuitIcon = "QuitIcon";
inline constexpr std::string_view kHelpIcon = "HelpIcon";
inline constexpr std::string_view kInfoIcon = "InfoIcon";
inline constexpr std::string_view kMoreGamesButton = "MoreGamesButton";
inline constexpr std::string_view kTwitterIcon = "TwitterIcon";
inline constexpr std::string_view kFacebookIcon = "FacebookIcon";
inline constexpr std::string_view kAdArea = "AdArea";
inline constexpr std::string_view kHorizontalPadding = "HorizontalPadding";
inline constexpr std::string_view kCantLoginDialog = "CantLoginToGameServiceslDialog";
inline constexpr std::string_view kLoginGameServiceButton = "LoginGameServiceButton";
inline constexpr std::string_view kLeaderboardButton = "LeaderboardButton";
inline constexpr std::string_view kAchievementButton = "AchievementButton";

// ==== options, help, info, tutorial and confirmations ===============================================
// The options board and the options dialog.
inline constexpr std::string_view kOptionsBoard = "OptionsBoard";
inline constexpr std::string_view kSoundVolume = "SoundVolume";
inline constexpr std::string_view kMusicVolume = "MusicVolume";
inline constexpr std::string_view kResetGame = "ResetGame";
inline constexpr std::string_view kResetGameButton = "ResetGameButton";
inline constexpr std::string_view kGdpr = "GDPR";
inline constexpr std::string_view kGdprButton = "GDPRButton";
inline constexpr std::string_view kPrivacyPolicy = "PrivacyPolicy";  // part of every privacy link's name
inline constexpr std::string_view kPrivacyPolicyButton = "PrivacyPolicyButton";
inline constexpr std::string_view kRestartButton = "RestartButton";
inline constexpr std::string_view kQuitButton = "QuitButton";
inline constexpr std::string_view kOptionsButton = "OptionsButton";
inline constexpr std::string_view kCloseOptionsDialogButton = "CloseOptionsDialogButton";
inline constexpr std::string_view kOptionsDialog = "OptionsDialog";
inline constexpr std::string_view kSoundToggle = "SoundToggle";
inline constexpr std::string_view kMusicToggle = "MusicToggle";
inline constexpr std::string_view kTurnOffSoundButton = "TurnOffSoundButton";
inline constexpr std::string_view kTurnOnSoundButton = "TurnOnSoundButton";
inline constexpr std::string_view kTurnOffMusicButton = "TurnOffMusicButton";
inline constexpr std::string_view kTurnOnMusicButton = "TurnOnMusicButton";
inline constexpr std::string_view kKeypadToggle = "KeypadToggle";
inline constexpr std::string_view kCloseButton = "CloseButton";
// Help and info.
inline constexpr std::string_view kHelpBoard = "HelpBoard";
inline constexpr std::string_view kHelpButton = "HelpButton";
inline constexpr std::string_view kHelpScrollingPlane = "HelpScrollingPlane";
inline constexpr std::string_view kHelpScrollingPlaneTopBar = "HelpScrollingPlaneTopBar";
inline constexpr std::string_view kHelpScrollingPlaneBottomBar = "HelpScrollingPlaneBottomBar";
inline constexpr std::string_view kTvForm = "TV";
inline constexpr std::string_view kNonTvForm = "NonTV";
inline constexpr std::string_view kAcknowledgementsButton = "AcknowledgementsButton";
inline constexpr std::string_view kControlsButton = "ControlsButton";
inline constexpr std::string_view kCloseHelpDialogButton = "CloseHelpDialogButton";
inline constexpr std::string_view kHomeButton = "HomeButton";
inline constexpr std::string_view kInfoBoard = "InfoBoard";
// The tutorial dialog: its pages are named after their topics.
inline constexpr std::string_view kTutorialDialog = "TutorialDialog";
inline constexpr std::string_view kDialogBackground = "DialogBackground";
inline constexpr std::string_view kCloseIcon = "CloseIcon";
// The confirmations of the menu layer.
inline constexpr std::string_view kExitConfirmDialog = "ExitConfirmDialog";
inline constexpr std::string_view kResetGameConfirmDialog = "ResetGameConfirmDialog";
inline constexpr std::string_view kAcknowledgementDialog = "AcknowledgementDialog";
inline constexpr std::string_view kHelpDialog = "HelpDialog";
inline constexpr std::string_view kBlackArea = "BlackArea";
inline constexpr std::string_view kYesButton = "YesButton";
inline constexpr std::string_view kNoButton = "NoButton";
inline constexpr std::string_view kTitleText = "TitleText";
inline constexpr std::string_view kDialogText = "Text";
inline constexpr std::string_view kHighlighter = "Highlighter";
inline constexpr std::string_view kUiEvents = "UIEvents";

// ==== level select ===================================================================================
// In a namespace of its own, so that names such as "BackButton" can stand in every section.
namespace level_select {
// The swiping plane of the board pages, and the objects of the scene the screen looks up.
inline constexpr std::string_view kScrollingPlane = "ScrollingPlane";
inline constexpr std::string_view kTileThumb = "TileThumb";  // the template tile of the miniatures
inline constexpr std::string_view kTv = "TV";                // hidden on a TV box: touch-only hints
inline constexpr std::string_view kCantPlayLevelDialog = "CantPlayLevelDialog";
inline constexpr std::string_view kBackButton = "BackButton";
inline constexpr std::string_view kRateButton = "RateButton";
// Children of a level button.
inline constexpr std::string_view kDownState = "DownState";
inline constexpr std::string_view kLockIcon = "LockIcon";
inline constexpr std::string_view kTimeText = "TimeText";
inline constexpr std::string_view kNumberOfTiles = "NumberOfTiles";
inline constexpr std::string_view kNumberOfWins = "NumberOfWins";
inline constexpr std::string_view kMedalIcon = "MedalIcon";
inline constexpr std::string_view kName = "Name";
inline constexpr std::string_view kLevelNumber = "Number";
inline constexpr std::string_view kThumb = "Thumb";
inline constexpr std::string_view kThumbImage = "ThumbImage";
inline constexpr std::string_view kThumbContainer = "Container";
inline constexpr std::string_view kCameraButton = "CameraButton";
}  // namespace level_select

// ==== tile-style screen ==============================================================================
namespace tile_style {
// The board of the screen, which holds every button as its direct child (one focus group).
inline constexpr std::string_view kTileSettingsBoard = "TileSettingsBoard";
inline constexpr std::string_view kSelectedState = "SelectedState";
inline constexpr std::string_view kBackgroundPicture = "Bgr";  // a background button's picture
inline constexpr std::string_view kHomeButton = "HomeButton";
inline constexpr std::string_view kBackButton = "BackButton";
inline constexpr std::string_view kContinueButton = "ContinueButton";
}  // namespace tile_style

// ==== services: ads, consent, rate prompt ============================================================

}  // namespace mahjong::names
