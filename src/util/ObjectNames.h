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
inline constexpr std::string_view kMainCamera = "Main Camera";
inline constexpr std::string_view kGuiCamera = "GUICamera";

// The scenes, by the names they are registered and loaded under.
inline constexpr std::string_view kFirstScene = "FirstScene";
inline constexpr std::string_view kTitleScene = "TitleScene";
inline constexpr std::string_view kLevelSelectScene = "LevelSelectScene";
inline constexpr std::string_view kTileSelectScene = "TileSelectScene";
inline constexpr std::string_view kGameScene = "GameScene";
inline constexpr std::string_view kLoadingScene = "LoadingScene";

// Parts of the interface framework's buttons, dialogs and planes, looked up on the object.
inline constexpr std::string_view kText = "Text";
inline constexpr std::string_view kHighlighter = "Highlighter";
inline constexpr std::string_view kDownState = "DownState";
inline constexpr std::string_view kDisabledState = "DisabledState";
inline constexpr std::string_view kOnState = "On";
inline constexpr std::string_view kOffState = "Off";
inline constexpr std::string_view kSelectedState = "SelectedState";
inline constexpr std::string_view kCurrentState = "CurrentState";
inline constexpr std::string_view kNormalState = "NormalState";
inline constexpr std::string_view kOkButton = "OkButton";
inline constexpr std::string_view kYesButton = "YesButton";
inline constexpr std::string_view kContinueButton = "ContinueButton";
inline constexpr std::string_view kPreviousButton = "PreviousButton";
inline constexpr std::string_view kNextButton = "NextButton";
inline constexpr std::string_view kBackButton = "BackButton";
inline constexpr std::string_view kPagePrefix = "Page";    // "Page1", "Page2", ... of a swiping plane
inline constexpr std::string_view kPagerPrefix = "Pager";  // its pager dots, "Pager1", ...

// ==== game scene: the board and the HUD ============================================================
inline constexpr std::string_view kTilesContainer = "TilesContainer";
inline constexpr std::string_view kLayerPrefix = "Layer";  // "Layer1", "Layer2", ... in the container
inline constexpr std::string_view kBackgroundPlane = "BackgroundPlane";
inline constexpr std::string_view kHintButton = "HintButton";
inline constexpr std::string_view kCounterText = "CounterText";                // on the hint button
inline constexpr std::string_view kUnlimitedIndicator = "UnlimitedIndicator";  // on the hint button
inline constexpr std::string_view kShuffleButton = "ShuffleButton";
// Parts of a shuffle button, told apart by what their names contain.
inline constexpr std::string_view kShuffleIndicatorPart = "Indicator";  // "Indicator1", "Indicator2"
inline constexpr std::string_view kShuffleUnlimitedPart = "Unlimited";
inline constexpr std::string_view kShuffleUnused = "Unused";  // the two looks of an indicator
inline constexpr std::string_view kShuffleUsed = "Used";
inline constexpr std::string_view kOptionsButton = "OptionsButton";
// Undo and redo, the counts and the notice of a board that can no longer be cleared.
inline constexpr std::string_view kUndoButton = "UndoButton";
inline constexpr std::string_view kRedoButton = "RedoButton";
inline constexpr std::string_view kUndoOnNoMoreMovesButton = "UndoOnNoMoreMovesButton";
inline constexpr std::string_view kBoardCounts = "BoardCounts";  // on the bar: moves and tiles left
inline constexpr std::string_view kBoardTitle = "BoardTitle";    // on the bar
inline constexpr std::string_view kLostBoardNotice = "LostBoardNotice";
inline constexpr std::string_view kUndoToClearableButton = "UndoToClearableButton";  // on the notice
inline constexpr std::string_view kGameNumberText = "GameNumberText";                // end-of-level and options dialogs
inline constexpr std::string_view kSameDealButton = "SameDealButton";                // end-of-level dialog
inline constexpr std::string_view kShowMovableButton = "ShowMovableButton";
inline constexpr std::string_view kHideMovableButton = "HideMovableButton";
inline constexpr std::string_view kZoomInButton = "ZoomInButton";
inline constexpr std::string_view kZoomOutButton = "ZoomOutButton";
inline constexpr std::string_view kBar = "Bar";
inline constexpr std::string_view kMenuBarBgr = "MenuBarBgr";
inline constexpr std::string_view kTimer = "Timer";
inline constexpr std::string_view kBestTimeText = "BestTimeText";  // in the timer and in the end-of-level dialog
inline constexpr std::string_view kTimerText = "Timer/Text";
inline constexpr std::string_view kPenaltyText = "PenaltyText";  // "+30 s" under the clock, briefly
inline constexpr std::string_view kTimerBestTimeText = "Timer/BestTimeText";
inline constexpr std::string_view kTileStat = "TileStat";
inline constexpr std::string_view kTileStatText = "TileStat/Text";
inline constexpr std::string_view kLoaderMovieClip = "LoaderMovieClip";
inline constexpr std::string_view kHudFocus = "HudFocus";
inline constexpr std::string_view kCursorFrame = "Frame";  // the key cursor's frame
// Looked up but built only in the debug mode's scenes, or by no scene of this game.
inline constexpr std::string_view kCheatButton = "CheatButton";
inline constexpr std::string_view kCheatToNextBoardButton = "CheatToNextBoardButton";
inline constexpr std::string_view kCheatToPrevBoardButton = "CheatToPrevBoardButton";
inline constexpr std::string_view kHelpPopup = "HelpPopup";

