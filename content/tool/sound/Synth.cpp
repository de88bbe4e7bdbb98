/*
 * A small offline synthesiser working on buffers of floating-point samples. Generators return a
 * new buffer, filters and envelopes change one in place, mix adds one buffer into another, and
 * finish sets the final level and fades. Times are given in seconds and turned into sample counts
 * in one place, while frequencies are in hertz relative to RATE. All filters share one path:
 * design computes the coefficients, and a Biquad carries the signal history from sample to sample.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::synth {
namespace {

constexpr double TAU = 2 * std::numbers::pi;

// A second-order recursive filter that remembers its last two inputs and outputs. That memory
// belongs to one signal, so each pass needs its own instance. The five coefficients must stay
// first and in this order, because design fills them by position.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

enum class Kind { Low, High, Band };

Biquad design(Kind kind, double freq, double q) {
    // The clamp keeps the angle strictly between 0 and pi, so alpha is positive for any positive
    // q. q must not be zero.
    const double w = TAU * std::clamp(freq, 10.0, RATE * 0.45) / RATE;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
    case Kind::Low:
        b0 = (1 - c) / 2;
        b1 = 1 - c;
        b2 = (1 - c) / 2;
        break;
    case Kind::High:
        b0 = (1 + c) / 2;
        b1 = -(1 + c);
        b2 = (1 + c) / 2;
        break;
    case Kind::Band:
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
        break;
    }
    const double a0 = 1 + alpha;
    // Everything is divided by a0 here, which saves step from needing that coefficient.
    return {b0 / a0, b1 / a0, b2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

void run(Samples& s, Kind kind, double freq, double q) {
    Biquad f = design(kind, freq, q);
    for (double& v : s) {
        v = f.step(v);
    }
}

} // namespace

// Rounds down to whole samples, and a negative time counts as zero.
std::size_t count(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * RATE);
}

Samples silence(double seconds) {
    return Samples(count(seconds), 0.0);
}

Samples sweep(double f0, double f1, double seconds) {
    Samples s(count(seconds));
    double phase = 0;
    const double n = static_cast<double>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Pitch moves by equal ratios, as the ear hears it: halfway from 320 to 200 Hz it is about
        // 253, not 260. Both frequencies must be above zero. Summing the phase keeps the wave
        // continuous while the pitch changes.
        const double f = f0 * std::pow(f1 / f0, static_cast<double>(i) / n);
        phase += TAU * f / RATE;
        s[i] = std::sin(phase);
    }
    return s;
}

Samples saw(double freq, double seconds, int harmonics) {
    Samples s(count(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        double v = 0;
        // Harmonics that would come near half the sample rate are left out, as they would fold
        // back as false tones. High notes thus get fewer than asked for.
        for (int h = 1; h <= harmonics && h * freq < RATE * 0.45; ++h) {
            v += std::sin(TAU * freq * h * t) / h;
        }
        s[i] = v * 0.6;
    }
    return s;
}

// Takes one random number per sample, so a change of length also changes whatever the same
// generator produces next.
Samples noise(double seconds, FixedRandom& rnd) {
    Samples s(count(seconds));
    for (double& v : s) {
        v = rnd.range(-1, 1);
    }
    return s;
}

// Karplus-Strong string: a ring holding one period of noise is read round and round, and each pass
// averages neighbouring values. That dulls the sound and lets it fade as a string does. A damping
// nearer to 1 rings longer. The period is a whole number of samples, so the pitch is approximate.
Samples pluck(double freq, double seconds, double damping, FixedRandom& rnd) {
    const auto period = static_cast<std::size_t>(std::max(2.0, RATE / freq));
    Samples ring(period);
    for (double& v : ring) {
        v = rnd.range(-1, 1);
    }
    Samples s(count(seconds));
    std::size_t at = 0;
    for (double& v : s) {
        const std::size_t next = (at + 1) % period;
        const double out = ring[at];
        ring[at] = damping * 0.5 * (ring[at] + ring[next]);
        v = out;
        at = next;
    }
    return s;
}

Samples bell(double freq, double seconds) {
    // Partials of a struck free bar, each with its own level and decay.
    const double ratios[] = {1.0, 2.76, 5.40, 8.93};
    const double levels[] = {1.0, 0.55, 0.35, 0.2};
    const double decays[] = {0.35, 0.18, 0.09, 0.05};
    Samples s(count(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        double v = 0;
        for (int p = 0; p < 4; ++p) {
            // The higher a partial, the faster it fades, so the strike is bright and the tail is
            // nearly a pure tone.
            v += levels[p] * std::exp(-t / decays[p]) * std::sin(TAU * freq * ratios[p] * t);
        }
        s[i] = v * 0.5;
    }
    return s;
}

void envelope(Samples& s, double attack, double tau) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // A linear rise over the attack, then an exponential fall to about 37% after each tau. An
        // attack of 0 skips the rise and avoids dividing by zero.
        const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        const double fall = t > attack ? std::exp(-(t - attack) / tau) : 1.0;
        s[i] *= rise * fall;
    }
}

void swell(Samples& s, double peakAt) {
    const double n = static_cast<double>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double x = static_cast<double>(i) / n;
        // The two curves meet at 1 where x equals peakAt. With peakAt 0.3, the level is 0.5 at x =
        // 0.15 and returns towards 0 at the end.
        const double w = x < peakAt ? std::sin(x / peakAt * std::numbers::pi / 2)
                                    : std::cos((x - peakAt) / (1 - peakAt) * std::numbers::pi / 2);
        s[i] *= w * w;
    }
}

void lowpass(Samples& s, double cutoff, double q) {
    run(s, Kind::Low, cutoff, q);
}
void highpass(Samples& s, double cutoff, double q) {
    run(s, Kind::High, cutoff, q);
}
void bandpass(Samples& s, double centre, double q) {
    run(s, Kind::Band, centre, q);
}

void sweepBandpass(Samples& s, double c0, double c1, double q) {
    // Re-designed every 64 samples: smooth enough for noise, cheap enough for a build step.
    Biquad f = design(Kind::Band, c0, q);
    const double n = static_cast<double>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i % 64 == 0) {
            Biquad g = design(Kind::Band, c0 * std::pow(c1 / c0, static_cast<double>(i) / n), q);
            // The new coefficients take over the old filter's memory. Starting from zero instead
            // would cause a jump every 64 samples.
            g.x1 = f.x1;
            g.x2 = f.x2;
            g.y1 = f.y1;
            g.y2 = f.y2;
            f = g;
        }
        s[i] = f.step(s[i]);
    }
}

void mix(Samples& dst, const Samples& src, double at, double gain) {
    const std::size_t start = count(at);
    // The target grows with silence when the source reaches past its end, and it never shrinks.
    // Sums are not limited here, so they may exceed 1.
    if (dst.size() < start + src.size()) {
        dst.resize(start + src.size(), 0.0);
    }
    for (std::size_t i = 0; i < src.size(); ++i) {
        dst[start + i] += src[i] * gain;
    }
}

void finish(Samples& s, double peak, double fadeIn, double fadeOut) {
    double largest = 0;
    for (double v : s) {
        largest = std::max(largest, std::abs(v));
    }
    // A silent buffer is left as it is, since scaling it would divide by zero.
    if (largest > 0) {
        for (double& v : s) {
            v *= peak / largest;
        }
    }
    // Fades are cut to the buffer's length for very short sounds. They come after scaling, so a
    // peak inside a fade ends up below the requested level.
    const std::size_t in = std::min(count(fadeIn), s.size());
    const std::size_t out = std::min(count(fadeOut), s.size());
    for (std::size_t i = 0; i < in; ++i) {
        s[i] *= static_cast<double>(i) / static_cast<double>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        // Counts back from the end, so the very last sample becomes exactly 0.
        s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
    }
}

} // namespace content::synth
