// artgen: writes the SVG source of every picture, the render list for svgrender and the manifest.
//
//   artgen SVG_DIR ASSETS_DIR          the pictures
//   artgen --sheets ASSETS_DIR OUT_DIR   contact sheets of the built pictures, for a look by eye
//
// SVG files are rewritten only when their text changes, so an unchanged picture is not rendered
// again. The output depends on nothing but this program: no clock, no environment, fixed seeds.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "Asset.h"
#include "Sheet.h"
#include "TileGeometry.h"

namespace fs = std::filesystem;

namespace {

// Writes the file unless it already holds exactly this text; `changed` tells whether it wrote.
bool writeIfChanged(const fs::path& file, const std::string& content, bool* changed = nullptr) {
    if (changed) *changed = false;
    {
        std::ifstream in(file, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == content) return true;
        }
    }
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
    if (changed) *changed = true;
    return static_cast<bool>(out);
}

// Where the runtime finds the face area and the layer shift of the sprite tiles.
std::string tileGeometryText() {
    using namespace art::tile;
    std::ostringstream s;
    s << "# Sprite tile geometry in 1x pixels, origin at the body canvas's top-left corner.\n"
      << "canvas " << kCanvasWidth << " " << kCanvasHeight << "\n"
      << "dimensions " << kMargin << " " << kMargin << " " << kWidth << " " << kHeight << "\n"
      << "offset " << kDepthX << " " << kDepthY << "\n"
      << "face " << kFaceX << " " << kFaceY << " " << kFaceWidth << " " << kFaceHeight << "\n";
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--sheets") return art::writeSheets(argv[2], argv[3]) ? 0 : 1;
    if (argc != 3) {
        std::cerr << "usage: artgen SVG_DIR ASSETS_DIR\n";
        return 2;
    }
    const fs::path svgDir = argv[1];
    const fs::path assetsDir = argv[2];

    art::AssetList assets;
    art::addTiles(assets);
    art::addClassicFaces(assets);
    art::addLargePrintFaces(assets);
    art::addBackgrounds(assets);
    art::addHud(assets);
    art::addDialogs(assets);
    art::addWidgets(assets);
    art::addEffects(assets);
    art::addIcon(assets);
    art::addLevelSelect(assets);

    std::set<std::string> seen;
    std::string manifest;
    std::string renderList;
    bool ok = true;
    bool anySvgChanged = false;
    for (const art::Asset& asset : assets) {
        if (!seen.insert(asset.path).second) {
            std::cerr << "artgen: two pictures are named " << asset.path << "\n";
            ok = false;
        }
        const fs::path svg = svgDir / (asset.path + ".svg");
        bool changed = false;
        ok = writeIfChanged(svg, asset.doc.str(), &changed) && ok;
        anySvgChanged = anySvgChanged || changed;
        for (const art::Companion& file : asset.companions)
            ok = writeIfChanged(svg.parent_path() / file.name, file.bytes) && ok;
        manifest +=
            asset.path + " " + std::to_string(asset.doc.width()) + " " + std::to_string(asset.doc.height()) + "\n";
        renderList += svg.string() + "\t" + (assetsDir / (asset.path + ".png")).string() + "\t1\n";
        renderList += svg.string() + "\t" + (assetsDir / (asset.path + "@2x.png")).string() + "\t2\n";
        if (asset.path == "icon/app")
            renderList += svg.string() + "\t" + (assetsDir.parent_path() / "icon.png").string() + "\t1\n";
    }
    ok = writeIfChanged(assetsDir / "manifest.txt", manifest) && ok;
    ok = writeIfChanged(assetsDir / "tile_geometry.txt", tileGeometryText()) && ok;
    // The build renders the pictures when the render list changes; a changed drawing must count
    // as a change of the list too, or its picture would keep the old look.
    if (anySvgChanged) fs::remove(svgDir / "render-list.txt");
    ok = writeIfChanged(svgDir / "render-list.txt", renderList) && ok;
    if (!ok) {
        std::cerr << "artgen: failed\n";
        return 1;
    }
    std::cout << "artgen: " << assets.size() << " pictures\n";
    return 0;
}
