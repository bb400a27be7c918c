// The heads-up display: the top bar, its icon buttons, the hint counter, the shuffle indicators,
// the unlimited badge and the timer panel.
#include "Asset.h"
#include "UiStyle.h"

namespace art {
namespace {

using namespace ui;

constexpr int kButton = 72;

// The 72-pixel canvas gives a face 66 wide and 61 high from (3, 3), because lacquerButton keeps 3
// pixels around it and 5 for the lip. The rim and icon positions below are worked out from that
// face, so they must move with it.
SvgDoc hudButton(Glyph g) {
    SvgDoc doc(kButton, kButton);
    lacquerButton(doc, kButton, kButton, kJadeLacquer, false, 18);
    // A thin gold rim marks the HUD buttons as one family.
    doc.add(rect(4.5, 4.5, kButton - 9, kButton - 14, 16, fill("none") + stroke(kGold, 1.4) + opacity(0.75)));
    // The face runs from y 3 to 64, so its middle is 33.5. The 38-pixel icon is centred one pixel
    // higher, at 32.5, which leaves room for the shadow that iconWithShadow drops below it.
    doc.add(iconWithShadow(g, kButton / 2.0 - 19, 33.5 - 19 - 1, 38));
    return doc;
}

// Shown over a pressed HUD button (its "DownState").
SvgDoc hudButtonDown() {
    SvgDoc doc(kButton, kButton);
    // Covers exactly the button's face (66 x 61, radius 18) and leaves the lip and shadow alone,
    // so one picture fits every hudButton.
    doc.add(rect(3, 3, kButton - 6, kButton - 11, 18, fill("#000000") + opacity(0.28)));
    return doc;
}

// From the top: 80 pixels of lacquer, with the gold line in its last 3, then a 2-pixel darker gold
// edge, then a 10-pixel shadow that fades out at the bottom of the canvas.
SvgDoc hudBar() {
    const int w = kDesignWindowWidth, h = 92;  // across the whole window
    SvgDoc doc(w, h);
    doc.def(linearGradient("bar", {0, 0}, {0, 80}, {"0:#1f7d5c", "0.55:#145c43", "1:#0c3b2e"}));
    doc.def(linearGradient("drop", {0, 82}, {0, 92}, {"0:#000000:0.35", "1:#000000:0"}));
    doc.add(rect(0, 82, w, 10, 0, fill("url(#drop)")));
    doc.add(rect(0, 0, w, 80, 0, fill("url(#bar)")));
    // A faint lattice in the lacquer.
    std::string lattice;
    // Circles of radius 28 every 40 pixels overlap by 16, which makes the lattice. They carry no
    // attributes of their own and take fill and stroke from the group.
    for (double x = 0; x <= w; x += 40) lattice += circle(x, 40, 28, "");
    doc.add(group(fill("none") + stroke("#ffffff", 1) + opacity(0.05), lattice));
    doc.add(rect(0, 0, w, 2, 0, fill("#ffffff") + opacity(0.18)));
    doc.add(rect(0, 77, w, 3, 0, fill(kGold)));
    doc.add(rect(0, 80, w, 2, 0, fill(kGoldDeep)));
    return doc;
}

// The disc with its stroke reaches 14 pixels from (15, 15), one short of the canvas edge. No
// number is drawn in it.
SvgDoc hintBadge() {
    SvgDoc doc(30, 30);
    doc.add(circle(15, 16, 13, fill("#000000") + opacity(0.3)));
    doc.add(circle(15, 15, 13, fill("#d93a2b") + stroke("#fff6e0", 2)));
    return doc;
}

// Both states are centred on (9, 9), so swapping them does not shift the mark. A used one is a
// flat dark disc, an unused one a shining gem.
SvgDoc shuffleIndicator(bool used) {
    SvgDoc doc(18, 18);
    if (used) {
        doc.add(circle(9, 9, 6.5, fill("#0c3b2e") + stroke("#6f8f84", 1.6)));
    } else {
        doc.def(radialGradient("gem", {7, 6}, 9, {"0:#fff3c0", "0.5:#f2c14e", "1:#b07a12"}));
        doc.add(circle(9, 9.8, 7.4, fill("#000000") + opacity(0.3)));
        doc.add(circle(9, 9, 7.2, fill("url(#gem)") + stroke("#7a5208", 1)));
    }
    return doc;
}

SvgDoc unlimitedBadge() {
    SvgDoc doc(40, 26);
    doc.add(rect(1, 2, 38, 23, 11.5, fill("#000000") + opacity(0.3)));
    doc.add(rect(1, 1, 38, 22, 11, fill(kGold) + stroke(kGoldDeep, 1.2)));
    // At 0.58 the 48-unit glyph box is about 28 wide, centred at x 20 like the pill. The negative
    // y only moves the box's empty top margin off the canvas.
    doc.add(group(transform("translate(6,-1) scale(0.58)"), glyph(Glyph::Infinity, "#5a3a06")));
    return doc;
}

SvgDoc timerPanel() {
    SvgDoc doc(180, 52);
    doc.add(rect(1, 2, 178, 49, 24.5, fill("#000000") + opacity(0.25)));
    doc.add(rect(1, 1, 178, 48, 24, fill("#062a20") + opacity(0.75)));
    doc.add(rect(1.5, 1.5, 177, 47, 23.5, fill("none") + stroke(kGold, 1.2) + opacity(0.6)));
    // The clock's centre lands at (28, 25), level with the panel's middle, and the width to its
    // right stays free.
    doc.add(group(transform("translate(10,7) scale(0.75)"), glyph(Glyph::Clock, kGold)));
    return doc;
}

}  // namespace

void addHud(AssetList& out) {
    out.push_back({"ui/hud_bar", hudBar()});
    out.push_back({"ui/btn_options", hudButton(Glyph::Gear)});
    out.push_back({"ui/btn_hint", hudButton(Glyph::Bulb)});
    out.push_back({"ui/btn_shuffle", hudButton(Glyph::Shuffle)});
    out.push_back({"ui/btn_undo", hudButton(Glyph::Undo)});
    out.push_back({"ui/btn_show_movable", hudButton(Glyph::Eye)});
    out.push_back({"ui/btn_hide_movable", hudButton(Glyph::EyeSlash)});
    out.push_back({"ui/btn_zoom_in", hudButton(Glyph::ZoomIn)});
    out.push_back({"ui/btn_zoom_out", hudButton(Glyph::ZoomOut)});
    out.push_back({"ui/btn_back", hudButton(Glyph::ArrowLeft)});
    out.push_back({"ui/btn_home", hudButton(Glyph::Home)});
    out.push_back({"ui/btn_help", hudButton(Glyph::Help)});
    out.push_back({"ui/btn_share", hudButton(Glyph::Share)});
    out.push_back({"ui/btn_chat", hudButton(Glyph::Chat)});
    out.push_back({"ui/btn_sound", hudButton(Glyph::Speaker)});
    out.push_back({"ui/btn_music", hudButton(Glyph::Note)});
    out.push_back({"ui/btn_down", hudButtonDown()});
    out.push_back({"ui/hint_badge", hintBadge()});
    out.push_back({"ui/shuffle_unused", shuffleIndicator(false)});
    out.push_back({"ui/shuffle_used", shuffleIndicator(true)});
    out.push_back({"ui/unlimited", unlimitedBadge()});
    out.push_back({"ui/timer_panel", timerPanel()});
}

}  // namespace art
