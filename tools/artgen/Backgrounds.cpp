// Tileable backgrounds (green felt, dark wood, patterned silk), 256 px squares without seams.
//
// The texture of each is seamless gradient noise made here (Noise.h) at the 2x size and placed
// into the SVG as a picture; the drawn parts on top (plank seams, the silk's lattice) use periods
// that divide 256 and are drawn across the edges, so the right edge continues the left one.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "Asset.h"
#include "Noise.h"

namespace art {
namespace {

constexpr int kSize = 256;
constexpr int kTexture = 2 * kSize;

struct Rgb {
    double r, g, b;
};

Image texture(const std::function<Rgb(double u, double v)>& colour) {
    Image image{kTexture, kTexture, std::vector<uint8_t>(static_cast<size_t>(kTexture) * kTexture * 3)};
    for (int y = 0; y < kTexture; ++y)
        for (int x = 0; x < kTexture; ++x) {
            // Sample at pixel centres, so the 1x downscale averages symmetric pairs.
            const Rgb c = colour((x + 0.5) / kTexture, (y + 0.5) / kTexture);
            uint8_t* p = &image.rgb[(static_cast<size_t>(y) * kTexture + x) * 3];
            p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0, 255.0));
            p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0, 255.0));
            p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0, 255.0));
        }
    return image;
}

// The texture goes next to the SVG under a name that changes with its content, so a changed
// texture also changes the SVG and the picture is rendered again.
void placeTexture(SvgDoc& doc, std::vector<Companion>& files, const std::string& stem, const Image& image) {
    const std::string bytes = encodePng(image);
    const std::string name = stem + "_" + std::to_string(std::hash<std::string>{}(bytes) % 1000000007u) + ".png";
    files.push_back({name, bytes});
    doc.add("<image x=\"0\" y=\"0\" width=\"256\" height=\"256\" preserveAspectRatio=\"none\" xlink:href=\"" + name +
            "\"/>\n");
}

Asset felt() {
    Asset a{"backgrounds/felt", SvgDoc(kSize, kSize)};
    const Image image = texture([](double u, double v) {
        const double mottle = tileNoise(u, v, 4, 4, 3, 11) * 0.1 + tileNoise(u, v, 16, 16, 2, 12) * 0.05;
        const double fibre = tileNoise(u, v, 128, 112, 2, 13);
        return Rgb{31 * (1 + mottle) + 14 * fibre, 111 * (1 + mottle) + 24 * fibre, 72 * (1 + mottle) + 18 * fibre};
    });
    placeTexture(a.doc, a.companions, "felt", image);
    return a;
}

Asset wood() {
    Asset a{"backgrounds/wood", SvgDoc(kSize, kSize)};
    const Image image = texture([](double u, double v) {
        // Long grain along x: few lattice cells across, many down, bent by a slower noise.
        const double grain = tileNoise(u, v, 2, 24, 4, 21);
        const double rings = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * (v * 16 + grain * 1.8));
        const double fine = tileNoise(u, v, 4, 128, 2, 22);
        const double pores = std::max(0.0, tileNoise(u, v, 64, 256, 1, 23) - 0.3);
        const double mix = std::clamp(0.25 + 0.35 * rings + 0.3 * grain, 0.0, 1.0);
        const double plank = v < 0.5 ? 1.0 : 0.94;
        auto channel = [&](double dark, double light) {
            return plank * (dark + (light - dark) * mix + 10 * fine - 40 * pores);
        };
        return Rgb{channel(46, 118), channel(26, 72), channel(14, 40)};
    });
    placeTexture(a.doc, a.companions, "wood", image);
    SvgDoc& doc = a.doc;
    // Plank seams: a narrow groove with a faint lit lower lip; butt joints staggered between the
    // planks. Kept soft (thin and half dark), so that behind the board they read as planks and do
    // not draw lines through the tiles' gaps.
    for (double y : {0.0, 128.0, 256.0}) {
        doc.add(rect(0, y - 1, kSize, 2, 0, fill("#1a0d06") + opacity(0.45)));
        doc.add(rect(0, y + 1, kSize, 1, 0, fill("#a87048") + opacity(0.18)));
    }
    for (auto [x, y] : {std::pair{92.0, 0.0}, std::pair{220.0, 128.0}}) {
        doc.add(rect(x - 0.75, y, 1.5, 128, 0, fill("#1a0d06") + opacity(0.4)));
        doc.add(rect(x + 0.75, y, 1, 128, 0, fill("#a87048") + opacity(0.15)));
    }
    return a;
}

Asset silk() {
    Asset a{"backgrounds/silk", SvgDoc(kSize, kSize)};
    const Image image = texture([](double u, double v) {
        const double sheen = tileNoise(u, v, 2, 2, 2, 31) * 0.14;
        const double warp = tileNoise(u, v, 128, 8, 1, 32) * 0.06, weft = tileNoise(u, v, 8, 128, 1, 33) * 0.04;
        const double k = 1 + sheen + warp + weft;
        return Rgb{122 * k, 26 * k, 42 * k};
    });
    placeTexture(a.doc, a.companions, "silk", image);
    SvgDoc& doc = a.doc;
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
    return a;
}

}  // namespace

void addBackgrounds(AssetList& out) {
    out.push_back(felt());
    out.push_back(wood());
    out.push_back(silk());
}

}  // namespace art
