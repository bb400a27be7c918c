// The sound effects: one function per clip, each rendering a finished mono 44.1 kHz clip.
#include "Effects.h"

#include <algorithm>

#include "Dsp.h"
#include "Instruments.h"
#include "Loudness.h"

namespace synth {
namespace {

// Synthesises the game's short sounds out of notes and noise. A render function allocates a silent
// buffer, lets the instruments add notes to it, takes stereo work through roomToMono, and ends
// with trimmed and then finished. Instruments may lengthen the buffer, so it has to be cut back
// before finished fades its ends. The win jingle leaves this path, because a loop must be folded
// and not faded. Random draws share one generator per clip, so adding or moving a draw changes the
// ones after it.
constexpr int kRate = 44100;
// Every effect is matched to the same loudest-moment level; the game's volume does the rest.
constexpr double kTargetDb = -16;

Audio mono(double seconds) {
    Audio a;
    a.rate = kRate;
    a.channels = 1;
    a.samples.assign(static_cast<size_t>(seconds * kRate), 0.0f);
    return a;
}

Audio stereo(double seconds) {
    Audio a = mono(seconds);
    a.channels = 2;
    a.samples.assign(static_cast<size_t>(seconds * kRate) * 2, 0.0f);
    return a;
}

// A little room for the musical clips, then down to mono.
Audio roomToMono(Audio st, double wet) {
    Reverb room(kRate, 0.55, 0.4);
    room.process(st.samples, wet);
    Audio m = mono(st.seconds());
    // A note panned to the centre has gain 1 on both sides, so halving the sum keeps its level.
    // One panned hard to a side has 1.41 and 0, which averages to 0.71: the pans in the stereo
    // clips still affect how loud a note is in the mono result.
    for (size_t f = 0; f < m.samples.size(); ++f) m.samples[f] = 0.5f * (st.samples[2 * f] + st.samples[2 * f + 1]);
    return m;
}

Audio finished(Audio a) {
    finishOneShot(a, kTargetDb);
    return a;
}

// The last 0.8 s of a crowd dies away rather than stopping.
void fadeOutTail(Audio& a) {
    // Samples are indexed by frame, so the clip must already be mono. A clip shorter than 0.8 s is
    // faded from its first frame.
    const size_t frames = a.frames();
    const size_t tail = static_cast<size_t>(0.8 * a.rate);
    for (size_t f = frames > tail ? frames - tail : 0; f < frames; ++f)
        a.samples[f] = static_cast<float>(a.samples[f] * softRise(double(frames - f) / a.rate, 0.8));
}

Audio trimmed(Audio a, double seconds) {
    a.samples.resize(static_cast<size_t>(seconds * a.rate) * static_cast<size_t>(a.channels), 0.0f);
    return a;
}

// Noise through a band-pass whose centre glides from f0 over fMid to f1: a whoosh.
void sweep(Audio& out, double t, double length, double f0, double fMid, double f1, double q, double amp, Rng& rng) {
    // Unlike the instruments, this does not lengthen the buffer; frames that fall outside it are
    // dropped by the check below.
    const long first = std::lround(t * out.rate);
    Biquad band = Biquad::bandpass(out.rate, f0, q);
    const long count = std::lround(length * out.rate);
    for (long i = 0; i < count; ++i) {
        const double u = double(i) / count;
        if (i % 64 == 0) {
            // Two straight glides that meet at u = 0.5. With 400, 1800 and 3200 Hz, u = 0.25 gives
            // 1100 Hz and u = 0.75 gives 2500 Hz.
            const double f = u < 0.5 ? f0 + (fMid - f0) * (u * 2) : fMid + (f1 - fMid) * (u * 2 - 1);
            band.retune(Biquad::bandpass(out.rate, f, q));
        }
        // A squared sine starts at zero, peaks halfway and returns towards zero, so the whoosh has
        // no click at either end.
        const double env = std::sin(std::numbers::pi * u) * std::sin(std::numbers::pi * u);
        const long f = first + i;
        if (f >= 0 && static_cast<size_t>(f) < out.frames())
            for (int c = 0; c < out.channels; ++c)
                out.samples[static_cast<size_t>(f) * out.channels + c] +=
                    static_cast<float>(amp * env * band.process(rng.noise()));
    }
}

void sparkles(Audio& out, double t, double length, int count, Rng& rng, double amp = 0.12) {
    for (int i = 0; i < count; ++i)
        bell(out, t + rng.range(0, length), rng.range(2600, 4200), amp * rng.range(0.5, 1), rng.range(-0.8, 0.8),
             rng.range(0.25, 0.5));
}

Audio buttonClick() {
    Audio a = mono(0.09);
    Rng rng(1);
    bell(a, 0, 1750, 0.6, 0, 0.035);
    bell(a, 0, 3100, 0.25, 0, 0.02);
    noiseBurst(a, 0, 0.02, 0.5, 4200, 1.2, 0.0008, 0.006, 0, rng);
    return finished(trimmed(a, 0.09));
}

// A tile picked up: the clack of a hard tile, two pitches for the first and the second pick.
Audio tileClick(double pitch, uint64_t seed) {
    // `pitch` scales the notes and the noise centre but not the decay times, so 1.12 lifts 880 Hz
    // to about 986 Hz and the clack keeps its length.
    Audio a = mono(0.16);
    Rng rng(seed);
    marimba(a, 0, 880 * pitch, 0.35, 0, 0.06);
    bell(a, 0, 2300 * pitch, 0.45, 0, 0.05);
    bell(a, 0, 3650 * pitch, 0.2, 0, 0.03);
    noiseBurst(a, 0, 0.03, 0.6, 3000 * pitch, 0.8, 0.0006, 0.01, 0, rng);
    return finished(trimmed(a, 0.16));
}

// Picking a blocked tile: a low, muffled "bup-bup", clearly not a success.
Audio badClick() {
    Audio a = mono(0.34);
    for (auto [t, hz] : {std::pair{0.0, 196.0}, std::pair{0.13, 164.8}}) {
        // Odd multiples only, each weaker and shorter in proportion: 196, 588 and 980 Hz at 0.5,
        // 0.17 and 0.1, decaying over 0.14, 0.047 and 0.028 s. The top dies first, which gives the
        // muffled sound.
        for (int n : {1, 3, 5}) marimba(a, t, hz * n, 0.5 / n, 0, 0.14 / n);
    }
    return finished(trimmed(a, 0.34));
}

// A match: two bell notes a fourth or a fifth apart and a few glints.
Audio match(int low, int high, uint64_t seed) {
    Audio st = stereo(1.1);
    Rng rng(seed);
    bell(st, 0, noteHz(low), 0.45, -0.2, 1.0);
    bell(st, 0.075, noteHz(high), 0.4, 0.2, 0.9);
    sparkles(st, 0.06, 0.25, 4, rng);
    return finished(trimmed(roomToMono(st, 0.25), 1.1));
}

Audio lastTiles() {
    Audio st = stereo(1.6);
    Rng rng(40);
    const int notes[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) bell(st, i * 0.06, noteHz(notes[i]), 0.35, -0.6 + i * 0.24, 1.0);
    sparkles(st, 0.3, 0.6, 10, rng);
    return finished(trimmed(roomToMono(st, 0.3), 1.6));
}

// A short fanfare that loops: two bars at 120 beats a minute, notes ringing over the loop
// point continue at its start.
Audio winJingle() {
    const double beat = 0.5;
    const double loop = 8 * beat;
    Audio st = stereo(loop + 2);
    Rng rng(50);
    struct Note {
        double at, length;
        int midi;
    };
    const Note melody[] = {{0, 0.25, 67}, {0.33, 0.25, 67}, {0.66, 1.1, 72}, {2, 0.45, 76}, {2.5, 0.45, 74},
                           {3, 0.9, 72},  {4, 0.45, 69},    {4.5, 0.45, 72}, {5, 0.9, 74},  {6, 1.6, 76}};
    for (const Note& n : melody) brass(st, n.at * beat, n.length * beat, noteHz(n.midi), 0.22, 0.15);
    const int chords[4][3] = {{60, 64, 67}, {60, 64, 67}, {65, 69, 72}, {67, 71, 74}};
    for (int bar = 0; bar < 4; ++bar)
        for (int v = 0; v < 3; ++v)
            brass(st, bar * 2 * beat, 1.8 * beat, noteHz(chords[bar][v] - 12), 0.08, -0.3 + 0.3 * v);
    for (int b = 0; b < 8; b += 2) marimba(st, b * beat, noteHz(b % 4 == 0 ? 36 : 43), 0.5, 0, 0.5);
    // Bells on the off-beats. The last starts at 3.75 s with a decay of 0.4 s, so it rings across
    // the loop point at 4 s.
    for (int i = 0; i < 8; ++i) bell(st, (i + 0.5) * beat, noteHz(84 + (i % 3) * 4), 0.07, rng.range(-0.5, 0.5), 0.4);
    // Folding comes before the reverb, so the room also hears the notes wrapped onto the start.
    foldLoop(st, static_cast<size_t>(loop * kRate));
    processPeriodic(st.samples, [](std::vector<float>& s) { Reverb(kRate, 0.5, 0.4).process(s, 0.25); });
    Audio m = mono(loop);
    for (size_t f = 0; f < m.samples.size(); ++f) m.samples[f] = 0.5f * (st.samples[2 * f] + st.samples[2 * f + 1]);
    // finished would fade both ends and leave a dip at each repeat. finishLoop measures the RMS of
    // the whole clip, so -18 is not on the same scale as kTargetDb.
    finishLoop(m, -18);
    return m;
}

void applause(Audio& out, double from, double to, int claps, Rng& rng, double amp) {
    for (int i = 0; i < claps; ++i) {
        // More claps early, thinning out towards the end.
        const double u = rng.uniform();
        // An evenly drawn u of 0.5 lands at 0.35 of the span, so about half the claps fall in its
        // first 35 percent; they are four times as dense at the start as at the end.
        const double t = from + (to - from) * (u * u * 0.6 + u * 0.4);
        noiseBurst(out, t, 0.03, amp * rng.range(0.4, 1), rng.range(900, 2600), 1.1, 0.0008, 0.016,
                   rng.range(-0.9, 0.9), rng);
    }
}

Audio winCheer() {
    Audio st = stereo(3.4);
    Rng rng(60);
    for (int i = 0; i < 34; ++i)
        cheerVoice(st, rng.range(0.02, 0.45), rng.range(1.2, 2.6), rng.range(170, 420), 0.05, rng.range(-0.9, 0.9),
                   rng);
    applause(st, 0.1, 3.2, 1100, rng, 0.35);
    Audio m = roomToMono(st, 0.3);
    // The fade counts back from the end of the buffer, which must still be 3.4 s long here. The
    // longest voice needs 0.45 + 2.6 + 0.1 = 3.15 s; a note needing more than 3.4 s would push
    // part of the fade behind the cut below.
    fadeOutTail(m);
    return finished(trimmed(m, 3.4));
}

// The festive cheer: sleigh bells shaken in eighths, a merry bell tune, cheers and claps.
Audio winCheerSanta() {
    Audio st = stereo(3.6);
    Rng rng(70);
    const double eighth = 60.0 / 140 / 2;
    for (int i = 0; i * eighth < 3.2; ++i) {
        const double t = i * eighth + rng.range(-0.008, 0.008);
        const int jingles = i % 2 == 0 ? 5 : 3;
        for (int j = 0; j < jingles; ++j)
            bell(st, t + rng.range(0, 0.02), rng.range(3400, 7800), 0.05 * rng.range(0.6, 1.0), rng.range(-0.7, 0.7),
                 0.12);
    }
    const int tune[] = {79, 88, 86, 84, 79, 79, 81, 84};
    // Four notes two eighths apart, then four at single eighths: they start 0, 2, 4, 6, 8, 9, 10
    // and 11 eighths after 0.05 s.
    for (int i = 0; i < 8; ++i)
        bell(st, 0.05 + i * eighth * 2 * (i < 4 ? 1 : 0.5) + (i >= 4 ? 4 * eighth : 0), noteHz(tune[i]), 0.3, 0.2, 1.0);
    for (int i = 0; i < 16; ++i)
        cheerVoice(st, rng.range(0.3, 0.8), rng.range(1.2, 2.2), rng.range(180, 400), 0.04, rng.range(-0.9, 0.9), rng);
    applause(st, 0.4, 3.3, 700, rng, 0.28);
    Audio m = roomToMono(st, 0.3);
    fadeOutTail(m);
    return finished(trimmed(m, 3.6));
}

Audio startGame() {
    Audio st = stereo(1.3);
    Rng rng(80);
    sweep(st, 0, 0.45, 400, 1800, 3200, 2.5, 0.5, rng);
    const int chord[] = {48, 55, 60, 64, 67};
    for (int i = 0; i < 5; ++i) pluck(st, 0.32 + i * 0.05, noteHz(chord[i]), 0.3, -0.5 + i * 0.25, 1.2);
    return finished(trimmed(roomToMono(st, 0.25), 1.3));
}

Audio noMoreHints() {
    Audio a = mono(0.7);
    marimba(a, 0, noteHz(67), 0.5, 0, 0.45);
    marimba(a, 0.17, noteHz(64), 0.5, 0, 0.5);
    return finished(trimmed(a, 0.7));
}

Audio noMoreMoves() {
    Audio st = stereo(1.5);
    pad(st, 0, 1.4, noteHz(50), 0.12);
    pad(st, 0, 1.4, noteHz(57), 0.08);
    const int notes[] = {69, 65, 62};
    for (int i = 0; i < 3; ++i) marimba(st, i * 0.22, noteHz(notes[i]), 0.5, 0, 0.6);
    return finished(trimmed(roomToMono(st, 0.25), 1.5));
}

Audio menuSliding() {
    Audio a = mono(0.5);
    Rng rng(90);
    sweep(a, 0, 0.45, 700, 2600, 1000, 1.8, 0.9, rng);
    return finished(trimmed(a, 0.5));
}

Audio popupOpen() {
    Audio a = mono(0.32);
    // A bubble: a sine gliding up, then a small bell.
    const long n = static_cast<long>(0.16 * kRate);
    // The phase is summed step by step because the frequency changes; the sine of hz times t would
    // overshoot the pitch while hz rises.
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double hz = 420 + 520 * softRise(t, 0.07);
        phase += kTau * hz / kRate;
        // The last factor falls by 60 dB over 0.16 s. Indexing the buffer directly stays in range
        // because the bubble fills only half of the 0.32 s clip.
        a.samples[static_cast<size_t>(i)] +=
            static_cast<float>(0.5 * std::sin(phase) * softRise(t, 0.004) * std::pow(10.0, -3 * t / 0.16));
    }
    bell(a, 0.05, 1760, 0.12, 0, 0.22);
    return finished(trimmed(a, 0.32));
}

Audio joystickNav() {
    Audio a = mono(0.07);
    bell(a, 0, 2400, 0.5, 0, 0.03);
    bell(a, 0, 4800, 0.1, 0, 0.015);
    return finished(trimmed(a, 0.07));
}

Audio newHighScore() {
    Audio st = stereo(2.1);
    Rng rng(100);
    const int arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) bell(st, i * 0.09, noteHz(arpeggio[i]), 0.35, -0.4 + 0.27 * i, 0.9);
    for (int m : {72, 76, 79}) brass(st, 0.42, 1.0, noteHz(m), 0.12, 0);
    for (int m : {84, 88, 91}) bell(st, 0.42, noteHz(m), 0.22, 0, 1.4);
    sparkles(st, 0.45, 0.8, 12, rng);
    return finished(trimmed(roomToMono(st, 0.3), 2.1));
}

