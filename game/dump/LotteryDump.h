#pragma once

#include <nlohmann/json_fwd.hpp>

class Game;

/// The lottery's part of the state dump: `lottery`, the open lottery screen (null without one)
/// with its state ("idle", "drawing", "result"), the currency of the next draw ("crystals",
/// "coins"), its price and the last drawn item ({"pet", "id", "new"}, null before a draw); and
/// `lotteryLevel`, the coin level of the run.
class LotteryDump {
public:
    /// Adds the fields to `state`; null for a game that does not exist yet.
    static void AddTo(nlohmann::json& state, const Game* game);
};
