// The list of pictures the build makes: each a path under data/assets and its SVG source.
#pragma once

#include <string>
#include <vector>

#include "Svg.h"

namespace art {

// A file the SVG refers to by name, written next to it (a noise texture, for example).
struct Companion {
    std::string name;
    std::string bytes;
};

struct Asset {
    std::string path;  // "faces/classic/dots1", no extension
    SvgDoc doc;
    std::vector<Companion> companions = {};
};

using AssetList = std::vector<Asset>;

// Each drawing module appends its pictures.
void addTiles(AssetList& out);
void addClassicFaces(AssetList& out);
void addLargePrintFaces(AssetList& out);
void addBackgrounds(AssetList& out);
void addHud(AssetList& out);
void addDialogs(AssetList& out);
void addWidgets(AssetList& out);
void addEffects(AssetList& out);
void addIcon(AssetList& out);
void addLevelSelect(AssetList& out);

}  // namespace art
