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

// ==== options, help, info, tutorial and confirmations ===============================================

// ==== level select ===================================================================================

// ==== tile-style screen ==============================================================================

// ==== services: ads, consent, rate prompt ============================================================
inline constexpr std::string_view kAdsController = "AdsController";
// The consent dialog's template: its two panels, the dimming layer and the panels' buttons.
inline constexpr std::string_view kGDPRDialog1 = "GDPRDialog1";
inline constexpr std::string_view kGDPRDialog2 = "GDPRDialog2";
inline constexpr std::string_view kBlackArea = "BlackArea";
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

}  // namespace mahjong::names
