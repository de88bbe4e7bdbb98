/*
 * Hands the roster row of ZAYATS_SKIN to Apply on construction.
 */
#include "gameplay/Players/Zayats.h"

#include "gameplay/Players/CharacterRoster.h"

Zayats::Zayats() {
    Apply(CharacterRoster::Get(ZAYATS_SKIN));
}
