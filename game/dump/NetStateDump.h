#pragma once

#include <nlohmann/json_fwd.hpp>

/// The connection's and the online state's part of the state dump: `net`, `online`, `signedIn`
/// and `battleResult` (`online.playersOnline` is the open online menu's count, else null;
/// `online.opponent` the opponent while one is on the field, else null; `battleResult` the
/// result strip's counts while one is up, else null).
class NetStateDump {
public:
    NetStateDump() = delete;

    /// Adds the four fields to `state`.
    static void Add(nlohmann::json& state);
};
