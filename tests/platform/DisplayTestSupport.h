/*
 * Builds small texture pages and pictures in memory so that display tests need no image files; a
 * page made by the first function is what the second cuts its pictures from.
 */
#pragma once

#include "platform/display/TexturePage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace displaytest {

/// A page filled with one colour (0xRRGGBBAA).
inline std::shared_ptr<platform::TexturePage> solidPage(int w, int h, std::uint32_t rgba,
                                                        const std::string& name = "page") {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // The casts keep the low byte, so the bytes lie in the order R, G, B, A on any host:
        // 0xFF0000FF becomes FF 00 00 FF, opaque red.
        pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return std::make_shared<platform::TexturePage>(name, w, h, std::move(pixels));
}

/// A picture of a rectangle of `page`, untrimmed.
inline platform::PicturePtr picture(const std::shared_ptr<platform::TexturePage>& page,
                                    platform::PixelRect region, const std::string& name = "pic") {
    auto p = std::make_shared<platform::Picture>();
    p->name = name;
    p->page = page;
    p->region = region;
    p->frame = {0, 0, region.w, region.h};
    return p;
}

} // namespace displaytest
