#pragma once

#include <nlohmann/json_fwd.hpp>

/// The application object's part of the state dump, there with or without a game:
/// `debugKeys`, `playerId` (the online id), `playerName` and `videoShowing`.
class ServicesDump {
public:
    ServicesDump() = delete;

    static void AddTo(nlohmann::json& state);
};