Audio score() {
    Audio a = mono(0.4);
    for (auto [t, midi] : {std::pair{0.0, 83}, std::pair{0.07, 88}}) {
        // The first note is a short pickup; the second starts at 0.07 s and decays over 0.32 s,
        // which just fits the 0.4 s clip.
        bell(a, t, noteHz(midi), 0.4, 0, t == 0 ? 0.08 : 0.32);
        bell(a, t, noteHz(midi) * 3, 0.08, 0, t == 0 ? 0.05 : 0.15);
    }
    return finished(trimmed(a, 0.4));
}

Audio unlock() {
    Audio st = stereo(1.5);
    Rng rng(110);
    noiseBurst(st, 0, 0.03, 0.5, 2500, 1.0, 0.0006, 0.012, 0, rng);
    marimba(st, 0, 1200, 0.3, 0, 0.04);
    const int scale[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
    for (int i = 0; i < 11; ++i) pluck(st, 0.08 + i * 0.035, noteHz(scale[i]), 0.18, -0.7 + 0.14 * i, 0.9);
    bell(st, 0.5, noteHz(96), 0.25, 0.3, 1.0);
    sparkles(st, 0.45, 0.5, 8, rng);
    return finished(trimmed(roomToMono(st, 0.3), 1.5));
}

Audio afterBonusVideo() {
    Audio st = stereo(1.8);
    Rng rng(120);
    for (int m : {67, 71, 74}) brass(st, 0, 0.22, noteHz(m), 0.12, 0);
    for (int m : {72, 76, 79}) brass(st, 0.26, 0.95, noteHz(m), 0.13, 0);
    bell(st, 0.26, noteHz(84), 0.25, 0, 1.2);
    sparkles(st, 0.3, 0.7, 10, rng);
    return finished(trimmed(roomToMono(st, 0.3), 1.8));
}

}  // namespace

