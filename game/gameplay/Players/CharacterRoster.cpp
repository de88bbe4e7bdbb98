/*
 * Holds the per-character values that the player classes copy through `BasePlayer::Apply`, and
 * looks them up by skin id. A row's position is its id, so the order must match the skin constants
 * in `BasePlayer`: inserting or moving a row would give later characters another's skeleton and
 * name. A row left out at the end would still compile, as an empty entry.
 */
#include "gameplay/Players/CharacterRoster.h"

// Rows by skin id: class, skeleton, text key, head factor, still-picture pivot.
const std::array<CharacterInfo, CharacterRoster::TOTAL_SKINS> CharacterRoster::TABLE = {{
    {"RandomChar", "random_char", "random_char", 0.5, 37, 109},
    {"Horse", "horse", "horse", 0, 54, 113},
    {"Hellthing", "hellthing", "hellthing", 0.5, 60, 113},
    {"AnimeKawaii", "animekawaii", "animekawaii", 0.5, 99, 105},
    {"Bear", "bear", "bear", 0, 62, 106},
    {"Admiral", "admiral", "donmare", 0, 114, 106},
    {"Doctor", "doctor", "doctor", 0.5, 66, 106},
    {"Dementor", "dementor", "dementor", 0, 80, 108},
    {"Zombie", "zombie", "zombie", 0.3, 45, 123},
    {"DeadGirl", "witch", "witch", 0, 64, 121},
    {"Skyrim", "skyrim", "skyrim", 0.5, 62, 112},
    {"Traxes", "traxes", "traxes", 0.5, 66, 110},
    {"Centaur", "centaur", "centaur", 0.5, 101, 134},
    {"Zayats", "zayats", "zayats", 0.5, 51, 140},
    {"Dragon", "dragon", "dragon", 0.5, 82, 110},
    {"Neondartalec", "neondartalec", "neondartalec", 0.5, 67, 105},
    {"Red", "red", "red", 0.5, 60, 123},
    {"Robot", "robot", "robot", 0.5, 114, 131},
    {"Arlekino", "arlekino", "arlekino", 0, 55, 124},
    {"Goblins", "goblins", "goblins", 0.5, 53, 104},
    {"Samurai", "samurai", "samurai", 0.5, 138, 131},
    {"Sirena", "sirena", "sirena", 0, 71, 122},
    {"Mononoke", "mononoke", "mononoke", 0, 58, 125},
    {"Driada", "driada", "driada", 0, 84, 123},
    {"Pingvin", "pingvin", "pingvin", 0, 104, 86},
    {"Engineer", "engineer", "engineer", 0, 115, 125},
    {"Egipet", "egipet", "egipet", 0, 38, 122},
    {"Vikinggirl", "vikinggirl", "vikinggirl", 0, 64, 108},
    {"Knight", "knight", "knight", 0.5, 54, 123},
    {"Pirate", "pirate", "pirate", 0.5, 107, 131},
    {"Archer", "archer", "archer", 0.5, 74, 112},
}};

// Accepts any number: 0 to 30 pick their own row, while -1 or 31 picks the fallback row, so the
// index stays in bounds. The reference points into the static table, so callers need not copy or
// free it.
const CharacterInfo& CharacterRoster::Get(int skinId) {
    if (skinId < 0 || skinId >= TOTAL_SKINS) {
        skinId = FALLBACK_SKIN;
    }
    return TABLE[static_cast<std::size_t>(skinId)];
}
