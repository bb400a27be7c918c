// A tiny SVG writer: numbers, elements and a document, so the drawing code reads like a sketch.
#include "Svg.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace art {

// Builds SVG as plain strings. The element helpers return finished markup made from attr
// fragments, whose numbers pass through num, and callers hand the results to SvgDoc, which keeps
// definitions and drawing apart until str() joins them. Only the content of text() is escaped;
// attribute values, extra fragments and path data go in as given. The path builders return just
// the data for a path's d attribute.
std::string num(double value) {
    char buffer[32];
    // The format always writes a decimal point for finite values, so stripping zeros stops there
    // and whole numbers keep theirs: "100.00" becomes "100." and then "100".
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // Small negative values round to "-0.00" and arrive here as "-0".
    if (s == "-0") s = "0";
    return s;
}

// The leading space lets fragments be joined in any order without separators. The value must
// already be fit for a quoted attribute, since quotes and ampersands are not escaped.
std::string attr(const std::string& name, const std::string& value) {
    return " " + name + "=\"" + value + "\"";
}
// Numbers keep two decimals at most, so an opacity of 0.333 is written as 0.33.
std::string attr(const std::string& name, double value) {
    return attr(name, num(value));
}
std::string fill(const std::string& paint) {
    return attr("fill", paint);
}
std::string stroke(const std::string& paint, double width) {
    return attr("stroke", paint) + attr("stroke-width", width) + attr("stroke-linejoin", "round") +
           attr("stroke-linecap", "round");
}
std::string opacity(double value) {
    return attr("opacity", value);
}
std::string transform(const std::string& value) {
    return attr("transform", value);
}

std::string rect(double x, double y, double w, double h, double radius, const std::string& extra) {
    std::string s = "<rect" + attr("x", x) + attr("y", y) + attr("width", w) + attr("height", h);
    // A radius of zero or less leaves the attributes out, which gives square corners.
    if (radius > 0) s += attr("rx", radius) + attr("ry", radius);
    return s + extra + "/>\n";
}

std::string circle(double cx, double cy, double r, const std::string& extra) {
    return "<circle" + attr("cx", cx) + attr("cy", cy) + attr("r", r) + extra + "/>\n";
}

std::string ellipse(double cx, double cy, double rx, double ry, const std::string& extra) {
    return "<ellipse" + attr("cx", cx) + attr("cy", cy) + attr("rx", rx) + attr("ry", ry) + extra + "/>\n";
}

std::string line(Pt a, Pt b, const std::string& extra) {
    return "<line" + attr("x1", a.x) + attr("y1", a.y) + attr("x2", b.x) + attr("y2", b.y) + extra + "/>\n";
}

std::string path(const std::string& d, const std::string& extra) {
    return "<path" + attr("d", d) + extra + "/>\n";
}

std::string polygon(const std::vector<Pt>& points, const std::string& extra) {
    std::string list;
    for (const Pt& p : points) list += num(p.x) + "," + num(p.y) + " ";
    // Drops the separator after the last point; the check is needed because pop_back on an empty
    // string is undefined.
    if (!list.empty()) list.pop_back();
    return "<polygon" + attr("points", list) + extra + "/>\n";
}

std::string group(const std::string& extra, const std::string& content) {
    return "<g" + extra + ">\n" + content + "</g>\n";
}

namespace {
// Works in a single pass, so the ampersands it writes are not escaped again. Quotes are left
// alone, which is fine in element content but not in attributes. Bytes of multi-byte UTF-8
// characters never equal the three tested ones and pass through unchanged.
std::string escapeXml(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}
}  // namespace

std::string text(double x, double y, const std::string& utf8, Font font, double size, const std::string& extra) {
    std::string family;
    switch (font) {
        case Font::Sans:
            family = attr("font-family", "DejaVu Sans");
            break;
        case Font::SansBold:
            family = attr("font-family", "DejaVu Sans") + attr("font-weight", "bold");
            break;
        case Font::Cjk:
            family = attr("font-family", "WenQuanYi Micro Hei");
            break;
    }
    // Text is centred on x unless the caller sets an anchor. The default must then be left out,
    // because an element with the same attribute twice is not well-formed XML.
    const std::string anchor = extra.find("text-anchor") == std::string::npos ? attr("text-anchor", "middle") : "";
    return "<text" + attr("x", x) + attr("y", y) + family + attr("font-size", size) + anchor + extra + ">" +
           escapeXml(utf8) + "</text>\n";
}

