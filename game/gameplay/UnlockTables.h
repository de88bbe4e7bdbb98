#pragma once

#include "gameplay/UnlockTable.h"

#include <array>
#include <string>
#include <string_view>

/// What the player owns: characters, pets and the four kinds of banner part. Entry 0 of the
/// character table (the random entry) and of the pet table (the no-pet entry) is set from
/// the start; nothing is ever closed.
class UnlockTables {
public:
    /// Character skin ids 0 to 30; 0 is the random entry.
    static constexpr int TOTAL_CHAR_SKINS = 31;
    /// Pet skin ids 0 to 10; 0 is no pet, 1 the random entry.
    static constexpr int TOTAL_PET_SKINS = 11;
    /// Ids per banner-part table (0 to 254).
    static constexpr int MAX_BANNER_PART_COUNT = 255;
    /// The character a new player owns and plays.
    static constexpr int FIRST_RUN_CHAR = 1;
    /// Banner outers, icons and decorations a new player owns: 0 to this id.
    static constexpr int FIRST_RUN_LAST_PART = 3;

    /// Entry 0 of the character and pet tables set, everything else clear.
    UnlockTables();

    /// What a first run owns besides entry 0: character 1, holder 0 and outers, icons and
    /// background decorations 0 to 3.
    void OpenFirstRun();

    /// Set flags among characters 1 to 30 (the random entry is not counted).
    int GetNumCharsOpened() const;
    /// Set flags among pets 1 to 10 (the no-pet entry is not counted).
    int GetNumPetsOpened() const;

    /// The banner tables in their travelling order: outers, icons, decorations, holders.
    std::array<UnlockTable*, 4> BannerTables();
    std::array<const UnlockTable*, 4> BannerTables() const;
    /// The four banner texts joined by "|".
    std::string GetOpenedBannerParts() const;

    UnlockTable m_charsOpened;
    UnlockTable m_petsOpened;
    UnlockTable m_outersOpened;
    UnlockTable m_iconsOpened;
    UnlockTable m_bgDecoOpened;
    UnlockTable m_holdersOpened;
};
