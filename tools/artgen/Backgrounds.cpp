// Tileable backgrounds (green felt, dark wood, patterned silk), 256 px squares without seams.
//
// Noise comes from feTurbulence with stitchTiles="stitch" over exactly one tile and base
// frequencies that fit a whole number of periods into 256 px, so the right edge continues the
// left one. Patterns use periods that divide 256 and are drawn across the edges.
#include "Asset.h"

namespace art {
namespace {

constexpr int kSize = 256;

// A filter that turns stitched noise into a translucent layer of one colour.
// alpha = gain * noise + bias (noise of the red channel, about 0.5 on average).
std::string noiseLayer(const std::string& id, const std::string& frequency, int octaves, int seed, const std::string& rgb,
                       double gain, double bias) {
    const double r = std::stoi(rgb.substr(1, 2), nullptr, 16) / 255.0;
    const double g = std::stoi(rgb.substr(3, 2), nullptr, 16) / 255.0;
    const double b = std::stoi(rgb.substr(5, 2), nullptr, 16) / 255.0;
    return "<filter" + attr("id", id) + attr("x", 0) + attr("y", 0) + attr("width", kSize) + attr("height", kSize) +
           attr("filterUnits", "userSpaceOnUse") + attr("color-interpolation-filters", "sRGB") + ">" +
           "<feTurbulence" + attr("type", "fractalNoise") + attr("baseFrequency", frequency) +
           attr("numOctaves", octaves) + attr("seed", seed) + attr("stitchTiles", "stitch") + "/>" +
           "<feColorMatrix" + attr("type", "matrix") +
           attr("values", "0 0 0 0 " + num(r) + " 0 0 0 0 " + num(g) + " 0 0 0 0 " + num(b) + " " + num(gain) +
                              " 0 0 0 " + num(bias)) +
           "/></filter>\n";
}

std::string noiseRect(const std::string& id) { return rect(0, 0, kSize, kSize, 0, attr("filter", "url(#" + id + ")")); }

SvgDoc felt() {
    SvgDoc doc(kSize, kSize);
    doc.def(noiseLayer("mottleDark", "0.015625", 3, 11, "#000000", -0.5, 0.28));
    doc.def(noiseLayer("mottleLight", "0.03125", 3, 12, "#7fd8a6", 0.34, -0.12));
    doc.def(noiseLayer("fibreDark", "0.5 0.4375", 2, 13, "#000000", -0.7, 0.42));
    doc.def(noiseLayer("fibreLight", "0.625 0.5", 2, 14, "#b6f0cf", 0.55, -0.24));
    doc.add(rect(0, 0, kSize, kSize, 0, fill("#1f6f48")));
    for (const char* layer : {"mottleDark", "mottleLight", "fibreDark", "fibreLight"}) doc.add(noiseRect(layer));
    return doc;
}

SvgDoc wood() {
    SvgDoc doc(kSize, kSize);
    // Long grain along x: few periods across, many down.
    doc.def(noiseLayer("grainDark", "0.0078125 0.15625", 4, 21, "#140904", -1.1, 0.72));
    doc.def(noiseLayer("grainLight", "0.015625 0.25", 3, 22, "#c08552", 0.7, -0.3));
    doc.def(noiseLayer("pores", "0.25 1", 1, 23, "#000000", -0.6, 0.33));
    doc.add(rect(0, 0, kSize, kSize, 0, fill("#4a2c1a")));
    // Two planks with slightly different tone.
    doc.add(rect(0, 128, kSize, 128, 0, fill("#3f2515")));
    for (const char* layer : {"grainDark", "grainLight", "pores"}) doc.add(noiseRect(layer));
    // Plank seams: a dark groove with a lit lower lip; butt joints staggered between the planks.
    for (double y : {0.0, 128.0, 256.0}) {
        doc.add(rect(0, y - 1.5, kSize, 3, 0, fill("#120904") + opacity(0.85)));
        doc.add(rect(0, y + 1.5, kSize, 1, 0, fill("#a87048") + opacity(0.35)));
    }
    for (auto [x, y] : {std::pair{92.0, 0.0}, std::pair{220.0, 128.0}}) {
        doc.add(rect(x - 1, y, 2, 128, 0, fill("#120904") + opacity(0.8)));
        doc.add(rect(x + 1, y, 1, 128, 0, fill("#a87048") + opacity(0.3)));
    }
    // A subtle varnish lift so the wood is not flat brown.
    doc.add(rect(0, 0, kSize, kSize, 0, fill("#ffb070") + opacity(0.05)));
    return doc;
}

SvgDoc silk() {
    SvgDoc doc(kSize, kSize);
    doc.def(noiseLayer("weave", "0.5 0.03125", 2, 31, "#000000", -0.55, 0.3));
    doc.def(noiseLayer("sheen", "0.0078125 0.0078125", 2, 32, "#ff9aa8", 0.35, -0.1));
    doc.add(rect(0, 0, kSize, kSize, 0, fill("#7a1a2a")));
    doc.add(noiseRect("sheen"));
    doc.add(noiseRect("weave"));
    // Interlocking coins: circles on a 64 px grid and on its half-offset, drawn across the edges.
    const double period = 64, r = 32;
    std::string lattice;
    for (double y = -period; y <= kSize + period; y += period)
        for (double x = -period; x <= kSize + period; x += period) {
            lattice += circle(x, y, r, "");
            lattice += circle(x + period / 2, y + period / 2, r, "");
        }
    doc.add(group(fill("none") + stroke("#d4a24c", 1.3) + opacity(0.28), lattice));
    std::string knots;
    for (double y = 0; y <= kSize; y += period / 2)
        for (double x = 0; x <= kSize; x += period / 2)
            if ((static_cast<int>(x / (period / 2)) + static_cast<int>(y / (period / 2))) % 2 == 1)
                knots += circle(x, y, 2.4, "");
    doc.add(group(fill("#e8bb5c") + opacity(0.35), knots));
    return doc;
}

}  // namespace

void addBackgrounds(AssetList& out) {
    out.push_back({"backgrounds/felt", felt()});
    out.push_back({"backgrounds/wood", wood()});
    out.push_back({"backgrounds/silk", silk()});
}

}  // namespace art
