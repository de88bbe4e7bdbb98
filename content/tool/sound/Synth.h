#pragma once

#include "draw/FixedRandom.h"

#include <functional>
#include <vector>

namespace content::synth {

/// Samples per second of every effect.
constexpr int RATE = 44100;

/// Mono samples, nominally within -1..1.
using Samples = std::vector<double>;

/// Number of samples in `seconds`.
std::size_t count(double seconds);

/// Silence of the given length.
Samples silence(double seconds);
/// A sine whose frequency moves from f0 to f1 (exponentially) over the length.
Samples sweep(double f0, double f1, double seconds);
/// A band-limited-enough sawtooth (sum of the first harmonics) at a fixed frequency.
Samples saw(double freq, double seconds, int harmonics = 12);
/// White noise from a seeded generator.
Samples noise(double seconds, FixedRandom& rnd);
/// A plucked string (Karplus-Strong): `damping` near 1 rings longer.
Samples pluck(double freq, double seconds, double damping, FixedRandom& rnd);
/// A struck metal bar or coin: inharmonic partials that die away at their own rates.
Samples bell(double freq, double seconds);

/// Multiplies by an envelope: a linear rise over `attack` seconds, then exp(-t / tau).
void envelope(Samples& s, double attack, double tau);
/// Multiplies by a smooth window that is 0 at both ends (for swells like whooshes).
void swell(Samples& s, double peakAt);
/// Filters (RBJ biquads), in place.
void lowpass(Samples& s, double cutoff, double q = 0.707);
void highpass(Samples& s, double cutoff, double q = 0.707);
void bandpass(Samples& s, double centre, double q);
/// Band-pass whose centre moves from c0 to c1 over the length (a moving whoosh).
void sweepBandpass(Samples& s, double c0, double c1, double q);

/// Adds `src` × gain into `dst` starting `at` seconds in, growing `dst` as needed.
void mix(Samples& dst, const Samples& src, double at, double gain);
/// Scales so the largest magnitude is `peak`, and fades both ends (no clicks).
void finish(Samples& s, double peak, double fadeIn, double fadeOut);

} // namespace content::synth