// The table holds functions, so nothing is rendered until a caller invokes `render`. The lower
// note of the match clips climbs from 76 to 86; the upper one lies five semitones above it, or
// four in match4.
std::vector<Clip> effectClips() {
    return {
        {"button_click", buttonClick},
        {"click1a", [] { return tileClick(1.0, 10); }},
        {"click1b", [] { return tileClick(1.12, 11); }},
        {"bad_click", badClick},
        {"match1", [] { return match(76, 81, 21); }},
        {"match2", [] { return match(79, 84, 22); }},
        {"match3", [] { return match(81, 86, 23); }},
        {"match4", [] { return match(84, 88, 24); }},
        {"match5", [] { return match(86, 91, 25); }},
        {"last_tiles", lastTiles},
        {"win_jingle", winJingle},
        {"win_cheer", winCheer},
        {"win_cheer_santa", winCheerSanta},
        {"start_game", startGame},
        {"no_more_hints", noMoreHints},
        {"no_more_moves", noMoreMoves},
        {"menu_sliding", menuSliding},
        {"popup_open", popupOpen},
        {"joystick_nav", joystickNav},
        {"new_high_score", newHighScore},
        {"score", score},
        {"unlock", unlock},
        {"after_bonus_video", afterBonusVideo},
    };
}

}  // namespace synth
