#pragma once

#include <cairo.h>

#include <cstdint>

namespace content::pets {

/// A colour with straight alpha, each channel 0..1.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

/// The colour 0xRRGGBB.
Rgb hex(std::uint32_t rgb, double alpha = 1);
/// Mixes `c` towards black by `amount` (0..1).
Rgb darker(Rgb c, double amount);
/// Mixes `c` towards white by `amount` (0..1).
Rgb lighter(Rgb c, double amount);
/// `c` with its alpha replaced.
Rgb withAlpha(Rgb c, double alpha);

/// Width of the soft outline every shape gets, in skeleton units.
inline constexpr double kOutline = 0.9;

/// The house style of the pet art: flat fills with a soft top-to-bottom shade and a dark
/// outline of the fill's own hue. Every call consumes the current path.
class Ink {
public:
    explicit Ink(cairo_t* cr) : m_cr(cr) {}

    cairo_t* cr() const { return m_cr; }

    /// Fills the current path with `base` shaded from light (top) to dark (bottom) and outlines
    /// it; `outline` 0 leaves the outline off.
    void paint(Rgb base, double outline = kOutline) const;
    /// Fills the current path with one flat colour, no outline.
    void flat(Rgb c) const;
    /// Strokes the current path with a round-capped line.
    void line(Rgb c, double width) const;

    // Path builders: they add to the current path (a new sub-path each).
    void ellipse(double cx, double cy, double rx, double ry) const;
    void circle(double cx, double cy, double r) const { ellipse(cx, cy, r, r); }
    void roundRect(double x, double y, double w, double h, double radius) const;

    /// An eye: white ball, dark pupil looking towards (lookX, lookY) (-1..1), a glint.
    void eye(double cx, double cy, double r, double lookX = 0.3, double lookY = 0,
             Rgb iris = hex(0x2B1E16)) const;
    /// A soft ground shadow centred at (cx, cy).
    void shadow(double cx, double cy, double rx, double ry) const;

private:
    cairo_t* m_cr;
};

} // namespace content::pets
