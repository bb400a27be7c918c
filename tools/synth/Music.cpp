// The music: two title tunes and a game tune, calm pentatonic pieces that loop without a seam.
//
// Each tune is written by a small fixed-seed composer: a chord progression played by a soft pad
// and a plucked bass, an arpeggio where the tune wants motion, and a melody built from phrases
// (A A' B A and a quiet tail that leads back to the start). Notes are rendered into a buffer a
// little longer than the loop, the overhang is folded back onto the start, and the reverb runs
// over two copies of the loop, so the end flows into the beginning with no click and no gap.
#include "Music.h"

#include <algorithm>
#include <array>

#include "Dsp.h"
#include "Instruments.h"
#include "Loudness.h"

namespace synth {
namespace {

constexpr int kRate = 22050;
constexpr double kTargetDb = -20;

enum class Lead { Pluck, Flute, SparsePluck };

struct Tune {
    double bpm;
    int bars;
    int root;                                   // MIDI note of the key's tonic (octave 4)
    std::vector<int> scale;                     // semitones of the pentatonic scale
    std::vector<std::vector<int>> progression;  // one chord per bar (semitones above the root), cycled
    Lead lead;
    bool arpeggio;
    double reverbWet;
    uint64_t seed;
};

struct Note {
    double beat;
    double beats;
    int midi;
};

// Rhythms of one 4/4 bar in beats; a negative length is a rest.
const std::vector<std::vector<double>> kFlowing{{1, 1, 1, 1}, {1.5, 0.5, 2},    {0.5, 0.5, 1, 2},
                                                {2, 1, 1},    {1, 0.5, 0.5, 2}, {3, 1},
                                                {1, 1, 2},    {2, -1, 1},       {0.5, 0.5, 0.5, 0.5, 2}};
const std::vector<std::vector<double>> kSparse{{4}, {2, -2}, {-2, 2}, {3, -1}, {-1, 1, 2}, {2, 2}};

class Composer {
public:
    explicit Composer(const Tune& tune) : tune_(tune), rng_(tune.seed) {
        for (int m = tune.root + 10; m <= tune.root + 26; ++m)
            if (inScale(m)) range_.push_back(m);
        index_ = static_cast<int>(range_.size() / 2);
    }

    std::vector<int> chord(int bar) const {
        return tune_.progression[static_cast<size_t>(bar) % tune_.progression.size()];
    }

    // A four-bar phrase starting at `firstBar`, its pitches led by the chords.
    std::vector<Note> phrase(int firstBar, uint64_t seed, int registerShift) {
        Rng local(seed);
        std::vector<Note> notes;
        const auto& bank = tune_.lead == Lead::SparsePluck ? kSparse : kFlowing;
        for (int b = 0; b < 4; ++b) {
            const int bar = firstBar + b;
            const auto& rhythm = bank[static_cast<size_t>(local.below(static_cast<int>(bank.size())))];
            double beat = 0;
            for (size_t i = 0; i < rhythm.size(); ++i) {
                const double length = std::abs(rhythm[i]);
                if (rhythm[i] > 0) {
                    const bool strong = beat == 0 || beat == 2;
                    const bool last = b == 3 && i + 1 == rhythm.size();
                    step(local, registerShift);
                    if (strong || last) snapToChord(chord(bar), last);
                    notes.push_back({bar * 4 + beat, length, range_[static_cast<size_t>(index_)]});
                }
                beat += length;
            }
        }
        return notes;
    }

    // A A' B A, then a tail of one long tonic-ward note and rests.
    std::vector<Note> melody() {
        std::vector<Note> all;
        const int sections = tune_.bars / 4 - 1;
        const uint64_t a = tune_.seed * 31 + 1, b = tune_.seed * 31 + 2;
        for (int s = 0; s < sections; ++s) {
            const int first = s * 4;
            std::vector<Note> p;
            const bool isB = sections > 3 && (s == sections - 2 || (sections > 4 && s == sections - 3));
            if (isB)
                p = phrase(first, b + static_cast<uint64_t>(s), 2);
            else
                p = phrase(first, a, 0);
            // A': the same phrase with its last bar answered differently.
            if (s == 1 && !isB) {
                std::erase_if(p, [&](const Note& n) { return n.beat >= (first + 3) * 4; });
                std::vector<Note> answer = phrase(first, a + 7, 0);
                for (const Note& n : answer)
                    if (n.beat >= (first + 3) * 4) p.push_back(n);
            }
            all.insert(all.end(), p.begin(), p.end());
        }
        const int tail = sections * 4;
        snapToChord(chord(tail), true);
        all.push_back({tail * 4.0, 6, range_[static_cast<size_t>(index_)]});
        return all;
    }

private:
    bool inScale(int midi) const {
        const int pc = ((midi - tune_.root) % 12 + 12) % 12;
        return std::find(tune_.scale.begin(), tune_.scale.end(), pc) != tune_.scale.end();
    }

    void step(Rng& rng, int registerShift) {
        static const std::array<int, 8> moves{-2, -1, -1, 0, 1, 1, 2, -1};
        int next = index_ + moves[static_cast<size_t>(rng.below(8))];
        const int centre = static_cast<int>(range_.size() / 2) + registerShift;
        if (next < centre - 4) next += 2;
        if (next > centre + 4) next -= 2;
        index_ = std::clamp(next, 0, static_cast<int>(range_.size()) - 1);
    }

