/*
 * Hands the roster row of DOCTOR_SKIN to Apply on construction.
 */
#include "gameplay/Players/Doctor.h"

#include "gameplay/Players/CharacterRoster.h"

Doctor::Doctor() {
    Apply(CharacterRoster::Get(DOCTOR_SKIN));
}
