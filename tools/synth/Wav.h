// 16-bit PCM WAV files: writing the game's clips and reading them back for checks.
#pragma once

#include <string>
#include <vector>

namespace synth {

// One clip: interleaved samples in -1..1.
struct Audio {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    double seconds() const { return samples.empty() ? 0 : double(samples.size()) / channels / rate; }
    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

bool writeWav(const std::string& path, const Audio& audio);

}  // namespace synth
