// synth: renders every sound effect and tune of the game as WAV, with their manifests.
//
//   synth DATA_DIR
//
// writes DATA_DIR/sounds/<clip>.wav (mono 16-bit 44.1 kHz; clips of kOggFromSeconds and longer
// as <clip>.ogg instead), DATA_DIR/music/<tune>.ogg (Ogg Vorbis, stereo 22.05 kHz, loop = whole
// file) and a manifest "<name> <seconds>" in each folder, and prints peak, loudness, DC and loop
// seam of each clip. Same output on every run: fixed seeds only.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>

#include "Effects.h"
#include "Loudness.h"
#include "Music.h"
#include "Ogg.h"
#include "Wav.h"

namespace fs = std::filesystem;

namespace {

// Short effects stay WAV: they start at once from memory, and compressing a fraction of a second
// saves next to nothing. Longer clips and the tunes, most of the download, are Ogg Vorbis.
constexpr double kOggFromSeconds = 2.0;
constexpr float kOggQuality = 0.4f;

bool renderAll(const std::vector<synth::Clip>& clips, const fs::path& dir, bool allOgg) {
    fs::create_directories(dir);
    std::vector<std::future<synth::Audio>> jobs;
    for (const synth::Clip& clip : clips) jobs.push_back(std::async(std::launch::async, clip.render));
    std::string manifest;
    bool ok = true;
    for (size_t i = 0; i < clips.size(); ++i) {
        const synth::Audio audio = jobs[i].get();
        const bool ogg = allOgg || audio.seconds() >= kOggFromSeconds;
        // A clip changes format only with its length; the other file must not linger.
        fs::remove(dir / (clips[i].name + (ogg ? ".wav" : ".ogg")));
        const std::string file = (dir / (clips[i].name + (ogg ? ".ogg" : ".wav"))).string();
        ok = (ogg ? synth::writeOgg(file, audio, kOggQuality) : synth::writeWav(file, audio)) && ok;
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
    bool ok = renderAll(synth::effectClips(), data / "sounds", false);
    std::cout << "synth: music\n";
    ok = renderAll(synth::musicClips(), data / "music", true) && ok;
    if (!ok) std::cerr << "synth: could not write every file\n";
    return ok ? 0 : 1;
}
