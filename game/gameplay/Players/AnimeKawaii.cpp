/*
 * Fills the base player's values from roster row 3; the head turns half as far as the bow.
 */
#include "gameplay/Players/AnimeKawaii.h"

#include "gameplay/Players/CharacterRoster.h"

AnimeKawaii::AnimeKawaii() {
    Apply(CharacterRoster::Get(ANIME_SKIN));
}
