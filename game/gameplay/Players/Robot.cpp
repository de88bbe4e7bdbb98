/*
 * Hands the roster row of ROBOT_SKIN to Apply on construction.
 */
#include "gameplay/Players/Robot.h"

#include "gameplay/Players/CharacterRoster.h"

Robot::Robot() {
    Apply(CharacterRoster::Get(ROBOT_SKIN));
}
