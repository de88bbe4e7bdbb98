#pragma once

#include <nlohmann/json_fwd.hpp>

class Game;

/// The state dump's fields about the pet and the target it walks to: `petOnField` (null
/// without a pet on the field; with the Pony's live keks and the Ghost's trail points),
/// `currTarget` (x, y and height of the current target as the hub reports them) and
/// `particles` (the live particles on the field); all null without a hub.
void AddPetStateFields(nlohmann::json& state, const Game* game);
