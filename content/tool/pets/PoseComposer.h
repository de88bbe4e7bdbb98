#pragma once

#include "pets/Rig.h"

#include <cairo.h>

#include <string>

namespace content::pets {

/// Draws a skeleton of a rig straight from its vector parts, in its setup pose or at a moment of
/// one of its animations: the menu pictures are made this way, crisp at any size.
class PoseComposer {
public:
    explicit PoseComposer(const Rig& rig) : m_rig(rig) {}

    /// Draws `skeleton` onto `cr` (in skeleton units, origin at the skeleton's origin) in its
    /// setup pose, or at time `t` of `animation` when one is named. Nested skeletons show their
    /// default animation at the same time.
    void draw(cairo_t* cr, const std::string& skeleton, const std::string& animation = "",
              double t = 0) const;
    /// A box that holds everything `skeleton` draws at that moment.
    Box bounds(const std::string& skeleton, const std::string& animation = "", double t = 0) const;

private:
    void drawSkeleton(cairo_t* cr, const nlohmann::json& skeleton, const std::string& animation,
                      double t, Box* bounds) const;

    const Rig& m_rig;
};

} // namespace content::pets
