#pragma once

#include <cairo.h>

#include <cstdint>

namespace content {

/// A colour with straight alpha, channels 0..1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    /// From 0xRRGGBB and an alpha.
    static constexpr Colour hex(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                alpha};
    }

    /// Darker (factor < 1) or lighter towards white (factor > 1), alpha kept.
    Colour shade(double factor) const;
    /// The same colour with another alpha.
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    /// Linear blend: 0 gives this colour, 1 gives `other`.
    Colour mix(const Colour& other, double t) const;

    /// Makes this the cairo source colour.
    void use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
};

} // namespace content
