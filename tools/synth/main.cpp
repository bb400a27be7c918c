// synth: renders every sound effect and tune of the game as WAV, with their manifests.
//
//   synth DATA_DIR
//
// writes DATA_DIR/sounds/<clip>.wav (mono 16-bit 44.1 kHz), DATA_DIR/music/<tune>.wav (stereo
// 16-bit 22.05 kHz, loop = whole file) and a manifest "<name> <seconds>" in each folder, and
// prints peak, loudness, DC and loop seam of each clip. Same output on every run: fixed seeds only.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>

#include "Effects.h"
#include "Loudness.h"
#include "Music.h"
#include "Wav.h"

namespace fs = std::filesystem;

namespace {

bool renderAll(const std::vector<synth::Clip>& clips, const fs::path& dir) {
    fs::create_directories(dir);
    std::vector<std::future<synth::Audio>> jobs;
    for (const synth::Clip& clip : clips) jobs.push_back(std::async(std::launch::async, clip.render));
    std::string manifest;
    bool ok = true;
    for (size_t i = 0; i < clips.size(); ++i) {
        const synth::Audio audio = jobs[i].get();
        ok = synth::writeWav((dir / (clips[i].name + ".wav")).string(), audio) && ok;
        const synth::Stats s = synth::measure(audio);
        char line[64];
        std::snprintf(line, sizeof line, "%s %.3f\n", clips[i].name.c_str(), audio.seconds());
        manifest += line;
        std::printf("  %-18s %6.2f s  peak %6.1f dBFS  loudest %6.1f dB  average %6.1f dB  dc %+.5f  seam %.2f\n",
                    clips[i].name.c_str(), audio.seconds(), s.peakDb, s.loudDb, s.averageDb, s.dc, s.seam);
    }
    std::ofstream out(dir / "manifest.txt");
    out << manifest;
    return ok && static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: synth DATA_DIR\n";
        return 2;
    }
    const fs::path data = argv[1];
    std::cout << "synth: sound effects\n";
    bool ok = renderAll(synth::effectClips(), data / "sounds");
    std::cout << "synth: music\n";
    ok = renderAll(synth::musicClips(), data / "music") && ok;
    if (!ok) std::cerr << "synth: could not write every file\n";
    return ok ? 0 : 1;
}
