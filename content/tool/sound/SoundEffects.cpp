/*
 * Synthesises the game's sound effects in code, with no recorded audio. Each builder makes a few
 * layers (tones, noise, plucked strings, bells), shapes them with filters and envelopes, and mixes
 * them at chosen times. Mixing lengthens its target as needed, so builders often start from an
 * empty buffer. The public function at the end names the results and brings them all to one peak,
 * so gains inside a builder set only the balance between its layers. Noise comes from fixed seeds,
 * which makes the output repeatable.
 */
#include "sound/SoundEffects.h"

#include <cmath>
#include <numbers>

namespace content {
namespace {

using synth::Samples;

// Every effect peaks at about -2.5 dB: loud, never clipped.
constexpr double PEAK = 0.75;

// A tone that drops to 0.7 of its pitch, with 6 ms of bright noise on top for the contact. The
// decay time is a fifth of the length, so the tone has almost died out at the end, whatever length
// is asked for.
Samples click(double freq, double seconds, std::uint32_t seed) {
    FixedRandom rnd(seed);
    Samples s = synth::sweep(freq, freq * 0.7, seconds);
    synth::envelope(s, 0.001, seconds / 5);
    Samples tick = synth::noise(0.006, rnd);
    synth::highpass(tick, 2500);
    synth::mix(s, tick, 0, 0.5);
    return s;
}

// The bow being drawn: a low string twang, then the creak of the limbs under tension.
Samples bowString() {
    // One generator feeds the pluck and then the noise, so swapping the two or changing the
    // pluck's pitch alters the creak as well.
    FixedRandom rnd(21);
    Samples s = synth::pluck(98, 1.1, 0.996, rnd);
    synth::lowpass(s, 1800);
    synth::envelope(s, 0.002, 0.45);
    Samples creak = synth::noise(1.0, rnd);
    synth::sweepBandpass(creak, 300, 700, 8);
    // The grain is counted in samples, not seconds: one burst takes about 503 samples, so another
    // sample rate would change its pace.
    for (std::size_t i = 0; i < creak.size(); ++i) {
        // A rough grain: short bursts, like wood and string rubbing.
        creak[i] *= 0.5 + 0.5 * std::sin(static_cast<double>(i) * 0.0125);
    }
    // The creak is loudest at 0.7 of its length, as the tension builds. Mixed in at 0.05, it ends
    // at 1.05 seconds, inside the string's 1.1.
    synth::swell(creak, 0.7);
    synth::mix(s, creak, 0.05, 0.9);
    return s;
}

// A shot: the string's snap and the arrow's whoosh; each variant pitched a little apart.
Samples shot(int variant) {
    FixedRandom rnd(100 + static_cast<std::uint32_t>(variant));
    // Variants 0 to 4 give pitches 0.84, 0.92, 1, 1.08 and 1.16. Higher variants also get a longer
    // whoosh, from 0.32 up to 0.44 seconds, and each has its own noise seed.
    const double pitch = 1.0 + 0.08 * (variant - 2);
    Samples snap = synth::pluck(180 * pitch, 0.25, 0.985, rnd);
    synth::envelope(snap, 0.001, 0.05);
    Samples whoosh = synth::noise(0.32 + 0.03 * variant, rnd);
    synth::sweepBandpass(whoosh, 2400 * pitch, 700 * pitch, 2.5);
    synth::swell(whoosh, 0.3);
    Samples s;
    synth::mix(s, snap, 0, 0.8);
    // A gain above 1 is fine here, since the samples are floating point and are scaled to the
    // common peak later.
    synth::mix(s, whoosh, 0.01, 1.6);
    return s;
}

// An arrow into the target: a short wooden thunk.
Samples targetThud() {
    FixedRandom rnd(31);
    // The falling tone is the weight of the hit. The knock, with a decay of 12 ms, supplies only
    // the hard contact at the start.
    Samples body = synth::sweep(190, 90, 0.22);
    synth::envelope(body, 0.001, 0.05);
    Samples knock = synth::noise(0.05, rnd);
    synth::bandpass(knock, 1200, 1.5);
    synth::envelope(knock, 0.0005, 0.012);
    Samples s;
    synth::mix(s, body, 0, 1);
    synth::mix(s, knock, 0, 1.2);
    return s;
}

// Starts from the ordinary target hit, built from the same seed, so both share the same thunk. Two
// bells follow at 20 and 90 ms and ring on well after it, to 0.72 seconds.
Samples criticalHit() {
    Samples s = targetThud();
    Samples ding = synth::bell(1318.5, 0.7);
    synth::mix(s, ding, 0.02, 0.8);
    Samples ding2 = synth::bell(1975.5, 0.6);
    synth::mix(s, ding2, 0.09, 0.5);
    return s;
}

// An arrow into the earth: dull, low, a little gritty.
Samples groundThud(int variant) {
    FixedRandom rnd(40 + static_cast<std::uint32_t>(variant));
    // Variants 0 to 2 start at 110, 98 and 86 Hz while the dirt's cutoff rises from 900 to 1300,
    // so a deeper thud comes with brighter grit.
    const double f = 110 - variant * 12;
    Samples body = synth::sweep(f, f * 0.55, 0.25);
    synth::envelope(body, 0.001, 0.06);
    Samples dirt = synth::noise(0.18, rnd);
    synth::lowpass(dirt, 900 + variant * 200);
    synth::envelope(dirt, 0.001, 0.04);
    Samples s;
    synth::mix(s, body, 0, 1);
    synth::mix(s, dirt, 0, 1.4);
    return s;
}

// Both arrays must hold at least n values. Each ting is 4% quieter than the one before: the
// seventh plays at 0.76. Tings may overlap, as mixing adds them up.
Samples coinTings(const double* freqs, const double* times, int n, double ring) {
    Samples s;
    for (int i = 0; i < n; ++i) {
        Samples b = synth::bell(freqs[i], ring);
        synth::highpass(b, 800);
        synth::mix(s, b, times[i], 1.0 - 0.04 * i);
    }
    return s;
}

Samples coinsSmall() {
    const double f[] = {2093, 2637};
    const double t[] = {0, 0.07};
    return coinTings(f, t, 2, 0.35);
}

Samples coinsBag() {
    const double f[] = {1760, 2349, 2093, 2637, 2960};
    const double t[] = {0, 0.05, 0.11, 0.16, 0.24};
    return coinTings(f, t, 5, 0.4);
}

Samples coinsCrystal() {
    const double f[] = {1568, 2093, 2637, 3136, 2637, 3520, 4186};
    const double t[] = {0, 0.05, 0.1, 0.15, 0.22, 0.3, 0.4};
    // The count is written by hand and has to match both arrays. The last ting ends at 0.85
    // seconds, so the shimmer, from 0.1 to 0.7, stays within the jingle.
    Samples s = coinTings(f, t, 7, 0.45);
    FixedRandom rnd(55);
    Samples shimmer = synth::noise(0.6, rnd);
    synth::bandpass(shimmer, 7000, 3);
    synth::swell(shimmer, 0.2);
    synth::mix(s, shimmer, 0.1, 0.3);
    return s;
}

// Two wooden knocks: a seat set down.
Samples placeSeat() {
    Samples s;
    for (int i = 0; i < 2; ++i) {
        // The second knock is lower (260 to 160 instead of 320 to 200), comes 90 ms later and has
        // 0.75 of the level.
        Samples k = synth::sweep(320 - i * 60, 200 - i * 40, 0.14);
        synth::envelope(k, 0.001, 0.03);
        synth::mix(s, k, i * 0.09, 1.0 - 0.25 * i);
    }
    return s;
}

// A bright tone with a few harmonics and a soft attack, for fanfares and jingles.
Samples horn(double freq, double seconds) {
    Samples s = synth::saw(freq, seconds, 8);
    // The cutoff moves with the note, so high and low notes keep a similar tone colour.
    synth::lowpass(s, freq * 5);
    synth::envelope(s, 0.02, seconds * 0.8);
    return s;
}

// The three arrays run in parallel and need n values each. Start and length are independent, so
// notes can overlap or leave gaps. The optional bell sounds an octave above the horn, at a lower
// level.
Samples melody(const double* freqs, const double* times, const double* lengths, int n,
               bool bellOnTop) {
    Samples s;
    for (int i = 0; i < n; ++i) {
        synth::mix(s, horn(freqs[i], lengths[i]), times[i], 0.8);
        if (bellOnTop) {
            synth::mix(s, synth::bell(freqs[i] * 2, lengths[i]), times[i], 0.25);
        }
    }
    return s;
}

Samples upgradeTown() {
    const double f[] = {523.25, 659.25, 783.99, 1046.5};
    const double t[] = {0, 0.12, 0.24, 0.36};
    const double l[] = {0.3, 0.3, 0.3, 0.6};
    return melody(f, t, l, 4, true);
}

// The gift machine: a ratchet that speeds up, then a ding.
Samples slotMachine() {
    Samples s;
    double at = 0;
    double gap = 0.11;
    for (int i = 0; i < 16; ++i) {
        synth::mix(s, click(1600 + (i % 2) * 300, 0.03, 60 + static_cast<std::uint32_t>(i)), at,
                   0.7);
        at += gap;
        // Each gap is a tenth shorter than the last, down to a floor of 45 ms, reached after nine
        // clicks. The 16 gaps add up to about 0.99 seconds, so the bell rings at about 1.01.
        gap = std::max(0.045, gap * 0.9);
    }
    synth::mix(s, synth::bell(1568, 0.6), at + 0.02, 0.9);
    return s;
}

Samples fanfare() {
    const double f[] = {523.25, 523.25, 523.25, 659.25, 783.99, 1046.5};
    const double t[] = {0, 0.12, 0.24, 0.36, 0.54, 0.72};
    // The three opening notes last 0.1 seconds but start 0.12 apart; the short silence keeps the
    // repeated pitch from merging into one note.
    const double l[] = {0.1, 0.1, 0.1, 0.18, 0.18, 0.6};
    return melody(f, t, l, 6, true);
}

Samples presentOpen() {
    FixedRandom rnd(77);
    Samples rustle = synth::noise(0.3, rnd);
    synth::bandpass(rustle, 3000, 1.2);
    for (std::size_t i = 0; i < rustle.size(); ++i) {
        rustle[i] *= 0.5 + 0.5 * std::sin(static_cast<double>(i) * 0.004);
    }
    synth::swell(rustle, 0.3);
    Samples s;
    synth::mix(s, rustle, 0, 0.8);
    // A magic rising sparkle.
    const double f[] = {1046.5, 1318.5, 1568, 2093, 2637};
    for (int i = 0; i < 5; ++i) {
        // The sparkle begins at 0.2 seconds, before the 0.3 second rustle has ended, so the two
        // join without a pause.
        synth::mix(s, synth::bell(f[i], 0.5), 0.2 + 0.06 * i, 0.6);
    }
    return s;
}

Samples win() {
    const double f[] = {392, 523.25, 659.25, 783.99, 659.25, 1046.5};
    const double t[] = {0, 0.15, 0.3, 0.45, 0.65, 0.8};
    const double l[] = {0.15, 0.15, 0.15, 0.25, 0.15, 0.8};
    return melody(f, t, l, 6, true);
}

// Four falling notes, the last one wobbling and sagging: a sad horn.
Samples lose() {
    const double f[] = {392, 370, 349.23};
    Samples s;
    for (int i = 0; i < 3; ++i) {
        // Played an octave below the listed pitches. Three notes of 0.3 seconds end at 0.9,
        // exactly where the last one is mixed in.
        synth::mix(s, horn(f[i] / 2, 0.3), i * 0.3, 0.9);
    }
    Samples last(synth::count(0.8));
    // The pitch changes within this note, so the phase is summed sample by sample; computing it
    // from t and the current frequency would distort the pitch. The note sags by 8% per second and
    // wobbles 2% either way, six times a second.
    double phase = 0;
    for (std::size_t i = 0; i < last.size(); ++i) {
        const double t = static_cast<double>(i) / synth::RATE;
        const double freq =
            164.8 * (1 - 0.08 * t) * (1 + 0.02 * std::sin(t * 2 * std::numbers::pi * 6));
        phase += 2 * std::numbers::pi * freq / synth::RATE;
        double v = 0;
        for (int h = 1; h <= 8; ++h) {
            v += std::sin(phase * h) / h;
        }
        last[i] = v * 0.6;
    }
    synth::lowpass(last, 900);
    synth::envelope(last, 0.02, 0.5);
    synth::mix(s, last, 0.9, 0.9);
    return s;
}

} // namespace

std::vector<SoundEffect> makeSoundEffects() {
    std::vector<SoundEffect> out;
    out.push_back({"buttonDown", click(1250, 0.05, 1)});
    out.push_back({"buttonUp", click(900, 0.045, 2)});
    out.push_back({"string1", bowString()});
    for (int i = 0; i < 5; ++i) {
        // Names count from 1 but variants from 0: arrow1 is shot(0), the lowest in pitch.
        out.push_back({"arrow" + std::to_string(i + 1), shot(i)});
    }
    out.push_back({"hit1", targetThud()});
    out.push_back({"hit_critical1", criticalHit()});
    for (int i = 0; i < 3; ++i) {
        out.push_back({"hit_ground" + std::to_string(i + 1), groundThud(i)});
    }
    out.push_back({"coins1", coinsSmall()});
    out.push_back({"coins2", coinsBag()});
    out.push_back({"coins3", coinsCrystal()});
    out.push_back({"place_seat", placeSeat()});
    out.push_back({"upgrade_town", upgradeTown()});
    out.push_back({"slot_machine", slotMachine()});
    out.push_back({"char_or_pet_opened", fanfare()});
    out.push_back({"present_open", presentOpen()});
    out.push_back({"win1", win()});
    out.push_back({"lose", lose()});
    // Done once all layers are mixed, because only the complete effect shows its real peak. The
    // loop takes references so that the stored samples themselves change.
    for (SoundEffect& e : out) {
        synth::finish(e.samples, PEAK, 0.002, 0.03);
    }
    return out;
}

} // namespace content
