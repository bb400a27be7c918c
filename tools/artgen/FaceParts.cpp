// Pieces the two face sets share: the face list, glyph placement and the plant and season pictures.
#include "FaceParts.h"

#include <cmath>
#include <numbers>

namespace art::face {

// Builds the list once, on the first call, and then hands out a reference to the same vector, so
// callers can keep it but not change it. Three suits of nine give 27 ids and the 15 named ones
// bring it to 42. The order matters: it has to match the game's face list.
const std::vector<std::string>& faceIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> v;
        for (const char* suit : {"dots", "bamboo", "characters"})
            for (int n = 1; n <= 9; ++n) v.push_back(suit + std::to_string(n));
        for (const char* id : {"wind_east", "wind_south", "wind_west", "wind_north", "dragon_red", "dragon_green",
                               "dragon_white", "season_spring", "season_summer", "season_autumn", "season_winter",
                               "flower_plum", "flower_orchid", "flower_chrysanthemum", "flower_bamboo"})
            v.push_back(id);
        return v;
    }();
    return ids;
}

// Ideographs of WenQuanYi Micro Hei sit from 0.86 em above the baseline to 0.08 em below it.
std::string cjk(double cx, double cy, const std::string& glyph, double size, const std::string& colour, double weight) {
    // The text is placed by its baseline, so it goes below cy by half the difference of the two
    // extents: (0.86 - 0.08) / 2 = 0.39 em. At size 80 and cy 62 the baseline is 93.2 and the
    // glyph runs from 24.4 to 99.6, whose middle is 62 again.
    return text(cx, cy + 0.39 * size, glyph, Font::Cjk, size,
                fill(colour) + stroke(colour, weight) + attr("paint-order", "stroke"));
}

// DejaVu Sans Bold capitals and digits stand 0.73 em tall on the baseline.
std::string latin(double cx, double cy, const std::string& s, double size, const std::string& colour, double weight) {
    std::string extra = fill(colour);
    // A weight of zero or less leaves the outline out altogether; cjk() has no such case and
    // writes its stroke for any weight.
    if (weight > 0) extra += stroke(colour, weight) + attr("paint-order", "stroke");
    return text(cx, cy + 0.365 * size, s, Font::SansBold, size, extra);
}

namespace {

// SVG applies the rightmost transform first, so the shape turns about its own origin and is then
// moved to (x, y). In the other order the offset itself would be turned. With y pointing down,
// positive angles turn clockwise.
std::string rotateAt(double deg, double x, double y) {
    return transform("translate(" + num(x) + "," + num(y) + ") rotate(" + num(deg) + ")");
}

// A pointed leaf from (0,0) to (len,0), widest at 40 %.
std::string leafPath(double len, double width) {
    // `width` is how far the curve handles stand off the axis, not the width of the leaf: each
    // side bulges to about 0.71 of it, so a width of 8 gives a leaf some 11 across.
    return "M0,0 C" + num(len * 0.25) + "," + num(-width) + " " + num(len * 0.7) + "," + num(-width * 0.9) + " " +
           num(len) + ",0 C" + num(len * 0.7) + "," + num(width * 0.9) + " " + num(len * 0.25) + "," + num(width) +
           " 0,0Z";
}

// Draws the leaf along the x axis and lets the group place it, so (x, y) is the base where it
// meets the stem and a negative angle points it upwards.
std::string leaf(double x, double y, double angle, double len, double width, const std::string& colour, bool bold) {
    std::string s = path(leafPath(len, width), fill(colour) + (bold ? stroke("#1b3d1f", 1.6) : stroke("#1b5e20", 0.6)));
    if (!bold) s += line({len * 0.1, 0}, {len * 0.85, 0}, stroke("#1b5e20", 0.6) + opacity(0.7));
    return group(rotateAt(angle, x, y), s);
}

std::string blossom(double x, double y, double r, bool bold) {
    std::string s;
    const std::string petal = bold ? "#ec407a" : "#f8a5c2";
    const std::string edge = bold ? "#6d0f35" : "#c2185b";
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 72) * std::numbers::pi / 180;
        // Petal centres lie 0.55 r out with a radius of 0.52 r, so neighbours overlap and the
        // flower reaches about 1.07 r. The petals stop just short of the middle; the yellow disc
        // drawn after them covers that hole.
        s += circle(x + r * 0.55 * std::cos(a), y + r * 0.55 * std::sin(a), r * 0.52,
                    fill(petal) + stroke(edge, bold ? 1.3 : 0.6));
    }
    s += circle(x, y, r * 0.3, fill("#ffd54f") + stroke(edge, bold ? 1.0 : 0.4));
    if (!bold)
        for (int i = 0; i < 5; ++i) {
            // Starting at -54 instead of -90 shifts the dots by half of the 72 degree step, which
            // puts them between the petals.
            const double a = (-54 + i * 72) * std::numbers::pi / 180;
            s += circle(x + r * 0.42 * std::cos(a), y + r * 0.42 * std::sin(a), 0.7, fill("#c2185b"));
        }
    return s;
}

}  // namespace

