// Contact sheets: the built pictures laid out at the size the game draws them, for a look by eye.
#include "Sheet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "FaceParts.h"
#include "Svg.h"
#include "TileGeometry.h"
#include "UiStyle.h"

namespace fs = std::filesystem;

namespace art {
namespace {

// Writes five SVG sheets with their pictures embedded as base64 PNG data: three of faces, one of
// boards and one of interface pictures. Sheet reads a picture at its first use, keeps it as a
// definition and refers to that afterwards. tileAt and overlayAt turn a tile's drawn width into
// picture positions, and the sheet functions do the layout. A missing picture is reported and left
// out while drawing goes on; the sheet is still written, but the failure reaches the result of
// writeSheets.
std::string base64(const std::string& bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Adding to i rather than subtracting from the unsigned size keeps inputs shorter than two
    // bytes from wrapping around.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts stop bytes of 0x80 and above from being sign-extended over the other two where
        // char is signed.
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
    }
    // One byte left over gives two symbols and two pads, two bytes give three symbols and one pad:
    // "M" becomes "TQ==" and "Ma" becomes "TWE=".
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += (i + 1 < bytes.size()) ? table[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

class Sheet {
public:
    Sheet(fs::path assetsDir, int width, int height) : dir_(std::move(assetsDir)), doc_(width, height) {}

    // Places picture `path` (1x or "@2x") at (x, y), scaled to w x h.
    void image(const std::string& path, double x, double y, double w, double h, const std::string& extra = "") {
        // The id number is the index the path will get in ids_, so it has to be taken before the
        // push_back below; the search rebuilds the same id from the index.
        const std::string id = "img" + std::to_string(ids_.size());
        std::string known;
        for (size_t i = 0; i < ids_.size(); ++i)
            if (ids_[i] == path) known = "img" + std::to_string(i);
        if (known.empty()) {
            // A path that cannot be opened is not added to ids_, so each further placement tries
            // the file again and reports it again.
            std::ifstream in(dir_ / (path + ".png"), std::ios::binary);
            if (!in) {
                std::cerr << "sheet: missing " << path << ".png\n";
                ok_ = false;
                return;
            }
            std::ostringstream bytes;
            bytes << in.rdbuf();
            ids_.push_back(path);
            known = id;
            // The definition is one unit square with its aspect ratio released, so the scale in
            // each use is directly the drawn width and height.
            doc_.def("<image id=\"" + id +
                     "\" width=\"1\" height=\"1\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64," +
                     base64(bytes.str()) + "\"/>\n");
        }
        // SVG applies the rightmost transform first: the unit square is scaled, then moved, which
        // leaves x and y in sheet pixels.
        doc_.add("<use xlink:href=\"#" + known + "\" transform=\"translate(" + num(x) + "," + num(y) + ") scale(" +
                 num(w) + "," + num(h) + ")\"" + extra + "/>\n");
    }
    void add(const std::string& s) { doc_.add(s); }
    void def(const std::string& s) { doc_.def(s); }
    // The file is written even after a missing picture, so the rest can still be looked at, but
    // the result is then false.
    bool write(const fs::path& file) const {
        std::ofstream out(file, std::ios::binary);
        out << doc_.str();
        return ok_ && static_cast<bool>(out);
    }

private:
    fs::path dir_;
    SvgDoc doc_;
    std::vector<std::string> ids_;
    bool ok_ = true;
};

// One tile: body, then face, as the game composes them. `footprint` is the drawn tile width.
void tileAt(Sheet& sheet, const std::string& style, const std::string& face, double x, double y, double footprint,
            bool hiDpi, const std::string& extra = "") {
    using namespace tile;
    // (x, y) is the corner of the top face, not of the canvas, so the body starts one scaled
    // margin earlier. For a footprint of 50 the scale is 0.78125: the body begins 3.125 px up and
    // left and is 65.625 px wide.
    const double s = footprint / kWidth;
    const std::string suffix = hiDpi ? "@2x" : "";
    sheet.image("tiles/" + style + "/body" + suffix, x - kMargin * s, y - kMargin * s, kCanvasWidth * s,
                kCanvasHeight * s, extra);
    // An empty face leaves a blank tile. Otherwise the face follows the body so that it lies on
    // top, and takes the same extra attributes, so a filter tints both alike.
    if (!face.empty())
        sheet.image(face + suffix, x + kFaceInset * s, y + kFaceInset * s, kFaceWidth * s, kFaceHeight * s, extra);
}

// Overlays use the body's canvas, so the same x, y and footprint as in tileAt line them up. Call
// this after tileAt, or the tile covers the overlay.
void overlayAt(Sheet& sheet, const std::string& overlay, double x, double y, double footprint) {
    using namespace tile;
    const double s = footprint / kWidth;
    sheet.image(overlay, x - kMargin * s, y - kMargin * s, kCanvasWidth * s, kCanvasHeight * s);
}

bool faceSheet(const fs::path& assetsDir, const fs::path& outDir, const std::string& set, const std::string& style) {
    const auto& ids = face::faceIds();
    const int width = 1120, height = 1330;
    Sheet sheet(assetsDir, width, height);
    sheet.add(rect(0, 0, width, height, 0, fill("#1d6b45")));
    sheet.add(text(20, 28,
                   set + " on " + style + ": 50 px tiles and 38 px tiles (1x pictures), then 62 px tiles (2x pictures)",
                   Font::SansBold, 16, fill("#ffffff") + attr("text-anchor", "start")));
    auto grid = [&](double top, double footprint, bool hiDpi) {
        const double stepX = footprint, stepY = footprint * tile::kHeight / tile::kWidth;
        for (size_t i = 0; i < ids.size(); ++i) {
            // The first 27 faces fill three rows of nine, the next seven the fourth row, and those
            // from 34 on the fifth: face 30 lands in row 3, column 3.
            const int row = i < 27 ? static_cast<int>(i / 9) : (i < 34 ? 3 : 4);
            const int col = i < 27 ? static_cast<int>(i % 9) : static_cast<int>(i < 34 ? i - 27 : i - 34);
            const double x = 20 + col * (stepX + footprint * 0.1);
            const double y = top + row * (stepY + footprint * 0.12);
            tileAt(sheet, style, "faces/" + set + "/" + ids[i], x, y, footprint, hiDpi);
        }
    };
    // The tops leave room for five rows: at 50 px the row pitch is 68.5, so the last tile, side
    // included, ends near 393, just above the next grid at 400.
    grid(50, 50, false);
    // A tile at the 720-pixel phone size: a 144-tile board there is about 38 px wide per tile.
    grid(400, 38, false);
    grid(680, 100 * 0.62, true);
    return sheet.write(outDir / ("sheet_" + set + "_" + style + ".svg"));
}

// A little three-layer pyramid on each background in each tile style, with blocked tiles dimmed,
// one tile selected and one refused, as the board shows them.
bool boardSheet(const fs::path& assetsDir, const fs::path& outDir) {
    const int width = ui::kDesignWindowWidth, height = ui::kDesignWindowHeight;
    Sheet sheet(assetsDir, width, height);
    const double fp = 52;
    const double stepY = fp * tile::kHeight / tile::kWidth;
    // One layer's shift, 6.5 px for a 52 px tile. It serves both axes below, which holds only
    // while kDepthX and kDepthY are equal.
    const double shift = fp * tile::kDepthX / tile::kWidth;
    // The matrix diagonals scale red, green, blue and alpha. Alpha stays at 1 in all three
    // filters, so tile outlines keep their shape.
    sheet.def(
        "<filter id=\"dim\"><feColorMatrix type=\"matrix\" values=\"0.62 0 0 0 0 0 0.62 0 0 0 0 0 0.68 0 0 0 0 0 1 "
        "0\"/></filter>\n");
    sheet.def(
        "<filter id=\"green\"><feColorMatrix type=\"matrix\" values=\"0.72 0 0 0 0 0 1 0 0 0 0 0 0.72 0 0 0 0 0 1 "
        "0\"/></filter>\n");
    sheet.def(
        "<filter id=\"red\"><feColorMatrix type=\"matrix\" values=\"1 0 0 0 0 0 0.55 0 0 0 0 0 0.55 0 0 0 0 0 1 "
        "0\"/></filter>\n");
    // These three lists are read in parallel by panel number and need an entry for each panel.
    const std::vector<std::string> bgs{"felt", "wood", "silk"};
    const std::vector<std::string> styles{"ivory", "jade", "tinted"};
    const std::vector<std::string> sets{"classic", "largeprint", "classic"};
    const auto& ids = face::faceIds();
    for (int panel = 0; panel < 3; ++panel) {
        const double px = std::round(panel * (width / 3.0));
        // Backgrounds repeat: draw the 1x picture at half size, as a 15-fold repeat on a large plane does.
        for (double y = 0; y < height; y += 128)
            for (double x = px; x < px + width / 3.0; x += 128)
                sheet.image("backgrounds/" + bgs[panel], x, y, 128, 128);
        int faceIndex = panel * 7;
        const int layers[3][2] = {{6, 4}, {4, 2}, {2, 1}};
        for (int layer = 0; layer < 3; ++layer) {
            const int cols = layers[layer][0], rows = layers[layer][1];
            // Each layer is centred over the 6 by 4 base, then moved up and left by the tile
            // thickness. The second layer's sides thus end at y = 335, exactly where the base's
            // last row begins.
            const double ox = px + 40 + (6 - cols) * fp / 2 - layer * shift;
            const double oy = 140 + (4 - rows) * stepY / 2 - layer * shift;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    // Tiles go row by row from the left, and layers from the bottom up, so later
                    // neighbours cover the side faces that reach into their cells.
                    const double x = ox + c * fp, y = oy + r * stepY;
                    const bool topLayer = layer == 2;
                    // Row ends count as free without a check for tiles above, because in this
                    // pyramid each layer leaves the end columns of the one below uncovered.
                    const bool free = topLayer || c == 0 || c == cols - 1;
                    std::string extra;
                    if (!free) extra = " filter=\"url(#dim)\"";
                    // These replace the dimming instead of adding to it: the refused tile sits
                    // inside its row and would otherwise be dimmed. The tinted style shows both
                    // states by filter, the others by overlay.
                    if (styles[panel] == "tinted" && topLayer && c == 0) extra = " filter=\"url(#green)\"";
                    if (styles[panel] == "tinted" && layer == 0 && r == 3 && c == 2) extra = " filter=\"url(#red)\"";
                    tileAt(sheet, styles[panel], "faces/" + sets[panel] + "/" + ids[faceIndex++ % ids.size()], x, y, fp,
                           false, extra);
                    if (styles[panel] != "tinted" && topLayer && c == 0)
                        overlayAt(sheet, "tiles/" + styles[panel] + "/selected", x, y, fp);
                    if (styles[panel] != "tinted" && layer == 0 && r == 3 && c == 2)
                        overlayAt(sheet, "tiles/" + styles[panel] + "/cantselect", x, y, fp);
                }
        }
        sheet.add(text(px + 20, 40, styles[panel] + " / " + sets[panel] + " / " + bgs[panel], Font::SansBold, 18,
                       fill("#ffffff") + attr("text-anchor", "start")));
    }
    return sheet.write(outDir / "sheet_board.svg");
}

// Every interface and effect picture at 1x with its name, flowed in rows.
bool interfaceSheet(const fs::path& assetsDir, const fs::path& outDir) {
    std::ifstream manifest(assetsDir / "manifest.txt");
    struct Entry {
        std::string path;
        int w, h;
    };
    std::vector<Entry> entries;
    Entry e;
    // Reads path, width and height until an entry fails to parse. rfind with position 0 is a
    // prefix test. The bar is left out because it is drawn on its own across the top.
    while (manifest >> e.path >> e.w >> e.h)
        if (e.path.rfind("ui/", 0) == 0 || e.path.rfind("fx/", 0) == 0 || e.path.rfind("icon/", 0) == 0)
            if (e.path != "ui/hud_bar") entries.push_back(e);
    const int width = 1600, height = 1900;
    Sheet sheet(assetsDir, width, height);
    for (double y = 0; y < height; y += 256)
        for (double x = 0; x < width; x += 256) sheet.image("backgrounds/felt", x, y, 256, 256);
    sheet.image("ui/hud_bar", 0, 0, ui::kDesignWindowWidth, 92);
    double x = 20, y = 120, rowHeight = 0;
    for (const Entry& entry : entries) {
        // Starts a new row when the picture would cross the right margin; the extra 30 px leave
        // room for the captions under the tallest picture.
        if (x + entry.w > width - 20) {
            x = 20;
            y += rowHeight + 30;
            rowHeight = 0;
        }
        sheet.image(entry.path, x, y, entry.w, entry.h);
        sheet.add(
            text(x, y + entry.h + 14, entry.path, Font::Sans, 11, fill("#ffffff") + attr("text-anchor", "start")));
        // Narrow pictures still take 110 px so that their captions have room: a 48 px picture at x
        // = 20 puts the next at 148.
        x += std::max(entry.w, 110) + 18;
        rowHeight = std::max(rowHeight, static_cast<double>(entry.h));
    }
    return sheet.write(outDir / "sheet_interface.svg");
}

}  // namespace

bool writeSheets(const fs::path& assetsDir, const fs::path& outDir) {
    fs::create_directories(outDir);
    bool ok = true;
    // The call stands to the left of && so that each sheet is attempted even after an earlier one
    // has failed.
    ok = faceSheet(assetsDir, outDir, "classic", "ivory") && ok;
    ok = faceSheet(assetsDir, outDir, "largeprint", "ivory") && ok;
    ok = faceSheet(assetsDir, outDir, "classic", "jade") && ok;
    ok = boardSheet(assetsDir, outDir) && ok;
    ok = interfaceSheet(assetsDir, outDir) && ok;
    return ok;
}

}  // namespace art
