/*
 * Turns the character roster into art: a pack per entry, plus a locked and an opened picture for
 * entries that have a still. Rigs are built afresh for both uses, so the two functions share no
 * state.
 */
#include "characters/CharacterArt.h"

#include "characters/CharacterRig.h"
#include "characters/Roster.h"
#include "characters/StillPicture.h"

namespace content {

namespace {

/// Skeleton factory 1 draws its art at three pixels per unit.
constexpr double kPackScale = 3;

} // namespace

std::vector<ArtPack> makeCharacterPacks() {
    std::vector<ArtPack> packs;
    for (const auto& entry : characterRoster()) {
        packs.push_back(packRigBook(entry.pack, buildCharacterRig(entry.figure), kPackScale));
    }
    return packs;
}

std::vector<ArtPicture> makeCharacterStaticPictures() {
    std::vector<ArtPicture> pictures;
    for (const auto& entry : characterRoster()) {
        if (!entry.hasStill) {
            continue;
        }
        const std::string& name = entry.figure.name;
        ArtPicture opened = drawStill(name + "_static0001", buildCharacterRig(entry.figure), name,
                                      entry.pivotX, entry.pivotY);
        // The silhouette is derived from the opened picture, so it has to be made before that
        // picture is moved away.
        pictures.push_back(silhouette(name + "_static0000", opened));
        pictures.push_back(std::move(opened));
    }
    return pictures;
}

} // namespace content
