/*
 * Gathers a pack's drawn parts and skeletons, finds them by name with a linear search, and turns
 * the parts into rendered pictures while copying the skeleton JSON over unchanged.
 */
#include "pets/Rig.h"

#include <stdexcept>

namespace content::pets {

const PartArt& Rig::part(PartArt p) {
    // The duplicate check comes before the push, so a refused part leaves the list as it was.
    if (findPart(p.name) != nullptr) {
        throw std::logic_error("rig: picture " + p.name + " twice");
    }
    parts.push_back(std::move(p));
    return parts.back();
}

const PartArt* Rig::findPart(const std::string& name) const {
    for (const PartArt& p : parts) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

const nlohmann::json* Rig::findSkeleton(const std::string& name) const {
    for (const auto& s : skeletons) {
        if (s["name"] == name) {
            return &s;
        }
    }
    return nullptr;
}

ArtPack packOf(const std::string& name, const Rig& rig, double scale) {
    ArtPack pack;
    pack.name = name;
    for (const PartArt& p : rig.parts) {
        pack.pictures.push_back(renderPart(p, scale));
    }
    pack.skeletons = rig.skeletons;
    return pack;
}

} // namespace content::pets
