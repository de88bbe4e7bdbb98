#pragma once

#include <nlohmann/json_fwd.hpp>

/// The connection's and the online state's part of the state dump: `net`, `online` and
/// `signedIn` (`online.playersOnline` is the open online menu's count, else null).
class NetStateDump {
public:
    NetStateDump() = delete;

    /// Adds the three fields to `state`.
    static void Add(nlohmann::json& state);
};
