#pragma once

#include <nlohmann/json_fwd.hpp>

class Game;

/// The layout check in the state dump: `layout` holds `clippedTexts` (each shown text whose
/// drawn glyphs leave its box or the stage, by name or content), `overlaps` (each pair of shown
/// buttons or texts whose areas cross) and `offStage` (each shown button partly off the
/// stage). A clean screen has all three empty; null without a game.
class LayoutDump {
public:
    static void AddTo(nlohmann::json& state, const Game* game);
};
