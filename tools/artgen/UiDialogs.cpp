// Dialog panels, the banner ribbon, the text-free dialog buttons and the glyphs that go on them.
#include "Asset.h"
#include "UiStyle.h"

namespace art {
namespace {

using namespace ui;

// A cream paper panel in a jade lacquer frame with a gold line. Corners are 40 px, so the panel
// also stretches as a nine-slice picture.
SvgDoc panel(int w, int h) {
    SvgDoc doc(w, h);
    doc.def(blurFilter("shadow", 6));
    doc.def(linearGradient("frame", {0, 0}, {0, static_cast<double>(h)}, {"0:#2a8f6a", "1:#0e4a37"}));
    doc.def(linearGradient("paper", {0, 0}, {0, static_cast<double>(h)},
                           {std::string("0:") + kCream, std::string("1:") + kCreamShade}));
    doc.add(rect(12, 16, w - 24, h - 24, 28, fill("#000000") + opacity(0.45) + attr("filter", "url(#shadow)")));
    doc.add(rect(8, 8, w - 16, h - 20, 28, fill("url(#frame)") + stroke("#072a1f", 1.5)));
    doc.add(rect(9.5, 9.5, w - 19, h - 23, 26.5, fill("none") + stroke("#ffffff", 1.2) + opacity(0.25)));
    doc.add(rect(22, 22, w - 44, h - 48, 16, fill("url(#paper)") + stroke("#0a3326", 1.2)));
    doc.add(rect(29, 29, w - 58, h - 62, 11, fill("none") + stroke(kGoldDeep, 1.4) + opacity(0.7)));
    for (double x : {29.0, w - 29.0})
        for (double y : {29.0, h - 33.0})
            doc.add(polygon({{x, y - 6}, {x + 6, y}, {x, y + 6}, {x - 6, y}}, fill(kGold) + stroke(kGoldDeep, 1)));
    return doc;
}

// A red lacquer ribbon with folded ends, for the title of a dialog ("You win!").
SvgDoc ribbon() {
    const int w = 560, h = 104;
    SvgDoc doc(w, h);
    doc.def(linearGradient("band", {0, 14}, {0, 82}, {"0:#e8564a", "1:#9c2219"}));
    doc.def(blurFilter("shadow", 3));
    // Both tails come from one set of points, mirrored by `dir`. The left one runs from x = 4 to
    // 84 with a notch to 26, the right one from 556 to 476 with a notch to 534. The band starts at
    // 60, so it hides the inner 24 px.
    for (bool right : {false, true}) {
        const double x0 = right ? w - 4 : 4;
        const double dir = right ? -1 : 1;
        doc.add(polygon({{x0, 30}, {x0 + dir * 80, 30}, {x0 + dir * 80, 92}, {x0, 92}, {x0 + dir * 22, 61}},
                        fill("#7d1a12") + stroke("#4a0e08", 1.2)));
        // The dark fold lies just below the band, whose lower edge is at 80.
        doc.add(polygon({{x0 + dir * 60, 82}, {x0 + dir * 80, 92}, {x0 + dir * 80, 82}}, fill("#3a0a06")));
    }
    // Added after the tails and before the band, so the shadow falls on the tails and the band
    // covers its middle.
    doc.add(rect(62, 16, w - 124, 68, 6, fill("#000000") + opacity(0.35) + attr("filter", "url(#shadow)")));
    doc.add(rect(60, 10, w - 120, 70, 6, fill("url(#band)") + stroke("#4a0e08", 1.4)));
    doc.add(rect(60, 16, w - 120, 2.5, 0, fill(kGold)));
    doc.add(rect(60, 72, w - 120, 2.5, 0, fill(kGold)));
    doc.add(rect(62, 12, w - 124, 20, 5, fill("#ffffff") + opacity(0.16)));
    return doc;
}

// Leaves the radius at its default, which gives a pill. Both states use the same canvas, so one
// can replace the other without moving.
SvgDoc button(const Lacquer& colour, bool pressed) {
    SvgDoc doc(280, 84);
    lacquerButton(doc, 280, 84, colour, pressed);
    return doc;
}

// The canvas equals the glyph box, so the scale is 1.
SvgDoc icon(Glyph g) {
    SvgDoc doc(48, 48);
    doc.add(iconWithShadow(g, 0, 0, 48));
    return doc;
}

// Blue, the colour of an answer that loses nothing: closing a page only puts it away (red is kept
// for the buttons after which something is gone).
SvgDoc closeButton() {
    SvgDoc doc(64, 64);
    doc.def(linearGradient("face", {0, 4}, {0, 56},
                           {std::string("0:") + kBlueLacquer.light, std::string("1:") + kBlueLacquer.base}));
    doc.add(circle(32, 35, 27, fill("#000000") + opacity(0.35)));
    doc.add(circle(32, 32, 27, fill("url(#face)") + stroke("#fff6e0", 3)));
    doc.add(ellipse(32, 20, 18, 9, fill("#ffffff") + opacity(0.25)));
    doc.add(iconWithShadow(Glyph::Cross, 12, 12, 40));
    return doc;
}

}  // namespace

void addDialogs(AssetList& out) {
    out.push_back({"ui/panel", panel(720, 480)});
    out.push_back({"ui/panel_small", panel(560, 340)});
    out.push_back({"ui/panel_wide", panel(720, 340)});
    out.push_back({"ui/ribbon", ribbon()});
    out.push_back({"ui/button_green", button(kGreenLacquer, false)});
    out.push_back({"ui/button_green_down", button(kGreenLacquer, true)});
    out.push_back({"ui/button_red", button(kRedLacquer, false)});
    out.push_back({"ui/button_red_down", button(kRedLacquer, true)});
    out.push_back({"ui/button_blue", button(kBlueLacquer, false)});
    out.push_back({"ui/button_blue_down", button(kBlueLacquer, true)});
    out.push_back({"ui/button_gold", button(kGoldLacquer, false)});
    out.push_back({"ui/button_gold_down", button(kGoldLacquer, true)});
    out.push_back({"ui/button_close", closeButton()});
    out.push_back({"ui/icon_ok", icon(Glyph::Check)});
    out.push_back({"ui/icon_no", icon(Glyph::Cross)});
    out.push_back({"ui/icon_shuffle", icon(Glyph::Shuffle)});
    out.push_back({"ui/icon_next", icon(Glyph::ArrowRight)});
    out.push_back({"ui/icon_restart", icon(Glyph::Restart)});
    out.push_back({"ui/icon_undo", icon(Glyph::Undo)});
    out.push_back({"ui/icon_count", icon(Glyph::Count)});
    out.push_back({"ui/icon_quit", icon(Glyph::Exit)});
    out.push_back({"ui/icon_continue", icon(Glyph::Play)});
    out.push_back({"ui/icon_home", icon(Glyph::Home)});
}

}  // namespace art
