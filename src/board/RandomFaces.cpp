// A Fisher-Yates shuffle of the faces in play, drawn from DealRandom.
#include "board/RandomFaces.h"

#include <utility>
#include <vector>

#include "board/DealRandom.h"

namespace mahjong {

void RandomFaces::place(BoardModel& model, uint64_t number) {
  std::vector<TileId> tiles;
  std::vector<std::pair<FaceId, int>> faces;
  for (TileId t = 0; t < model.tileCount(); ++t)
    if (model.state(t).inPlay) {
      tiles.push_back(t);
      faces.emplace_back(model.state(t).face, model.state(t).picture);
    }
  // Another stream than the game numbers' deals, which seed DealRandom with the number itself.
  DealRandom random(number * 0x9e3779b97f4a7c15ull ^ 0x72616e646f6d2121ull);
  for (size_t i = faces.size(); i > 1; --i) {
    const size_t j = static_cast<size_t>(random.range(0, static_cast<int>(i)));
    std::swap(faces[i - 1], faces[j]);
  }
  for (size_t k = 0; k < tiles.size(); ++k) model.setFace(tiles[k], faces[k].first, faces[k].second);
}

}  // namespace mahjong
