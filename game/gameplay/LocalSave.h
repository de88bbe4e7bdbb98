#pragma once

#include "gameplay/SaveData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class KeyValueObject;
}

/// The schema of the local save: its 39 keys, their kinds and the ranges a stored value
/// must lie in. Reading never trusts the file: a key that is absent, of another kind or out
/// of range falls back to its first-run value on its own, lists are read only as far as
/// their table reaches, and a bad seat or id is dropped from its list.
class LocalSave {
public:
    /// The storage object's name.
    static constexpr const char* SAVE_NAME = "Fletchwyn_1.02";
    /// The keys in the order a save writes them; the last, `visits`, only loading writes.
    static constexpr std::array<const char*, 39> KEYS = {
        "m_totalCoins",
        "m_totalCrystals",
        "m_cityLvl",
        "openedChars",
        "openedPets",
        "m_achievementsOpened",
        "seatsVec",
        "m_topScore",
        "banerHolderId",
        "banerBgDecoId",
        "banerIconId",
        "banerOuterId",
        "my_rank",
        "banerOuterColor",
        "banerIconColor",
        "banerBgDecoColor",
        "banerBgColor",
        "m_tutorialShown",
        "m_tutorialExited",
        "m_outersOpened",
        "m_iconsOpened",
        "m_bgDecoOpened",
        "m_holdersOpened",
        "m_returnToAppLastSend",
        "mutedSFX",
        "selectedCharacter",
        "petSkinId",
        "presentLastTime",
        "presentDelayLvl",
        "m_inTutorial",
        "m_firstPrizeTaken",
        "m_loginNotificationShown",
        "m_presentNotificationShown",
        "m_showAllPresentNotifications",
        "m_localGamesPlayed",
        "m_onlineGamesPlayed",
        "m_saveVersion",
        "m_citySaveVersion",
        "visits",
    };

    /// What opening found.
    enum class Found {
        FirstRun, ///< nothing stored yet: no `visits`
        Stored,   ///< a save of an earlier run
        Damaged,  ///< the file gave no values: moved aside, or left as it is and not written
    };

    /// Works on `object`, which must not be null.
    explicit LocalSave(std::shared_ptr<platform::KeyValueObject> object);

    Found GetFound() const;
    /// True when `visits` is stored: the save of an earlier run (or this run's first save).
    bool HasVisits() const;
    /// Every value, each checked on its own; `fellBack` (when given) receives the keys that
    /// fell back to their first-run value, `skippedSeats` each seat triple dropped.
    SaveData Read(std::vector<std::string>* fellBack = nullptr,
                  std::vector<std::string>* skippedSeats = nullptr) const;
    /// The stored seats (kind, left x, top y per seat), bad triples dropped (and noted in
    /// `skipped` when given).
    std::vector<std::int32_t> ReadSeats(std::vector<std::string>* skipped = nullptr) const;
    /// True when a seat list is stored but as no kind of number list: it is kept as it is.
    bool SeatsUnreadable() const;
    /// Writes keys 1 to 38; `visits` is left as it is, and so is a seat list that cannot be
    /// read, which is never written over.
    void Write(const SaveData& data);
    /// Writes the start count.
    void WriteVisits(std::int32_t visits);
    /// False while an unreadable save is left in place: nothing can be stored this session.
    bool IsStorable() const;
    /// Stores the whole object atomically; false when the file could not be written.
    bool Store();

    /// Why the file gave no values, and where it was kept (or why it stays in place).
    std::string DamageReport() const;

    /// The best score as the server's signed 16-bit field takes it: saturated, never wrapped.
    static std::int16_t ScoreForServer(std::int32_t score);

private:
    std::shared_ptr<platform::KeyValueObject> m_object;
};
