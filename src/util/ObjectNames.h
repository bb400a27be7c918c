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
// A tile's hint mark (its templates make it, the tile shows it while hinted) and the body's sides
// of the material-tinted tile (tinted with the tile).
inline constexpr std::string_view kHintMark = "HintMark";
inline constexpr std::string_view kTileSides = "TileSides";
// The first-use caption under an icon button of the HUD (GameHud makes it, HudCaptions shows it).
inline constexpr std::string_view kHudCaption = "Caption";

// ==== game scene: dialogs ==========================================================================

// ==== first, loading and title scenes ==============================================================

// ==== options, help, info, tutorial and confirmations ===============================================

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
