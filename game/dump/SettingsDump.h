#pragma once

#include <nlohmann/json_fwd.hpp>

class Game;

/// What the settings screen switches, in the state dump: `muted` (sound effects), `reminders`
/// (present reminders) and `language` (the current language id). `signedIn` comes with the
/// connection's fields.
class SettingsDump {
public:
    /// Adds the fields to `state`; `reminders` is null for a game that does not exist yet.
    static void AddTo(nlohmann::json& state, const Game* game);
};
