// The music: two title tunes and a game tune, calm pentatonic pieces that loop without a seam.
#pragma once

#include <vector>

#include "Effects.h"

namespace synth {

// title1, title2, game: 22.05 kHz stereo, each a whole number of bars long.
std::vector<Clip> musicClips();

}  // namespace synth
