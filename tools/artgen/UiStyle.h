// The interface's visual language: palette, lacquered buttons and panels, and the icon glyphs.
#pragma once

#include <string>

#include "Svg.h"
#include "content/ArtUnits.h"

namespace art::ui {

// The window the interface is drawn for: at 1x its pictures have their size on that window (the
// game shows them at 80 pixels per world unit, content/ArtUnits.h).
inline constexpr int kDesignWindowWidth = mahjong::content::art_units::kDesignWindowWidth;
inline constexpr int kDesignWindowHeight = mahjong::content::art_units::kDesignWindowHeight;

// Jade lacquer and gold on warm cream paper.
inline constexpr const char* kJadeDeep = "#0c3b2e";
inline constexpr const char* kJade = "#1d7a5a";
inline constexpr const char* kJadeLight = "#36a77c";
inline constexpr const char* kGold = "#f2c14e";
inline constexpr const char* kGoldDeep = "#a8741a";
inline constexpr const char* kCream = "#fcf5e3";
inline constexpr const char* kCreamShade = "#eadbb8";
inline constexpr const char* kInk = "#23313f";

struct Lacquer {
    const char* light;  // top of the face
    const char* base;   // bottom of the face
    const char* lip;    // the darker edge below that makes the button stand up
    const char* rim;    // thin outline
};

inline constexpr Lacquer kGreenLacquer{"#4cc48f", "#1d8a60", "#0f5a3d", "#0a3a27"};
inline constexpr Lacquer kRedLacquer{"#f0675a", "#c2352a", "#82190f", "#57110a"};
inline constexpr Lacquer kBlueLacquer{"#5aa6e8", "#2a6fb8", "#16457a", "#0d2c4f"};
inline constexpr Lacquer kGoldLacquer{"#ffe08a", "#e8aa2e", "#9c6a10", "#5e3f08"};
inline constexpr Lacquer kJadeLacquer{"#3fae84", "#1a6e51", "#0c4432", "#072a1f"};

// A raised button filling the whole w x h canvas (room for its shadow included). `pressed` draws
// it pushed down, without the lip. `radius` < 0 means a pill.
void lacquerButton(SvgDoc& doc, int w, int h, const Lacquer& colour, bool pressed, double radius = -1);

// Icon glyphs in a 48 x 48 box; drawn in `colour`. `iconWithShadow` adds a soft dark shadow under
// a light glyph so it reads on any lacquer.
enum class Glyph {
    Gear,
    Bulb,
    Shuffle,
    Eye,
    EyeSlash,
    ZoomIn,
    ZoomOut,
    Check,
    Cross,
    ArrowRight,
    ArrowLeft,
    Restart,
    Exit,
    Play,
    Home,
    Help,
    Speaker,
    Note,
    Clock,
    Infinity,
    Undo,
    Share,
    Chat,
    Count
};
std::string glyph(Glyph g, const std::string& colour);
std::string iconWithShadow(Glyph g, double x, double y, double size, const std::string& colour = "#ffffff");

}  // namespace art::ui
