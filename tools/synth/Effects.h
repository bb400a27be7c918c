// The sound effects: one function per clip, each rendering a finished mono 44.1 kHz clip.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Wav.h"

namespace synth {

struct Clip {
    std::string name;
    std::function<Audio()> render;
};

// Every clip the scenes name, in a fixed order.
std::vector<Clip> effectClips();

}  // namespace synth
