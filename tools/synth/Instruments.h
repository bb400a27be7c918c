// Instruments of the synthesiser, each adding one note into a mono or stereo clip.
#pragma once

#include "Dsp.h"
#include "Wav.h"

namespace synth {

// `pan` runs from -1 (left) to 1 (right) and is ignored for mono clips. Times in seconds.
void pluck(Audio& out, double t, double hz, double amp, double pan, double decay = 2.4, double brightness = 0.85);
void bell(Audio& out, double t, double hz, double amp, double pan, double decay = 1.6);
void marimba(Audio& out, double t, double hz, double amp, double pan, double decay = 0.6);
void pad(Audio& out, double t, double length, double hz, double amp, double width = 0.7);
void flute(Audio& out, double t, double length, double hz, double amp, double pan, Rng& rng);
void brass(Audio& out, double t, double length, double hz, double amp, double pan);
// Noise through a band-pass, with a soft attack and an exponential decay (`decay` to -60 dB).
void noiseBurst(Audio& out, double t, double length, double amp, double hz, double q, double attack, double decay,
                double pan, Rng& rng);
// A voice-like "yay": a sawtooth through two formants, gliding up in pitch.
void cheerVoice(Audio& out, double t, double length, double hz, double amp, double pan, Rng& rng);

// Wraps a rendering onto a loop of `loopFrames` that starts `prerollFrames` into the buffer: the
// overhang at the end (notes ringing over the loop point) continues at the start, and the
// pre-roll (notes placed a moment before the start) ends the loop; then trims to the loop.
void foldLoop(Audio& audio, size_t loopFrames, size_t prerollFrames = 0);

}  // namespace synth
