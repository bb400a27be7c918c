// The interface's visual language: palette, lacquered buttons and panels, and the icon glyphs.
#include "UiStyle.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace art::ui {

// Paints from back to front, each layer hiding part of the one before. For a 280 x 84 pill the
// face is 274 x 73 with radius 36.5; its top is at y 3 when raised and y 7 when pressed.
void lacquerButton(SvgDoc& doc, int w, int h, const Lacquer& c, bool pressed, double radius) {
    const double pad = 3, lip = 5;
    const double bw = w - 2 * pad;
    const double bh = h - 2 * pad - lip;
    const double r = radius < 0 ? bh / 2 : radius;
    // A pressed face sinks 4 of the lip's 5 pixels, so it ends one pixel above where the lip would
    // have ended and stays inside the same canvas.
    const double top = pad + (pressed ? lip - 1 : 0);
    // Skips the leading '#' of the colour, since the id is used inside url(#...): "#1d8a60" gives
    // "btn1d8a60face". The base colour must therefore be a non-empty string starting with '#'. The
    // id holds neither height nor pressed state; the callers here draw one button per document.
    const std::string id = std::string("btn") + (c.base + 1);
    doc.defOnce(id + "face", linearGradient(id + "face", {0, top}, {0, top + bh},
                                            {std::string("0:") + c.light, std::string("1:") + c.base}));
    doc.defOnce("btnshadow", blurFilter("btnshadow", 1.8));
    doc.defOnce("gloss", linearGradient("gloss", {0, top}, {0, top + bh * 0.55}, {"0:#ffffff:0.55", "1:#ffffff:0.05"}));
    // Shadow, lip, face, gloss, rims.
    doc.add(rect(pad, pad + lip + 1.5, bw, bh, r,
                 fill("#000000") + opacity(pressed ? 0.25 : 0.4) + attr("filter", "url(#btnshadow)")));
    // The lip has the size of the face but sits 5 pixels lower, so once the face is painted over
    // it only a strip along the bottom shows.
    if (!pressed) doc.add(rect(pad, pad + lip, bw, bh, r, fill(c.lip) + stroke(c.rim, 1)));
    doc.add(rect(pad, top, bw, bh, r, fill("url(#" + id + "face)") + stroke(c.rim, 1)));
    // The gloss keeps 4 pixels from the sides, less on faces under 50 pixels high, where 8 % of
    // the height is the smaller value.
    const double inset = std::min(4.0, bh * 0.08);
    // The gloss covers the upper 48 % of the face. Its radius shrinks with the inset to stay
    // parallel to the edge, and is held at zero for buttons with nearly square corners.
    doc.add(
        rect(pad + inset, top + inset * 0.7, bw - 2 * inset, bh * 0.48, std::max(0.0, r - inset), fill("url(#gloss)")));
    // A faint white line just inside the dark rim, which itself reaches only half a pixel into the
    // face.
    doc.add(rect(pad + 1.2, top + 1.2, bw - 2.4, bh - 2.4, std::max(0.0, r - 1.2),
                 fill("none") + stroke("#ffffff", 1) + opacity(0.35)));
}

namespace {

// Eight teeth, one every 45 degrees, each 32 degrees wide at the root (radius 14.5) and 18 at the
// tip (radius 20). Straight lines over the remaining 13 degrees join one tooth to the next.
std::string gearPath() {
    std::string d;
    const int teeth = 8;
    for (int k = 0; k < teeth; ++k) {
        const double a0 = k * 360.0 / teeth;
        const double angles[4] = {a0 - 16, a0 - 9, a0 + 9, a0 + 16};
        const double radii[4] = {14.5, 20, 20, 14.5};
        for (int i = 0; i < 4; ++i) {
            const double a = angles[i] * std::numbers::pi / 180;
            d += (k == 0 && i == 0 ? "M" : "L") + num(24 + radii[i] * std::cos(a)) + "," +
                 num(24 + radii[i] * std::sin(a));
        }
    }
    // The hub hole is two half circles, because an SVG arc that ends where it starts draws
    // nothing. It belongs to the same path, so the even-odd fill in glyph() leaves it open.
    d += "Z M30.5,24 A6.5,6.5 0 1 0 17.5,24 A6.5,6.5 0 1 0 30.5,24Z";
    return d;
}

// (x, y) is the pivot inside the head, not its tip: the tip lies `size` ahead and the back edge
// half of `size` behind. At x 33 with size 11 and angle 0 the head spans 27.5 to 44. Angles turn
// clockwise, so 180 points left. The rotation must stay after the translation in the string, or
// the head would swing around the canvas origin.
std::string arrowHead(double x, double y, double angleDeg, double size, const std::string& colour) {
    return group(transform("translate(" + num(x) + "," + num(y) + ") rotate(" + num(angleDeg) + ")"),
                 polygon({{size, 0}, {-size * 0.5, -size * 0.8}, {-size * 0.5, size * 0.8}}, fill(colour)));
}

}  // namespace

