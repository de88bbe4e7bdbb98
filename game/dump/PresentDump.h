#pragma once

#include <nlohmann/json_fwd.hpp>

class Game;

/// The presents in the state dump: `present` (the timer: `timeLeft` in seconds, `delayLvl`,
/// `lastTime` in wall-clock ms, `firstPrizeTaken`) and `presentScreen` (null, or its `state`
/// "idle", "opening" or "opened" and the `amount` it paid).
class PresentDump {
public:
    /// Adds the fields to `state`; both are null without a game.
    static void AddTo(nlohmann::json& state, const Game* game);
};
