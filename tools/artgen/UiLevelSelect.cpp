// The level select's own pictures: the rate button, the board-number badge and the medal of a level
// button, and the tiny tile the miniatures of the boards are built from.
#include "Asset.h"
#include "UiStyle.h"

namespace art {
namespace {

using namespace ui;

// The rate button: the HUD buttons' jade lacquer and gold rim, with a star.
SvgDoc rateButton() {
    constexpr int kButton = 72;
    SvgDoc doc(kButton, kButton);
    lacquerButton(doc, kButton, kButton, kJadeLacquer, false, 18);
    doc.add(rect(4.5, 4.5, kButton - 9, kButton - 14, 16, fill("none") + stroke(kGold, 1.4) + opacity(0.75)));
    const std::string star = starPath({36, 33.5}, 19, 0.45, 5, 0);
    doc.add(path(star, fill("#000000") + opacity(0.35) + transform("translate(0,2)")));
    doc.add(path(star, fill(kGold) + stroke("#fff6d0", 1.6)));
    return doc;
}

// The board's number on a level button: a small jade disc in a gold ring.
SvgDoc numberBadge() {
    SvgDoc doc(40, 40);
    doc.add(circle(20, 21.5, 17, fill("#000000") + opacity(0.35)));
    doc.add(circle(20, 20, 17, fill(kJade) + stroke(kGold, 2.4)));
    doc.add(circle(20, 20, 13.5, fill("none") + stroke("#ffffff", 1) + opacity(0.25)));
    return doc;
}

// The medal of a won board, with a plain gold disc that carries the number of wins (drawn by the
// game): the ribbons of the interface's medal, no star.
SvgDoc levelMedal() {
    SvgDoc doc(48, 60);
    doc.add(polygon({{14, 30}, {8, 58}, {16, 53}, {21, 60}, {26, 34}}, fill("#c62828") + stroke("#6d1010", 1)));
    doc.add(polygon({{34, 30}, {40, 58}, {32, 53}, {27, 60}, {22, 34}}, fill("#1f4fa3") + stroke("#10234f", 1)));
    doc.def(radialGradient("gold", {19, 14}, 24, {"0:#fff6d0", "0.45:#f7d36a", "1:#c08a1e"}));
    doc.add(circle(24, 22.5, 19, fill("#000000") + opacity(0.3)));
    doc.add(circle(24, 21, 19, fill("url(#gold)") + stroke("#6e4a0c", 1.5)));
    doc.add(circle(24, 21, 15, fill("none") + stroke("#a8741a", 1.2) + opacity(0.8)));
    return doc;
}

// A tile of a miniature, a quarter of the board tiles' canvas (20 x 24 for 80 x 96): the top face
// 16 x 20 at (1, 1), its right and bottom sides 2 pixels deep, so that layers of miniature tiles
// stand in even steps like the real ones. Drawn plain, to stay clear at 15 pixels wide.
SvgDoc thumbTile() {
    SvgDoc doc(20, 24);
    doc.add(path(sweptRoundedRectPath(1, 1, 16, 20, 2.5, 2, 2), fill(kJadeDeep)));
    doc.add(path(sweptRoundedRectPath(1, 1, 16, 20, 2.5, 1, 1), fill(kJade)));
    doc.add(rect(1, 1, 16, 20, 2.5, fill(kCream) + stroke(kGoldDeep, 0.8)));
    doc.add(rect(4, 4, 10, 14, 1.2, fill("none") + stroke(kCreamShade, 1)));
    return doc;
}

}  // namespace

void addLevelSelect(AssetList& out) {
    out.push_back({"ui/btn_rate", rateButton()});
    out.push_back({"ui/level_number", numberBadge()});
    out.push_back({"ui/level_medal", levelMedal()});
    out.push_back({"ui/thumb_tile", thumbTile()});
}

}  // namespace art
