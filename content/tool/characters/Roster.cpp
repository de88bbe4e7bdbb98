/*
 * Builds the table that ties each pack name to its figure, its menu pivot and whether the menus
 * show it. The figures come from the builder functions declared in the header, and the order of
 * the rows is the order of the result.
 */
#include "characters/Roster.h"

namespace content {

// Every call builds all the figures again and returns a new vector, so keep the result if it is
// needed more than once. Rows fill RosterEntry by position: name, figure, pivot x, pivot y, still
// flag. Pack names need not resemble the builder: "DeadgirldAnim" uses witch(). The pivots are
// undoubled, so the horse's 54, 113 becomes 108, 226 in the game.
std::vector<RosterEntry> characterRoster() {
    // Catalogue order; pivots are the menu pivots of the character table.
    return {
        {"HorseAnim", horse(), 54, 113, true},
        {"ArcherAnim", archer(), 74, 112, true},
        {"BearAnim", bear(), 62, 106, true},
        {"ZombiAnim", zombie(), 45, 123, true},
        {"DeadgirldAnim", witch(), 64, 121, true},
        {"SkyrimAnim", skyrim(), 62, 112, true},
        {"DementorAnim", dementor(), 80, 108, true},
        {"TraxesAnim", traxes(), 66, 110, true},
        {"CentaurAnim", centaur(), 101, 134, true},
        {"ZayatsAnim", zayats(), 51, 140, true},
        {"DragonAnim", dragon(), 82, 110, true},
        // No character class uses the fox: its pack is complete but has no menu picture.
        {"FoxAnim", fox(), 60, 110, false},
        {"HellthingAnim", hellthing(), 60, 113, true},
        {"RedAnim", red(), 60, 123, true},
        {"RobotAnim", robot(), 114, 131, true},
        {"ArlekinoAnim", arlekino(), 55, 124, true},
        {"GoblinsAnim", goblins(), 53, 104, true},
        {"SamuraiAnim", samurai(), 138, 131, true},
        {"SirenaAnim", sirena(), 71, 122, true},
        {"AdmiralAnim", admiral(), 114, 106, true},
        {"MononokeAnim", mononoke(), 58, 125, true},
        {"DriadaAnim", driada(), 84, 123, true},
        {"PingvinAnim", pingvin(), 104, 86, true},
        {"EngineerAnim", engineer(), 115, 125, true},
        {"EgipetAnim", egipet(), 38, 122, true},
        {"AnimeKawaiiAnim", animekawaii(), 99, 105, true},
        {"VikingGirlAnim", vikinggirl(), 64, 108, true},
        {"KnightAnim", knight(), 54, 123, true},
        {"DoctorAnim", doctor(), 66, 106, true},
        {"PirateAnim", pirate(), 107, 131, true},
        {"RandomCharAnim", randomChar(), 37, 109, true},
        {"NeondartalecAnim", neondartalec(), 67, 105, true},
    };
}

} // namespace content
