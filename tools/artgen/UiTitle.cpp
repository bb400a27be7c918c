// The screens around the game: the title logo, the large panel of the options and information
// boards, the title's corner icons, the glyphs of their buttons and the help page's badges.
#include <cmath>
#include <numbers>

#include "Asset.h"
#include "UiStyle.h"

namespace art {
namespace {

using namespace ui;

constexpr int kButton = 72;

// The game's name in gold lacquer letters over a thin rule, with the kind of game below.
SvgDoc titleLogo() {
    const int w = 820, h = 250;
    SvgDoc doc(w, h);
    doc.def(linearGradient("goldText", {0, 30}, {0, 150}, {"0:#fff3c4", "0.45:#f2c14e", "1:#b8801a"}));
    doc.def(blurFilter("logoShadow", 5));
    const std::string big = attr("letter-spacing", 2);
    // A soft shadow, a dark outline, then the gold face with a light edge.
    doc.add(text(w / 2.0 + 4, 146, "Mahjong", Font::SansBold, 132,
                 fill("#000000") + opacity(0.45) + attr("filter", "url(#logoShadow)") + big));
    doc.add(text(w / 2.0, 140, "Mahjong", Font::SansBold, 132, fill("none") + stroke("#062a20", 12) + big));
    doc.add(text(w / 2.0, 140, "Mahjong", Font::SansBold, 132, fill("url(#goldText)") + stroke("#fff6d8", 1.5) + big));
    // The rule with a diamond at each end and one in the middle under the letters.
    doc.add(rect(150, 172, w - 300, 3, 1.5, fill(kGold)));
    for (double x : {150.0, w / 2.0, w - 150.0})
        doc.add(polygon({{x, 164}, {x + 9, 173.5}, {x, 183}, {x - 9, 173.5}}, fill(kGold) + stroke(kGoldDeep, 1.5)));
    const std::string spaced = attr("letter-spacing", 14);
    doc.add(text(w / 2.0 + 2, 229, "SOLITAIRE", Font::SansBold, 42, fill("#000000") + opacity(0.4) + spaced));
    doc.add(text(w / 2.0, 226, "SOLITAIRE", Font::SansBold, 42, fill(kCream) + spaced));
    return doc;
}

// The panel of the options and information boards: the dialogs' paper in a jade frame, larger.
SvgDoc largePanel() {
    const int w = 880, h = 600;
    SvgDoc doc(w, h);
    doc.def(blurFilter("shadow", 7));
    doc.def(linearGradient("frame", {0, 0}, {0, static_cast<double>(h)}, {"0:#2a8f6a", "1:#0e4a37"}));
    doc.def(linearGradient("paper", {0, 0}, {0, static_cast<double>(h)},
                           {std::string("0:") + kCream, std::string("1:") + kCreamShade}));
    doc.add(rect(12, 16, w - 24, h - 24, 30, fill("#000000") + opacity(0.45) + attr("filter", "url(#shadow)")));
    doc.add(rect(8, 8, w - 16, h - 20, 30, fill("url(#frame)") + stroke("#072a1f", 1.5)));
    doc.add(rect(9.5, 9.5, w - 19, h - 23, 28.5, fill("none") + stroke("#ffffff", 1.2) + opacity(0.25)));
    doc.add(rect(22, 22, w - 44, h - 48, 18, fill("url(#paper)") + stroke("#0a3326", 1.2)));
    doc.add(rect(29, 29, w - 58, h - 62, 12, fill("none") + stroke(kGoldDeep, 1.4) + opacity(0.7)));
    for (double x : {29.0, w - 29.0})
        for (double y : {29.0, h - 33.0})
            doc.add(polygon({{x, y - 6}, {x + 6, y}, {x, y + 6}, {x - 6, y}}, fill(kGold) + stroke(kGoldDeep, 1)));
    return doc;
}

// An "i" in a ring: information.
std::string infoGlyph(const std::string& c) {
    return circle(24, 24, 18, fill("none") + stroke(c, 4)) + circle(24, 14.5, 3.4, fill(c)) +
           rect(21, 20.5, 6, 15, 2, fill(c));
}

// Two arrows turning back to the start, around an empty middle: start afresh.
std::string resetGlyph(const std::string& c) {
    return path("M38,24 A14,14 0 1 1 30,11.5", fill("none") + stroke(c, 5)) +
           polygon({{26, 4}, {38, 10}, {27, 18}}, fill(c)) + circle(24, 24, 3.5, fill(c));
}

// A shield with a keyhole: privacy.
std::string shieldGlyph(const std::string& c) {
    return path("M24,6 L39,11 C39,27 33,37 24,42 C15,37 9,27 9,11 Z", fill("none") + stroke(c, 4)) +
           circle(24, 21, 4, fill(c)) + polygon({{22, 23}, {26, 23}, {27.5, 32}, {20.5, 32}}, fill(c));
}

// A white glyph over its own soft dark copy, at `size` pixels in a box at (x, y).
std::string withShadow(const std::string& dark, const std::string& light, double x, double y, double size) {
    const std::string k = num(size / 48);
    return group(transform("translate(" + num(x + 1.2) + "," + num(y + 1.6) + ") scale(" + k + ")") + opacity(0.45),
                 dark) +
           group(transform("translate(" + num(x) + "," + num(y) + ") scale(" + k + ")"), light);
}

SvgDoc iconOf(const std::string& dark, const std::string& light) {
    SvgDoc doc(48, 48);
    doc.add(withShadow(dark, light, 0, 0, 48));
    return doc;
}

SvgDoc glyphIcon(Glyph g) {
    SvgDoc doc(48, 48);
    doc.add(iconWithShadow(g, 0, 0, 48));
    return doc;
}

// The title's round icons, of the HUD's family.
SvgDoc cornerButton(const std::string& dark, const std::string& light) {
    SvgDoc doc(kButton, kButton);
    lacquerButton(doc, kButton, kButton, kJadeLacquer, false, 18);
    doc.add(rect(4.5, 4.5, kButton - 9, kButton - 14, 16, fill("none") + stroke(kGold, 1.4) + opacity(0.75)));
    doc.add(withShadow(dark, light, kButton / 2.0 - 19, 33.5 - 19 - 1, 38));
    return doc;
}

// A coloured disc with a white mark, for the help page's pictures of free and blocked tiles.
SvgDoc badge(bool free) {
    SvgDoc doc(40, 40);
    doc.add(circle(20, 21.5, 17, fill("#000000") + opacity(0.3)));
    doc.add(circle(20, 20, 17, fill(free ? "#2e9d5e" : "#d23a2c") + stroke("#fff6e0", 2.5)));
    if (free)
        doc.add(path("M11.5,20.5 L17.5,26.5 L29,14", fill("none") + stroke("#ffffff", 4.5)));
    else
        doc.add(path("M13,13 L27,27 M27,13 L13,27", fill("none") + stroke("#ffffff", 4.5)));
    return doc;
}

}  // namespace

void addTitleScreens(AssetList& out) {
    out.push_back({"ui/title_logo", titleLogo()});
    out.push_back({"ui/panel_large", largePanel()});
    out.push_back({"ui/btn_quit", cornerButton(glyph(Glyph::Exit, "#000000"), glyph(Glyph::Exit, "#ffffff"))});
    out.push_back({"ui/btn_info", cornerButton(infoGlyph("#000000"), infoGlyph("#ffffff"))});
    out.push_back({"ui/icon_info", iconOf(infoGlyph("#000000"), infoGlyph("#ffffff"))});
    out.push_back({"ui/icon_reset", iconOf(resetGlyph("#000000"), resetGlyph("#ffffff"))});
    out.push_back({"ui/icon_privacy", iconOf(shieldGlyph("#000000"), shieldGlyph("#ffffff"))});
    out.push_back({"ui/icon_help", glyphIcon(Glyph::Help)});
    out.push_back({"ui/icon_options", glyphIcon(Glyph::Gear)});
    out.push_back({"ui/icon_sound", glyphIcon(Glyph::Speaker)});
    out.push_back({"ui/icon_music", glyphIcon(Glyph::Note)});
    out.push_back({"ui/badge_free", badge(true)});
    out.push_back({"ui/badge_blocked", badge(false)});
}

}  // namespace art