namespace {
// Splits each entry at its first two colons: "0.5:#fff:0.3" gives offset 0.5, colour #fff and
// opacity 0.3, and without a second colon the opacity is omitted. An entry needs at least one
// colon, and the colour itself cannot contain one.
std::string stopsXml(const std::vector<std::string>& stops) {
    std::string s;
    for (const std::string& stop : stops) {
        const auto first = stop.find(':');
        const auto second = stop.find(':', first + 1);
        std::string offset = stop.substr(0, first);
        std::string colour =
            stop.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        s += "<stop" + attr("offset", offset) + attr("stop-color", colour);
        if (second != std::string::npos) s += attr("stop-opacity", stop.substr(second + 1));
        s += "/>";
    }
    return s;
}
}  // namespace

std::string linearGradient(const std::string& id, Pt from, Pt to, const std::vector<std::string>& stops) {
    return "<linearGradient" + attr("id", id) + attr("gradientUnits", "userSpaceOnUse") + attr("x1", from.x) +
           attr("y1", from.y) + attr("x2", to.x) + attr("y2", to.y) + ">" + stopsXml(stops) + "</linearGradient>\n";
}

// Leaving out gradientUnits selects the SVG default, the shape's bounding box. Since num keeps two
// decimals, positions here are accurate to a hundredth of the box.
std::string boxGradient(const std::string& id, Pt from, Pt to, const std::vector<std::string>& stops) {
    return "<linearGradient" + attr("id", id) + attr("x1", from.x) + attr("y1", from.y) + attr("x2", to.x) +
           attr("y2", to.y) + ">" + stopsXml(stops) + "</linearGradient>\n";
}

std::string radialGradient(const std::string& id, Pt centre, double radius, const std::vector<std::string>& stops) {
    return "<radialGradient" + attr("id", id) + attr("gradientUnits", "userSpaceOnUse") + attr("cx", centre.x) +
           attr("cy", centre.y) + attr("r", radius) + ">" + stopsXml(stops) + "</radialGradient>\n";
}

// The default filter region adds only a tenth of the shape's size on each side and would cut off
// wider blurs. This one adds half: a 40 px shape gets 20 px around it, enough for a deviation of
// about 6, as a blur fades out near three deviations.
std::string blurFilter(const std::string& id, double deviation) {
    return "<filter" + attr("id", id) + attr("x", "-50%") + attr("y", "-50%") + attr("width", "200%") +
           attr("height", "200%") + "><feGaussianBlur" + attr("stdDeviation", deviation) + "/></filter>\n";
}

// Runs clockwise from the end of the top-left corner; the arc flags "0 0 1" choose the short,
// clockwise arc. The radius must not exceed half the width or height, or the straight edges run
// backwards.
std::string roundedRectPath(double x, double y, double w, double h, double r) {
    return "M" + num(x + r) + "," + num(y) + "H" + num(x + w - r) + "A" + num(r) + "," + num(r) + " 0 0 1 " +
           num(x + w) + "," + num(y + r) + "V" + num(y + h - r) + "A" + num(r) + "," + num(r) + " 0 0 1 " +
           num(x + w - r) + "," + num(y + h) + "H" + num(x + r) + "A" + num(r) + "," + num(r) + " 0 0 1 " + num(x) +
           "," + num(y + h - r) + "V" + num(y + r) + "A" + num(r) + "," + num(r) + " 0 0 1 " + num(x + r) + "," +
           num(y) + "Z";
}