std::string plum(bool bold) {
    const std::string bark = bold ? "#3e2723" : "#6d4c41";
    std::string s;
    s += path("M-18,24 C-10,12 -6,6 2,-2 S12,-14 17,-22", fill("none") + stroke(bark, bold ? 4.2 : 3.2));
    s += path("M-4,8 C-11,3 -15,-4 -17,-12", fill("none") + stroke(bark, bold ? 3 : 2.2));
    s += path("M6,-7 C12,-6 16,-2 19,3", fill("none") + stroke(bark, bold ? 2.6 : 1.8));
    // The blossoms come after the branches because they hide the ends of the two side twigs.
    s += blossom(4, -6, bold ? 12 : 10, bold);
    s += blossom(-13, -13, bold ? 9 : 7.5, bold);
    s += blossom(15, 6, bold ? 7.5 : 6.5, bold);
    if (!bold) {
        s += blossom(-8, 15, 5.5, bold);
        s += circle(15, -19, 2.4, fill("#f06292") + stroke("#c2185b", 0.5));
    }
    return s;
}

std::string orchid(bool bold) {
    const std::string leafFill = bold ? "#2e7d32" : "#388e3c";
    const std::string edge = bold ? "#1b3d1f" : "#1b5e20";
    const double w = bold ? 1.5 : 0.6;
    std::string s;
    s += path("M-2,26 C-8,10 -16,0 -22,-6 C-12,0 -4,10 2,26Z", fill(leafFill) + stroke(edge, w));
    s += path("M0,26 C6,12 14,6 22,4 C12,10 6,16 4,26Z", fill(leafFill) + stroke(edge, w));
    s += path("M1,26 C0,12 -2,2 -6,-6 C0,2 4,12 4,26Z", fill(leafFill) + stroke(edge, w));
    s += path("M2,24 C4,10 6,0 4,-8", fill("none") + stroke("#558b2f", bold ? 2 : 1.2));
    const std::string petal = bold ? "#8e24aa" : "#ba68c8";
    const std::string petalEdge = bold ? "#3d0a4f" : "#6a1b9a";
    std::string flower;
    // Directions of the five petals, in degrees from the x axis with -90 straight up. The lower
    // pair, 50 and 130, is shorter. Comparing doubles with == holds here because both sides are
    // the same literals.
    for (double a : {-90.0, -20.0, 50.0, 130.0, 200.0}) {
        const double len = (a == 50.0 || a == 130.0) ? 8 : 10;
        // The ellipse is drawn pointing up, hence a + 90: the petal for -90 is not turned at all.
        // Its inner end passes the flower's centre by 0.02 len, so the petals leave no gap there.
        flower += group(rotateAt(a + 90, 0, 0), ellipse(0, -len * 0.6, len * 0.42, len * 0.62,
                                                        fill(petal) + stroke(petalEdge, bold ? 1.3 : 0.5)));
    }
    flower += ellipse(0, 3, 4.2, 3.6, fill(bold ? "#4a148c" : "#7b1fa2") + stroke(petalEdge, bold ? 1 : 0.4));
    flower += circle(0, -0.5, 1.8, fill("#fff176"));
    // The flower is built around its own origin and moved as a whole. The stem ends at (4,-8),
    // which falls under the dark lower ellipse, so the two must move together.
    s += group(transform("translate(4,-12)"), flower);
    if (!bold) s += ellipse(-9, -4, 3, 4.5, fill(petal) + stroke(petalEdge, 0.5) + transform("rotate(-30,-9,-4)"));
    return s;
}

