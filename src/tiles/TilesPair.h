// TilesPair: two tiles dealt (or hinted) as a pair.
#pragma once

#include "platform/core/Ref.h"

namespace mahjong {

class TileController;

struct TilesPair {
  engine::Ref<TileController> tile1;
  engine::Ref<TileController> tile2;
};

}  // namespace mahjong
