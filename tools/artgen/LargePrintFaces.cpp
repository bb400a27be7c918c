// The "Large print" face set: big numerals and bold symbols for small phones and the living room.
//
// Suits differ by shape as well as colour (a ring for dots, a jointed stalk for bamboo, the 萬
// glyph for characters), and the inks are dark blue, bluish green and vermilion, which stay apart for the
// common colour-vision deficiencies and keep a contrast above 4.5:1 on the light tile faces.
#include <array>

#include "Asset.h"
#include "FaceParts.h"

namespace art {
namespace {

using namespace face;

constexpr const char* kDotsInk = "#0a4f9e";
constexpr const char* kBambooInk = "#006e4e";
constexpr const char* kCharInk = "#b3261e";
constexpr const char* kBlack = "#141414";
constexpr const char* kPaper = "#fffdf5";

constexpr const char* kDotsGround = "#dde9f7";
constexpr const char* kBambooGround = "#d9efe3";

// Each suit has a shape of its own around its number, so that the suits stay apart without their
// colours (under a red-green filter the green and the red turn the same olive): the dots' number
// stands in a big ring, the bamboo's on a jointed stalk, the characters' over a large 萬.
SvgDoc dotsFace(int n) {
    SvgDoc doc(kW, kH);
    doc.add(circle(kCX, kCY, 25, fill(kDotsGround) + stroke(kDotsInk, 4.4)));
    doc.add(circle(kCX, kCY, 19.5, fill("none") + stroke(kDotsInk, 1.2) + opacity(0.6)));
    doc.add(latin(kCX, kCY, std::to_string(n), 34, kDotsInk, 0.9));
    return doc;
}

SvgDoc bambooFace(int n) {
    SvgDoc doc(kW, kH);
    const double x = kCX - 16, w = 32, top = 3, bottom = 69;
    doc.add(rect(x, top, w, bottom - top, 9, fill(kBambooGround) + stroke(kBambooInk, 3.6)));
    // The joints: bands across the stalk that stand out past its sides.
    for (double y : {12.5, 59.5}) {
        doc.add(rect(x - 3, y - 2.4, w + 6, 4.8, 2.4, fill(kBambooInk)));
        doc.add(line({x + 3, y + 0.2}, {x + w - 3, y + 0.2}, stroke(kBambooGround, 1) + opacity(0.8)));
    }
    doc.add(latin(kCX, kCY, std::to_string(n), 34, kBambooInk, 0.9));
    return doc;
}

SvgDoc charactersFace(int n) {
    SvgDoc doc(kW, kH);
    doc.add(latin(kCX, 22, std::to_string(n), 40, kCharInk, 0.9));
    doc.add(cjk(kCX, 55, "萬", 28, kCharInk, 1.2));
    return doc;
}

SvgDoc wind(const char* letter, const char* glyph) {
    SvgDoc doc(kW, kH);
    doc.add(latin(kCX, 25, letter, 40, kBlack, 0.8));
    doc.add(cjk(kCX, 57, glyph, 19, "#3a3a3a", 0.9));
    return doc;
}

SvgDoc dragon(const char* glyph, const char* colour) {
    SvgDoc doc(kW, kH);
    doc.add(cjk(kCX, kCY, glyph, 50, colour, 2.6));
    return doc;
}

SvgDoc whiteDragon() {
    SvgDoc doc(kW, kH);
    doc.add(rect(6, 7, 44, 58, 4, fill("none") + stroke(kDotsInk, 6)));
    doc.add(rect(15, 16, 26, 40, 1.5, fill("none") + stroke(kDotsInk, 2.6)));
    return doc;
}

// Seasons: a square badge on a cool square panel; flowers: a round one on a warm rounded panel.
// The number is as big as the corner allows.
SvgDoc bonus(const std::string& picture, int number, bool season) {
    SvgDoc doc(kW, kH);
    doc.add(bonusGround(season));
    doc.add(group(transform("translate(29,44) scale(0.92)"), picture));
    const char* colour = season ? "#8e1b12" : "#0b5d3b";
    if (season)
        doc.add(rect(1.5, 1.5, 20, 20, 3, fill(colour)));
    else
        doc.add(circle(11.5, 11.5, 10.5, fill(colour)));
    doc.add(latin(11.5, 11.5, std::to_string(number), 15, kPaper, 0.3));
    return doc;
}

}  // namespace

void addLargePrintFaces(AssetList& out) {
    const size_t first = out.size();
    const std::string base = "faces/largeprint/";
    for (int n = 1; n <= 9; ++n) out.push_back({base + "dots" + std::to_string(n), dotsFace(n)});
    for (int n = 1; n <= 9; ++n) out.push_back({base + "bamboo" + std::to_string(n), bambooFace(n)});
    for (int n = 1; n <= 9; ++n) out.push_back({base + "characters" + std::to_string(n), charactersFace(n)});
    out.push_back({base + "wind_east", wind("E", "東")});
    out.push_back({base + "wind_south", wind("S", "南")});
    out.push_back({base + "wind_west", wind("W", "西")});
    out.push_back({base + "wind_north", wind("N", "北")});
    out.push_back({base + "dragon_red", dragon("中", kCharInk)});
    out.push_back({base + "dragon_green", dragon("發", kBambooInk)});
    out.push_back({base + "dragon_white", whiteDragon()});
    out.push_back({base + "season_spring", bonus(sprout(true), 1, true)});
    out.push_back({base + "season_summer", bonus(sun(true), 2, true)});
    out.push_back({base + "season_autumn", bonus(mapleLeaf(true), 3, true)});
    out.push_back({base + "season_winter", bonus(snowflake(true), 4, true)});
    out.push_back({base + "flower_plum", bonus(plum(true), 1, false)});
    out.push_back({base + "flower_orchid", bonus(orchid(true), 2, false)});
    out.push_back({base + "flower_chrysanthemum", bonus(chrysanthemum(true), 3, false)});
    out.push_back({base + "flower_bamboo", bonus(bambooPlant(true), 4, false)});
    // Each face carries its own soft print shadow (1.5 px down and right, a quarter black), the
    // look the tile templates once drew as a second, tinted copy of every face.
    for (size_t i = first; i < out.size(); ++i) out[i].doc.castShadow(1.5, 1.5, 0.25);
}

}  // namespace art
