// ModelLayouts: small boards in memory for the tests of the board's model, without a scene.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "board/BoardModel.h"

namespace testsupport {

// The model of a layout given as rows per layer ("1" anchors a tile); the layout must be valid.
inline mahjong::BoardModel model(int width, int height, const std::vector<std::vector<std::string>>& layers) {
  std::string xml =
      "<board><width>" + std::to_string(width) + "</width><height>" + std::to_string(height) + "</height>";
  for (const auto& rows : layers) {
    xml += "<layer>";
    for (size_t r = 0; r < rows.size(); ++r) xml += (r ? "+" : "") + rows[r];
    xml += "</layer>";
  }
  xml += "</board>";
  mahjong::BoardLayoutError error;
  auto layout = mahjong::BoardLayout::parse(xml, error);
  EXPECT_TRUE(layout) << error.message;
  auto m = layout ? mahjong::BoardModel::fromLayout(*layout, error) : std::nullopt;
  EXPECT_TRUE(m) << error.message;
  return m ? std::move(*m) : mahjong::BoardModel();
}

// The tile anchored at (layer, row, column), or kNoTile.
inline mahjong::TileId tile(const mahjong::BoardModel& m, int layer, int row, int column) {
  const mahjong::TileId t = m.tileAt(layer, row, column);
  if (t == mahjong::kNoTile) return t;
  const auto& p = m.place(t);
  return p.layer == layer && p.row == row && p.column == column ? t : mahjong::kNoTile;
}

// Gives the tiles, in order, these face values (picture = place in the list).
inline void setFaces(mahjong::BoardModel& m, const std::vector<std::string>& faces) {
  for (size_t i = 0; i < faces.size(); ++i)
    m.setFace(static_cast<mahjong::TileId>(i), m.faceId(faces[i]), static_cast<int>(i));
}

}  // namespace testsupport
