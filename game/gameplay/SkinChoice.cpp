/*
 * Holds the chosen character and pet and resolves their random entries to real ids. Each random
 * entry has a current and a previous pick; a new draw moves the current one to previous, and the
 * getters choose between the two. Draws go through Candidates, which filters an unlock table by
 * opened state, and Draw, which picks one id. The free-try offers use the same pair on the locked
 * ids.
 */
#include "gameplay/SkinChoice.h"

#include "gameplay/UnlockTables.h"

#include "platform/util/Random.h"

#include <algorithm>

SkinChoice::SkinChoice(const UnlockTables& tables, platform::Random& random)
    : m_tables(tables), m_random(random) {}

void SkinChoice::SetSkin(int id) {
    if (!m_tables.m_charsOpened.InRange(id)) {
        return;
    }
    if (id == RANDOM_SKIN) {
        NextRandomSkin();
    }
    m_playerSkin = id;
}

void SkinChoice::SelectPet(int id) {
    if (!m_tables.m_petsOpened.InRange(id)) {
        return;
    }
    m_petSkin = id;
    if (id == RANDOM_PET_SKIN) {
        NextRandomPetSkin();
    }
}

// Unlike SetSkin, this leaves the picks untouched. On a new object a restored random entry
// therefore resolves to 0 until NextRandomSkin or NextRandomPetSkin has run.
void SkinChoice::RestoreChoice(int playerSkin, int petSkin) {
    if (m_tables.m_charsOpened.InRange(playerSkin)) {
        m_playerSkin = playerSkin;
    }
    if (m_tables.m_petsOpened.InRange(petSkin)) {
        m_petSkin = petSkin;
    }
}

void SkinChoice::NextRandomSkin() {
    // The old pick must be saved before the draw overwrites it.
    m_playerPrevRandomSkin = m_playerRandomSkin;
    m_playerRandomSkin = GetRandomOpenedCharId();
}

void SkinChoice::NextRandomPetSkin() {
    m_petPrevRandomSkin = m_petRandomSkin;
    // No pet of its own to pick: the player goes without one rather than with a pet
    // that is not theirs.
    m_petRandomSkin = std::max(GetRandomOpenedPetId(), NO_PET_SKIN);
}

int SkinChoice::GetRandomOpenedCharId() const {
    const std::vector<int> candidates = Candidates(true, true);
    return candidates.empty() ? HORSE_SKIN : Draw(candidates);
}

int SkinChoice::GetRandomOpenedPetId() const {
    const std::vector<int> candidates = Candidates(false, true);
    return candidates.empty() ? -1 : Draw(candidates);
}

int SkinChoice::GetPlayerSkin() const {
    return m_playerSkin == RANDOM_SKIN ? m_playerRandomSkin : m_playerSkin;
}

int SkinChoice::GetPetSkin() const {
    return m_petSkin == RANDOM_PET_SKIN ? m_petRandomSkin : m_petSkin;
}

int SkinChoice::GetPlayerSkinOrPrevRandomSkin() const {
    return m_playerSkin == RANDOM_SKIN ? m_playerPrevRandomSkin : m_playerSkin;
}

int SkinChoice::GetPetSkinOrPrevRandomSkin() const {
    return m_petSkin == RANDOM_PET_SKIN ? m_petPrevRandomSkin : m_petSkin;
}

std::vector<int> SkinChoice::GetNotOpenedCharIds() const {
    return ThreeOf(Candidates(true, false));
}

std::vector<int> SkinChoice::GetNotOpenedPetIds() const {
    return ThreeOf(Candidates(false, false));
}

bool SkinChoice::TakeFreeTryReset() {
    // Reading also clears the request, so one request is answered with true only once.
    const bool asked = m_resetFreeTryVatsOnNextGame;
    m_resetFreeTryVatsOnNextGame = false;
    return asked;
}

std::vector<int> SkinChoice::Candidates(bool chars, bool opened) const {
    const UnlockTable& table = chars ? m_tables.m_charsOpened : m_tables.m_petsOpened;
    // Starting here leaves out the random entries and the no-pet entry, which are not real picks.
    const int first = chars ? HORSE_SKIN : FIRST_REAL_PET;
    std::vector<int> ids;
    for (int id = first; id < table.Size(); ++id) {
        if (table.IsOpened(id) == opened) {
            ids.push_back(id);
        }
    }
    return ids;
}

int SkinChoice::Draw(const std::vector<int>& candidates) const {
    const double r = m_random.uniformReal();
    const auto n = static_cast<double>(candidates.size());
    // Keeps the index on the last element if the product reaches the full size. The list must not
    // be empty, or size() - 1 would wrap around.
    const auto index = std::min(static_cast<std::size_t>(r * n), candidates.size() - 1);
    return candidates[index];
}

std::vector<int> SkinChoice::ThreeOf(const std::vector<int>& locked) const {
    std::vector<int> result;
    // With fewer than three ids the loop below could never collect three different ones and would
    // not end.
    if (locked.size() < static_cast<std::size_t>(FREE_TRY_CANDIDATES)) {
        return result;
    }
    while (result.size() < static_cast<std::size_t>(FREE_TRY_CANDIDATES)) {
        const int id = Draw(locked);
        // A repeated id is thrown away and drawn again, so the result keeps the order of first
        // draws.
        if (std::find(result.begin(), result.end(), id) == result.end()) {
            result.push_back(id);
        }
    }
    return result;
}