// Returns bare elements in the 48-unit box; callers place and scale them with a group. Most parts
// take the colour `c`, but the bulb's highlight and the chat dots have fixed colours.
std::string glyph(Glyph g, const std::string& c) {
    const std::string none = fill("none");
    switch (g) {
        case Glyph::Gear:
            return path(gearPath(), fill(c) + attr("fill-rule", "evenodd"));
        case Glyph::Bulb:
            return circle(24, 20, 11, fill(c)) + rect(18.5, 28, 11, 6, 1.5, fill(c)) +
                   rect(19.5, 35, 9, 3, 1.5, fill(c)) + rect(21, 39.5, 6, 2.5, 1.2, fill(c)) +
                   path("M20,16 C21,13 24,12 26,12", none + stroke("#000000", 2) + opacity(0.25));
        case Glyph::Shuffle:
            // Two S-curves mirrored about y 24, so the paths cross in the middle. Each stroke ends
            // at x 36, under the back of its arrowhead.
            return path("M7,15 H15 C23,15 24,33 33,33 H36", none + stroke(c, 4.5)) +
                   path("M7,33 H15 C23,33 24,15 33,15 H36", none + stroke(c, 4.5)) + arrowHead(38, 15, 0, 6.5, c) +
                   arrowHead(38, 33, 0, 6.5, c);
        case Glyph::Eye:
            return path("M4,24 C12,12 36,12 44,24 C36,36 12,36 4,24Z", none + stroke(c, 3.8)) +
                   circle(24, 24, 7, fill(c));
        case Glyph::EyeSlash:
            // Repeats the outline and pupil of Eye exactly, so switching between the two pictures
            // only adds or removes the slash.
            return path("M4,24 C12,12 36,12 44,24 C36,36 12,36 4,24Z", none + stroke(c, 3.8)) +
                   circle(24, 24, 7, fill(c)) + line({10, 40}, {38, 8}, stroke(c, 4.5));
        case Glyph::ZoomIn:
        case Glyph::ZoomOut: {
            // The lens and handle are shared. The horizontal bar alone reads as a minus, and
            // ZoomIn adds the vertical one to make a plus.
            std::string s = circle(21, 21, 12, none + stroke(c, 4.5)) + line({30, 30}, {41, 41}, stroke(c, 7));
            s += line({15, 21}, {27, 21}, stroke(c, 3.8));
            if (g == Glyph::ZoomIn) s += line({21, 15}, {21, 27}, stroke(c, 3.8));
            return s;
        }
        case Glyph::Check:
            return path("M10,25 L20,35 L38,13", none + stroke(c, 6.5));
        case Glyph::Cross:
            return line({13, 13}, {35, 35}, stroke(c, 6.5)) + line({35, 13}, {13, 35}, stroke(c, 6.5));
        case Glyph::ArrowRight:
            return line({8, 24}, {30, 24}, stroke(c, 6)) + arrowHead(33, 24, 0, 11, c);
        case Glyph::ArrowLeft:
            return line({40, 24}, {18, 24}, stroke(c, 6)) + arrowHead(15, 24, 180, 11, c);
        case Glyph::Restart:
            // The arc runs the long way round, counterclockwise from (36, 16). The head sits at
            // its start, turned 60 degrees to follow the curve, so the arrow reads as clockwise.
            return path("M36,16 A14,14 0 1 0 38,28", none + stroke(c, 5)) + arrowHead(35.5, 12.5, 60, 8.5, c);
        case Glyph::Exit:
            return path("M22,8 H10 V40 H22", none + stroke(c, 4.5)) + line({18, 24}, {34, 24}, stroke(c, 5)) +
                   arrowHead(37, 24, 0, 8.5, c);
        case Glyph::Play:
            // Stroking in the fill colour widens the shape by half the stroke, here 1.5 units on
            // each side; Home and Speaker do the same.
            return polygon({{16, 9}, {39, 24}, {16, 39}}, fill(c) + stroke(c, 3));
        case Glyph::Home:
            return polygon({{24, 7},
                            {42, 23},
                            {37, 23},
                            {37, 40},
                            {28, 40},
                            {28, 30},
                            {20, 30},
                            {20, 40},
                            {11, 40},
                            {11, 23},
                            {6, 23}},
                           fill(c) + stroke(c, 2));
        case Glyph::Help:
            return path("M16,17 C16,7 32,7 32,17 C32,23 24,23 24,30", none + stroke(c, 5.5)) +
                   circle(24, 39, 3.6, fill(c));
        case Glyph::Speaker:
            return polygon({{7, 18}, {15, 18}, {25, 9}, {25, 39}, {15, 30}, {7, 30}}, fill(c) + stroke(c, 2)) +
                   path("M31,17 C35,21 35,27 31,31", none + stroke(c, 3.5)) +
                   path("M36,12 C43,19 43,29 36,36", none + stroke(c, 3.5));
        case Glyph::Note:
            // Each head is tilted about its own centre. The stems come down at its right edge, and
            // the filled strip below thickens the beam between them.
            return ellipse(15, 36, 7, 5.5, fill(c) + transform("rotate(-20,15,36)")) +
                   ellipse(35, 32, 7, 5.5, fill(c) + transform("rotate(-20,35,32)")) +
                   path("M20.5,35 V11 L40.5,7 V31", none + stroke(c, 3.6)) +
                   path("M20.5,11 L40.5,7 V13 L20.5,17Z", fill(c));
        case Glyph::Clock:
            return circle(24, 24, 16, none + stroke(c, 4)) + path("M24,14 V24 L31,29", none + stroke(c, 4));
        case Glyph::Infinity:
            // The curve passes through (24, 24) in a straight line both times, so the two loops
            // cross without a kink.
            return path("M24,24 C18,14 6,14 6,24 C6,34 18,34 24,24 C30,14 42,14 42,24 C42,34 30,34 24,24Z",
                        none + stroke(c, 5));
        case Glyph::Undo:
            // A hooked arrow back to the left: the move taken back.
            return path("M17,16 H28 C36,16 41,21 41,27 C41,33 36,38 28,38 H15", none + stroke(c, 5)) +
                   arrowHead(11, 16, 180, 8.5, c);
        case Glyph::Share:
            // Three joined dots: a page passed on to others.
            return path("M14,24 L34,12 M14,24 L34,36", none + stroke(c, 3.6)) + circle(13, 24, 6.5, fill(c)) +
                   circle(35, 11, 6.5, fill(c)) + circle(35, 37, 6.5, fill(c));
        case Glyph::Chat:
            // A speech bubble with three dots: a page where people talk.
            return path(
                       "M10,9 H38 C41,9 43,11 43,14 V30 C43,33 41,35 38,35 H22 L13,42 V35 H10 C7,35 5,33 5,30 "
                       "V14 C5,11 7,9 10,9Z",
                       fill(c)) +
                   circle(15, 22, 3, fill("#1a6e51")) + circle(24, 22, 3, fill("#1a6e51")) +
                   circle(33, 22, 3, fill("#1a6e51"));
        case Glyph::Count:
            // A tally: three tiles side by side, the last one lighter (what is left to take).
            return rect(6, 12, 10, 24, 2, fill(c)) + rect(19, 12, 10, 24, 2, fill(c)) +
                   rect(32, 12, 10, 24, 2, none + stroke(c, 3));
    }
    // Every enumerator returns above, so this is reached only for a value outside the enum. A new
    // glyph needs its own case or it draws nothing.
    return "";
}

// (x, y) is the top left corner of the icon's box in document units, unaffected by the scale
// because the translation comes first. The shadow is an unblurred black copy, painted first so
// that the icon covers it.
std::string iconWithShadow(Glyph g, double x, double y, double size, const std::string& colour) {
    const double s = size / 48;
    auto place = [&](double dy) {
        return transform("translate(" + num(x) + "," + num(y + dy) + ") scale(" + num(s) + ")");
    };
    // The drop scales with the icon: 1.6 pixels at size 48, about 1.3 at size 38.
    return group(place(1.6 * s) + opacity(0.35), glyph(g, "#000000")) + group(place(0), glyph(g, colour));
}

}  // namespace art::ui