// A pompon of short rounded petals in rings, pale with golden edges: round and cellular, unlike
// the pointed orange rays of the summer sun.
std::string chrysanthemum(bool bold) {
    std::string s;
    s += path("M0,26 C1,16 0,8 0,4", fill("none") + stroke(bold ? "#2e7d32" : "#558b2f", bold ? 3 : 2));
    s += leaf(0, 20, -150, 16, 5, "#43a047", bold);
    s += leaf(0, 16, -30, 15, 5, "#43a047", bold);
    const double cy = -7;
    const std::string petal = "#fffaf0";
    const std::string inner = "#ffe9a8";
    const std::string edge = bold ? "#8a5a00" : "#b8860b";
    const double w = bold ? 1.3 : 0.7;
    struct Ring {
        double radius;
        int count;
        double size;
        const char* colour;
    };
    // Rings go from the outside in, so that each overlaps the one before it. Radii, counts and
    // sizes are matched to leave no gaps between petals or rings; check both when changing one.
    // The colour pointers borrow from the local strings above, which outlive the loop.
    const Ring rings[] = {{14, 16, 3.6, petal.c_str()}, {9.5, 12, 3.3, petal.c_str()}, {5, 8, 3.0, inner.c_str()}};
    for (const Ring& r : rings)
        for (int i = 0; i < r.count; ++i) {
            // The remainder sets the shift in half steps: 16 petals give 1 and turn by half a
            // step, 12 give 0, and 8 give 2, a whole step that looks like none. The outer ring's
            // petals therefore start off the axis.
            const double a = (i + (r.count % 3) * 0.5) * 2 * std::numbers::pi / r.count;
            s += circle(r.radius * std::cos(a), cy + r.radius * std::sin(a), r.size, fill(r.colour) + stroke(edge, w));
        }
    s += circle(0, cy, 2.6, fill("#e0a800") + stroke(edge, w));
    return s;
}

std::string bonusGround(bool season) {
    if (season)
        return rect(1.2, 1.2, kW - 2.4, kH - 2.4, 2, fill("#e4eef8") + stroke("#2f5d8a", 1.6)) +
               rect(4, 4, kW - 8, kH - 8, 1, fill("none") + stroke("#2f5d8a", 0.7) + opacity(0.8));
    return rect(1.2, 1.2, kW - 2.4, kH - 2.4, 14, fill("#fbe4ec") + stroke("#9c2f5a", 1.6)) +
           rect(4, 4, kW - 8, kH - 8, 11.5, fill("none") + stroke("#9c2f5a", 0.7) + opacity(0.8));
}

