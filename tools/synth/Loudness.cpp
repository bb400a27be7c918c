// Loudness matching and the numbers a listener would check: peak, loudness, DC, loop seam.
#include "Loudness.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace synth {
namespace {

// Brings clips to a target level and measures them, working on interleaved samples. One-shots are
// judged by their loudest 30 ms and have their ends faded; loops are judged by the RMS of the
// whole clip and are not faded, which keeps the seam. In both, DC goes first so that it does not
// count as level, and the limiter follows the gain, because the gain can lift peaks over the
// ceiling. Limiting may therefore leave a clip a little below its target.
constexpr double kCeiling = 0.891;  // -1 dBFS

double toDb(double v) {
    // The floor turns silence into -180 dB instead of minus infinity.
    return 20 * std::log10(std::max(v, 1e-9));
}

double loudestWindow(const Audio& a) {
    const size_t window = static_cast<size_t>(0.03 * a.rate) * static_cast<size_t>(a.channels);
    double sum = 0, best = 0;
    for (size_t i = 0; i < a.samples.size(); ++i) {
        sum += double(a.samples[i]) * a.samples[i];
        // A running sum: each sample leaves again once the window has passed it. Clips shorter
        // than the window are averaged over their own length below.
        if (i >= window) sum -= double(a.samples[i - window]) * a.samples[i - window];
        best = std::max(best, sum);
    }
    const size_t n = std::min(window, a.samples.size());
    return n == 0 ? 0 : std::sqrt(best / n);
}

double averageRms(const Audio& a) {
    double sum = 0;
    for (float s : a.samples) sum += double(s) * s;
    return a.samples.empty() ? 0 : std::sqrt(sum / a.samples.size());
}

void scale(Audio& a, double gain) {
    for (float& s : a.samples) s = static_cast<float>(s * gain);
}

// Per-frame gain that keeps every sample under the ceiling; the minimum over +-2 ms followed by a
// moving average of the same width never exceeds the gain a peak needs, and has no corners.
void limit(Audio& a) {
    const size_t frames = a.frames();
    const int ch = a.channels;
    std::vector<double> need(frames, 1.0);
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < ch; ++c) {
            const double v = std::abs(a.samples[f * ch + c]);
            // The channel that needs the lowest gain sets it for the whole frame, so the stereo
            // balance holds. A sample at 1.782 needs 0.5.
            if (v > kCeiling) need[f] = std::min(need[f], kCeiling / v);
        }
    if (std::all_of(need.begin(), need.end(), [](double g) { return g >= 1.0; })) return;
    const size_t half = static_cast<size_t>(0.002 * a.rate);
    // An empty clip has already returned above, so frames - 1 cannot wrap round.
    auto around = [&](size_t f) { return std::pair{f > half ? f - half : 0, std::min(frames - 1, f + half)}; };
    std::vector<double> lowest(frames), smooth(frames);
    for (size_t f = 0; f < frames; ++f) {
        const auto [from, to] = around(f);
        lowest[f] = *std::min_element(need.begin() + static_cast<long>(from), need.begin() + static_cast<long>(to) + 1);
    }
    for (size_t f = 0; f < frames; ++f) {
        const auto [from, to] = around(f);
        double sum = 0;
        for (size_t m = from; m <= to; ++m) sum += lowest[m];
        // A peak lies inside the window of each neighbour averaged here, so none of these minima
        // exceeds the gain it needs, and neither does their mean.
        smooth[f] = sum / double(to - from + 1);
    }
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < ch; ++c)
            a.samples[f * ch + c] = static_cast<float>(a.samples[f * ch + c] * std::min(1.0, smooth[f]));
}

void removeDcByFilter(Audio& a) {
    // A gentle high-pass at 15 Hz: the mean of a short clip is not its DC.
    for (int c = 0; c < a.channels; ++c) {
        // Each channel gets its own filter, since a filter carries past samples forward.
        Biquad hp = Biquad::highpass(a.rate, 15, 0.707);
        for (size_t f = 0; f < a.frames(); ++f) {
            float& s = a.samples[f * a.channels + c];
            s = static_cast<float>(hp.process(s));
        }
    }
}

// Subtracting one constant shifts both ends of a loop alike, where a filter starting from rest
// would treat the start differently from the end.
void removeMean(Audio& a) {
    for (int c = 0; c < a.channels; ++c) {
        double sum = 0;
        for (size_t f = 0; f < a.frames(); ++f) sum += a.samples[f * a.channels + c];
        const double mean = a.frames() ? sum / a.frames() : 0;
        for (size_t f = 0; f < a.frames(); ++f) a.samples[f * a.channels + c] -= static_cast<float>(mean);
    }
}

void fadeEnds(Audio& a, double in, double out) {
    const size_t frames = a.frames();
    for (size_t f = 0; f < frames; ++f) {
        const double t = double(f) / a.rate;
        const double g = softRise(t, in) * softRise(double(frames - 1 - f) / a.rate, out);
        for (int c = 0; c < a.channels; ++c)
            a.samples[f * a.channels + c] = static_cast<float>(a.samples[f * a.channels + c] * g);
    }
}

}  // namespace

Stats measure(const Audio& a) {
    Stats s{};
    double peak = 0, sum = 0, steps = 0;
    for (float v : a.samples) {
        peak = std::max(peak, double(std::abs(v)));
        sum += v;
    }
    const int ch = a.channels;
    for (size_t i = ch; i < a.samples.size(); ++i) steps += std::abs(a.samples[i] - a.samples[i - ch]);
    const double typicalStep = a.samples.size() > size_t(ch) ? steps / (a.samples.size() - ch) : 0;
    double seam = 0;
    if (a.frames() > 1)
        for (int c = 0; c < ch; ++c)
            seam = std::max(seam, double(std::abs(a.samples[a.samples.size() - ch + c] - a.samples[c])));
    s.peakDb = toDb(peak);
    s.loudDb = toDb(loudestWindow(a));
    s.averageDb = toDb(averageRms(a));
    s.dc = a.samples.empty() ? 0 : sum / a.samples.size();
    // A value of 1 means the jump from the last frame to the first is as large as an average step;
    // a constant clip gives 0.
    s.seam = typicalStep > 0 ? seam / typicalStep : 0;
    return s;
}

void finishOneShot(Audio& a, double targetDb) {
    removeDcByFilter(a);
    fadeEnds(a, 0.0015, 0.02);
    // A clip at -22 dB with a target of -16 is multiplied by about 2. Silence yields a huge gain,
    // but zero samples stay zero.
    scale(a, std::pow(10.0, (targetDb - toDb(loudestWindow(a))) / 20));
    limit(a);
    fadeEnds(a, 0.0015, 0.02);
}

void finishLoop(Audio& a, double targetDb) {
    removeMean(a);
    scale(a, std::pow(10.0, (targetDb - toDb(averageRms(a))) / 20));
    limit(a);
}

}  // namespace synth
