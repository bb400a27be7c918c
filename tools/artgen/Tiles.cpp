// Tile bodies (ivory, jade, and the plain body the game tints) and the two selection overlays.
#include "Asset.h"
#include "TileGeometry.h"

namespace art {
namespace {

using namespace tile;

struct BodyStyle {
    const char* name;
    const char* faceLight;  // top face, upper left
    const char* faceDark;   // top face, lower right
    const char* faceEdge;   // outline of the top face
    const char* bandLit;    // upper layer of the side, bottom wall
    const char* bandShade;  // upper layer of the side, right wall
    double bandFraction;    // share of the thickness the upper layer takes (0: one layer only)
    const char* backLit;    // lower layer (the back), bottom wall
    const char* backShade;  // lower layer, right wall
    const char* outline;    // silhouette outline, so stacks read at small size
    const char* seam;       // a fine line where the face meets the side ("" for none)
};

constexpr BodyStyle kIvory{"ivory", "#fffdf5", "#efe3c8", "#b09a70", "#eadcbc", "#cdb98f",
                           0.36,    "#2f9d64", "#1b6a42", "#143a26", ""};
constexpr BodyStyle kJade{"jade", "#eef7ec", "#c9e0cc", "#4d8a6e", "#2a8a6a", "#145a45",
                          0.0,    "#2a8a6a", "#145a45", "#0a2e22", "#d9b45a"};
constexpr BodyStyle kTinted{"tinted", "#ffffff", "#e9e9e9", "#9a9a9a", "#d8d8d8", "#b8b8b8",
                            0.0,      "#d8d8d8", "#b8b8b8", "#6e6e6e", ""};

std::string silhouette(double depthFraction) {
    return sweptRoundedRectPath(kMargin, kMargin, kWidth, kHeight, kCornerRadius, kDepthX * depthFraction,
                                kDepthY * depthFraction);
}

std::string topFace() {
    return roundedRectPath(kMargin, kMargin, kWidth, kHeight, kCornerRadius);
}

// Light comes from the upper left: the bottom wall is lit a little, the right wall is in shade.
std::string wallGradient(const std::string& id, const char* lit, const char* shade) {
    const double edge = kMargin + kWidth;
    const double span = kCanvasWidth;
    auto at = [&](double x) { return num(x / span); };
    return linearGradient(
        id, {0, 0}, {span, 0},
        {"0:" + std::string(lit), at(edge - 1) + ":" + lit, at(edge + 2) + ":" + shade, "1:" + std::string(shade)});
}

SvgDoc body(const BodyStyle& style) {
    SvgDoc doc(kCanvasWidth, kCanvasHeight);
    doc.def(blurFilter("shadow", 1.6));
    doc.def(linearGradient("face", {kMargin, kMargin}, {kMargin + kWidth, kMargin + kHeight},
                           {std::string("0:") + style.faceLight, std::string("1:") + style.faceDark}));
    doc.def(wallGradient("back", style.backLit, style.backShade));
    doc.def(wallGradient("band", style.bandLit, style.bandShade));
    doc.def(linearGradient("bevel", {kMargin, kMargin}, {kMargin + kWidth * 0.7, kMargin + kHeight * 0.7},
                           {"0:#ffffff:0.95", "0.6:#ffffff:0.35", "1:#ffffff:0"}));
    doc.def(linearGradient("cushion", {kMargin, kMargin}, {kMargin + kWidth, kMargin + kHeight},
                           {"0:#000000:0", "0.55:#000000:0", "1:#000000:0.22"}));
    doc.def(linearGradient("gloss", {0, kMargin + kHeight}, {0, kMargin + kHeight + kDepthY},
                           {"0:#000000:0", "0.7:#000000:0", "1:#000000:0.18"}));

    // Soft contact shadow on whatever lies below and to the right.
    doc.add(group(attr("filter", "url(#shadow)") + opacity(0.45) + transform("translate(1.5,2)"),
                  path(silhouette(1), fill("#000000"))));
    doc.add(path(silhouette(1), fill("url(#back)") + stroke(style.outline, 1)));
    doc.add(path(silhouette(1), fill("url(#gloss)")));
    if (style.bandFraction > 0) {
        doc.add(path(silhouette(style.bandFraction), fill("url(#band)")));
        doc.add(path(silhouette(style.bandFraction), fill("none") + stroke(style.outline, 0.5) + opacity(0.5)));
    }
    if (*style.seam) doc.add(path(silhouette(0.18), fill(style.seam)));
    doc.add(path(topFace(), fill("url(#face)") + stroke(style.faceEdge, 0.8)));
    // A bevel highlight on the upper left, fading towards the lower right.
    doc.add(rect(kMargin + 1.3, kMargin + 1.3, kWidth - 2.6, kHeight - 2.6, kCornerRadius - 1.3,
                 fill("none") + stroke("url(#bevel)", 1.4)));
    doc.add(rect(kMargin + 1.2, kMargin + 1.2, kWidth - 2.4, kHeight - 2.4, kCornerRadius - 1.2,
                 fill("none") + stroke("url(#cushion)", 1.6)));
    // The same outline once more over everything, so the silhouette stays crisp when scaled down.
    doc.add(path(silhouette(1), fill("none") + stroke(style.outline, 0.8) + opacity(0.8)));
    return doc;
}

// Shown over a free tile the player picked: a warm golden glow and rim.
SvgDoc selectedOverlay() {
    SvgDoc doc(kCanvasWidth, kCanvasHeight);
    doc.def(blurFilter("glow", 1.8));
    doc.def(radialGradient("inner", {kMargin + kWidth / 2, kMargin + kHeight / 2}, kHeight * 0.62,
                           {"0:#fff3b0:0.10", "0.65:#ffd54f:0.28", "1:#ffb300:0.55"}));
    doc.add(path(silhouette(1), fill("none") + stroke("#ffc400", 4) + attr("filter", "url(#glow)")));
    doc.add(path(topFace(), fill("url(#inner)")));
    doc.add(path(silhouette(1), fill("none") + stroke("#ffab00", 2.2)));
    doc.add(rect(kMargin + 1.6, kMargin + 1.6, kWidth - 3.2, kHeight - 3.2, kCornerRadius - 1.6,
                 fill("none") + stroke("#fff8d6", 1.2)));
    return doc;
}

// Shown over a blocked tile the player tried to pick: a red rim and red hatching. The hatching
// tells it from the selected look by pattern as well as by colour.
SvgDoc cantSelectOverlay() {
    SvgDoc doc(kCanvasWidth, kCanvasHeight);
    doc.def(blurFilter("glow", 1.8));
    doc.def(
        "<pattern id=\"hatch\" patternUnits=\"userSpaceOnUse\" width=\"7\" height=\"7\" "
        "patternTransform=\"rotate(45)\">" +
        rect(0, 0, 2.4, 7, 0, fill("#e53935") + opacity(0.42)) + "</pattern>\n");
    doc.add(path(silhouette(1), fill("none") + stroke("#ff1744", 4) + attr("filter", "url(#glow)")));
    doc.add(path(topFace(), fill("#e53935") + opacity(0.16)));
    doc.add(path(topFace(), fill("url(#hatch)")));
    doc.add(path(silhouette(1), fill("none") + stroke("#d50000", 2.2)));
    return doc;
}

}  // namespace

void addTiles(AssetList& out) {
    for (const BodyStyle* style : {&kIvory, &kJade}) {
        const std::string base = std::string("tiles/") + style->name + "/";
        out.push_back({base + "body", body(*style)});
        out.push_back({base + "selected", selectedOverlay()});
        out.push_back({base + "cantselect", cantSelectOverlay()});
    }
    out.push_back({"tiles/tinted/body", body(kTinted)});
}

}  // namespace art
