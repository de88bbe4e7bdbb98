#pragma once

#include <nlohmann/json_fwd.hpp>

class Game;

/// The stadium's part of the state dump: `stadium` (level, look, grid, seat list, whether it
/// is shown, filler tiles, arena banners, each seat's shown pictures bottom to top) and
/// `visitors` (per seat in stadium order, the seated visitor with its counter and lid, or null),
/// `visitorProfits` (the round's coins per visitor type 0 to 8), `targetChances` and
/// `visitorStack` (the seats whose visitors stand on the seat layer, bottom to top).
class StadiumDump {
public:
    /// Adds the fields to `state`; nulls for a game that does not exist yet.
    static void AddTo(nlohmann::json& state, const Game* game);
};
