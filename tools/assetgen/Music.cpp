/*
 * Renders one manifest entry as a loop of music. renderMusic turns the entry's parameters into a
 * list of timed notes for chords, bass, drums and melody; synthNote then makes the samples of each
 * note, and addWrapped mixes them into a buffer exactly as long as the bars. Sound that runs past
 * the end is added at the start, so the loop joins up. A single random generator, seeded from the
 * entry's name, draws the melody first and the drum noise after it, so an extra draw changes what
 * follows. Unknown keys, scales and drum patterns are reported, and rendering goes on.
 */
#include "Music.h"

#include <map>
#include <sstream>

namespace assetgen {

namespace {

// A scheduled note. synthNote ignores start, which only places the result in the loop, and adds a
// release tail beyond dur.
struct Note {
    double start;  // seconds
    double dur;
    double midi;
    double vel;
    std::string instrument;
};

// Gives semitones above C, with sharps and flats of the same pitch alike: C# and Db are both 1. An
// unknown key clears ok and counts as C.
int keyRoot(const std::string& key, bool& ok) {
    static const std::map<std::string, int> names = {
        {"C", 0},  {"C#", 1}, {"Db", 1}, {"D", 2},  {"D#", 3}, {"Eb", 3},  {"E", 4},   {"F", 5},  {"F#", 6},
        {"Gb", 6}, {"G", 7},  {"G#", 8}, {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11},
    };
    auto it = names.find(key);
    ok = it != names.end();
    return ok ? it->second : 0;
}

// Each scale has seven entries, so degree 7 lies an octave above degree 0; the last melody note in
// renderMusic relies on that. The pentatonic row gets there by repeating its first two notes an
// octave up.
std::vector<int> scaleSteps(const std::string& scale, bool& ok) {
    static const std::map<std::string, std::vector<int>> scales = {
        {"major", {0, 2, 4, 5, 7, 9, 11}},       {"minor", {0, 2, 3, 5, 7, 8, 10}},
        {"dorian", {0, 2, 3, 5, 7, 9, 10}},      {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
        {"pentatonic", {0, 2, 4, 7, 9, 12, 14}},
    };
    auto it = scales.find(scale);
    ok = it != scales.end();
    return ok ? it->second : scales.at("major");
}

// The pitch of scale degree d (0-based, may exceed the scale) above the root.
double degreePitch(const std::vector<int>& steps, int root, int d) {
    int n = static_cast<int>(steps.size());
    // Rounds down for negative degrees too, which keeps idx within the scale. With seven steps, d
    // = -1 gives octave -1 and idx 6, in major one semitone below the root; d = 9 gives octave 1
    // and idx 2.
    int octave = d >= 0 ? d / n : -((-d + n - 1) / n);
    int idx = d - octave * n;
    return root + steps[idx] + 12 * octave;
}

// Adds to what is already in the loop, and a voice longer than the loop goes round more than once.
// The loop must not be empty, because of the modulo.
void addWrapped(Samples& loop, size_t at, const Samples& voice) {
    size_t n = loop.size();
    for (size_t i = 0; i < voice.size(); ++i)
        loop[(at + i) % n] += voice[i];
}

Samples synthNote(const Note& note, Random& rng) {
    const std::string& ins = note.instrument;
    double release = ins == "bell" ? 0.9 : ins == "pad" ? 0.4 : ins == "pluck" ? 0.35 : 0.08;
    if (ins == "kick" || ins == "snare" || ins == "hat" || ins == "tom") release = 0.25;
    double len = note.dur + release;
    Samples out(static_cast<size_t>(len * kSampleRate), 0.f);
    double f = noteFrequency(note.midi);
    // Phases are summed sample by sample rather than computed as f * t, so the wave stays
    // continuous where the frequency moves, as in brass, kick and tom.
    double phase = 0, phase2 = 0, phase3 = 0;
    LowPass lp;
    HighPass hp;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // Stays 0 for an instrument without a branch below, so such a note is silent.
        double v = 0;
        double held = envAHR(t, len, 0.005, release);
        if (ins == "pluck") {
            phase += f / kSampleRate;
            double env = std::exp(-t / 0.22);
            // One decay drives both loudness and filter, whose setting falls from 4600 towards
            // 600. The release envelope only joins in once t passes note.dur.
            v = lp.step(waveform(Wave::Saw, phase), 600 + 4000 * env) * env * (t < note.dur ? 1 : held);
        } else if (ins == "square") {
            phase += f / kSampleRate;
            v = 0.6 * waveform(Wave::Pulse25, phase) * envAHR(t, note.dur + 0.03, 0.003, 0.03) *
                (0.75 + 0.25 * std::exp(-t / 0.1));
        } else if (ins == "bell") {
            phase += f / kSampleRate;
            phase2 += f * 3.5 / kSampleRate;
            double env = std::exp(-t / 0.35);
            // Frequency modulation: the second sine, at 3.5 times the pitch, bends the phase of
            // the first. Its depth fades with env, so the tone grows plainer as it dies away.
            v = std::sin(2 * M_PI * phase + 1.2 * env * std::sin(2 * M_PI * phase2)) * env;
        } else if (ins == "organ") {
            phase += f / kSampleRate;
            v = (std::sin(2 * M_PI * phase) + 0.5 * std::sin(4 * M_PI * phase) +
                 0.3 * std::sin(6 * M_PI * phase) + 0.15 * std::sin(8 * M_PI * phase)) *
                0.5 * envAHR(t, note.dur + 0.05, 0.01, 0.05);
        } else if (ins == "brass") {
            phase += f * (1 + 0.004 * std::sin(2 * M_PI * 5 * t)) / kSampleRate;
            double cut = 500 + 2500 * std::min(1.0, t / 0.06);
            v = lp.step(waveform(Wave::Saw, phase), cut) * envAHR(t, note.dur + 0.06, 0.03, 0.06);
        } else if (ins == "pad") {
            // Two saws 0.3 percent either side of the pitch beat slowly against each other, at
            // 2.64 Hz for f = 440, over a triangle an octave lower.
            phase += f * 0.997 / kSampleRate;
            phase2 += f * 1.003 / kSampleRate;
            phase3 += f * 0.5 / kSampleRate;
            double raw = waveform(Wave::Saw, phase) + waveform(Wave::Saw, phase2) +
                         0.5 * waveform(Wave::Triangle, phase3);
            v = lp.step(raw, 1100) * 0.35 * envAHR(t, len, 0.12, release);
        } else if (ins == "bass") {
            phase += f / kSampleRate;
            double env = envAHR(t, note.dur + 0.02, 0.004, 0.03) * (0.7 + 0.3 * std::exp(-t / 0.08));
            v = lp.step(waveform(Wave::Triangle, phase) + 0.35 * waveform(Wave::Square, phase), 900) * env;
        } else if (ins == "kick") {
            // The pitch drops from 135 Hz towards 45 whatever note.midi says, and a 4 ms burst of
            // noise forms the click.
            double kf = 45 + 90 * std::exp(-t / 0.03);
            phase += kf / kSampleRate;
            v = std::sin(2 * M_PI * phase) * std::exp(-t / 0.14) * 1.2 +
                (t < 0.004 ? rng.range(-0.5, 0.5) : 0);
        } else if (ins == "snare") {
            phase += 190 / kSampleRate;
            v = hp.step(rng.range(-1, 1), 1200) * std::exp(-t / 0.09) * 0.8 +
                std::sin(2 * M_PI * phase) * std::exp(-t / 0.05) * 0.4;
        } else if (ins == "hat") {
            v = hp.step(rng.range(-1, 1), 7000) * std::exp(-t / 0.025) * 0.5;
        } else if (ins == "tom") {
            double tf = f * (1 + 0.5 * std::exp(-t / 0.05));
            phase += tf / kSampleRate;
            v = std::sin(2 * M_PI * phase) * std::exp(-t / 0.18);
        }
        out[i] = static_cast<float>(v * note.vel);
    }
    return out;
}

// Degrees count from 1, and anything lower or not a number becomes 1: "1,x,0" gives 1, 1, 1. The
// result is never empty, which renderMusic needs for its modulo.
std::vector<int> parseDegrees(const std::string& text) {
    std::vector<int> out;
    std::istringstream in(text);
    std::string d;
    while (std::getline(in, d, ','))
        out.push_back(std::max(1, std::atoi(d.c_str())));
    return out.empty() ? std::vector<int>{1, 5, 6, 4} : out;
}

}  // namespace

Samples renderMusic(const ManifestEntry& e, std::vector<std::string>& errors) {
    auto problem = [&](const std::string& m) { errors.push_back(e.where() + ": " + e.name + ": " + m); };
    double tempo = std::clamp(e.number("tempo", 120), 40.0, 240.0);
    bool ok = true;
    int root = 60 + keyRoot(e.get("key", "C"), ok);
    // Check ok here, before scaleSteps overwrites it.
    if (!ok) problem("unknown key \"" + e.get("key") + "\"");
    std::vector<int> steps = scaleSteps(e.get("scale", "major"), ok);
    if (!ok) problem("unknown scale \"" + e.get("scale") + "\"");
    std::vector<int> chords = parseDegrees(e.get("chords", "1,5,6,4"));
    int bars = std::clamp(e.integer("bars", 4), 1, 32);
    bool six = e.integer("meter", 4) == 6;
    int stepsPerBar = six ? 12 : 16;
    // At tempo 120 a step lasts 0.125 s and a bar of 16 takes 2 s; in meter 6 a step lasts 0.083 s
    // and a bar of 12 takes 1 s.
    double stepDur = six ? 60.0 / tempo / 6 : 60.0 / tempo / 4;
    double swing = e.get("drums") == "swing" ? 0.33 : 0.0;
    std::string lead = e.get("lead", "pluck");
    std::string bassStyle = e.get("bass", "root");
    std::string drums = e.get("drums", "pop");
    std::string comp = e.get("comp", "pad");
    double leadVel = e.number("leadlevel", 0.5);
    Random rng(Random::hash(e.name));

    auto stepTime = [&](int bar, int step) {
        double t = (bar * stepsPerBar + step) * stepDur;
        // Delays odd steps by a third of a step. Bass and melody start on even steps, so only drum
        // hits shift.
        if (swing > 0 && step % 2 == 1) t += stepDur * swing;
        return t;
    };

    std::vector<Note> notes;
    // Chords and bass.
    for (int bar = 0; bar < bars; ++bar) {
        int degree = chords[bar % chords.size()] - 1;
        double barStart = stepTime(bar, 0);
        double barLen = stepsPerBar * stepDur;
        if (comp != "none") {
            // Stacks every second scale note on the chord's degree: in C major, chord 1 gives 60,
            // 64, 67 and chord 5 gives 67, 71, 74.
            for (int k = 0; k < 3; ++k) {
                notes.push_back(
                    {barStart, barLen * 0.95, degreePitch(steps, root, degree + 2 * k), 0.22, comp});
            }
        }
        double bassRoot = degreePitch(steps, root - 24, degree);
        if (bassStyle == "root") {
            for (int half = 0; half < 2; ++half) {
                notes.push_back(
                    {stepTime(bar, half * stepsPerBar / 2), barLen / 2 * 0.9, bassRoot, 0.7, "bass"});
            }
        } else if (bassStyle == "octave" || bassStyle == "pulse") {
            int n = six ? 6 : 8;
            for (int k = 0; k < n; ++k) {
                double p = bassStyle == "octave" && k % 2 ? bassRoot + 12 : bassRoot;
                notes.push_back({stepTime(bar, k * stepsPerBar / n), barLen / n * 0.8, p, 0.6, "bass"});
            }
        } else {  // walk
            // Any other bass value lands here too. Four beats walk through root, third, fifth and
            // sixth of the scale above the chord; meter 6 plays only the first two.
            int n = six ? 2 : 4;
            for (int k = 0; k < n; ++k) {
                double p = degreePitch(steps, root - 24, degree + (k == 0 ? 0 : k == 1 ? 2 : k == 2 ? 4 : 5));
                notes.push_back({stepTime(bar, k * stepsPerBar / n), barLen / n * 0.85, p, 0.65, "bass"});
            }
        }
    }
    // Drums.
    for (int bar = 0; bar < bars && drums != "none"; ++bar) {
        // In meter 6 s stops at 11, so hits written for steps 12 to 15 don't sound.
        for (int s = 0; s < stepsPerBar; ++s) {
            auto hit = [&](const char* ins, double vel, double pitch = 60) {
                notes.push_back({stepTime(bar, s), stepDur, pitch, vel, ins});
            };
            if (drums == "pop") {
                if (s == 0 || s == 8 || s == 10) hit("kick", 0.9);
                if (s == 4 || s == 12) hit("snare", 0.7);
                if (s % 2 == 0) hit("hat", 0.35);
            } else if (drums == "four") {
                if (s % 4 == 0) hit("kick", 1.0);
                if (s == 4 || s == 12) hit("snare", 0.55);
                if (s % 4 == 2) hit("hat", 0.5);
            } else if (drums == "march") {
                if (s == 0 || s == 8) hit("kick", 0.9);
                if (s % 4 == 0 || s >= 13) hit("snare", s >= 13 ? 0.45 : 0.65);
            } else if (drums == "rock") {
                if (s == 0 || s == 6 || s == 8 || s == 10) hit("kick", 0.95);
                if (s == 4 || s == 12) hit("snare", 0.8);
                if (s % 2 == 0) hit("hat", 0.4);
            } else if (drums == "halftime") {
                if (s == 0 || s == 3 || s == 10) hit("kick", 1.0);
                if (s == 8) hit("snare", 0.9);
                if (s % 2 == 0) hit("hat", 0.3);
                // Every second bar ends with a falling fill at pitches 45, 42, 39 and 36.
                if (bar % 2 == 1 && s >= 12) hit("tom", 0.6, 45 - (s - 12) * 3);
            } else if (drums == "swing") {
                if (s == 0 || s == 8) hit("kick", 0.6);
                if (s == 4 || s == 12) hit("snare", 0.4);
                if (s % 4 == 0 || s % 4 == 3) hit("hat", 0.45);
            } else if (drums == "jig") {
                if (s == 0 || s == 6) hit("kick", 0.8);
                if (s == 3 || s == 9) hit("snare", 0.35);
                if (s % 2 == 0) hit("hat", 0.35);
            } else if (bar == 0 && s == 0) {
                // Reported on the first step only, so there is one message instead of one per
                // step; the music then has no drums.
                problem("unknown drums \"" + drums + "\"");
            }
        }
    }
    // The melody: a two-bar phrase, repeated with a changed ending, then an answer that comes home.
    struct Step {
        int at;
        int len;
        int offset;  // scale steps from the chord root
    };
    int grain = six ? 2 : 2;
    std::vector<Step> phrase;
    for (int s = 0; s < stepsPerBar * 2;) {
        int len = grain * (rng.unit() < 0.3 ? 2 : 1);
        // No rest falls on a half-bar start. Step 0 is one, so the phrase has at least one note.
        if (rng.unit() < 0.15 && s % (stepsPerBar / 2) != 0) {
            s += len;  // a rest
            continue;
        }
        bool strong = s % (stepsPerBar / 2) == 0;
        // Half-bar starts take even offsets, spaced like the chord notes; the others may also land
        // between them.
        int offset = strong ? 2 * rng.below(3) : rng.below(7) - 1;
        phrase.push_back({s, len, offset});
        s += len;
    }
    for (int bar = 0; bar < bars; bar += 2) {
        bool last = bar + 2 >= bars;
        for (size_t k = 0; k < phrase.size(); ++k) {
            Step st = phrase[k];
            int b = bar + st.at / stepsPerBar;
            // With an odd number of bars the last pass has room for one bar only. The phrase is in
            // time order, so the rest can be dropped at once.
            if (b >= bars) break;
            int degree = chords[b % chords.size()] - 1;
            int off = st.offset;
            if ((bar / 2) % 2 == 1 && k + 3 >= phrase.size()) off += 2;  // the changed ending
            // Replaces the offset, changed ending included, with the root of the chord below it,
            // an octave up. Over chord 4 in C major that is degree 3 + 7 = 10, or 72 + 17 = 89.
            if (last && k + 1 == phrase.size()) off = 7;                 // home, an octave up
            double pitch = degreePitch(steps, root + 12, degree + off);
            if (lead == "bell" || lead == "square") pitch += 0;
            notes.push_back({stepTime(bar, st.at), st.len * stepDur * 0.9, pitch, leadVel, lead});
        }
    }

    double total = bars * stepsPerBar * stepDur;
    // Never empty: the shortest case, one bar of meter 6 at tempo 240, still lasts half a second.
    Samples loop(static_cast<size_t>(total * kSampleRate), 0.f);
    for (const auto& n : notes) {
        // Noise is drawn in the order of notes, so reordering the parts above changes the drum
        // sounds.
        Samples v = synthNote(n, rng);
        addWrapped(loop, static_cast<size_t>(n.start * kSampleRate) % loop.size(), v);
    }
    // Comes after the mixing, since many voices add up and note levels only set the balance
    // between them.
    normalize(loop, e.number("level", 0.8));
    return loop;
}

}  // namespace assetgen