// Parts of the tile templates.
inline constexpr std::string_view kTileBody = "Tile";
inline constexpr std::string_view kDimensions = "Dimensions";
inline constexpr std::string_view kOffset = "Offset";
inline constexpr std::string_view kFaceDimensions = "FaceDimensions";
inline constexpr std::string_view kSelectedOverlay = "SelectedOverlay";
inline constexpr std::string_view kCantBeSelectedOverlay = "CantBeSelectedOverlay";
inline constexpr std::string_view kImage = "Image";
inline constexpr std::string_view kImageShadow = "ImageShadow";
inline constexpr std::string_view kImageUnderlay1 = "ImageUnderlay1";
inline constexpr std::string_view kImageUnderlay2 = "ImageUnderlay2";
inline constexpr std::string_view kImageUnderlay3 = "ImageUnderlay3";
inline constexpr std::string_view kImageUnderlay4 = "ImageUnderlay4";
inline constexpr std::string_view kPlane = "Plane";
inline constexpr std::string_view kPickupParticleSystem = "PickupParticleSystem";
inline constexpr std::string_view kMatchParticleSystem = "MatchParticleSystem";
inline constexpr std::string_view kHintParticleSystem = "HintParticleSystem";
// A tile's hint mark (its templates make it, the tile shows it while hinted) and the body's sides
// of the material-tinted tile (tinted with the tile).
inline constexpr std::string_view kHintMark = "HintMark";
inline constexpr std::string_view kHintRim = "HintRim";
inline constexpr std::string_view kTileSides = "TileSides";
// The first-use caption under an icon button of the HUD (GameHud makes it, HudCaptions shows it).
inline constexpr std::string_view kHudCaption = "Caption";

// ==== game scene: dialogs ==========================================================================
inline constexpr std::string_view kMessagePopupDialog = "MessagePopupDialog";
inline constexpr std::string_view kZoomPopupDialog = "ZoomPopupDialog";
inline constexpr std::string_view kShufflingCard = "ShufflingCard";
inline constexpr std::string_view kRewardDialog = "RewardDialog";
inline constexpr std::string_view kShowRewardVideoForHintYesButton = "ShowRewardVideoForHintYesButton";
inline constexpr std::string_view kShowRewardVideoForHintNoButton = "ShowRewardVideoForHintNoButton";
inline constexpr std::string_view kNoMoreMovesPopupDialog = "NoMoreMovesPopupDialog";
inline constexpr std::string_view kShuffleOnNoMoreMovesButton = "ShuffleOnNoMoreMovesButton";
inline constexpr std::string_view kRestartButton = "RestartButton";  // here and on the options board
inline constexpr std::string_view kEndLevelPopupDialog = "EndLevelPopupDialog";
inline constexpr std::string_view kYouWinText = "YouWinText";
inline constexpr std::string_view kTimeText = "TimeText";
inline constexpr std::string_view kNewHighScoreMessage = "NewHighScoreMessage";
inline constexpr std::string_view kFailedText = "FailedText";
inline constexpr std::string_view kNextBoardButton = "NextBoardButton";
inline constexpr std::string_view kQuitButton = "QuitButton";  // here and on the options board
inline constexpr std::string_view kWinObject = "WinObject";
inline constexpr std::string_view kWinParticleSystem = "WinParticleSystem";
// The game screen's dialogs and boards that the options, help and tutorial screens build.
inline constexpr std::string_view kOptionsDialog = "OptionsDialog";
inline constexpr std::string_view kOptionsBoard = "OptionsBoard";
inline constexpr std::string_view kTutorialDialog = "TutorialDialog";
inline constexpr std::string_view kHelpBoard = "HelpBoard";
inline constexpr std::string_view kPausedText = "PausedText";
inline constexpr std::string_view kKeypadButtons = "KeypadButtons";
inline constexpr std::string_view kSoundVolume = "SoundVolume";  // the volume sliders
inline constexpr std::string_view kMusicVolume = "MusicVolume";
// Buttons of those screens that the board and the game screen answer.
inline constexpr std::string_view kHelpButton = "HelpButton";
inline constexpr std::string_view kSwapTileSetButton = "SwapTileSetButton";
inline constexpr std::string_view kCloseOptionsDialogButton = "CloseOptionsDialogButton";
inline constexpr std::string_view kContinueLevelButton = "ContinueLevelButton";

