// The "Large print" face set: big numerals and bold symbols for small phones and the living room.
//
// Suits differ by shape as well as colour (a ring for dots, a stick for bamboo, the 萬 glyph for
// characters), and the inks are dark blue, bluish green and vermilion, which stay apart for the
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

std::string ringSymbol(double cx, double cy) {
    return circle(cx, cy, 11, fill(kDotsInk)) + circle(cx, cy, 6, fill("none") + stroke(kPaper, 2.8)) +
           circle(cx, cy, 2, fill(kPaper));
}

std::string stickSymbol(double cx, double cy) {
    std::string s = rect(cx - 6, cy - 12, 12, 24, 4.5, fill(kBambooInk));
    for (double y : {cy - 4.5, cy + 4.5}) s += line({cx - 6, y}, {cx + 6, y}, stroke(kPaper, 2));
    return s;
}

SvgDoc suit(int n, const char* ink, const std::string& symbol) {
    SvgDoc doc(kW, kH);
    doc.add(latin(kCX, 24, std::to_string(n), 42, ink, 0.8));
    doc.add(symbol);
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

// Seasons: a square badge; flowers: a round one. The number is as big as the corner allows.
SvgDoc bonus(const std::string& picture, int number, bool season) {
    SvgDoc doc(kW, kH);
    doc.add(group(transform("translate(28,43) scale(1.0)"), picture));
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
    const std::string base = "faces/largeprint/";
    for (int n = 1; n <= 9; ++n)
        out.push_back({base + "dots" + std::to_string(n), suit(n, kDotsInk, ringSymbol(kCX, 58))});
    for (int n = 1; n <= 9; ++n)
        out.push_back({base + "bamboo" + std::to_string(n), suit(n, kBambooInk, stickSymbol(kCX, 57))});
    for (int n = 1; n <= 9; ++n)
        out.push_back(
            {base + "characters" + std::to_string(n), suit(n, kCharInk, cjk(kCX, 57, "萬", 24, kCharInk, 1.1))});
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
}

}  // namespace art
