#pragma once

#include <nlohmann/json_fwd.hpp>

class Game;

/// The stadium's part of the state dump: `stadium` (level, look, grid, seat list, whether it
/// is shown, filler tiles, arena banners, each seat's shown pictures bottom to top) and
/// `visitors` (per seat in stadium order, the seated visitor or null).
class StadiumDump {
public:
    /// Adds both fields to `state`; nulls for a game that does not exist yet.
    static void AddTo(nlohmann::json& state, const Game* game);
};