// Runs clockwise like roundedRectPath, but splits the top-right and bottom-left corners at their
// 45-degree points and puts the connecting lines there. Those lines are true tangents when dx
// equals dy; other sweeps meet the arcs at a slight angle. With both zero the outline is that of
// the plain rounded rectangle.
std::string sweptRoundedRectPath(double x, double y, double w, double h, double r, double dx, double dy) {
    // The sweep adds the moved copy's right and bottom sides; the two copies are joined by the
    // tangents at 45 degrees of the top-right and bottom-left corners.
    const double k = r * (1 - std::numbers::sqrt2 / 2);  // from a corner's box edge to its 45-degree point
    std::string d;
    auto point = [&d](double px, double py) { d.append(num(px)).append(",").append(num(py)); };
    auto arc = [&](double px, double py) {
        d.append("A").append(num(r)).append(",").append(num(r)).append(" 0 0 1 ");
        point(px, py);
    };
    d.append("M");
    point(x + r, y);
    d.append("H").append(num(x + w - r));
    // For a 64 px wide tile at the origin with radius 7 and a sweep of 8, k is about 2.05: this
    // half arc ends at (61.95, 2.05), the line leads to (69.95, 10.05), and the second half ends
    // at (72, 15).
    arc(x + w - k, y + k);  // top-right corner, first half
    d.append("L");
    point(x + w - k + dx, y + k + dy);  // tangent to the moved copy
    arc(x + w + dx, y + r + dy);        // its top-right corner, second half
    d.append("V").append(num(y + h - r + dy));
    arc(x + w - r + dx, y + h + dy);  // moved bottom-right corner
    d.append("H").append(num(x + r + dx));
    arc(x + k + dx, y + h - k + dy);  // moved bottom-left corner, first half
    d.append("L");
    point(x + k, y + h - k);  // tangent back to the original
    arc(x, y + h - r);        // original bottom-left corner, second half
    d.append("V").append(num(y + r));
    arc(x + r, y);
    d.append("Z");
    return d;
}

std::string starPath(Pt centre, double outer, double innerRatio, int points, double rotationDeg) {
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? outer : outer * innerRatio;
        // Subtracting 90 degrees points the first tip upwards, as y grows downwards. Tips and
        // inner corners alternate every 180 / points degrees, so a five-pointed star has ten
        // vertices 36 degrees apart.
        const double angle = (rotationDeg - 90 + i * 180.0 / points) * std::numbers::pi / 180;
        d += (i == 0 ? "M" : "L") + num(centre.x + radius * std::cos(angle)) + "," +
             num(centre.y + radius * std::sin(angle));
    }
    return d + "Z";
}

SvgDoc::SvgDoc(int width, int height) : width_(width), height_(height) {}

void SvgDoc::def(const std::string& element) {
    defs_ += element;
}
// The first definition under an id wins; a later one is dropped even if its content differs. Ids
// added through def() are not recorded and so are not recognised here.
void SvgDoc::defOnce(const std::string& id, const std::string& element) {
    for (const std::string& known : defIds_)
        if (known == id) return;
    defIds_.push_back(id);
    defs_ += element;
}

void SvgDoc::add(const std::string& element) {
    body_ += element;
}

std::string SvgDoc::str() const {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"" +
                    attr("width", width_) + attr("height", height_) +
                    attr("viewBox", "0 0 " + std::to_string(width_) + " " + std::to_string(height_)) + ">\n";
    // Works on copies, so str() changes nothing and more can be added to the document afterwards.
    std::string defs = defs_;
    std::string body = body_;
    // The matrix clears the colours and keeps alpha, which turns the drawing into a black
    // silhouette. The use element comes before the group it refers to, so the shadow is painted
    // underneath. With a shadow, the ids "art" and "castshadow" are taken and must not be used by
    // the drawing.
    if (shadow_) {
        defs +=
            "<filter id=\"castshadow\"><feColorMatrix type=\"matrix\" values=\"0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 "
            "0\"/></filter>\n";
        body = "<use xlink:href=\"#art\"" + attr("filter", "url(#castshadow)") + opacity(shadowOpacity_) +
               transform("translate(" + num(shadowDx_) + "," + num(shadowDy_) + ")") + "/>\n<g id=\"art\">\n" + body +
               "</g>\n";
    }
    if (!defs.empty()) s += "<defs>\n" + defs + "</defs>\n";
    return s + body + "</svg>\n";
}

// Only records the settings, which str() applies to the whole body, so it may be called before or
// after add(). A second call replaces the first.
void SvgDoc::castShadow(double dx, double dy, double opacity) {
    shadow_ = true;
    shadowDx_ = dx;
    shadowDy_ = dy;
    shadowOpacity_ = opacity;
}

}  // namespace art