std::string bambooPlant(bool bold) {
    std::string s;
    const std::string stalk = bold ? "#2e7d32" : "#43a047";
    const std::string edge = bold ? "#123a18" : "#1b5e20";
    auto stalkAt = [&](double x, double top, double bottom, double w) {
        std::string g = rect(x - w / 2, top, w, bottom - top, w / 2.5, fill(stalk) + stroke(edge, bold ? 1.5 : 0.7));
        // Joints are counted from the foot upwards, and none comes within 3 of the top. The tall
        // stalk, -26 to 26, gets them at 15, 4, -7 and -18; the short one, from -12, at 15, 4 and
        // -7.
        for (double y = bottom - 11; y > top + 3; y -= 11)
            g += line({x - w / 2, y}, {x + w / 2, y}, stroke(edge, bold ? 1.6 : 1.0));
        if (!bold) g += line({x - w / 4, top + 2}, {x - w / 4, bottom - 2}, stroke("#a5d6a7", 0.8) + opacity(0.8));
        return g;
    };
    s += stalkAt(-7, -26, 26, bold ? 7 : 6);
    s += stalkAt(8, -12, 26, bold ? 6 : 5);
    const std::string leafFill = "#66bb6a";
    s += leaf(-7, -15, -150, 18, 4.2, leafFill, bold);
    s += leaf(-7, -15, -115, 15, 3.8, leafFill, bold);
    s += leaf(-7, -4, 20, 18, 4.2, leafFill, bold);
    s += leaf(8, -1, -30, 16, 4, leafFill, bold);
    if (!bold) s += leaf(8, 10, 40, 14, 3.6, leafFill, bold);
    return s;
}

std::string sprout(bool bold) {
    std::string s;
    s += ellipse(0, 22, 20, 6, fill(bold ? "#6d4c41" : "#8d6e63") + stroke("#3e2723", bold ? 1.5 : 0.6));
    s += path("M0,20 C0,8 -1,0 2,-8", fill("none") + stroke("#33691e", bold ? 3.4 : 2.4));
    s += leaf(1, -2, -160, 20, 7, bold ? "#7cb342" : "#9ccc65", bold);
    s += leaf(2, -8, -25, 22, 8, bold ? "#7cb342" : "#9ccc65", bold);
    // Drawn last to cover the point where the stem ends and the right leaf begins.
    s += circle(2, -10, bold ? 3.2 : 2.6, fill("#c5e1a5") + stroke("#33691e", bold ? 1.2 : 0.5));
    return s;
}

std::string sun(bool bold) {
    std::string s;
    const std::string ray = bold ? "#ef6c00" : "#fb8c00";
    for (int i = 0; i < 12; ++i) {
        const double len = (i % 2 == 0) ? 23 : 19;
        // The base corners of a ray lie 12.47 from the centre, just inside the disc of 12.5 drawn
        // afterwards, so no gap shows between them. A smaller disc would bare the bases.
        s += group(rotateAt(i * 30, 0, 0), polygon({{-3.4, -12}, {0, -len}, {3.4, -12}},
                                                   fill(ray) + (bold ? stroke("#7a3300", 1.2) : stroke(ray, 0.3))));
    }
    s += circle(0, 0, 12.5, fill(bold ? "#ffb300" : "#ffca28") + stroke(bold ? "#7a3300" : "#f57c00", bold ? 1.8 : 1));
    if (!bold) s += circle(-3.5, -3.5, 4.5, fill("#fff59d") + opacity(0.7));
    return s;
}

