// Loudness matching and the numbers a listener would check: peak, loudness, DC, loop seam.
#pragma once

#include "Wav.h"

namespace synth {

struct Stats {
    double peakDb;     // highest sample, dBFS
    double loudDb;     // loudest 30 ms window, dBFS RMS (short clips are judged by their loudest moment)
    double averageDb;  // RMS over the whole clip, dBFS
    double dc;         // mean sample value
    double seam;       // |last - first| over the typical step between neighbouring samples
};

Stats measure(const Audio& audio);

// One-shot clips: removes DC, scales the loudest moment to `targetDb`, limits peaks to -1 dBFS
// with a look-ahead gain curve (no clipping), and fades the first and last milliseconds.
void finishOneShot(Audio& audio, double targetDb);

// Loops: removes DC, scales the whole-clip RMS to `targetDb` and limits peaks; no fades, so the
// end joins the beginning as rendered.
void finishLoop(Audio& audio, double targetDb);

}  // namespace synth