// ==== first, loading and title scenes ==============================================================
inline constexpr std::string_view kProgressBar = "ProgressBar";
inline constexpr std::string_view kProgressBarAnimation = "ProgressBarAnimation";
inline constexpr std::string_view kFader = "Fader";
inline constexpr std::string_view kTitleBoard = "TitleBoard";
inline constexpr std::string_view kPlayButton = "PlayButton";
inline constexpr std::string_view kContinueGameButton = "ContinueGameButton";  // a game in progress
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
inline constexpr std::string_view kResetGame = "ResetGame";
inline constexpr std::string_view kResetGameButton = "ResetGameButton";
inline constexpr std::string_view kGdpr = "GDPR";
inline constexpr std::string_view kGdprButton = "GDPRButton";
inline constexpr std::string_view kPrivacyPolicy = "PrivacyPolicy";  // part of every privacy link's name
inline constexpr std::string_view kPrivacyPolicyButton = "PrivacyPolicyButton";
inline constexpr std::string_view kLanguageButton = "LanguageButton";  // the options board's language
inline constexpr std::string_view kSoundToggle = "SoundToggle";
inline constexpr std::string_view kMusicToggle = "MusicToggle";
inline constexpr std::string_view kTurnOffSoundButton = "TurnOffSoundButton";
inline constexpr std::string_view kTurnOnSoundButton = "TurnOnSoundButton";
inline constexpr std::string_view kTurnOffMusicButton = "TurnOffMusicButton";
inline constexpr std::string_view kTurnOnMusicButton = "TurnOnMusicButton";
inline constexpr std::string_view kCountsToggle = "CountsToggle";
inline constexpr std::string_view kTurnOffCountsButton = "TurnOffCountsButton";
inline constexpr std::string_view kTurnOnCountsButton = "TurnOnCountsButton";
inline constexpr std::string_view kLostNoticeToggle = "LostNoticeToggle";
inline constexpr std::string_view kTurnOffLostNoticeButton = "TurnOffLostNoticeButton";
inline constexpr std::string_view kTurnOnLostNoticeButton = "TurnOnLostNoticeButton";
inline constexpr std::string_view kKeypadToggle = "KeypadToggle";
inline constexpr std::string_view kCloseButton = "CloseButton";
// Help and info.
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
inline constexpr std::string_view kDialogBackground = "DialogBackground";
inline constexpr std::string_view kCloseIcon = "CloseIcon";
// The confirmations of the menu layer.
inline constexpr std::string_view kExitConfirmDialog = "ExitConfirmDialog";
inline constexpr std::string_view kResetGameConfirmDialog = "ResetGameConfirmDialog";
inline constexpr std::string_view kAcknowledgementDialog = "AcknowledgementDialog";
inline constexpr std::string_view kHelpDialog = "HelpDialog";
inline constexpr std::string_view kBlackArea = "BlackArea";
inline constexpr std::string_view kNoButton = "NoButton";
inline constexpr std::string_view kTitleText = "TitleText";
inline constexpr std::string_view kDialogText = "Text";
inline constexpr std::string_view kUiEvents = "UIEvents";

// ==== level select ===================================================================================
// In a namespace of its own, so that names such as "BackButton" can stand in every section.
namespace level_select {
// The swiping plane of the board pages, and the objects of the scene the screen looks up.
inline constexpr std::string_view kScrollingPlane = "ScrollingPlane";
inline constexpr std::string_view kTileThumb = "TileThumb";  // the template tile of the miniatures
inline constexpr std::string_view kTv = "TV";                // hidden on a TV box: touch-only hints
inline constexpr std::string_view kCantPlayLevelDialog = "CantPlayLevelDialog";
// The question before another board replaces the game in progress, and its answers.
inline constexpr std::string_view kDiscardGameDialog = "DiscardGameDialog";
inline constexpr std::string_view kDiscardGameYesButton = "DiscardGameYesButton";
inline constexpr std::string_view kDiscardGameNoButton = "DiscardGameNoButton";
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
inline constexpr std::string_view kAdsController = "AdsController";
// The consent dialog's template: its two panels, the dimming layer and the panels' buttons.
inline constexpr std::string_view kGDPRDialog1 = "GDPRDialog1";
inline constexpr std::string_view kGDPRDialog2 = "GDPRDialog2";
inline constexpr std::string_view kGDPRYesButton = "YesButton";
inline constexpr std::string_view kGDPRNoButton = "NoButton";
inline constexpr std::string_view kGDPRLearnMoreButton = "LearnMoreButton";
inline constexpr std::string_view kGDPRAgreeButton = "AgreeButton";
inline constexpr std::string_view kGDPRBackButton = "BackButton";
// The rate prompt's template: its panel and its three answers.
inline constexpr std::string_view kRateDialog = "RateDialog";
inline constexpr std::string_view kRateYesButton = "RateYesButton";
inline constexpr std::string_view kRateLaterButton = "RateLaterButton";
inline constexpr std::string_view kRateNeverButton = "RateNeverButton";

// ==== the interface gallery (content/) ===========================================
inline constexpr std::string_view kGalleryRubberButton = "RubberButton";
inline constexpr std::string_view kGalleryMessageButton = "MessageButton";
inline constexpr std::string_view kGalleryQuestionButton = "QuestionButton";
inline constexpr std::string_view kGalleryChoicePrefix = "Choice";  // "Choice1", "Choice2", ...
inline constexpr std::string_view kGalleryItemPrefix = "Item";      // the list's "Item1", ...

}  // namespace mahjong::names
