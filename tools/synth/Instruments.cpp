// Instruments of the synthesiser, each adding one note into a mono or stereo clip.
#include "Instruments.h"

#include <algorithm>
#include <array>

namespace synth {
namespace {

// Constant-power pan: the gain of channel `ch` (0 left, 1 right) for `pan` in -1..1.
double panGain(int channels, int ch, double pan) {
    if (channels == 1) return 1;
    // The angle runs from 0 to pi/2. In the centre both gains are cos(pi/4) * sqrt2 = 1; hard left
    // gives 1.41 and 0. The two squares add up to 2 at every pan.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    return ch == 0 ? std::cos(angle) * std::numbers::sqrt2 : std::sin(angle) * std::numbers::sqrt2;
}

void partial(Audio& out, double start, double hz, double amp, double decay, double attack, double length, double pan,
             double release = 0.05, double phase = 0) {
    for (int ch = 0; ch < out.channels; ++ch)
        addPartial(out.samples, out.channels, ch, out.rate, start, hz, amp * panGain(out.channels, ch, pan), decay,
                   attack, length, release, phase);
}

// Only grows the buffer, by whole frames; the extra frame makes up for the truncation. Instruments
// call it before adding a note because mix drops what lies past the end.
void ensureLength(Audio& out, double seconds) {
    const size_t needed = static_cast<size_t>(seconds * out.rate + 1) * static_cast<size_t>(out.channels);
    if (out.samples.size() < needed) out.samples.resize(needed, 0.0f);
}

void mix(Audio& out, double t, const std::vector<double>& mono, double pan) {
    const long first = std::lround(t * out.rate);
    for (size_t i = 0; i < mono.size(); ++i) {
        const long frame = first + static_cast<long>(i);
        if (frame < 0 || static_cast<size_t>(frame) >= out.frames()) continue;
        for (int ch = 0; ch < out.channels; ++ch)
            out.samples[static_cast<size_t>(frame) * out.channels + ch] +=
                static_cast<float>(mono[i] * panGain(out.channels, ch, pan));
    }
}

}  // namespace

void pluck(Audio& out, double t, double hz, double amp, double pan, double decay, double brightness) {
    // A plucked string: partials shaped by the pluck position, the high ones dying first, and a
    // touch of stiffness that stretches them a little, like a guzheng.
    ensureLength(out, t + decay + 0.1);
    const double position = 0.23, stiffness = 0.00015;
    double weight = 1;
    for (int n = 1; n <= 16; ++n, weight *= brightness) {
        // The stretch grows with the square of n: partial 16 sits about 1.9 percent above 16 * hz.
        const double f = n * hz * std::sqrt(1 + stiffness * n * n);
        // A string plucked at 0.23 of its length hardly sounds the partials that have a node near
        // there: the sine factor is 0.99 for n = 2 but 0.03 for n = 13.
        const double a = amp * weight * std::abs(std::sin(n * std::numbers::pi * position)) / std::pow(n, 1.1);
        const double d = decay / (1 + 0.45 * (n - 1));
        partial(out, t, f, a, d, 0.004, d, pan, d * 0.3, n * 0.7);
    }
}

void bell(Audio& out, double t, double hz, double amp, double pan, double decay) {
    ensureLength(out, t + decay + 0.1);
    // Ratios such as 2.76 and 5.4, which are not whole numbers, give the metallic sound. The three
    // tables are read with one index, so they must stay aligned. The highest partial gets 0.15 of
    // the decay: the strike is bright, then the fundamental rings on.
    const std::array<double, 6> ratio{1, 2.0, 2.76, 4.07, 5.4, 8.93};
    const std::array<double, 6> level{1, 0.45, 0.35, 0.18, 0.12, 0.05};
    const std::array<double, 6> life{1, 0.75, 0.5, 0.35, 0.25, 0.15};
    for (size_t i = 0; i < ratio.size(); ++i)
        partial(out, t, hz * ratio[i], amp * level[i], decay * life[i], 0.002, decay * life[i], pan,
                decay * life[i] * 0.3, double(i));
}

void marimba(Audio& out, double t, double hz, double amp, double pan, double decay) {
    ensureLength(out, t + decay + 0.1);
    partial(out, t, hz, amp, decay, 0.003, decay, pan, decay * 0.3);
    partial(out, t, hz * 3.93, amp * 0.3, decay * 0.25, 0.002, decay * 0.25, pan, decay * 0.08);
    partial(out, t, hz * 9.8, amp * 0.08, decay * 0.1, 0.001, decay * 0.1, pan, decay * 0.03);
}

void pad(Audio& out, double t, double length, double hz, double amp, double width) {
    // Two voices a few cents apart, one to each side, with soft harmonics: warm and wide.
    ensureLength(out, t + length + 0.1);
    // Attack and release together take at most 0.9 of the length, so a short pad still swells and
    // fades: 1.4 s gives 0.56 s and 0.7 s.
    const double attack = std::min(1.2, length * 0.4), release = std::min(1.6, length * 0.5);
    for (int voice = 0; voice < 2; ++voice) {
        // Voices 0.6 percent apart drift in and out of phase: at 220 Hz they beat about 1.3 times
        // a second.
        const double detune = voice == 0 ? 0.997 : 1.003;
        const double pan = voice == 0 ? -width : width;
        for (int n = 1; n <= 8; ++n)
            partial(out, t, hz * n * detune, amp * 0.5 / std::pow(n, 1.7), 1e6, attack, length, pan, release,
                    n * 1.3 + voice);
    }
}

void flute(Audio& out, double t, double length, double hz, double amp, double pan, Rng& rng) {
    ensureLength(out, t + length + 0.1);
    const int rate = out.rate;
    std::vector<double> mono(static_cast<size_t>(length * rate));
    // The centre is capped at 0.4 of the sample rate, as a band-pass has to stay below half of it.
    Biquad breath = Biquad::bandpass(rate, std::min(hz * 2, rate * 0.4), 1.5);
    double phase = 0;
    for (size_t i = 0; i < mono.size(); ++i) {
        const double s = double(i) / rate;
        const double vibrato = 1 + 0.004 * softRise(s - 0.25, 0.3) * std::sin(kTau * 5.2 * s);
        // With vibrato the frequency keeps changing, so the phase is summed; the overtones use
        // multiples of the same phase and stay locked to it.
        phase += kTau * hz * vibrato / rate;
        const double env = window(s, 0.09, length, 0.25);
        const double tone = std::sin(phase) + 0.22 * std::sin(2 * phase + 0.5) + 0.07 * std::sin(3 * phase + 1.1);
        mono[i] = amp * env * (tone + 0.35 * breath.process(rng.noise()));
    }
    mix(out, t, mono, pan);
}

void brass(Audio& out, double t, double length, double hz, double amp, double pan) {
    // Bright harmonics swell in a little after the fundamental, as a horn speaks.
    ensureLength(out, t + length + 0.1);
    for (int n = 1; n <= 12; ++n) {
        const double a = amp * std::exp(-0.22 * n) / n * 1.6;
        // The attack grows from 28 ms for n = 1 to 116 ms for n = 12. A decay of 1e6 s is in
        // effect none, so the tone holds until its release.
        partial(out, t, hz * n, a, 1e6, 0.02 + 0.008 * n, length, pan, 0.12, n * 0.4);
    }
}

void noiseBurst(Audio& out, double t, double length, double amp, double hz, double q, double attack, double decay,
                double pan, Rng& rng) {
    ensureLength(out, t + length + 0.1);
    const int rate = out.rate;
    std::vector<double> mono(static_cast<size_t>(length * rate));
    Biquad band = Biquad::bandpass(rate, std::min(hz, rate * 0.45), q);
    for (size_t i = 0; i < mono.size(); ++i) {
        const double s = double(i) / rate;
        // Three factors: the attack, a decay that reaches -60 dB at s = decay, and a closing fade
        // of 10 ms, or half the length when that is shorter, so a burst that is still sounding at
        // its end does not click.
        const double env =
            softRise(s, attack) * std::pow(10.0, -3 * s / decay) * softRise(length - s, std::min(0.01, length / 2));
        mono[i] = amp * env * band.process(rng.noise());
    }
    mix(out, t, mono, pan);
}

void cheerVoice(Audio& out, double t, double length, double hz, double amp, double pan, Rng& rng) {
    ensureLength(out, t + length + 0.1);
    const int rate = out.rate;
    std::vector<double> mono(static_cast<size_t>(length * rate));
    // "Ah" to "ay": the formants move up over the voice's length.
    const double f1a = rng.range(650, 800), f1b = rng.range(450, 550);
    const double f2a = rng.range(1100, 1300), f2b = rng.range(1800, 2200);
    const double vibratoHz = rng.range(4.5, 6.5);
    double phase = rng.uniform();
    for (size_t i = 0; i < mono.size(); ++i) {
        const double s = double(i) / rate;
        // The pitch climbs by a quarter over the first 35 percent of the note, say from 300 Hz to
        // 375 Hz, with a wobble of 1.2 percent on top.
        const double pitch =
            hz * (1 + 0.25 * softRise(s, length * 0.35)) * (1 + 0.012 * std::sin(kTau * vibratoHz * s));
        phase += pitch / rate;
        phase -= std::floor(phase);
        mono[i] = 2 * phase - 1;  // sawtooth; the formant filters below take its harsh top off
    }
    std::vector<double> voiced(mono.size());
    Biquad f1 = Biquad::bandpass(rate, f1a, 4), f2 = Biquad::bandpass(rate, f2a, 6);
    const size_t block = 256;
    for (size_t i = 0; i < mono.size(); ++i) {
        if (i % block == 0) {
            const double u = double(i) / mono.size();
            f1.retune(Biquad::bandpass(rate, f1a + (f1b - f1a) * u, 4));
            f2.retune(Biquad::bandpass(rate, f2a + (f2b - f2a) * u, 6));
        }
        const double s = double(i) / rate;
        voiced[i] = amp * window(s, 0.08, length, length * 0.45) * (f1.process(mono[i]) + 0.6 * f2.process(mono[i]));
    }
    mix(out, t, voiced, pan);
}

// `loopFrames` must not be zero, since positions are taken modulo it. Samples that land on the
// same place are summed, and a rendering shorter than the loop leaves silence.
void foldLoop(Audio& audio, size_t loopFrames, size_t prerollFrames) {
    const size_t ch = static_cast<size_t>(audio.channels);
    const size_t loopSamples = loopFrames * ch, preSamples = prerollFrames * ch;
    std::vector<float> loop(loopSamples, 0.0f);
    for (size_t i = 0; i < audio.samples.size(); ++i) {
        // Position relative to the loop start, wrapped into the loop (the pre-roll is negative).
        const long relative = static_cast<long>(i) - static_cast<long>(preSamples);
        // Integer division rounds towards zero, so negative positions are shifted to round down.
        // In stereo, -1 becomes frame -1, channel 1; plain division would give frame 0, channel
        // -1.
        const long frame = relative >= 0 ? relative / static_cast<long>(ch)
                                         : (relative - static_cast<long>(ch) + 1) / static_cast<long>(ch);
        const long channel = relative - frame * static_cast<long>(ch);
        // The remainder of a negative frame is not positive, hence the added loop length: in a
        // loop of 100, frame -1 goes to 99 and frame 105 to 5.
        const long wrapped =
            ((frame % static_cast<long>(loopFrames)) + static_cast<long>(loopFrames)) % static_cast<long>(loopFrames);
        loop[static_cast<size_t>(wrapped) * ch + static_cast<size_t>(channel)] += audio.samples[i];
    }
    audio.samples = std::move(loop);
}

}  // namespace synth
