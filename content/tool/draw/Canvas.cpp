/*
 * Pairs an image surface with its context and owns both until finish() gives the surface away.
 * Drawing must be over by then, since cr() is null afterwards.
 */
#include "draw/Canvas.h"

#include <stdexcept>

namespace content {

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {
    // Cairo accepts an image of zero size, so the status alone would not reject it.
    if (width <= 0 || height <= 0 || cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a drawing surface of " + std::to_string(width) + "x" +
                                 std::to_string(height));
    }
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_BEST);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    if (m_cr != nullptr) {
        cairo_destroy(m_cr);
    }
    if (m_surface != nullptr) {
        cairo_surface_destroy(m_surface);
    }
}

Surface Canvas::finish() {
    // The context holds a reference to the surface, so it is released before the handover.
    cairo_destroy(m_cr);
    m_cr = nullptr;
    cairo_surface_flush(m_surface);
    Surface out(m_surface);
    // Null tells the destructor that the surface now belongs to the caller.
    m_surface = nullptr;
    return out;
}

} // namespace content
