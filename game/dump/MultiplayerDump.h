#pragma once

#include <nlohmann/json_fwd.hpp>

class Game;

/// The online menu's part of the state dump: `multiplayer` with the screen mode (`guiMode`:
/// "none", "selectMode", "changeBaner", "changeBanerColor"), the chosen battle mode (`mode`,
/// 1 to 4), the search state (`search`: "idle", "waiting", "searching") and `modeEnabled`, the
/// four battle-mode buttons' enabled flags; null while the menu is closed.
class MultiplayerDump {
public:
    /// Adds the field to `state`; null for a game that does not exist yet.
    static void AddTo(nlohmann::json& state, const Game* game);
};
