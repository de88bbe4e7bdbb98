#pragma once

#include "ArtPack.h"

#include <cairo.h>

namespace content {

/// A transparent ARGB32 drawing surface with its cairo context, anti-aliased, with round
/// joins and caps (the soft outline style of all the stand-in art).
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    /// Ends drawing and hands the surface over; the canvas is empty afterwards.
    Surface finish();

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

} // namespace content
