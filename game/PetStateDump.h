#pragma once

#include <nlohmann/json_fwd.hpp>

class Game;

/// The state dump's fields about the pet and the target it walks to: `petOnField` (null
/// without a pet on the field) and `currTarget` (x, y and height of the current target as
/// the hub reports them); both null without a hub.
void AddPetStateFields(nlohmann::json& state, const Game* game);
