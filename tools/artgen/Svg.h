// A tiny SVG writer: numbers, elements and a document, so the drawing code reads like a sketch.
#pragma once

#include <string>
#include <vector>

namespace art {

// Shortest decimal form with at most two decimals ("3", "2.5", "-0.25").
std::string num(double value);

// A point or a vector in canvas pixels (1x).
struct Pt {
    double x = 0;
    double y = 0;
};

// Attribute fragments: small helpers that keep the element calls short.
std::string fill(const std::string& paint);
std::string stroke(const std::string& paint, double width);
std::string opacity(double value);
std::string transform(const std::string& value);
std::string attr(const std::string& name, const std::string& value);
std::string attr(const std::string& name, double value);

// Elements. `extra` holds further attributes, already formatted.
std::string rect(double x, double y, double w, double h, double radius, const std::string& extra);
std::string circle(double cx, double cy, double r, const std::string& extra);
std::string ellipse(double cx, double cy, double rx, double ry, const std::string& extra);
std::string line(Pt a, Pt b, const std::string& extra);
std::string path(const std::string& d, const std::string& extra);
std::string polygon(const std::vector<Pt>& points, const std::string& extra);
std::string group(const std::string& extra, const std::string& content);

// Text in one of the two build-time font families; the build's own fontconfig knows no others.
enum class Font { Sans, SansBold, Cjk };
std::string text(double x, double y, const std::string& utf8, Font font, double size, const std::string& extra);

// Gradients and filters go into <defs>; `stops` are "offset:colour[:opacity]" entries.
std::string linearGradient(const std::string& id, Pt from, Pt to, const std::vector<std::string>& stops);
// The same in the shape's own box (0..1 on both axes), for a gradient shared by shapes of any size.
std::string boxGradient(const std::string& id, Pt from, Pt to, const std::vector<std::string>& stops);
std::string radialGradient(const std::string& id, Pt centre, double radius, const std::vector<std::string>& stops);
std::string blurFilter(const std::string& id, double deviation);

// Path builders for shapes that rectangles and circles do not cover.
std::string roundedRectPath(double x, double y, double w, double h, double r);
// The outline of a rounded rectangle swept by (dx, dy) with dx, dy >= 0: a tile seen with its
// right and bottom sides showing.
std::string sweptRoundedRectPath(double x, double y, double w, double h, double r, double dx, double dy);
// A regular star with `points` tips; inner radius as a fraction of the outer.
std::string starPath(Pt centre, double outer, double innerRatio, int points, double rotationDeg);

// One SVG document of a fixed pixel size (1x); rendered at 2x by the build with zoom 2.
class SvgDoc {
public:
    SvgDoc(int width, int height);
    void def(const std::string& element);
    // Adds a definition once, however many drawings on the canvas ask for it.
    void defOnce(const std::string& id, const std::string& element);
    void add(const std::string& element);
    // Draws everything once more under itself, in black at `opacity`, moved by (dx, dy): a face
    // picture's own shadow, so that the game need not draw a second, tinted copy of every face.
    void castShadow(double dx, double dy, double opacity);
    std::string str() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    std::string defs_;
    std::vector<std::string> defIds_;
    std::string body_;
    bool shadow_ = false;
    double shadowDx_ = 0, shadowDy_ = 0, shadowOpacity_ = 0;
};

}  // namespace art