std::string mapleLeaf(bool bold) {
    // Five lobes; each lobe tip has two small teeth on its sides.
    struct Tip {
        double angle, radius;
    };
    // Angles rise clockwise from the top lobe, and the loop below relies on that order to find the
    // gap to the next lobe. The pairs -28/208 and 32/148 mirror each other.
    const Tip tips[] = {{-90, 24}, {-28, 22}, {32, 15}, {148, 15}, {208, 22}};
    std::vector<Pt> pts;
    auto polar = [](double deg, double r) {
        const double a = deg * std::numbers::pi / 180;
        return Pt{r * std::cos(a), r * std::sin(a) - 2};
    };
    for (int i = 0; i < 5; ++i) {
        const Tip t = tips[i];
        const Tip next = tips[(i + 1) % 5];
        double gap = next.angle - t.angle;
        // Only the step from the last lobe back to the first is negative: -90 - 208 = -298 becomes
        // 62.
        if (gap < 0) gap += 360;
        // Six points per lobe: the tip, a notch at 0.72 of the radius, a tooth back out at 0.8,
        // the valley halfway, then the next lobe's tooth and notch.
        pts.push_back(polar(t.angle, t.radius));
        pts.push_back(polar(t.angle + gap * 0.18, t.radius * 0.72));
        pts.push_back(polar(t.angle + gap * 0.26, t.radius * 0.8));
        // The wide gap at the bottom has the deeper valley. It lies at 90 degrees, and 6 less the
        // lift of 2 in polar() gives (0,4), exactly where the stem starts.
        pts.push_back(polar(t.angle + gap * 0.5, i == 2 ? 6 : 7.5));
        pts.push_back(polar(next.angle - gap * 0.26, next.radius * 0.8));
        pts.push_back(polar(next.angle - gap * 0.18, next.radius * 0.72));
    }
    std::string s;
    s += path("M0,4 C1,14 3,20 6,26", fill("none") + stroke("#8d3b12", bold ? 3 : 2));
    s += polygon(pts, fill(bold ? "#e64a19" : "#f4511e") + stroke(bold ? "#5d1a05" : "#bf360c", bold ? 1.6 : 0.8));
    if (!bold)
        for (const Tip& t : tips)
            s += line({0, 2}, polar(t.angle, t.radius * 0.8), stroke("#bf360c", 0.8) + opacity(0.8));
    return s;
}

std::string snowflake(bool bold) {
    const std::string colour = bold ? "#0d47a1" : "#1e88e5";
    const double w = bold ? 3.6 : 2.2;
    std::string arm = line({0, 0}, {0, -22}, stroke(colour, w));
    arm += path("M-6,-17 L0,-11 L6,-17", fill("none") + stroke(colour, w * 0.8));
    arm += path("M-4.5,-23 L0,-18.5 L4.5,-23", fill("none") + stroke(colour, w * 0.7));
    std::string s;
    for (int i = 0; i < 6; ++i) s += group(transform("rotate(" + num(i * 60) + ")"), arm);
    // The hexagon covers the middle, where the six arms cross; its corners point along the arms.
    s += polygon({{0, -5}, {4.3, -2.5}, {4.3, 2.5}, {0, 5}, {-4.3, 2.5}, {-4.3, -2.5}},
                 fill(bold ? "#bbdefb" : "#e3f2fd") + stroke(colour, w * 0.7));
    return s;
}

std::string bambooStick(SvgDoc& doc, double cx, double cy, double length, double width, const std::string& colour,
                        double angleDeg) {
    // Lit down the left third, shaded at both edges: a round stick.
    const std::string shadeId = "stickshade";
    // Neither the id nor the stops depend on the stick's size or colour, so one definition can
    // serve all sticks of a document. The returned markup refers to it by id and must go into this
    // same `doc`.
    doc.defOnce(shadeId, boxGradient(shadeId, {0, 0}, {1, 0},
                                     {"0:#000000:0.25", "0.32:#ffffff:0.4", "0.58:#ffffff:0", "1:#000000:0.35"}));
    const double x = -width / 2;
    const double y = -length / 2;
    std::string s;
    s += rect(x, y, width, length, width * 0.45, fill(colour) + stroke("#0b2a14", 0.5));
    s += rect(x, y, width, length, width * 0.45, fill("url(#" + shadeId + ")"));
    // Joints: one in the middle and one near each end.
    for (double t : {0.0, -0.5, 0.5}) {
        // The end joints sit 0.6 widths inside the ends. A stick 20 long and 5 wide has joints at
        // -7, 0 and 7, with its ends at -10 and 10.
        const double jy = t * (length - width * 1.2);
        s += rect(x - 0.6, jy - 1.1, width + 1.2, 2.2, 1.1, fill("#0b2a14") + opacity(0.75));
        s += line({x, jy + 1.6}, {x + width, jy + 1.6}, stroke("#ffffff", 0.6) + opacity(0.45));
    }
    return group(transform("translate(" + num(cx) + "," + num(cy) + ") rotate(" + num(angleDeg) + ")"), s);
}

}  // namespace art::face
