// The "Classic" face set: traditional dots, bamboo, characters, winds, dragons, seasons and flowers.
#include <array>
#include <cmath>
#include <numbers>

#include "Asset.h"
#include "FaceParts.h"

namespace art {
namespace {

using namespace face;

// Traditional tile inks.
constexpr const char* kBlue = "#1f4fa3";
// The colours are pointers to string literals, so the pattern structs below can copy the pointers
// freely; the text lives as long as the program.
constexpr const char* kGreen = "#1b7f3b";
constexpr const char* kRed = "#c62828";
constexpr const char* kInk = "#1b2350";
constexpr const char* kPaper = "#fffdf5";

// A dot is a coin: coloured rim, paper ring, coloured centre with a paper eye.
std::string dot(double cx, double cy, double r, const char* colour) {
    // Painted from back to front, so each later circle covers part of the one before. With r = 10
    // the ring is a stroke 1.6 wide centred on radius 7.2, so paper shows from 6.4 to 8. The
    // colour then shows again down to 3.6, paper down to 2, and the eye is coloured.
    std::string s;
    s += circle(cx, cy, r, fill(colour) + stroke("#10183a", 0.5));
    s += circle(cx, cy, r * 0.72, fill("none") + stroke(kPaper, r * 0.16));
    s += circle(cx, cy, r * 0.36, fill(kPaper));
    s += circle(cx, cy, r * 0.2, fill(colour));
    return s;
}

// The one of dots: a large ornamental coin.
std::string bigDot() {
    // Every size below is a fraction of r, so the coin scales as a whole when r changes.
    const double cx = kCX, cy = kCY, r = 24;
    std::string s;
    s += circle(cx, cy, r, fill(kGreen) + stroke("#0d3b1c", 0.8));
    s += circle(cx, cy, r * 0.86, fill(kPaper));
    // Sixteen beads at steps of 22.5 degrees. They reach from 0.62 r to 0.82 r, which keeps them
    // on the paper between the red disc at 0.56 r and the green rim at 0.86 r. A larger bead or
    // ring radius would run into one of the two.
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8;
        s += circle(cx + r * 0.72 * std::cos(a), cy + r * 0.72 * std::sin(a), r * 0.1, fill(kBlue));
    }
    s += circle(cx, cy, r * 0.56, fill(kRed) + stroke("#7f1010", 0.5));
    // One petal is drawn straight above the centre and turned about it in steps of 45 degrees. It
    // spans 0.18 r to 0.5 r, so it stays inside the red disc, and the paper circle added after the
    // loop hides its inner tip.
    for (int i = 0; i < 8; ++i)
        s += group(transform("rotate(" + num(i * 45) + "," + num(cx) + "," + num(cy) + ")"),
                   ellipse(cx, cy - r * 0.34, r * 0.08, r * 0.16, fill(kPaper) + opacity(0.9)));
    s += circle(cx, cy, r * 0.2, fill(kPaper));
    s += circle(cx, cy, r * 0.1, fill(kBlue));
    return s;
}

// Centre, radius and colour of one dot. The radius is stored per dot because a pattern may mix
// sizes, as the seven does.
struct DotSpot {
    double x, y, r;
    const char* colour;
};

std::vector<DotSpot> dotPattern(int n) {
    const char* B = kBlue;
    const char* G = kGreen;
    const char* R = kRed;
    switch (n) {
        case 2:
            return {{28, 19, 12, G}, {28, 53, 12, B}};
        case 3:
            return {{13, 14, 10, B}, {28, 36, 10, R}, {43, 58, 10, G}};
        case 4:
            return {{16, 19, 10.5, B}, {40, 19, 10.5, G}, {16, 53, 10.5, G}, {40, 53, 10.5, B}};
        case 5:
            return {{14, 15, 9.5, B}, {42, 15, 9.5, G}, {28, 36, 9.5, R}, {14, 57, 9.5, G}, {42, 57, 9.5, B}};
        case 6:
            return {{16, 12, 9, G}, {40, 12, 9, G}, {16, 38, 9, R}, {40, 38, 9, R}, {16, 60, 9, R}, {40, 60, 9, R}};
        case 7:
            return {{11, 9, 7.5, G},  {28, 16, 7.5, G}, {45, 23, 7.5, G}, {16, 41, 8.5, R},
                    {40, 41, 8.5, R}, {16, 61, 8.5, R}, {40, 61, 8.5, R}};
        case 8: {
            std::vector<DotSpot> v;
            for (double y : {10.0, 27.3, 44.7, 62.0})
                for (double x : {16.0, 40.0}) v.push_back({x, y, 8.3, B});
            return v;
        }
        case 9: {
            std::vector<DotSpot> v;
            const std::array<const char*, 3> rows{B, R, G};
            for (int row = 0; row < 3; ++row)
                for (double x : {11.0, 28.0, 45.0}) v.push_back({x, 13.0 + row * 23, 8.2, rows[row]});
            return v;
        }
        default:
            return {};
    }
}

// A small index in the top-left corner, for players who do not read the characters.
std::string cornerIndex(const std::string& label, const char* colour) {
    return latin(7.5, 8, label, 10, colour, 0.4);
}

// The dots and the bamboo carry their count as a small number in the top-left corner as well, so
// that a seven, an eight and a nine need not be counted on a phone. The pattern shrinks a little
// towards the lower right to make room for it.
std::string countedPattern(const std::string& pattern, int n, const char* colour) {
    return group(transform("translate(31,40) scale(0.84) translate(-28,-36)"), pattern) +
           latin(5.5, 6.2, std::to_string(n), 9, colour, 0.5);
}

SvgDoc dots(int n) {
    SvgDoc doc(kW, kH);
    std::string pattern;
    if (n == 1) {
        pattern = bigDot();
    } else {
        for (const DotSpot& d : dotPattern(n)) pattern += dot(d.x, d.y, d.r, d.colour);
    }
    doc.add(countedPattern(pattern, n, kInk));
    return doc;
}

// The one of bamboo: a bird standing on a bamboo twig.
std::string bird(SvgDoc& doc) {
    // The shapes are returned as text for the caller to add. The document is passed in because
    // bambooStick registers its shading gradient there, and the twig would lack its shading
    // without it.
    std::string s;
    // Turned by 90 degrees, the 40 by 5 stick lies flat from x = 6 to 46 and y = 57.5 to 62.5. The
    // legs end at y = 57, right at its upper edge, so twig and legs must move together.
    s += bambooStick(doc, 26, 60, 40, 5, kGreen, 90);
    // Tail feathers fanning down to the left.
    const std::array<const char*, 5> tail{kGreen, kRed, kBlue, kRed, kGreen};
    // The feathers turn about (24, 40) by -20, -6, 8, 22 and 36 degrees. Each group holds a
    // feather and its eye spot, so the spot follows the tip. They come before the body, which
    // covers their roots.
    for (int i = 0; i < 5; ++i)
        s += group(transform("rotate(" + num(-20 + i * 14) + ",24,40)"),
                   ellipse(10, 46, 4, 15, fill(tail[i]) + stroke("#10183a", 0.5)) +
                       circle(10, 56, 2.2, fill(kPaper) + stroke(tail[i], 1)));
    // Legs.
    s += path("M27,49 L25,57 M33,49 L34,57", fill("none") + stroke("#8d5a2b", 1.6));
    // Body, breast, wing.
    s += ellipse(30, 38, 13, 11, fill(kGreen) + stroke("#0d3b1c", 0.7) + transform("rotate(-25,30,38)"));
    s += ellipse(35, 41, 7, 8, fill("#e8572a") + stroke("#7f1010", 0.5));
    s += path("M18,36 C24,28 34,30 36,38 C30,44 22,44 18,36Z", fill(kBlue) + stroke("#10183a", 0.6));
    s += path("M22,37 C26,34 30,35 32,38", fill("none") + stroke(kPaper, 0.8) + opacity(0.8));
    // Head with crest, eye and beak.
    s += circle(38, 22, 7.5, fill(kGreen) + stroke("#0d3b1c", 0.7));
    s += path("M35,15 C34,9 38,6 40,5 C39,9 41,11 42,15Z", fill(kRed) + stroke("#7f1010", 0.5));
    // The base of the beak sits at x = 44, inside the head's right edge at 45.5, so no gap shows
    // between them.
    s += polygon({{44, 20}, {52, 23}, {44, 26}}, fill("#f9a825") + stroke("#8d5a2b", 0.6));
    s += circle(40, 21, 2.4, fill(kPaper));
    // The pupil sits 0.6 right of the white's centre, so the bird looks towards its beak.
    s += circle(40.6, 21, 1.3, fill("#111111"));
    return s;
}

// x and y give the centre of the stick, and angle is in degrees, clockwise when positive, as SVG
// turns shapes.
struct StickSpot {
    double x, y, length, angle;
    const char* colour;
};

std::vector<StickSpot> bambooPattern(int n) {
    const char* G = kGreen;
    const char* B = kBlue;
    const char* R = kRed;
    switch (n) {
        case 2:
            return {{28, 18, 30, 0, G}, {28, 54, 30, 0, B}};
        case 3:
            return {{28, 18, 30, 0, G}, {16, 54, 30, 0, B}, {40, 54, 30, 0, B}};
        case 4:
            return {{17, 18, 30, 0, G}, {39, 18, 30, 0, B}, {17, 54, 30, 0, B}, {39, 54, 30, 0, G}};
        case 5:
            return {{12, 18, 30, 0, G}, {44, 18, 30, 0, B}, {28, 36, 30, 0, R}, {12, 54, 30, 0, B}, {44, 54, 30, 0, G}};
        case 6:
            return {{12, 18, 30, 0, G}, {28, 18, 30, 0, G}, {44, 18, 30, 0, G},
                    {12, 54, 30, 0, B}, {28, 54, 30, 0, B}, {44, 54, 30, 0, B}};
        case 7:
            return {{28, 11, 19, 0, R}, {12, 36, 19, 0, G}, {28, 36, 19, 0, G}, {44, 36, 19, 0, G},
                    {12, 60, 19, 0, B}, {28, 60, 19, 0, B}, {44, 60, 19, 0, B}};
        case 8:
            // Two rows: a "V" between two upright sticks above, its mirror below.
            return {{8, 18, 30, 0, G}, {21, 18, 30, 22, G},  {35, 18, 30, -22, G}, {48, 18, 30, 0, G},
                    {8, 54, 30, 0, B}, {21, 54, 30, -22, B}, {35, 54, 30, 22, B},  {48, 54, 30, 0, B}};
        case 9:
            return {{12, 12, 20, 0, G}, {28, 12, 20, 0, R}, {44, 12, 20, 0, B}, {12, 36, 20, 0, G}, {28, 36, 20, 0, R},
                    {44, 36, 20, 0, B}, {12, 60, 20, 0, G}, {28, 60, 20, 0, R}, {44, 60, 20, 0, B}};
        default:
            return {};
    }
}

SvgDoc bamboo(int n) {
    SvgDoc doc(kW, kH);
    std::string pattern;
    if (n == 1) {
        pattern = bird(doc);
    } else {
        const double width = n >= 6 ? 7 : 8;
        for (const StickSpot& st : bambooPattern(n))
            pattern += bambooStick(doc, st.x, st.y, st.length, width, st.colour, st.angle);
    }
    doc.add(countedPattern(pattern, n, kInk));
    return doc;
}

// Entry 0 holds the numeral for one, so a tile number n is looked up at n - 1.
const std::array<const char*, 9> kNumerals{"一", "二", "三", "四", "五", "六", "七", "八", "九"};

// n must be from 1 to 9, because the numeral lookup is not range checked.
SvgDoc characters(int n) {
    SvgDoc doc(kW, kH);
    // The numeral is moved 2 to the right to leave room for the corner index. By the metrics used
    // in cjk(), it covers about y = 9.3 to 32.8 and the glyph below 37.9 to 66.1, so the two do
    // not meet.
    doc.add(cjk(kCX + 2, 21, kNumerals[n - 1], 25, kInk, 1.3));
    doc.add(cjk(kCX, 52, "萬", 30, kRed, 1.1));
    doc.add(cornerIndex(std::to_string(n), kInk));
    return doc;
}

SvgDoc wind(const char* glyph, const char* letter) {
    SvgDoc doc(kW, kH);
    // Set 3 below the middle, which gives the letter in the corner more room; the dragons have no
    // letter and stay centred.
    doc.add(cjk(kCX, kCY + 3, glyph, 42, kInk, 1.4));
    doc.add(cornerIndex(letter, kRed));
    return doc;
}

SvgDoc dragon(const char* glyph, const char* colour) {
    SvgDoc doc(kW, kH);
    doc.add(cjk(kCX, kCY, glyph, 46, colour, 1.6));
    return doc;
}

// The white dragon: an empty blue frame.
SvgDoc whiteDragon() {
    SvgDoc doc(kW, kH);
    // The frame's outline runs from (7, 8) to (49, 64). The loops below use these same corners for
    // the blue squares, so moving the frame means changing both.
    doc.add(rect(7, 8, 42, 56, 3, fill("none") + stroke(kBlue, 4.2)));
    doc.add(rect(13, 14, 30, 44, 1.5, fill("none") + stroke(kBlue, 1.4)));
    for (double x : {7.0, 49.0})
        for (double y : {8.0, 64.0}) doc.add(rect(x - 3.5, y - 3.5, 7, 7, 1, fill(kBlue)));
    return doc;
}

// Seasons carry a red square seal, flowers a green round one, each with its number and name; and
// each group has a ground and a frame of its own (seasons a cool square panel, flowers a warm
// rounded one), so the two groups differ at a glance and not only by the seal.
SvgDoc bonus(const std::string& picture, int number, const char* name, bool season) {
    SvgDoc doc(kW, kH);
    doc.add(bonusGround(season));
    doc.add(group(transform("translate(28,42) scale(0.9)"), picture));
    const char* colour = season ? kRed : kGreen;
    if (season)
        doc.add(rect(2.5, 2.5, 15, 15, 2.5, fill(colour)));
    else
        doc.add(circle(10, 10, 8, fill(colour)));
    doc.add(latin(10, 10, std::to_string(number), 11, kPaper, 0));
    doc.add(cjk(45, 10, name, 13, colour, 0.5));
    return doc;
}

}  // namespace

