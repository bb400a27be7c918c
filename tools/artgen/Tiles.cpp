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
    const char* rimLight;   // a rim of another material around the top face ("" for none)
    const char* rimDark;
    const char* bandLit;    // upper layer of the side, bottom wall
    const char* bandShade;  // upper layer of the side, right wall
    double bandFraction;    // share of the thickness the upper layer takes (0: one layer only)
    const char* backLit;    // lower layer (the back), bottom wall
    const char* backShade;  // lower layer, right wall
    const char* outline;    // silhouette outline, so stacks read at small size
};

// The sides are drawn clearly darker than the top face, with a dark line where they meet, so
// that the two exposed sides read as the body of the tile even at phone size and a stack shows
// its steps.
//  - ivory: the classic tile, an ivory face on a bone layer over a green back;
//  - jade: a jade-green body whose ivory face is set in a jade rim;
//  - tinted: neutral greys that take the game's tint (white, dimmed grey, pulsing green or red).
constexpr BodyStyle kIvory{"ivory",   "#fffdf4", "#efe2c4", "#8c7448", "",        "",
                           "#cbb17c", "#a3844e", 0.42,      "#1f8a57", "#125034", "#0f2e1f"};
constexpr BodyStyle kJade{"jade",    "#fffcf0", "#f0e6cc", "#1d5a40", "#3fae7e", "#1f7350",
                          "#2f9a6c", "#17603f", 0.0,       "#2f9a6c", "#17603f", "#082a1c"};
constexpr BodyStyle kTinted{"tinted",  "#ffffff", "#e6e6e6", "#7c7c7c", "",        "",
                            "#c4c4c4", "#9c9c9c", 0.0,       "#c4c4c4", "#9c9c9c", "#505050"};

// Layers 0 to kShadedLayers - 1 have a darker picture of their own; the layers above use "body".
constexpr int kShadedLayers = 3;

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

// The shadow the tile casts on what lies below and to the right: the table, or the layer under
// it. It is part of the body picture, which draws above every piece of the lower layers and below
// the neighbours of its own layer that come after it (those are the ones to the right and below),
// so it falls only where a higher tile really overhangs a lower one or the table.
void castShadow(SvgDoc& doc) {
    doc.def(blurFilter("castblur", 2.4));
    doc.def(blurFilter("contactblur", 0.9));
    doc.add(group(attr("filter", "url(#castblur)") + opacity(0.5) + transform("translate(3,3.5)"),
                  path(silhouette(1), fill("#000000"))));
    doc.add(group(attr("filter", "url(#contactblur)") + opacity(0.45) + transform("translate(0.8,1.2)"),
                  path(silhouette(1), fill("#000000"))));
}

// `shade` below 1 darkens the whole body (not its cast shadow) by that factor: the pictures of the
// lower layers, which the game draws a little darker than the layers above them.
SvgDoc body(const BodyStyle& style, double shade = 1) {
    SvgDoc doc(kCanvasWidth, kCanvasHeight);
    doc.def(linearGradient("face", {kMargin, kMargin}, {kMargin + kWidth, kMargin + kHeight},
                           {std::string("0:") + style.faceLight, std::string("1:") + style.faceDark}));
    doc.def(wallGradient("back", style.backLit, style.backShade));
    doc.def(wallGradient("band", style.bandLit, style.bandShade));
    doc.def(linearGradient("bevel", {kMargin, kMargin}, {kMargin + kWidth * 0.7, kMargin + kHeight * 0.7},
                           {"0:#ffffff:0.95", "0.6:#ffffff:0.35", "1:#ffffff:0"}));
    doc.def(linearGradient("cushion", {kMargin, kMargin}, {kMargin + kWidth, kMargin + kHeight},
                           {"0:#000000:0", "0.55:#000000:0", "1:#000000:0.22"}));
    // The side darkens towards the table, where it stands in its own shadow.
    doc.def(linearGradient("sideshade", {0, kMargin + kHeight}, {0, kMargin + kHeight + kDepthY},
                           {"0:#000000:0", "0.5:#000000:0.08", "1:#000000:0.3"}));

    castShadow(doc);
    doc.add(path(silhouette(1), fill("url(#back)") + stroke(style.outline, 1)));
    if (style.bandFraction > 0) doc.add(path(silhouette(style.bandFraction), fill("url(#band)")));
    doc.add(path(silhouette(1), fill("url(#sideshade)")));
    // Where the top face meets the sides: a dark crease, so the face stands off the body.
    doc.add(
        path(topFace(), fill("none") + stroke(style.outline, 1.6) + opacity(0.7) + transform("translate(0.7,0.7)")));
    if (*style.rimLight) {
        doc.def(linearGradient("rim", {kMargin, kMargin}, {kMargin + kWidth, kMargin + kHeight},
                               {std::string("0:") + style.rimLight, std::string("1:") + style.rimDark}));
        doc.add(path(topFace(), fill("url(#rim)") + stroke(style.faceEdge, 0.8)));
        // The ivory inlay fills the face area and a pixel more, inside a jade rim.
        const double inset = kFaceInset - 1;
        doc.add(rect(kMargin + inset, kMargin + inset, kWidth - 2 * inset, kHeight - 2 * inset, kCornerRadius - inset,
                     fill("url(#face)") + stroke(style.faceEdge, 0.7)));
    } else {
        doc.add(path(topFace(), fill("url(#face)") + stroke(style.faceEdge, 0.8)));
    }
    // A bevel highlight on the upper left, fading towards the lower right.
    doc.add(rect(kMargin + 1.3, kMargin + 1.3, kWidth - 2.6, kHeight - 2.6, kCornerRadius - 1.3,
                 fill("none") + stroke("url(#bevel)", 1.4)));
    doc.add(rect(kMargin + 1.2, kMargin + 1.2, kWidth - 2.4, kHeight - 2.4, kCornerRadius - 1.2,
                 fill("none") + stroke("url(#cushion)", 1.6)));
    // The same outline once more over everything, so the silhouette stays crisp when scaled down.
    doc.add(path(silhouette(1), fill("none") + stroke(style.outline, 0.9) + opacity(0.85)));
    // Black at 1 - shade over the opaque body multiplies its colours by the shade.
    if (shade < 1) doc.add(path(silhouette(1), fill("#000000") + stroke("#000000", 0.9) + opacity(1 - shade)));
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
    // Every style has the same selection overlays, so that a selection looks the same whichever
    // style the player chose.
    for (const BodyStyle* style : {&kIvory, &kJade, &kTinted}) {
        const std::string base = std::string("tiles/") + style->name + "/";
        out.push_back({base + "body", body(*style)});
        // The lower layers a little darker, so that a stack reads at a glance: the bottom layer
        // 12 % darker than the top ones, each layer up halving the gap. Separate pictures rather
        // than a tint, so that a tile in its normal state is drawn untinted (the cheap way).
        for (int layer = 0; layer < kShadedLayers; ++layer)
            out.push_back({base + "body_layer" + std::to_string(layer), body(*style, 1 - 0.12 / (1 << layer))});
        out.push_back({base + "selected", selectedOverlay()});
        out.push_back({base + "cantselect", cantSelectOverlay()});
    }
}

}  // namespace art
