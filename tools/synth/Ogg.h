// Ogg Vorbis files: the compressed form of the tunes and the long clips.
#pragma once

#include <string>

#include "Wav.h"

namespace synth {

// Encodes the clip at a variable bit rate (quality -0.1 .. 1; 0.4 is transparent for these
// tunes). The stream's serial number comes from the file name, so two builds write the same bytes.
bool writeOgg(const std::string& path, const Audio& audio, float quality);

}  // namespace synth
