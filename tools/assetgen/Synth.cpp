/*
 * Builds a sound effect by adding short synthetic layers into one buffer of samples. renderEffect
 * looks up the manifest entry's recipe in a table, runs it on a fresh buffer, then fades the edges
 * and sets the level. The voices a recipe calls each hand render a function that is called for one
 * sample after another, so oscillator phase and filter state carry over between calls. Random
 * values come from one generator per effect, seeded with the entry's name, so the order of the
 * layers decides which values each one draws. The table is constant once built, and the state that
 * changes belongs to the single effect.
 */
#include "Synth.h"

#include <array>
#include <functional>
#include <map>
#include <sstream>

namespace assetgen {

namespace {

// A buffer of the effect's length with the voices the recipes are built from.
struct Fx {
    // Layers are summed here and may go well past 1.0 in between; the level is set once, after the
    // recipe has finished.
    Samples s;
    // Shared by all layers of the effect: a noise layer draws one value per sample, so adding,
    // lengthening or moving one changes the random times and pitches drawn after it.
    Random rng;
    // At least 0.02 s is allocated even for zero or negative seconds, so recipes can divide by the
    // length.
    Fx(double seconds, uint64_t seed)
        : s(static_cast<size_t>(std::max(0.02, seconds) * kSampleRate), 0.f), rng(seed) {}
    // Worked out from the sample count, so recipes see the length after the minimum and the
    // rounding down to whole samples, not the seconds that were asked for.
    double length() const { return static_cast<double>(s.size()) / kSampleRate; }

    // Calls f in sample order with the time since t0 and adds the result to what is already in the
    // buffer. Voices rely on that order, because their functions advance a phase or a filter by
    // one sample per call.
    template <typename F>
    void render(double t0, double dur, F f) {
        size_t a = static_cast<size_t>(std::max(0.0, t0) * kSampleRate);
        // A layer that runs past the end of the effect is cut here, which lets recipes give
        // generous durations. A layer that starts after the end adds nothing.
        size_t b = std::min(s.size(), static_cast<size_t>((t0 + dur) * kSampleRate));
        for (size_t i = a; i < b; ++i) {
            double t = static_cast<double>(i) / kSampleRate - t0;
            s[i] += static_cast<float>(f(t));
        }
    }

    // A tone gliding exponentially from f0 to f1, with an attack-decay envelope, optional vibrato and an
    // optional low-pass.
    void tone(double t0, double dur, double f0, double f1, Wave w, double amp, double attack, double decay,
              double vibHz = 0, double vibDepth = 0, double cutoff = 0) {
        // Counted in cycles and advanced by f / kSampleRate per sample. Computing it as f * t
        // instead would make the wave jump whenever the glide or vibrato changes f.
        double phase = 0;
        LowPass lp;
        render(t0, dur, [&](double t) {
            double k = dur > 0 ? t / dur : 0;
            // Equal times give equal pitch ratios: from 220 to 352 Hz the halfway point is 220 *
            // sqrt(1.6), about 278 Hz, not 286. Both frequencies must be above zero.
            double f = f0 * std::pow(f1 / f0, k);
            // The depth is a fraction of the current pitch, so 0.18 swings it 18 percent up and
            // down.
            if (vibHz > 0) f *= 1.0 + vibDepth * std::sin(2 * M_PI * vibHz * t);
            phase += f / kSampleRate;
            double v = waveform(w, phase) * envAD(t, attack, decay) * amp;
            return cutoff > 0 ? lp.step(v, cutoff) : v;
        });
    }

    // White noise through a low-pass whose cutoff glides from lp0 to lp1, then through a fixed
    // high-pass if hp is above zero. The glide is a ratio, so both cutoffs must be positive: 150
    // to 900 Hz passes about 367 Hz halfway.
    void noise(double t0, double dur, double amp, double attack, double decay, double lp0, double lp1,
               double hp = 0) {
        LowPass lp;
        HighPass h;
        render(t0, dur, [&](double t) {
            double k = dur > 0 ? t / dur : 0;
            double x = rng.range(-1, 1);
            double v = lp.step(x, lp0 * std::pow(lp1 / lp0, k));
            if (hp > 0) v = h.step(v, hp);
            // The envelope comes after the filters, so it also shapes the ringing they add.
            return v * envAD(t, attack, decay) * amp;
        });
    }

