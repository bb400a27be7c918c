// Building blocks of the synthesiser: random numbers, envelopes, oscillators, filters, reverb.
#include "Dsp.h"

#include <algorithm>
#include <complex>

namespace synth {

// The denominator terms sum to 2 - 2cw, the same as the numerator terms, so a constant signal
// passes at gain 1 for every `q`. `hz` must lie between 0 and rate / 2, and `q` above 0.
Biquad Biquad::lowpass(double rate, double hz, double q) {
    const double w = kTau * hz / rate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
    return Biquad((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::highpass(double rate, double hz, double q) {
    const double w = kTau * hz / rate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
    return Biquad((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

// The gain peaks at 1 at `hz` whatever `q` is; a higher `q` only narrows the band.
Biquad Biquad::bandpass(double rate, double hz, double q) {
    const double w = kTau * hz / rate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha);
}

// Keeps the last two inputs and outputs, not coefficient-dependent state, which is why `retune`
// can swap coefficients mid-signal. The older value must shift before the newer one overwrites it.
double Biquad::process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void addPartial(std::vector<float>& out, int channels, int channel, int rate, double start, double hz, double amp,
                double decay, double attack, double length, double release, double phase) {
    // Partials near half the sample rate are dropped; at 44100 Hz the limit is 19845 Hz.
    if (hz <= 0 || hz >= rate * 0.45 || amp == 0) return;
    const long first = std::lround(start * rate);
    const long count = std::lround(length * rate);
    const long frames = static_cast<long>(out.size()) / channels;
    // After decay * rate steps the magnitude is 10^-3, which is -60 dB. `decay` must be positive.
    const std::complex<double> step = std::polar(std::pow(10.0, -3.0 / (decay * rate)), kTau * hz / rate);
    std::complex<double> z = std::polar(1.0, phase);
    for (long i = 0; i < count; ++i) {
        long frame = first + i;
        if (frame >= frames) break;
        if (frame >= 0) {
            const double t = double(i) / rate;
            // Capping the release at half the length leaves short notes time to rise.
            const double env = softRise(t, attack) * softRise(length - t, std::min(release, length * 0.5));
            out[static_cast<size_t>(frame * channels + channel)] += static_cast<float>(amp * env * z.imag());
        }
        // Steps even for frames before the buffer, so a negative `start` enters with the right
        // phase and decay.
        z *= step;
    }
}

// A `roomSize` from 0 to 1 gives feedback from 0.7 to 0.98; it must stay below 1 or the combs
// never die away.
Reverb::Reverb(int rate, double roomSize, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * roomSize)), damping_(static_cast<float>(damping)) {
    // Freeverb's delay lengths, tuned at 44.1 kHz; the right channel is spread by 23 samples.
    const int combLengths[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const int allPassLengths[4] = {556, 441, 341, 225};
    const double scale = rate / 44100.0;
    for (int ch = 0; ch < 2; ++ch) {
        for (int length : combLengths)
            combs_[ch].push_back({std::vector<float>(static_cast<size_t>((length + 23 * ch) * scale)), 0, 0});
        for (int length : allPassLengths)
            allPasses_[ch].push_back({std::vector<float>(static_cast<size_t>((length + 23 * ch) * scale)), 0});
    }
}

void Reverb::process(std::vector<float>& stereo, double wet) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        // Taken before the channel loop, since the left output overwrites stereo[i] while the
        // right still needs the dry mix.
        const float input = (stereo[i] + stereo[i + 1]) * 0.015f;
        for (int ch = 0; ch < 2; ++ch) {
            float sum = 0;
            for (Comb& c : combs_[ch]) {
                const float y = c.buffer[c.index];
                c.store = y * (1 - damping_) + c.store * damping_;
                c.buffer[c.index] = input + c.store * feedback_;
                c.index = (c.index + 1) % c.buffer.size();
                sum += y;
            }
            for (AllPass& a : allPasses_[ch]) {
                const float b = a.buffer[a.index];
                a.buffer[a.index] = sum + b * 0.5f;
                // The buffer must be written first, as it needs the incoming sum.
                sum = b - sum;
                a.index = (a.index + 1) % a.buffer.size();
            }
            stereo[i + static_cast<size_t>(ch)] += static_cast<float>(wet) * sum;
        }
    }
}

}  // namespace synth
