#pragma once

#include <cstdint>
#include <vector>

/// Every value the local save keeps, one field per key under the key's own name. The
/// start values are what a first run writes, and what a key that cannot be read falls
/// back to.
struct SaveData {
    static constexpr int ACHIEVEMENT_COUNT = 11;
    static constexpr int BANNER_PART_COUNT = 255;

    static std::vector<bool> PartsUpTo(int last) {
        std::vector<bool> flags(BANNER_PART_COUNT, false);
        for (int id = 0; id <= last; ++id) {
            flags[static_cast<std::size_t>(id)] = true;
        }
        return flags;
    }

    std::int32_t m_totalCoins = 0;
    std::int32_t m_totalCrystals = 0;
    std::int32_t m_cityLvl = 1;
    std::vector<std::int32_t> openedChars = {0, 1};
    std::vector<std::int32_t> openedPets = {0};
    std::vector<bool> m_achievementsOpened = std::vector<bool>(ACHIEVEMENT_COUNT, false);
    /// Kind, left x and top y per seat: a first run's one kind-1 seat one cell inside the
    /// level-1 grid.
    std::vector<std::int32_t> seatsVec = {1, 400, 350};
    std::int32_t m_topScore = 0;
    std::int32_t banerHolderId = 0;
    std::int32_t banerBgDecoId = 1;
    std::int32_t banerIconId = 0;
    std::int32_t banerOuterId = 3;
    std::int32_t my_rank = 0;
    std::uint32_t banerOuterColor = 0xFD564D;
    std::uint32_t banerIconColor = 0xFF9483;
    std::uint32_t banerBgDecoColor = 0xFE9042;
    std::uint32_t banerBgColor = 0xFFFCFB;
    bool m_tutorialShown = false;
    bool m_tutorialExited = false;
    std::vector<bool> m_outersOpened = PartsUpTo(3);
    std::vector<bool> m_iconsOpened = PartsUpTo(3);
    std::vector<bool> m_bgDecoOpened = PartsUpTo(3);
    std::vector<bool> m_holdersOpened = PartsUpTo(0);
    double m_returnToAppLastSend = 0;
    bool mutedSFX = false;
    std::int32_t selectedCharacter = 1;
    std::int32_t petSkinId = 0;
    double presentLastTime = 0;
    std::int32_t presentDelayLvl = 0;
    bool m_inTutorial = true;
    bool m_firstPrizeTaken = false;
    bool m_loginNotificationShown = false;
    bool m_presentNotificationShown = false;
    bool m_showAllPresentNotifications = true;
    std::int32_t m_localGamesPlayed = 0;
    std::int32_t m_onlineGamesPlayed = 0;
    std::uint32_t m_saveVersion = 0;
    std::uint32_t m_citySaveVersion = 0;
    std::int32_t visits = 1;

    bool operator==(const SaveData&) const = default;
};