    // Like noise, but it keeps a band around a gliding centre frequency; q sets how narrow the
    // band is. The filter is advanced first and its band output is then read from the member.
    void bandNoise(double t0, double dur, double amp, double attack, double decay, double f0, double f1,
                   double q) {
        StateVariable f;
        render(t0, dur, [&](double t) {
            double k = dur > 0 ? t / dur : 0;
            f.step(rng.range(-1, 1), f0 * std::pow(f1 / f0, k), q);
            return f.band * envAD(t, attack, decay) * amp;
        });
    }

    // A two-operator FM bell.
    void bell(double t0, double dur, double freq, double ratio, double index, double amp, double decay) {
        // Separate phases for the carrier and the modulator, both in cycles.
        double pc = 0, pm = 0;
        render(t0, dur, [&](double t) {
            double env = envAD(t, 0.003, decay);
            pm += freq * ratio / kSampleRate;
            pc += freq / kSampleRate;
            // The envelope scales the modulation as well as the loudness, so the tone is richest
            // at the strike and nears a plain sine as it dies away. With freq 988 and ratio 2 the
            // modulator runs at 1976 Hz; a ratio such as 1.41 gives inharmonic overtones.
            double mod = std::sin(2 * M_PI * pm) * index * env;
            return std::sin(2 * M_PI * pc + mod) * env * amp;
        });
    }