void addClassicFaces(AssetList& out) {
    const size_t first = out.size();
    const std::string base = "faces/classic/";
    for (int n = 1; n <= 9; ++n) out.push_back({base + "dots" + std::to_string(n), dots(n)});
    for (int n = 1; n <= 9; ++n) out.push_back({base + "bamboo" + std::to_string(n), bamboo(n)});
    for (int n = 1; n <= 9; ++n) out.push_back({base + "characters" + std::to_string(n), characters(n)});
    out.push_back({base + "wind_east", wind("東", "E")});
    out.push_back({base + "wind_south", wind("南", "S")});
    out.push_back({base + "wind_west", wind("西", "W")});
    out.push_back({base + "wind_north", wind("北", "N")});
    out.push_back({base + "dragon_red", dragon("中", kRed)});
    out.push_back({base + "dragon_green", dragon("發", kGreen)});
    out.push_back({base + "dragon_white", whiteDragon()});
    out.push_back({base + "season_spring", bonus(sprout(false), 1, "春", true)});
    out.push_back({base + "season_summer", bonus(sun(false), 2, "夏", true)});
    out.push_back({base + "season_autumn", bonus(mapleLeaf(false), 3, "秋", true)});
    out.push_back({base + "season_winter", bonus(snowflake(false), 4, "冬", true)});
    out.push_back({base + "flower_plum", bonus(plum(false), 1, "梅", false)});
    out.push_back({base + "flower_orchid", bonus(orchid(false), 2, "蘭", false)});
    out.push_back({base + "flower_chrysanthemum", bonus(chrysanthemum(false), 3, "菊", false)});
    out.push_back({base + "flower_bamboo", bonus(bambooPlant(false), 4, "竹", false)});
    // Each face carries its own soft print shadow (1.5 px down and right, a quarter black), the
    // look the tile templates once drew as a second, tinted copy of every face.
    for (size_t i = first; i < out.size(); ++i) out[i].doc.castShadow(1.5, 1.5, 0.25);
}

}  // namespace art
