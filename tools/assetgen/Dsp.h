#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "Random.h"

namespace assetgen {

// Small signal-processing pieces shared by the sound effects and the music loops. Everything is mono
// float at kSampleRate.
constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

inline double noteFrequency(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

enum class Wave { Sine, Square, Saw, Triangle, Pulse25 };

inline double waveform(Wave w, double phase) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * M_PI * p);
        case Wave::Square:
            return p < 0.5 ? 1.0 : -1.0;
        case Wave::Pulse25:
            return p < 0.25 ? 1.0 : -1.0;
        case Wave::Saw:
            return 2.0 * p - 1.0;
        case Wave::Triangle:
            return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    }
    return 0;
}

// A one-pole low-pass, cheap and stable for any cutoff.
struct LowPass {
    double y = 0;
    double step(double x, double cutoff) {
        double a = 1.0 - std::exp(-2.0 * M_PI * std::clamp(cutoff, 10.0, 20000.0) / kSampleRate);
        y += a * (x - y);
        return y;
    }
};

struct HighPass {
    LowPass lp;
    double step(double x, double cutoff) { return x - lp.step(x, cutoff); }
};

// A state-variable filter (band-pass and resonant low-pass outputs).
struct StateVariable {
    double low = 0, band = 0;
    void step(double x, double cutoff, double q) {
        double f = 2.0 * std::sin(M_PI * std::clamp(cutoff, 20.0, 12000.0) / kSampleRate);
        double damp = 1.0 / std::max(0.5, q);
        low += f * band;
        double high = x - low - damp * band;
        band += f * high;
    }
};

// Attack-decay envelope: rises over a seconds, then falls exponentially with time constant d.
inline double envAD(double t, double a, double d) {
    if (t < 0) return 0;
    if (t < a) return t / a;
    return std::exp(-(t - a) / std::max(1e-4, d));
}

// Attack-hold-release: full level between a and len - r.
inline double envAHR(double t, double len, double a, double r) {
    if (t < 0 || t > len) return 0;
    if (t < a) return t / a;
    if (t > len - r) return std::max(0.0, (len - t) / r);
    return 1;
}

inline void normalize(Samples& s, double peak) {
    double m = 0;
    for (float v : s)
        m = std::max(m, static_cast<double>(std::abs(v)));
    if (m < 1e-9) return;
    double g = peak / m;
    for (float& v : s)
        v = static_cast<float>(v * g);
}

// Short fades at both ends so no file starts or stops with a click.
inline void fadeEdges(Samples& s, double seconds) {
    size_t n = std::min(s.size() / 2, static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < n; ++i) {
        double g = static_cast<double>(i) / n;
        s[i] = static_cast<float>(s[i] * g);
        s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * g);
    }
}

}  // namespace assetgen
