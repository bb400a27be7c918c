// The level select's own pictures: the rate button, the board-number badge of a level button and
// the tiny tile the miniatures of the boards are built from.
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
    out.push_back({"ui/thumb_tile", thumbTile()});
}

}  // namespace art
