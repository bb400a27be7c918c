// Building blocks of the synthesiser: random numbers, envelopes, oscillators, filters, reverb.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace synth {

inline constexpr double kTau = 2 * std::numbers::pi;

// A small deterministic generator (xorshift64*), so every build makes the same sounds.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }
    double noise() { return uniform() * 2 - 1; }

private:
    uint64_t state_;
};

// Equal temperament, A4 = 440 Hz; MIDI note numbers.
inline double noteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

// A raised-cosine rise from 0 to 1 over `length` seconds: soft attacks without clicks.
inline double softRise(double t, double length) {
    if (t <= 0) return 0;
    if (t >= length) return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// Attack, hold, then a soft release: 1 inside, raised-cosine ramps at both ends.
inline double window(double t, double attack, double duration, double release) {
    if (t < 0 || t > duration) return 0;
    return softRise(t, attack) * softRise(duration - t, release);
}

// Biquad filters (RBJ cookbook), one channel.
class Biquad {
public:
    static Biquad lowpass(double rate, double hz, double q);
    static Biquad highpass(double rate, double hz, double q);
    static Biquad bandpass(double rate, double hz, double q);
    double process(double x);
    // Takes the response of `other` but keeps this filter's state, for sweeps without clicks.
    void retune(const Biquad& other) {
        b0_ = other.b0_, b1_ = other.b1_, b2_ = other.b2_, a1_ = other.a1_, a2_ = other.a2_;
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A one-pole low-pass, for smoothing and gentle darkening.
class OnePole {
public:
    OnePole(double rate, double hz) : a_(std::exp(-kTau * hz / rate)) {}
    double process(double x) { return y_ = x + a_ * (y_ - x); }

private:
    double a_;
    double y_ = 0;
};

// Adds a decaying sine partial into `out` (mono or one channel of interleaved), by rotating a
// phasor instead of calling sin() per sample. `decay` is the time to fall by 60 dB.
// `attack` and `release` are soft ramps at the two ends of its `length`.
void addPartial(std::vector<float>& out, int channels, int channel, int rate, double start, double hz, double amp,
                double decay, double attack, double length, double release = 0.05, double phase = 0);

// A stereo room (after Freeverb: parallel damped combs into series all-passes).
class Reverb {
public:
    Reverb(int rate, double roomSize, double damping);
    // Processes interleaved stereo in place, mixing `wet` of the reverberated signal.
    void process(std::vector<float>& stereo, double wet);

private:
    struct Comb {
        std::vector<float> buffer;
        size_t index = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> buffer;
        size_t index = 0;
    };
    std::vector<Comb> combs_[2];
    std::vector<AllPass> allPasses_[2];
    float feedback_;
    float damping_;
};

// Makes a loop seamless: runs `effect` over two copies of the periodic signal and keeps the second,
// so the reverb tail of the end flows into the beginning.
template <typename Effect>
void processPeriodic(std::vector<float>& stereo, Effect&& effect) {
    std::vector<float> twice(stereo.size() * 2);
    std::copy(stereo.begin(), stereo.end(), twice.begin());
    std::copy(stereo.begin(), stereo.end(), twice.begin() + static_cast<long>(stereo.size()));
    effect(twice);
    std::copy(twice.begin() + static_cast<long>(stereo.size()), twice.end(), stereo.begin());
}

}  // namespace synth
