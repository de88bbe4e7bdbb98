#pragma once

#include <cstdint>

/// Collision category bits of the physics bodies. Masks are never narrowed, so
/// every category collides with every other; arrow-to-arrow contacts are switched
/// off by the contact rules instead.
class FilterGroups {
public:
    FilterGroups() = delete;

    static constexpr std::uint16_t FG_DEFAULT = 1; // ground, characters
    static constexpr std::uint16_t FG_COINS = 2;   // both bodies of every target
    static constexpr std::uint16_t FG_TARGET = 4;  // given to no body
    static constexpr std::uint16_t FG_ARROW = 8;   // arrows
};
