// Pieces the two face sets share: the face list, glyph placement and the plant and season pictures.
#pragma once

#include <string>
#include <vector>

#include "Svg.h"
#include "TileGeometry.h"

namespace art::face {

inline constexpr int kW = tile::kFaceWidth;
inline constexpr int kH = tile::kFaceHeight;
inline constexpr double kCX = kW / 2.0;
inline constexpr double kCY = kH / 2.0;

// The 42 face ids, in the order of the game's face list.
const std::vector<std::string>& faceIds();

// A CJK glyph centred on (cx, cy); `weight` thickens the strokes with an outline of the same colour.
std::string cjk(double cx, double cy, const std::string& glyph, double size, const std::string& colour, double weight);
// Latin letters or digits in DejaVu Sans Bold, centred on (cx, cy) by their cap height.
std::string latin(double cx, double cy, const std::string& s, double size, const std::string& colour, double weight);

// Plant and season pictures, centred on (0, 0) in a box about 44 wide and 52 high. `bold` draws
// them with thick dark outlines and fewer details for the large-print set.
std::string plum(bool bold);
std::string orchid(bool bold);
std::string chrysanthemum(bool bold);
std::string bambooPlant(bool bold);
std::string sprout(bool bold);
std::string sun(bool bold);
std::string mapleLeaf(bool bold);
std::string snowflake(bool bold);

// The ground and frame of a season (a square, cool panel) or a flower (a rounded, warm one), on
// the whole face canvas; both face sets draw them under the picture.
std::string bonusGround(bool season);

// A bamboo stick centred on (cx, cy), drawn upright and then turned by `angleDeg`.
std::string bambooStick(SvgDoc& doc, double cx, double cy, double length, double width, const std::string& colour,
                        double angleDeg);

}  // namespace art::face