    void snapToChord(const std::vector<int>& chordTones, bool preferRoot) {
        auto fits = [&](int midi) {
            const int pc = ((midi - tune_.root) % 12 + 12) % 12;
            if (preferRoot) return pc == ((chordTones[0] % 12) + 12) % 12;
            return std::any_of(chordTones.begin(), chordTones.end(), [&](int t) { return ((t % 12) + 12) % 12 == pc; });
        };
        for (int d = 0; d < static_cast<int>(range_.size()); ++d)
            for (int sign : {0, -1, 1}) {
                const int i = index_ + sign * d;
                if (i >= 0 && i < static_cast<int>(range_.size()) && fits(range_[static_cast<size_t>(i)])) {
                    index_ = i;
                    return;
                }
            }
    }

    const Tune& tune_;
    Rng rng_;
    std::vector<int> range_;
    int index_;
};

Audio render(const Tune& tune) {
    const double beat = 60.0 / tune.bpm;
    const double bar = 4 * beat;
    const double loop = tune.bars * bar;
    Audio out;
    out.rate = kRate;
    out.channels = 2;
    // Everything is placed one second into the buffer, so notes nudged before the downbeat exist.
    const double pre = 1.0;
    out.samples.assign(static_cast<size_t>((pre + loop + 8) * kRate) * 2, 0.0f);
    Rng rng(tune.seed + 1000);
    Composer composer(tune);

    for (int b = 0; b < tune.bars; ++b) {
        const std::vector<int> chord = composer.chord(b);
        const double t = pre + b * bar;
        // Pad voicing around the octave below middle C's neighbourhood.
        for (int offset : chord) {
            int m = tune.root + offset;
            while (m > 67) m -= 12;
            while (m < 52) m += 12;
            pad(out, t, bar + 0.9, noteHz(m), 0.045);
        }
        int bass = tune.root + chord[0] - 12;
        while (bass > 50) bass -= 12;
        pluck(out, t, noteHz(bass), 0.26, 0, 3.0, 0.7);
        if (tune.lead != Lead::SparsePluck) pluck(out, t + 2 * beat, noteHz(bass + 7), 0.14, 0.1, 2.2, 0.7);
        if (tune.arpeggio) {
            const int steps = tune.lead == Lead::SparsePluck ? 4 : 8;
            for (int i = 0; i < steps; ++i) {
                const int tone = chord[static_cast<size_t>(i % static_cast<int>(chord.size()))] +
                                 (i >= static_cast<int>(chord.size()) ? 12 : 0);
                const double at = t + i * (bar / steps);
                pluck(out, at, noteHz(tune.root + tone), 0.07 * rng.range(0.8, 1.0), i % 2 ? 0.45 : -0.45, 1.6, 0.8);
            }
        }
        if (tune.lead == Lead::SparsePluck && b % 2 == 1)
            bell(out, t + 3 * beat, noteHz(tune.root + 24 + chord[1]), 0.04, rng.range(-0.6, 0.6), 2.5);
    }

    for (const Note& n : composer.melody()) {
        const double t = pre + n.beat * beat + rng.range(-0.006, 0.006);  // a human hand is never exact
        const double length = n.beats * beat;
        switch (tune.lead) {
            case Lead::Pluck:
                if (n.beats >= 1 && rng.uniform() < 0.22) pluck(out, t - 0.07, noteHz(n.midi + 2), 0.12, 0.25, 0.5);
                pluck(out, t, noteHz(n.midi), 0.26, 0.2, std::max(1.6, length * 1.2));
                break;
            case Lead::Flute:
                flute(out, t, length * 0.96, noteHz(n.midi), 0.11, 0.15, rng);
                break;
            case Lead::SparsePluck:
                pluck(out, t, noteHz(n.midi), 0.22, 0.2, 3.0, 0.75);
                bell(out, t, noteHz(n.midi), 0.035, -0.2, 2.0);
                break;
        }
    }

    foldLoop(out, static_cast<size_t>(loop * kRate), static_cast<size_t>(pre * kRate));
    processPeriodic(out.samples, [&](std::vector<float>& s) { Reverb(kRate, 0.82, 0.45).process(s, tune.reverbWet); });
    finishLoop(out, kTargetDb);
    return out;
}

// Tonic, relative minor, subdominant... written as semitones above the key's tonic.
const std::vector<int> kMajorPentatonic{0, 2, 4, 7, 9};
const std::vector<int> kMinorPentatonic{0, 3, 5, 7, 10};

}  // namespace

std::vector<Clip> musicClips() {
    return {
        // "Jade Garden": D major pentatonic, a guzheng-like pluck over pads, 76 bpm, 20 bars.
        {"title1",
         [] {
             return render(
                 {76,
                  20,
                  62,
                  kMajorPentatonic,
                  {{0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {0, 4, 7}, {0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {7, 12, 14}},
                  Lead::Pluck,
                  false,
                  0.32,
                  7});
         }},
        // "River Lanterns": A minor pentatonic, a flute over plucked arpeggios, 84 bpm, 24 bars.
        {"title2",
         [] {
             return render(
                 {84,
                  24,
                  57,
                  kMinorPentatonic,
                  {{0, 3, 7}, {8, 12, 15}, {10, 14, 17}, {0, 3, 7}, {0, 3, 7}, {5, 8, 12}, {10, 14, 17}, {0, 3, 7}},
                  Lead::Flute,
                  true,
                  0.35,
                  11});
         }},
        // "Quiet Stones": G major pentatonic, slow and sparse so it sits behind play, 66 bpm, 24 bars.
        {"game",
         [] {
             return render(
                 {66,
                  24,
                  55,
                  kMajorPentatonic,
                  {{0, 4, 7}, {0, 4, 7}, {9, 12, 16}, {9, 12, 16}, {5, 9, 12}, {5, 9, 12}, {2, 7, 11}, {0, 4, 7}},
                  Lead::SparsePluck,
                  true,
                  0.42,
                  19});
         }},
    };
}

}  // namespace synth
