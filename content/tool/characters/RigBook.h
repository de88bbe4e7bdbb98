#pragma once

#include "ArtPack.h"
#include "characters/PartPicture.h"
#include "characters/RigModel.h"

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

namespace content {

/// Everything one skeleton pack holds before it is drawn: its skeletons and the drawing of
/// every part they show, keyed by picture name.
struct RigBook {
    std::vector<rig::Skeleton> skeletons;
    std::map<std::string, Drawing> parts;

    /// The skeleton of that name, or none.
    const rig::Skeleton* find(const std::string& name) const;
};

/// Draws every part at `pixelsPerUnit` (3 for skeleton factory 1) and writes the skeletons in
/// the pack format. A part that draws nothing gets no picture; its slots and their keys are
/// left out, so no slot ever names a missing picture.
ArtPack packRigBook(const std::string& packName, const RigBook& book, double pixelsPerUnit);

/// Paints a skeleton of the book in the pose its default animation starts with (bones and
/// slots), nested skeletons included, in skeleton units at the current transform.
void paintSetupPose(cairo_t* cr, const RigBook& book, const std::string& skeleton);

} // namespace content
