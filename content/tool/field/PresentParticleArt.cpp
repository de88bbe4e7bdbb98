#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "field/FieldArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {
namespace {

constexpr double PI = std::numbers::pi;

/// A strip of confetti paper tumbling once round over the looped clip: its width follows the
/// cosine of the turn and its two faces differ in shade, so the flip reads as a flutter.
void confetti(cairo_t* cr, double turn, int w, int h, const Colour& face) {
    const double a = turn * 2 * PI;
    const double c = std::cos(a);
    const double sx = std::max(0.12, std::abs(c));
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, 0.5 * std::sin(a));
    cairo_scale(cr, sx, 1);
    shapes::roundedRect(cr, -w * 0.4, -h * 0.3, w * 0.8, h * 0.6, 1.5);
    shapes::fill(cr, c >= 0 ? face : face.shade(0.7));
    cairo_restore(cr);
}

/// A crystal sparkle over the one-shot clip: a four-pointed glint that flares up, turns a
/// little and fades out, with a small blue crystal core.
void crystalSparkle(cairo_t* cr, double t, int w, int h) {
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double flare = std::sin(PI * t);
    const double fade = t < 0.6 ? 1 : (1 - t) / 0.4;
    const double outer = (w * 0.45) * flare + 1;
    shapes::ellipse(cr, cx, cy, outer * 0.8, outer * 0.8);
    shapes::fillRadial(cr, cx, cy, outer * 0.8, Colour::hex(0x8FE3FF, 0.6 * fade),
                       Colour::hex(0x3FA9F5, 0));
    shapes::star(cr, cx, cy, outer, outer * 0.18, 4, t * PI / 4);
    shapes::fill(cr, Colour::hex(0xFFFFFF, fade));
    shapes::polygon(cr, cx, cy, 2 + w * 0.1 * flare, 4, PI / 4);
    shapes::fill(cr, Colour::hex(0x4FC3F7, fade));
}

} // namespace

void addPresentParticlePictures(std::vector<ArtPicture>& out) {
    // Confetti loops at 20 frames per second, so eight frames turn it 2.5 times a second.
    addClip(out, "particle_present1", 8, 16, 22, [](cairo_t* cr, double, int frame) {
        confetti(cr, frame / 8.0, 16, 22, Colour::hex(0xFF4F7B));
    });
    addClip(out, "particle_present2", 8, 16, 22, [](cairo_t* cr, double, int frame) {
        confetti(cr, frame / 8.0, 16, 22, Colour::hex(0x4CD964));
    });
    // The sparkle plays once at 40 frames per second: 40 frames fill its one-second life.
    addClip(out, "particle_crystal", 40, 32, 32,
            [](cairo_t* cr, double t, int) { crystalSparkle(cr, t, 32, 32); });
}

} // namespace content
