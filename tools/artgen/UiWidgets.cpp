// Controls: loading ring, progress bar, slider, toggles, pager dots and arrows, level buttons,
// the tile-style choice frames and the focus highlights for remote and game-pad navigation.
#include <cmath>
#include <numbers>

#include "Asset.h"
#include "UiStyle.h"

namespace art {
namespace {

using namespace ui;

// Twelve dots fading round a ring; the game turns it in steps of 30 degrees.
SvgDoc loading() {
    SvgDoc doc(96, 96);
    for (int i = 0; i < 12; ++i) {
        const double a = (i * 30 - 90) * std::numbers::pi / 180;
        const double alpha = 1.0 - i * 0.07;
        doc.add(circle(48 + 34 * std::cos(a), 48 + 34 * std::sin(a), 7 - i * 0.25,
                       fill(kGold) + stroke(kGoldDeep, 1.2) + opacity(alpha)));
    }
    return doc;
}

// A recessed groove; the fill sits inside it exactly, so a horizontally cropped fill lines up.
SvgDoc track(int w, int h) {
    SvgDoc doc(w, h);
    doc.def(linearGradient("groove", {0, 0}, {0, static_cast<double>(h)}, {"0:#041a14", "1:#0f4a38"}));
    doc.add(rect(1, 1, w - 2, h - 2, (h - 2) / 2.0, fill("url(#groove)") + stroke(kGoldDeep, 1.4)));
    doc.add(rect(3, 2.5, w - 6, (h - 2) * 0.35, (h - 2) * 0.17, fill("#000000") + opacity(0.35)));
    return doc;
}

SvgDoc trackFill(int w, int h) {
    SvgDoc doc(w, h);
    doc.def(linearGradient("fill", {0, 0}, {0, static_cast<double>(h)}, {"0:#ffe9a3", "0.5:#f2c14e", "1:#c98c1c"}));
    doc.add(rect(3, 3, w - 6, h - 6, (h - 6) / 2.0, fill("url(#fill)") + stroke("#8a5c0c", 1)));
    doc.add(rect(6, 4.5, w - 12, (h - 6) * 0.38, (h - 6) * 0.19, fill("#ffffff") + opacity(0.45)));
    return doc;
}

SvgDoc knob() {
    SvgDoc doc(44, 44);
    doc.def(radialGradient("knob", {18, 15}, 24, {"0:#fff6d0", "0.55:#f2c14e", "1:#a8741a"}));
    doc.add(circle(22, 24, 18, fill("#000000") + opacity(0.35)));
    doc.add(circle(22, 22, 18, fill("url(#knob)") + stroke("#6e4a0c", 1.4)));
    doc.add(circle(22, 22, 8, fill(kCream) + stroke("#a8741a", 1.2)));
    return doc;
}

SvgDoc toggle(bool on) {
    SvgDoc doc(112, 56);
    const char* trackTop = on ? "#3cbf86" : "#8a8f8c";
    const char* trackBottom = on ? "#1a7a53" : "#5c615e";
    doc.def(linearGradient("track", {0, 6}, {0, 50}, {std::string("0:") + trackBottom, std::string("1:") + trackTop}));
    doc.def(radialGradient("knob", {on ? 78.0 : 30.0, 18}, 26, {"0:#ffffff", "1:#e6dcc4"}));
    doc.add(rect(4, 8, 104, 44, 22, fill("#000000") + opacity(0.25)));
    doc.add(rect(4, 6, 104, 44, 22, fill("url(#track)") + stroke(on ? "#0c4a32" : "#3d403e", 1.4)));
    // On shows a check, off a ring: readable without colour.
    if (on)
        doc.add(path("M22,28 L29,35 L41,21", fill("none") + stroke("#ffffff", 4.5)));
    else
        doc.add(circle(80, 28, 8, fill("none") + stroke("#e8e8e8", 3.5)));
    const double kx = on ? 84 : 28;
    doc.add(circle(kx, 30, 19, fill("#000000") + opacity(0.3)));
    doc.add(circle(kx, 28, 19, fill("url(#knob)") + stroke("#8f8268", 1.2)));
    return doc;
}

SvgDoc pagerDot(bool current) {
    SvgDoc doc(28, 28);
    if (current) {
        doc.add(circle(14, 15, 10, fill("#000000") + opacity(0.3)));
        doc.add(circle(14, 14, 10, fill(kGold) + stroke("#fff6e0", 2.4)));
    } else {
        doc.add(circle(14, 14, 6.5, fill("#fff6e0") + opacity(0.55) + stroke("#000000", 1)));
    }
    return doc;
}

SvgDoc arrowButton(Glyph g) {
    SvgDoc doc(72, 72);
    lacquerButton(doc, 72, 72, kGoldLacquer, false, 33);
    doc.add(iconWithShadow(g, 17, 14.5, 38));
    return doc;
}

// A level button: a card with a recessed well for the board's miniature and a strip below for
// the tile count, best time and wins (drawn by the game).
SvgDoc levelFrame() {
    SvgDoc doc(260, 230);
    doc.def(blurFilter("shadow", 3));
    doc.def(linearGradient("card", {0, 0}, {0, 230}, {std::string("0:") + kCream, std::string("1:") + kCreamShade}));
    doc.def(linearGradient("well", {0, 18}, {0, 158}, {"0:#0d4031", "1:#1b6a4f"}));
    doc.add(rect(8, 12, 244, 212, 20, fill("#000000") + opacity(0.4) + attr("filter", "url(#shadow)")));
    doc.add(rect(6, 6, 248, 212, 20, fill("url(#card)") + stroke(kJadeDeep, 2)));
    doc.add(rect(10, 10, 240, 204, 16, fill("none") + stroke(kGoldDeep, 1.2) + opacity(0.6)));
    doc.add(rect(18, 18, 224, 140, 10, fill("url(#well)") + stroke("#072a1f", 1.5)));
    doc.add(rect(19, 19, 222, 10, 8, fill("#000000") + opacity(0.25)));
    doc.add(line({24, 170}, {236, 170}, stroke(kGoldDeep, 1) + opacity(0.5)));
    return doc;
}

SvgDoc levelFrameDown() {
    SvgDoc doc(260, 230);
    doc.add(rect(6, 6, 248, 212, 20, fill("#0c3b2e") + opacity(0.3)));
    doc.add(rect(7, 7, 246, 210, 19, fill("none") + stroke(kGold, 3)));
    return doc;
}

SvgDoc medal() {
    SvgDoc doc(48, 60);
    doc.add(polygon({{14, 30}, {8, 58}, {16, 53}, {21, 60}, {26, 34}}, fill("#c62828") + stroke("#6d1010", 1)));
    doc.add(polygon({{34, 30}, {40, 58}, {32, 53}, {27, 60}, {22, 34}}, fill("#1f4fa3") + stroke("#10234f", 1)));
    doc.def(radialGradient("gold", {19, 14}, 22, {"0:#fff3c0", "0.5:#f2c14e", "1:#a8741a"}));
    doc.add(circle(24, 22.5, 18, fill("#000000") + opacity(0.3)));
    doc.add(circle(24, 21, 18, fill("url(#gold)") + stroke("#6e4a0c", 1.5)));
    doc.add(circle(24, 21, 13, fill("none") + stroke("#a8741a", 1.2)));
    doc.add(path(starPath({24, 21.5}, 9.5, 0.45, 5, 0), fill("#fff6d0") + stroke("#a8741a", 1)));
    return doc;
}

SvgDoc lock() {
    SvgDoc doc(44, 54);
    doc.add(path("M12,26 V17 A10,10 0 0 1 32,17 V26", fill("none") + stroke("#5d6b73", 6)));
    doc.add(path("M12,26 V17 A10,10 0 0 1 32,17 V26", fill("none") + stroke("#b9c4ca", 3)));
    doc.def(linearGradient("body", {0, 24}, {0, 52}, {"0:#f6cf62", "1:#b47f1c"}));
    doc.add(rect(5, 25, 34, 27, 6, fill("#000000") + opacity(0.3)));
    doc.add(rect(5, 23, 34, 27, 6, fill("url(#body)") + stroke("#6e4a0c", 1.5)));
    doc.add(circle(22, 34, 4, fill("#4a3206")));
    doc.add(rect(20.5, 35, 3, 8, 1.5, fill("#4a3206")));
    return doc;
}

// The button of a choice on the tile-style screen (face set, tile style, background): a frame
// around a picture the game puts in the middle.
SvgDoc choiceFrame() {
    SvgDoc doc(220, 160);
    doc.def(blurFilter("shadow", 3));
    doc.add(rect(8, 11, 204, 144, 16, fill("#000000") + opacity(0.4) + attr("filter", "url(#shadow)")));
    doc.add(rect(6, 6, 208, 144, 16, fill(kCream) + stroke(kJadeDeep, 2)));
    doc.add(rect(14, 14, 192, 128, 10, fill("#0f4a38") + stroke("#072a1f", 1.2)));
    return doc;
}

// Its "SelectedState": a thick gold frame with a glow and a check badge, so the chosen one
// stands out by shape too.
SvgDoc choiceSelected() {
    SvgDoc doc(220, 160);
    doc.def(blurFilter("glow", 3));
    doc.add(rect(6, 6, 208, 144, 16, fill("none") + stroke("#ffd54f", 8) + attr("filter", "url(#glow)")));
    doc.add(rect(6, 6, 208, 144, 16, fill("none") + stroke(kGold, 5)));
    doc.add(rect(6, 6, 208, 144, 16, fill("none") + stroke("#fff6d0", 1.5)));
    doc.add(circle(196, 134, 17, fill("#000000") + opacity(0.3)));
    doc.add(circle(196, 132, 17, fill(kGreenLacquer.base) + stroke("#fff6e0", 3)));
    doc.add(path("M187,132 L194,139 L206,125", fill("none") + stroke("#ffffff", 4.5)));
    return doc;
}

// Focus highlights: a white core in a cyan glow, unlike the gold of selection, seen from a sofa.
SvgDoc focus(int w, int h, double radius) {
    SvgDoc doc(w, h);
    doc.def(blurFilter("glow", 3.5));
    const double inset = 8;
    doc.add(rect(inset, inset, w - 2 * inset, h - 2 * inset, radius,
                 fill("none") + stroke("#4fd8ff", 9) + attr("filter", "url(#glow)")));
    doc.add(rect(inset, inset, w - 2 * inset, h - 2 * inset, radius, fill("none") + stroke("#ffffff", 4)));
    doc.add(rect(inset - 3, inset - 3, w - 2 * inset + 6, h - 2 * inset + 6, radius + 3,
                 fill("none") + stroke("#1aa6d9", 1.5)));
    return doc;
}

}  // namespace

void addWidgets(AssetList& out) {
    out.push_back({"ui/loading", loading()});
    out.push_back({"ui/progress_track", track(480, 28)});
    out.push_back({"ui/progress_fill", trackFill(480, 28)});
    out.push_back({"ui/slider_track", track(400, 22)});
    out.push_back({"ui/slider_fill", trackFill(400, 22)});
    out.push_back({"ui/slider_knob", knob()});
    out.push_back({"ui/toggle_on", toggle(true)});
    out.push_back({"ui/toggle_off", toggle(false)});
    out.push_back({"ui/pager_dot", pagerDot(false)});
    out.push_back({"ui/pager_dot_current", pagerDot(true)});
    out.push_back({"ui/arrow_left", arrowButton(Glyph::ArrowLeft)});
    out.push_back({"ui/arrow_right", arrowButton(Glyph::ArrowRight)});
    out.push_back({"ui/level_frame", levelFrame()});
    out.push_back({"ui/level_frame_down", levelFrameDown()});
    out.push_back({"ui/medal", medal()});
    out.push_back({"ui/lock", lock()});
    out.push_back({"ui/choice_frame", choiceFrame()});
    out.push_back({"ui/choice_selected", choiceSelected()});
    out.push_back({"ui/focus_square", focus(92, 92, 20)});
    out.push_back({"ui/focus_button", focus(300, 100, 38)});
    out.push_back({"ui/focus_level", focus(276, 240, 24)});
    out.push_back({"ui/focus_choice", focus(236, 172, 20)});
}

}  // namespace art
