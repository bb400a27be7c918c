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

}  // namespace mahjong::names
