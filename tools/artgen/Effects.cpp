// Effect sprites: sparkles, stars, the win glow, soft particles, confetti, the hint highlight.
#include <cmath>
#include <numbers>

#include "Asset.h"
#include "TileGeometry.h"
#include "UiStyle.h"

namespace art {
namespace {

// Draws small standalone sprites as SVG documents and appends them to the caller's asset list
// under names that start with "fx/". Each sprite function opens its own canvas, registers the
// gradients or filters it needs, and then adds shapes from back to front. Shapes refer to those
// definitions by id, as in "url(#halo)", so an id must stay the same in both places. The functions
// share no state; only the order of shapes within a sprite matters.
SvgDoc sparkle() {
    SvgDoc doc(32, 32);
    doc.def(radialGradient("halo", {16, 16}, 16, {"0:#ffffff:0.9", "0.3:#fff3c0:0.5", "1:#fff3c0:0"}));
    doc.add(circle(16, 16, 16, fill("url(#halo)")));
    doc.add(path("M16,1 C17,12 20,15 31,16 C20,17 17,20 16,31 C15,20 12,17 1,16 C12,15 15,12 16,1Z", fill("#ffffff")));
    return doc;
}

SvgDoc star() {
    SvgDoc doc(48, 48);
    doc.def(radialGradient("gold", {20, 18}, 26, {"0:#fffbe0", "0.45:#ffd54f", "1:#e09a10"}));
    // A faint black copy one unit lower than the gold star, added first so that it shows as a
    // shadow under it.
    doc.add(path(starPath({24, 25.5}, 22, 0.45, 5, 0), fill("#000000") + opacity(0.25)));
    doc.add(path(starPath({24, 24.5}, 22, 0.45, 5, 0), fill("url(#gold)") + stroke("#9c6a10", 1.6)));
    doc.add(path(starPath({22, 21}, 8, 0.45, 5, 0), fill("#ffffff") + opacity(0.45)));
    return doc;
}

// Rays behind the win banner; the game turns it slowly.
SvgDoc winGlow() {
    SvgDoc doc(512, 512);
    doc.def(radialGradient("fade", {256, 256}, 256,
                           {"0:#fff6c8:1", "0.25:#ffd54f:0.8", "0.7:#ffb300:0.25", "1:#ffb300:0"}));
    doc.def(radialGradient("core", {256, 256}, 140, {"0:#ffffff:0.9", "1:#fff3c0:0"}));
    std::string rays;
    for (int i = 0; i < 16; ++i) {
        const double a0 = (i * 22.5 - 5) * std::numbers::pi / 180;
        const double a1 = (i * 22.5 + 5) * std::numbers::pi / 180;
        rays += polygon({{256, 256},
                         {256 + 256 * std::cos(a0), 256 + 256 * std::sin(a0)},
                         {256 + 256 * std::cos(a1), 256 + 256 * std::sin(a1)}},
                        "");
    }
    doc.add(group(fill("url(#fade)"), rays));
    doc.add(circle(256, 256, 140, fill("url(#core)")));
    return doc;
}

// White, so the particle system tints them.
SvgDoc softDot() {
    SvgDoc doc(64, 64);
    doc.def(radialGradient("dot", {32, 32}, 32, {"0:#ffffff:1", "0.35:#ffffff:0.6", "1:#ffffff:0"}));
    doc.add(circle(32, 32, 32, fill("url(#dot)")));
    return doc;
}

SvgDoc confetti() {
    SvgDoc doc(14, 22);
    doc.add(rect(1, 1, 12, 20, 2.5, fill("#ffffff")));
    // A faint dark band across the top third; since it is mostly transparent, a tint still shows
    // through.
    doc.add(rect(1, 1, 12, 7, 2.5, fill("#000000") + opacity(0.12)));
    return doc;
}

SvgDoc matchRing() {
    SvgDoc doc(128, 128);
    doc.def(blurFilter("soft", 3));
    // The wide ring ends at radius 57, which leaves 7 units before the canvas edge for the blur to
    // fade out. The sharp thin ring goes on top of it.
    doc.add(circle(64, 64, 52, fill("none") + stroke("#ffffff", 10) + attr("filter", "url(#soft)") + opacity(0.8)));
    doc.add(circle(64, 64, 52, fill("none") + stroke("#ffffff", 3)));
    return doc;
}

// The mark of a hinted tile, on the tile canvas, in two pictures: a light violet ground, drawn
// above the tile's body and below its face so the face stays readable, and a violet rim, drawn
// above the faces of its layer so that the neighbour on the right (whose face lies over the
// hinted tile's side) does not hide it. Violet is neither the gold of a selection nor the cyan of
// the key cursor, and stays apart from both for the common colour-vision deficiencies (it reads
// blue where gold reads yellow).
SvgDoc tileHint() {
    using namespace tile;
    SvgDoc doc(kCanvasWidth, kCanvasHeight);
    const std::string face = roundedRectPath(kMargin, kMargin, kWidth, kHeight, kCornerRadius);
    doc.add(path(face, fill("#c77dff") + opacity(0.34)));
    doc.add(rect(kMargin + 2.2, kMargin + 2.2, kWidth - 4.4, kHeight - 4.4, kCornerRadius - 2.2,
                 fill("none") + stroke("#f3e0ff", 1.4)));
    return doc;
}

SvgDoc tileHintRim() {
    using namespace tile;
    SvgDoc doc(kCanvasWidth, kCanvasHeight);
    doc.def(blurFilter("glow", 1.6));
    const std::string outline =
        sweptRoundedRectPath(kMargin, kMargin, kWidth, kHeight, kCornerRadius, kDepthX, kDepthY);
    doc.add(path(outline, fill("none") + stroke("#b000ff", 4.5) + attr("filter", "url(#glow)")));
    doc.add(path(outline, fill("none") + stroke("#7a00c2", 2.6)));
    return doc;
}

}  // namespace

void addEffects(AssetList& out) {
    out.push_back({"fx/sparkle", sparkle()});
    out.push_back({"fx/star", star()});
    out.push_back({"fx/win_glow", winGlow()});
    out.push_back({"fx/soft_dot", softDot()});
    out.push_back({"fx/confetti", confetti()});
    out.push_back({"fx/match_ring", matchRing()});
    out.push_back({"fx/tile_hint", tileHint()});
    out.push_back({"fx/tile_hint_rim", tileHintRim()});
}

}  // namespace art
