// The application icon: two mahjong tiles, red dragon in front, on a jade lacquer square.
#include "Asset.h"
#include "FaceParts.h"
#include "UiStyle.h"

namespace art {
namespace {

// Stacks the tile from the bottom up: shadow, green back, cream layer, front, highlight, symbol.
// (x, y) is the front's top left corner and also the pivot of the turn. The markup uses the ids
// soft, back and face, which the document must define.
std::string iconTile(double x, double y, double angle, const std::string& face) {
    const double w = 96, h = 124, d = 14, r = 14;
    std::string s;
    s += path(sweptRoundedRectPath(0, 0, w, h, r, d, d),
              fill("#000000") + opacity(0.35) + transform("translate(4,6)") + attr("filter", "url(#soft)"));
    s += path(sweptRoundedRectPath(0, 0, w, h, r, d, d), fill("url(#back)") + stroke("#143a26", 2));
    // Only 0.38 of the depth, 5.3 of 14, so the green back still shows beyond it.
    s += path(sweptRoundedRectPath(0, 0, w, h, r, d * 0.38, d * 0.38), fill("#e6d6b2"));
    s += rect(0, 0, w, h, r, fill("url(#face)") + stroke("#b09a70", 1.5));
    s += rect(2.5, 2.5, w - 5, h - 5, r - 2.5, fill("none") + stroke("#ffffff", 2.5) + opacity(0.8));
    s += face;
    return group(transform("translate(" + num(x) + "," + num(y) + ") rotate(" + num(angle) + ")"), s);
}

SvgDoc appIcon() {
    SvgDoc doc(256, 256);
    doc.def(linearGradient("bg", {0, 0}, {0, 256}, {"0:#2a9a70", "1:#0c3b2e"}));
    doc.def(linearGradient("face", {0, 0}, {96, 124}, {"0:#fffdf5", "1:#efe3c8"}));
    // The 110 is the front's width plus the depth, 96 + 14. The change at 0.85 to 0.9 falls at x
    // 93.5 to 99, so the right flank is dark and the bottom edge light.
    doc.def(linearGradient("back", {0, 0}, {110, 0}, {"0:#2f9d64", "0.85:#2f9d64", "0.9:#1b6a42", "1:#1b6a42"}));
    doc.def(blurFilter("soft", 4));
    doc.add(rect(0, 0, 256, 256, 56, fill("url(#bg)")));
    doc.add(rect(6, 6, 244, 244, 50, fill("none") + stroke(ui::kGold, 4) + opacity(0.9)));
    doc.add(ellipse(128, 70, 100, 50, fill("#ffffff") + opacity(0.08)));
    // Back tile: the one of dots; front tile: the red dragon.
    std::string dot = circle(48, 62, 30, fill("#1b7f3b")) + circle(48, 62, 25, fill("#fffdf5")) +
                      circle(48, 62, 18, fill("#c62828")) + circle(48, 62, 7, fill("#fffdf5")) +
                      circle(48, 62, 3.5, fill("#1f4fa3"));
    // Order decides which tile is in front. Both symbols are centred on (48, 62), the middle of
    // the 96 by 124 front.
    doc.add(iconTile(40, 52, -12, dot));
    doc.add(iconTile(112, 66, 8, face::cjk(48, 62, "中", 80, "#c62828", 3)));
    return doc;
}

}  // namespace

void addIcon(AssetList& out) {
    out.push_back({"icon/app", appIcon()});
}

}  // namespace art
