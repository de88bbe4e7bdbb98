/*
 * Keeps six flag tables of what is owned and opens the starting entries in them. The constructor
 * opens entry 0 of two tables, a first run adds a few more, and the counters and the joined banner
 * text read the same flags back.
 */
#include "gameplay/UnlockTables.h"

#include "gameplay/OpenedList.h"

UnlockTables::UnlockTables()
    : m_charsOpened(TOTAL_CHAR_SKINS), m_petsOpened(TOTAL_PET_SKINS),
      m_outersOpened(MAX_BANNER_PART_COUNT), m_iconsOpened(MAX_BANNER_PART_COUNT),
      m_bgDecoOpened(MAX_BANNER_PART_COUNT), m_holdersOpened(MAX_BANNER_PART_COUNT) {
    m_charsOpened.Open(0);
    m_petsOpened.Open(0);
}

void UnlockTables::OpenFirstRun() {
    m_charsOpened.Open(FIRST_RUN_CHAR);
    m_holdersOpened.Open(0);
    for (int id = 0; id <= FIRST_RUN_LAST_PART; ++id) {
        m_outersOpened.Open(id);
        m_iconsOpened.Open(id);
        m_bgDecoOpened.Open(id);
    }
}

int UnlockTables::GetNumCharsOpened() const {
    // Counting starts at 1 because the constructor has already set entry 0, so a fresh table gives
    // 0.
    return m_charsOpened.CountOpened(1, TOTAL_CHAR_SKINS - 1);
}

int UnlockTables::GetNumPetsOpened() const {
    return m_petsOpened.CountOpened(1, TOTAL_PET_SKINS - 1);
}

std::array<UnlockTable*, 4> UnlockTables::BannerTables() {
    return {&m_outersOpened, &m_iconsOpened, &m_bgDecoOpened, &m_holdersOpened};
}

std::array<const UnlockTable*, 4> UnlockTables::BannerTables() const {
    return {&m_outersOpened, &m_iconsOpened, &m_bgDecoOpened, &m_holdersOpened};
}

std::string UnlockTables::GetOpenedBannerParts() const {
    return OpenedList::WriteBannerParts(BannerTables());
}
