#pragma once

#include <nlohmann/json_fwd.hpp>

class Game;

/// The building screen's part of the state dump: `building` (null while it is closed: its
/// mode, current seat, fit flag and mark, build row, shown buy and sell buttons, cell count
/// and the stage rectangles of its buttons) and `queuedPackets` (Net's queued packets, oldest
/// first, each its type and body in hex).
class BuildingDump {
public:
    static void AddTo(nlohmann::json& state, const Game* game);
};