    // A voice through three formant filters: vowels a, e, i, o, u, moving from v0 to v1.
    void voice(double t0, double dur, double p0, double p1, char v0, char v1, double amp, double breath = 0.1,
               double vibHz = 5.5, double vibDepth = 0.02) {
        // Filter frequencies in Hz for each vowel, lowest first. The table is built once and only
        // read afterwards.
        static const std::map<char, std::array<double, 3>> formants = {
            {'a', {800, 1150, 2900}}, {'e', {450, 1900, 2600}}, {'i', {300, 2300, 3000}},
            {'o', {450, 800, 2830}},  {'u', {325, 700, 2530}},
        };
        // A letter outside the table is sung as 'a', so a variant taken from the manifest cannot
        // make at() throw.
        auto fa = formants.count(v0) ? formants.at(v0) : formants.at('a');
        auto fb = formants.count(v1) ? formants.at(v1) : formants.at('a');
        // One filter per formant, each keeping its own state; they work side by side on the same
        // source and are summed.
        StateVariable f[3];
        double phase = 0;
        render(t0, dur, [&](double t) {
            double k = dur > 0 ? t / dur : 0;
            double pitch = p0 * std::pow(p1 / p0, k) * (1 + vibDepth * std::sin(2 * M_PI * vibHz * t));
            phase += pitch / kSampleRate;
            // A saw wave for the vocal cords plus breath noise; a larger breath sounds hoarser.
            double src = waveform(Wave::Saw, phase) + breath * rng.range(-1, 1);
            double out = 0;
            const double gains[3] = {1.0, 0.6, 0.3};
            for (int n = 0; n < 3; ++n) {
                // Formants move in a straight line: from 'a' to 'u' the first goes 800 to 325 Hz
                // and is at 562.5 halfway.
                double fr = fa[n] + (fb[n] - fa[n]) * k;
                f[n].step(src, fr, 8);
                out += f[n].band * gains[n];
            }
            // The last argument shrinks for short syllables: a voice of 0.12 s gets 0.048 instead
            // of 0.08.
            return out * envAHR(t, dur, 0.02, std::min(0.08, dur * 0.4)) * amp;
        });
    }
};

// Each recipe passes its own default. The unit of a key depends on the recipe too: pitch is in Hz
// for most, but a note number for shimmer and powerup.
double P(const ManifestEntry& e, const char* key, double fallback) {
    return e.number(key, fallback);
}

// Reads a comma-separated list of note numbers, so "60,64" gives two notes. An item that is not a
// number becomes 0 through atof.
std::vector<double> notes(const ManifestEntry& e, std::vector<double> fallback) {
    if (!e.has("notes")) return fallback;
    std::vector<double> out;
    std::istringstream in(e.get("notes"));
    std::string n;
    while (std::getline(in, n, ','))
        out.push_back(std::atof(n.c_str()));
    // A key with an empty value also takes the fallback, so with the non-empty lists the recipes
    // pass, the result is never empty and they can divide by its size.
    return out.empty() ? fallback : out;
}

using Recipe = std::function<void(Fx&, const ManifestEntry&)>;

// Built on the first call; C++ makes that initialisation thread-safe, which matters because the
// tool renders sounds on several threads. The recipes hold no state of their own and work on the
// Fx they are given.
const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> table = {
        // Interface sounds.
        {"tap",
         [](Fx& fx, const ManifestEntry& e) {
             double f = P(e, "pitch", 1300);
             // A 20 ms click gives the attack; the tone below falls to 70 percent of its pitch,
             // from 1300 to 910 Hz by default.
             fx.noise(0, 0.02, 0.5, 0.0005, 0.004, 8000, 3000, 1500);
             fx.tone(0, fx.length(), f, f * 0.7, Wave::Sine, 0.8, 0.001, fx.length() * 0.25);
         }},
        {"tick",
         [](Fx& fx, const ManifestEntry& e) {
             fx.tone(0, fx.length(), P(e, "pitch", 2500), P(e, "pitch", 2500), Wave::Square, 0.4, 0.0005,
                     0.008, 0, 0, 6000);
         }},
        {"chime",
         [](Fx& fx, const ManifestEntry& e) {
             auto ns = notes(e, {72, 79});
             // The extra 1.5 steps leave the last note room to ring: two notes in 0.5 s start
             // 0.143 s apart, and the second has 2.5 steps left.
             double step = fx.length() / (ns.size() + 1.5);
             for (size_t k = 0; k < ns.size(); ++k) {
                 // Each bell is given the rest of the effect, so the notes overlap.
                 fx.bell(k * step, fx.length() - k * step, noteFrequency(ns[k]), 2.0, 1.5, 0.5, 0.25);
             }
         }},
        {"buzzer",
         [](Fx& fx, const ManifestEntry& e) {
             auto ns = notes(e, {50, 45});
             double step = fx.length() / ns.size();
             for (size_t k = 0; k < ns.size(); ++k) {
                 double f = noteFrequency(ns[k]);
                 // Sounding for 90 percent of the slot leaves a gap that separates the notes:
                 // 0.225 s of each 0.25 s slot for two notes in half a second.
                 fx.tone(k * step, step * 0.9, f, f, Wave::Square, 0.45, 0.005, step, 0, 0, 2500);
             }
         }},
        {"pop",
         [](Fx& fx, const ManifestEntry& e) {
             double f = P(e, "pitch", 300);
             fx.tone(0, fx.length(), f, f * 3.5, Wave::Sine, 0.9, 0.002, fx.length() * 0.4);
             fx.noise(0, 0.015, 0.3, 0.0005, 0.004, 6000, 6000);
         }},
        {"rumble",
         [](Fx& fx, const ManifestEntry& e) {
             // Any variant other than "up" gives the falling form, which starts at once and
             // darkens from 900 to 120 Hz instead of swelling from 150 to 900.
             bool up = e.get("variant", "up") == "up";
             double L = fx.length();
             fx.noise(0, L, 0.9, up ? L * 0.6 : 0.01, up ? L * 0.2 : L * 0.35, up ? 150 : 900,
                      up ? 900 : 120);
             // Six short crackles, placed in the first 80 percent of the effect.
             for (int k = 0; k < 6; ++k) {
                 double t = fx.rng.range(0, L * 0.8);
                 fx.noise(t, 0.05, 0.5, 0.002, 0.015, 2500, 1200);
             }
         }},
        {"whoosh",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             fx.bandNoise(0, L, 2.5, L * 0.35, L * 0.35, P(e, "pitch", 400), P(e, "pitch", 400) * 6, 2.5);
         }},
        {"impact",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             fx.tone(0, L, 90, 35, Wave::Sine, 1.0, 0.002, L * 0.3);
             fx.noise(0, L * 0.5, 0.6, 0.001, L * 0.08, 4000, 300);
             for (int k = 0; k < 5; ++k) {
                 // The bells enter from 0.08 to 0.32 s, four notes apart; their tails are cut by
                 // render where the effect ends.
                 fx.bell(0.08 + k * 0.06, L - 0.1, noteFrequency(84 + k * 4), 3.5, 1.0, 0.12, 0.4);
             }
         }},
        {"boing",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             double f = P(e, "pitch", 220);
             fx.tone(0, L, f, f * 1.6, Wave::Sine, 0.9, 0.003, L * 0.5, 12, 0.18);
         }},
        {"fanfare",
         [](Fx& fx, const ManifestEntry& e) {
             auto ns = notes(e, {60, 64, 67, 72});
             double L = fx.length();
             // Four notes start at 0, 12, 24 and 36 percent of the length, so the last one holds
             // for the remaining 64 percent.
             double step = L * 0.12;
             for (size_t k = 0; k < ns.size(); ++k) {
                 double f = noteFrequency(ns[k]);
                 bool last = k + 1 == ns.size();
                 // The earlier notes run 10 percent into the next one, which joins them without a
                 // gap.
                 double dur = last ? L - k * step : step * 1.1;
                 // The vibrato rate is passed for every note, but a depth of zero leaves the pitch
                 // of all but the last unchanged.
                 fx.tone(k * step, dur, f, f, Wave::Saw, 0.35, 0.01, last ? dur * 0.6 : step, 5,
                         last ? 0.01 : 0, 2400);
                 fx.tone(k * step, dur, f * 2, f * 2, Wave::Square, 0.08, 0.01, last ? dur * 0.5 : step);
                 if (last) {
                     // Only the final note becomes a chord: this adds the fourth below it (three
                     // quarters of the frequency) and the next tone the octave below.
                     fx.tone(k * step, dur, f * 0.75, f * 0.75, Wave::Saw, 0.25, 0.02, dur * 0.6, 5, 0.01,
                             2000);
                     fx.tone(k * step, dur, f * 0.5, f * 0.5, Wave::Saw, 0.25, 0.02, dur * 0.6, 5, 0.01,
                             1500);
                 }
             }
             fx.noise(0, 0.15, 0.2, 0.002, 0.05, 9000, 9000, 3000);
         }},
        {"sadhorn",
         [](Fx& fx, const ManifestEntry& e) {
             auto ns = notes(e, {60, 59, 58, 55});
             double L = fx.length();
             // One step more than there are notes, so the last note gets two: with four notes each
             // step is a fifth of the length and the last lasts two fifths while it sags to 94
             // percent of its pitch.
             double step = L / (ns.size() + 1);
             for (size_t k = 0; k < ns.size(); ++k) {
                 double f = noteFrequency(ns[k]);
                 bool last = k + 1 == ns.size();
                 double dur = last ? L - k * step : step;
                 fx.tone(k * step, dur, f, last ? f * 0.94 : f, Wave::Saw, 0.45, 0.03, dur * 0.7, 5, 0.03,
                         1200);
             }
         }},
        {"crunch",
         [](Fx& fx, const ManifestEntry& e) {
             // With a count of zero or less the loop does not run, so the divisions by bites are
             // never reached.
             int bites = static_cast<int>(P(e, "count", 3));
             double L = fx.length();
             for (int k = 0; k < bites; ++k) {
                 double t = k * L / bites;
                 fx.noise(t, L / bites, 0.9, 0.001, 0.03, P(e, "pitch", 3500), 800);
                 // Five crackles of 10 ms each, scattered over the first 40 ms of the bite.
                 for (int c = 0; c < 5; ++c)
                     fx.noise(t + fx.rng.range(0, 0.04), 0.01, 0.6, 0.0005, 0.003, 6000, 3000);
             }
             if (e.get("variant") == "big") fx.tone(0, L * 0.5, 120, 60, Wave::Sine, 0.7, 0.002, 0.08);
         }},
        {"shimmer",
         [](Fx& fx, const ManifestEntry& e) {
             bool up = e.get("variant", "up") == "up";
             double L = fx.length();
             int n = 10;
             for (int k = 0; k < n; ++k) {
                 // Going down plays the same ten notes in reverse: with pitch 72 the notes are 72,
                 // 74, up to 90, or 90 back to 72.
                 int idx = up ? k : n - 1 - k;
                 double note = P(e, "pitch", 72) + idx * 2;
                 // Dividing by n + 2 starts the last bell at 75 percent of the length, so it still
                 // has a quarter to ring.
                 fx.bell(k * L / (n + 2), L - k * L / (n + 2), noteFrequency(note), 1.41, 2.0, 0.18, 0.3);
             }
             fx.bandNoise(0, L, 0.6, L * 0.3, L * 0.4, up ? 2000 : 6000, up ? 6000 : 1500, 3);
         }},
        {"beep",
         [](Fx& fx, const ManifestEntry& e) {
             // Also stands in for an unknown recipe, so it must work with whatever parameters such
             // an entry has.
             double f = P(e, "pitch", 880);
             fx.tone(0, fx.length(), f, f, Wave::Square, 0.35, 0.004, fx.length() * 0.6, 0, 0, 4000);
             fx.tone(0, fx.length(), f * 2, f * 2, Wave::Sine, 0.2, 0.004, fx.length() * 0.4);
         }},
        {"cascade",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             int n = static_cast<int>(P(e, "count", 8));
             for (int k = 0; k < n; ++k) {
                 double t = k * L / (n + 2);
                 // The base repeats 88, 91, 94 and the random part shifts each note a little, so
                 // the pattern does not sound mechanical.
                 double f = noteFrequency(88 + (k % 3) * 3 + fx.rng.below(3));
                 fx.bell(t, L - t, f, 2.76, 1.2, 0.35, 0.12);
             }
         }},
        {"ding",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             double f = P(e, "pitch", 988);
             fx.bell(0, L, f, 2.0, 0.8, 0.5, L * 0.35);
             // The second bell sounds about a fourth higher, 988 to 1319 Hz, and its start and
             // duration add up to the full length.
             fx.bell(L * 0.12, L * 0.88, f * 1.335, 2.0, 0.8, 0.5, L * 0.35);
         }},
        {"powerup",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             int n = 8;
             for (int k = 0; k < n; ++k) {
                 // Eight notes three apart, 60 to 81 by default; the bell after the loop ends the
                 // run on note 86.
                 double f = noteFrequency(P(e, "pitch", 60) + k * 3);
                 fx.tone(k * L / (n + 1), L / (n + 1) * 1.3, f, f * 1.06, Wave::Square, 0.3, 0.003, 0.08, 0,
                         0, 5000);
             }
             fx.bell(L * 0.85, L * 0.15, noteFrequency(P(e, "pitch", 60) + 26), 2, 1, 0.3, 0.1);
         }},
        // Creatures and weapons.
        {"squash",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             double f = P(e, "pitch", 180);
             fx.noise(0, L, 1.0, 0.002, L * 0.25, 2500, 300);
             fx.tone(0, L, f, f * 0.4, Wave::Sine, 0.8, 0.002, L * 0.3);
             fx.bandNoise(0.02, L * 0.6, 1.5, 0.005, L * 0.2, 900, 300, 4);
         }},
        {"ouch",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             double f = P(e, "pitch", 440);
             fx.tone(0, L, f, f * 0.6, Wave::Square, 0.4, 0.003, L * 0.5, 0, 0, 2200);
             fx.voice(0, L * 0.8, f * 0.5, f * 0.4, 'a', 'u', 0.5);
         }},
        {"thud",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             fx.tone(0, L, P(e, "pitch", 110), P(e, "pitch", 110) * 0.55, Wave::Sine, 1.0, 0.002, L * 0.25);
             fx.noise(0, 0.03, 0.5, 0.001, 0.01, 1500, 600);
         }},
        {"flybuzz",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             double f = P(e, "pitch", 190);
             fx.tone(0, L * 0.6, f, f * 1.15, Wave::Saw, 0.35, 0.01, L * 0.3, 30, 0.05, 2500);
             // This pitch is fixed; the entry's pitch key changes the buzz alone.
             fx.bell(L * 0.35, L * 0.65, 1568, 2, 1, 0.45, L * 0.25);
         }},
        {"sizzle",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             fx.noise(0, L, 0.6, 0.01, L * 0.4, 9000, 5000, 2500);
             for (int k = 0; k < 25; ++k) {
                 double t = fx.rng.range(0, L * 0.8);
                 fx.noise(t, 0.012, 0.8, 0.0005, 0.003, 7000, 4000, 1000);
             }
             fx.tone(0, L * 0.4, 300, 120, Wave::Saw, 0.2, 0.005, 0.1, 0, 0, 800);
         }},
        {"clank",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             double f = P(e, "pitch", 1200);
             // Ratios that are not whole numbers make the sound metallic. Higher partials are
             // quieter and shorter: the decays are 0.3, 0.2, 0.15 and 0.12 of the length.
             const double partials[4] = {1.0, 2.76, 5.4, 8.93};
             for (int k = 0; k < 4; ++k)
                 fx.tone(0, L, f * partials[k], f * partials[k], Wave::Sine, 0.35 / (k + 1), 0.001,
                         L * 0.3 / (1 + k * 0.5));
             fx.noise(0, 0.02, 0.5, 0.0005, 0.005, 9000, 9000, 2000);
         }},
        {"clatter",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             double f = P(e, "pitch", 1500);
             for (int k = 0; k < 6; ++k) {
                 double t = k * L / 7 + fx.rng.range(0, 0.02);
                 // Each hit is 15 percent lower than the one before: 1500, 1275, 1084 Hz and so
                 // on.
                 double g = f * std::pow(0.85, k);
                 const double partials[3] = {1.0, 2.76, 5.4};
                 for (int p = 0; p < 3; ++p)
                     fx.tone(t, L - t, g * partials[p], g * partials[p], Wave::Sine, 0.3 / (p + 1), 0.001,
                             0.06);
                 fx.noise(t, 0.02, 0.4, 0.0005, 0.004, 8000, 8000, 2000);
             }
         }},
        {"slurp",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             fx.tone(0, L, P(e, "pitch", 600), P(e, "pitch", 600) * 0.3, Wave::Sine, 0.7, 0.01, L * 0.4, 14,
                     0.15);
             fx.bandNoise(0, L, 1.2, 0.02, L * 0.3, 1200, 300, 6);
         }},
        {"firewhoosh",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             // Used as a number so that it can raise the final cutoff directly, from 3000 to 6000
             // Hz.
             double big = e.get("variant") == "big" ? 1.0 : 0.0;
             fx.noise(0, L, 1.0, L * 0.1, L * 0.4, 300, 3000 + big * 3000);
             fx.bandNoise(0, L, 1.5, L * 0.2, L * 0.3, 400, 2500, 1.5);
             if (big > 0) fx.tone(0, L, 70, 45, Wave::Saw, 0.3, L * 0.1, L * 0.5, 0, 0, 400);
             for (int k = 0; k < 12; ++k)
                 fx.noise(fx.rng.range(0, L * 0.8), 0.01, 0.5, 0.0005, 0.003, 6000, 3000, 800);
         }},
        {"crumble",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             fx.noise(0, L, 0.9, 0.02, L * 0.5, 600, 150);
             fx.tone(0, L, 60, 35, Wave::Sine, 0.6, 0.01, L * 0.5);
             for (int k = 0; k < 20; ++k)
                 fx.noise(fx.rng.range(0, L * 0.9), 0.02, 0.5, 0.001, 0.008, 3000, 1000);
         }},
        {"dig",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             for (int k = 0; k < 4; ++k)
                 fx.noise(k * L / 4, L / 4, 0.9, 0.005, 0.05, 1500, 300);
             fx.tone(0, L * 0.3, 150, 80, Wave::Sine, 0.5, 0.002, 0.08);
         }},
        {"cut",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             fx.tone(0, L, 900, 600, Wave::Saw, 0.4, 0.002, L * 0.4, 60, 0.03, 5000);
             fx.noise(0, L, 0.4, 0.002, L * 0.3, 7000, 3000, 1500);
         }},
        {"explosion",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             std::string v = e.get("variant", "plain");
             // This layer and the next two are common to all variants; "plain" and any name not
             // tested below get nothing more.
             fx.noise(0, L, 1.0, 0.002, L * 0.25, 5000, 150);
             fx.tone(0, L, 80, 28, Wave::Sine, 1.0, 0.003, L * 0.3);
             fx.noise(0.05, L * 0.8, 0.35, 0.05, L * 0.3, 400, 120);
             if (v == "candy") {
                 // The modulo keeps the leaping pattern within one octave: 84, 89, 94, 87, 92, 85,
                 // 90, 95.
                 for (int k = 0; k < 8; ++k)
                     fx.bell(0.05 + k * 0.05, L * 0.6, noteFrequency(84 + (k * 5) % 12), 2, 1.5, 0.18, 0.15);
             } else if (v == "spiky") {
                 for (int k = 0; k < 6; ++k) {
                     double t = 0.04 + fx.rng.range(0, 0.3);
                     double f = fx.rng.range(1800, 3500);
                     fx.tone(t, 0.3, f, f, Wave::Sine, 0.15, 0.001, 0.08);
                     fx.tone(t, 0.3, f * 2.76, f * 2.76, Wave::Sine, 0.07, 0.001, 0.05);
                 }
             } else if (v == "smiley") {
                 // These extra layers use fixed times in seconds, so in a short effect the later
                 // ones are cut or left out.
                 fx.tone(0.15, L * 0.5, 200, 420, Wave::Sine, 0.5, 0.005, 0.25, 14, 0.2);
                 fx.voice(0.3, 0.12, 420, 400, 'a', 'a', 0.35);
                 fx.voice(0.45, 0.12, 400, 380, 'a', 'a', 0.3);
             }
         }},
        {"saw",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             std::string v = e.get("variant", "circular");
             // Phase and filter live outside the function because they must last from one sample
             // to the next.
             double phase = 0;
             LowPass lp;
             fx.render(0, L, [&](double t) {
                 // Runs up over the first 0.35 s whatever the length of the effect, then stays at
                 // 1.
                 double spin = std::min(1.0, t / 0.35);
                 double f = 0;
                 double out = 0;
                 if (v == "chain") {
                     // An engine: a pulse at a firing rate, roughened and filtered.
                     f = 40 + 25 * spin + 3 * std::sin(2 * M_PI * 0.7 * t);
                     phase += f / kSampleRate;
                     // The sixth power narrows the positive half of the sine into a short pulse: a
                     // value of 0.5 falls to about 0.016.
                     double pulse = std::pow(std::max(0.0, std::sin(2 * M_PI * phase)), 6);
                     out = lp.step(pulse * 2 - 0.3 + 0.4 * fx.rng.range(-1, 1), 1500);
                     out += 0.25 * waveform(Wave::Saw, phase * 3);
                 } else {
                     double base = v == "candy" ? 330 : v == "smiley" ? 260 : 200;
                     // Starts at 40 percent of full speed, so the default blade climbs from 80 to
                     // 200 Hz.
                     f = base * (0.4 + 0.6 * spin);
                     if (v == "smiley") f *= 1 + 0.08 * std::sin(2 * M_PI * 6 * t);
                     if (v == "candy") f *= 1 + 0.03 * std::sin(2 * M_PI * 11 * t);
                     phase += f / kSampleRate;
                     // The factors 2.01 and 4.02 are slightly off the whole multiples, so the
                     // layers beat slowly against each other instead of fusing into one steady
                     // tone.
                     out = 0.5 * waveform(Wave::Saw, phase) + 0.3 * waveform(Wave::Saw, phase * 2.01) +
                           0.15 * waveform(Wave::Square, phase * 4.02);
                     out = lp.step(out + 0.15 * fx.rng.range(-1, 1), 3500);
                 }
                 return out * envAHR(t, L, 0.05, 0.25) * 0.8;
             });
             if (v == "candy") {
                 for (int k = 0; k < 10; ++k)
                     fx.bell(k * L / 10, 0.3, noteFrequency(88 + (k % 4) * 2), 2, 1, 0.08, 0.08);
             }
         }},
        // Voices.
        {"speech",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             double pitch = P(e, "pitch", 200);
             const char vowels[] = "aeiou";
             double t = 0.05;
             int k = 0;
             // No syllable starts in the last quarter second. An effect shorter than 0.3 s
             // therefore gets none.
             while (t < L - 0.25) {
                 double d = fx.rng.range(0.12, 0.24);
                 char a = vowels[fx.rng.below(5)], b = vowels[fx.rng.below(5)];
                 // The pitch sinks over the sentence from 115 towards 85 percent, with a small
                 // random change per syllable.
                 double p0 = pitch * (1.15 - 0.3 * t / L) * fx.rng.range(0.95, 1.08);
                 fx.noise(t, 0.03, 0.25, 0.002, 0.01, 6000, 3000, 1500);
                 fx.voice(t + 0.02, d, p0, p0 * 0.92, a, b, 0.8);
                 // Every fourth syllable is followed by a longer pause, as between words. The
                 // voice starts 0.02 s after t, so the silence heard is 0.02 s less than the
                 // number here.
                 t += d + (++k % 4 == 0 ? 0.12 : 0.03);
             }
         }},
        {"laugh",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             double pitch = P(e, "pitch", 240);
             // Only the first letter counts. An empty variant gives the terminating zero, which
             // voice sings as 'a'.
             char vowel = e.get("variant", "a")[0];
             int n = static_cast<int>(P(e, "count", 5));
             for (int k = 0; k < n; ++k) {
                 double t = 0.05 + k * (L - 0.1) / n;
                 // Each laugh is 5 percent lower than the last: 240, 228, 216.6 Hz and so on.
                 double p = pitch * std::pow(0.95, k);
                 fx.noise(t, 0.05, 0.3, 0.005, 0.02, 4000, 2000, 800);
                 fx.voice(t + 0.03, (L - 0.1) / n * 0.6, p * 1.1, p, vowel, vowel, 0.8, 0.3);
             }
         }},
        {"roar",
         [](Fx& fx, const ManifestEntry& e) {
             double L = fx.length();
             double pitch = P(e, "pitch", 300);
             // Vibrato at 28 Hz is heard as a growl rather than as a wavering pitch, and the high
             // breath value adds hoarseness.
             fx.voice(0, L, pitch, pitch * 0.4, 'a', 'o', 0.8, 0.45, 28, 0.06);
             fx.noise(0, L, 0.3, 0.05, L * 0.5, 2500, 600);
             fx.tone(0, L, pitch * 0.25, pitch * 0.12, Wave::Saw, 0.25, 0.05, L * 0.5, 0, 0, 500);
         }},
    };
    return table;
}

}  // namespace

// Taken from the recipe table itself, so a new recipe appears here without further work; the names
// are in alphabetical order.
const std::vector<std::string>& effectRecipes() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [k, v] : recipes())
            out.push_back(k);
        return out;
    }();
    return names;
}

Samples renderEffect(const ManifestEntry& entry, std::vector<std::string>& errors) {
    // Seeding from the name rather than the clock ties the random details to the entry, and gives
    // two entries with the same recipe different ones.
    Fx fx(entry.number("seconds", 0.5), Random::hash(entry.name));
    std::string name = entry.get("synth", "beep");
    auto it = recipes().find(name);
    if (it == recipes().end()) {
        errors.push_back(entry.where() + ": " + entry.name + ": unknown sound recipe \"" + name + "\"");
        // The entry still gets a sound, shaped by its own pitch. The name "beep" must stay in the
        // table, since at() throws without it.
        recipes().at("beep")(fx, entry);
    } else {
        it->second(fx, entry);
    }
    // The fade comes first, so that the level is set on the samples as they will be written.
    fadeEdges(fx.s, 0.003);
    normalize(fx.s, entry.number("level", 0.85));
    return fx.s;
}

}  // namespace assetgen
