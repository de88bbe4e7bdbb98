#include "gameplay/LocalSave.h"

#include "platform/storage/KeyValueObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

namespace {

// The last ids are inclusive. A character or pet added beyond them is dropped from the opened list
// on reading, and choosing it falls back, until the limit is raised.
constexpr int LAST_CHAR_ID = 30;
constexpr int LAST_PET_ID = 10;
constexpr int LAST_DELAY_LVL = 3;
constexpr std::uint32_t MAX_RGB = 0xFFFFFF;
// Seats lie on a grid inside the 960-wide field; anything far outside is damage.
constexpr double MAX_SEAT_COORD = 100000.0;
constexpr int kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr int kIntMax = std::numeric_limits<std::int32_t>::max();

template <typename T> std::vector<double> ToReals(const std::vector<T>& values) {
    return std::vector<double>(values.begin(), values.end());
}

/// The stored seat list as reals, whether it was written as reals or as whole numbers; none
/// when the key holds another kind or nothing.
std::optional<std::vector<double>> StoredSeats(const platform::KeyValueObject& object,
                                               const char* key) {
    if (auto reals = object.getRealList(key)) {
        return reals;
    }
    if (const auto ints = object.getIntList(key)) {
        return ToReals(*ints);
    }
    if (const auto uints = object.getUIntList(key)) {
        return ToReals(*uints);
    }
    return std::nullopt;
}

/// Reads one key after another into a `SaveData`, keeping the first-run value of every
/// key it cannot use and noting that key.
class Reader {
public:
    // The object is held by reference and has to outlive the reader. `fellBack` may be null, in
    // which case the keys that fell back are not noted.
    Reader(const platform::KeyValueObject& object, std::vector<std::string>* fellBack)
        : m_object(object), m_fellBack(fellBack) {}

    void Int(const char* key, std::int32_t& field, int lo = kIntMin, int hi = kIntMax) {
        Take(key, field, m_object.getInt(key), [&](std::int32_t v) { return v >= lo && v <= hi; });
    }
    void UInt(const char* key, std::uint32_t& field,
              std::uint32_t hi = std::numeric_limits<std::uint32_t>::max()) {
        Take(key, field, m_object.getUInt(key), [&](std::uint32_t v) { return v <= hi; });
    }
    void Bool(const char* key, bool& field) {
        Take(key, field, m_object.getBool(key), [](bool) { return true; });
    }
    /// A time stamp: finite and not before 1970.
    void Stamp(const char* key, double& field) {
        Take(key, field, m_object.getReal(key),
             [](double v) { return std::isfinite(v) && v >= 0; });
    }
    /// Flags read only as far as `length`; entries the list does not reach are clear.
    void Flags(const char* key, std::vector<bool>& field, std::size_t length) {
        const auto stored = m_object.getBoolList(key);
        if (!stored) {
            Fell(key);
            return;
        }
        field.assign(length, false);
        std::copy_n(stored->begin(), std::min(length, stored->size()), field.begin());
    }
    /// Ids: those outside 0 to `last` are dropped.
    void Ids(const char* key, std::vector<std::int32_t>& field, int last) {
        const auto stored = m_object.getIntList(key);
        if (!stored) {
            Fell(key);
            return;
        }
        field.clear();
        std::copy_if(stored->begin(), stored->end(), std::back_inserter(field),
                     [last](std::int32_t id) { return id >= 0 && id <= last; });
    }
    /// Whole numbers only: a triple holding a value that is not one is dropped, and noted in
    /// `skipped`. The list may be stored as reals or as whole numbers. Kinds are passed on as
    /// stored, and so is a cut-off last triple: the seat grid skips what makes no seat and
    /// logs it.
    void Seats(const char* key, std::vector<std::int32_t>& field,
               std::vector<std::string>* skipped) {
        const auto stored = StoredSeats(m_object, key);
        if (!stored) {
            Fell(key);
            return;
        }
        field.clear();
        for (std::size_t i = 0; i < stored->size(); i += 3) {
            const std::size_t end = std::min(i + 3, stored->size());
            const auto first = stored->begin() + static_cast<std::ptrdiff_t>(i);
            const auto last = stored->begin() + static_cast<std::ptrdiff_t>(end);
            if (!std::all_of(first, last, WholeNumber)) {
                if (skipped) {
                    skipped->push_back(Describe(i / 3, first, last));
                }
                continue;
            }
            for (auto it = first; it != last; ++it) {
                field.push_back(static_cast<std::int32_t>(*it));
            }
        }
    }

private:
    static bool WholeNumber(double v) {
        return std::isfinite(v) && std::abs(v) <= MAX_SEAT_COORD && std::trunc(v) == v;
    }
    template <typename It> static std::string Describe(std::size_t index, It first, It last) {
        std::ostringstream text;
        text << "entry " << index << " (";
        for (It it = first; it != last; ++it) {
            text << (it == first ? "" : ", ") << *it;
        }
        text << ")";
        return text.str();
    }

    // `stored` is empty when the object gave no value for the key, so it is tested before `valid`
    // looks inside. On failure the field is not touched, which is what preserves the first-run
    // value it came with.
    template <typename T, typename Valid>
    void Take(const char* key, T& field, const std::optional<T>& stored, Valid valid) {
        if (stored && valid(*stored)) {
            field = *stored;
        } else {
            Fell(key);
        }
    }
    void Fell(const char* key) {
        if (m_fellBack) {
            m_fellBack->emplace_back(key);
        }
    }

    const platform::KeyValueObject& m_object;
    std::vector<std::string>* m_fellBack;
};

} // namespace

LocalSave::LocalSave(std::shared_ptr<platform::KeyValueObject> object)
    : m_object(std::move(object)) {}

// An unreadable object counts as damaged only while it holds no visit count. Once `WriteVisits`
// has put one in, the answer becomes `Stored`, so ask before writing the visits if the damage
// matters.
LocalSave::Found LocalSave::GetFound() const {
    if (m_object->isUnreadable() && !HasVisits()) {
        return Found::Damaged;
    }
    return HasVisits() ? Found::Stored : Found::FirstRun;
}

bool LocalSave::HasVisits() const {
    return m_object->has("visits");
}

SaveData LocalSave::Read(std::vector<std::string>* fellBack,
                         std::vector<std::string>* skippedSeats) const {
    SaveData d;
    Reader r(*m_object, fellBack);
    r.Int("m_totalCoins", d.m_totalCoins, 0);
    r.Int("m_totalCrystals", d.m_totalCrystals, 0);
    // Any whole number: the stadium and the seat grid hold it to their levels themselves.
    r.Int("m_cityLvl", d.m_cityLvl);
    r.Ids("openedChars", d.openedChars, LAST_CHAR_ID);
    r.Ids("openedPets", d.openedPets, LAST_PET_ID);
    r.Flags("m_achievementsOpened", d.m_achievementsOpened, SaveData::ACHIEVEMENT_COUNT);
    r.Seats("seatsVec", d.seatsVec, skippedSeats);
    r.Int("m_topScore", d.m_topScore, 0);
    r.Int("banerHolderId", d.banerHolderId, 0, SaveData::BANNER_PART_COUNT - 1);
    r.Int("banerBgDecoId", d.banerBgDecoId, 0, SaveData::BANNER_PART_COUNT - 1);
    r.Int("banerIconId", d.banerIconId, 0, SaveData::BANNER_PART_COUNT - 1);
    r.Int("banerOuterId", d.banerOuterId, 0, SaveData::BANNER_PART_COUNT - 1);
    r.Int("my_rank", d.my_rank);
    r.UInt("banerOuterColor", d.banerOuterColor, MAX_RGB);
    r.UInt("banerIconColor", d.banerIconColor, MAX_RGB);
    r.UInt("banerBgDecoColor", d.banerBgDecoColor, MAX_RGB);
    r.UInt("banerBgColor", d.banerBgColor, MAX_RGB);
    r.Bool("m_tutorialShown", d.m_tutorialShown);
    r.Bool("m_tutorialExited", d.m_tutorialExited);
    r.Flags("m_outersOpened", d.m_outersOpened, SaveData::BANNER_PART_COUNT);
    r.Flags("m_iconsOpened", d.m_iconsOpened, SaveData::BANNER_PART_COUNT);
    r.Flags("m_bgDecoOpened", d.m_bgDecoOpened, SaveData::BANNER_PART_COUNT);
    r.Flags("m_holdersOpened", d.m_holdersOpened, SaveData::BANNER_PART_COUNT);
    r.Stamp("m_returnToAppLastSend", d.m_returnToAppLastSend);
    r.Bool("mutedSFX", d.mutedSFX);
    r.Int("selectedCharacter", d.selectedCharacter, 0, LAST_CHAR_ID);
    r.Int("petSkinId", d.petSkinId, 0, LAST_PET_ID);
    r.Stamp("presentLastTime", d.presentLastTime);
    r.Int("presentDelayLvl", d.presentDelayLvl, 0, LAST_DELAY_LVL);
    r.Bool("m_inTutorial", d.m_inTutorial);
    r.Bool("m_firstPrizeTaken", d.m_firstPrizeTaken);
    r.Bool("m_loginNotificationShown", d.m_loginNotificationShown);
    r.Bool("m_presentNotificationShown", d.m_presentNotificationShown);
    r.Bool("m_showAllPresentNotifications", d.m_showAllPresentNotifications);
    r.Int("m_localGamesPlayed", d.m_localGamesPlayed, 0);
    r.Int("m_onlineGamesPlayed", d.m_onlineGamesPlayed, 0);
    r.UInt("m_saveVersion", d.m_saveVersion);
    r.UInt("m_citySaveVersion", d.m_citySaveVersion);
    r.Int("visits", d.visits, 1);
    return d;
}

std::vector<std::int32_t> LocalSave::ReadSeats(std::vector<std::string>* skipped) const {
    SaveData d;
    Reader(*m_object, nullptr).Seats("seatsVec", d.seatsVec, skipped);
    return d.seatsVec;
}

bool LocalSave::SeatsUnreadable() const {
    return m_object->has("seatsVec") && !StoredSeats(*m_object, "seatsVec");
}

void LocalSave::Write(const SaveData& d) {
    platform::KeyValueObject& o = *m_object;
    o.setInt("m_totalCoins", d.m_totalCoins);
    o.setInt("m_totalCrystals", d.m_totalCrystals);
    o.setInt("m_cityLvl", d.m_cityLvl);
    o.setIntList("openedChars", d.openedChars);
    o.setIntList("openedPets", d.openedPets);
    o.setBoolList("m_achievementsOpened", d.m_achievementsOpened);
    if (!SeatsUnreadable()) {
        o.setRealList("seatsVec", ToReals(d.seatsVec));
    }
    o.setInt("m_topScore", d.m_topScore);
    o.setInt("banerHolderId", d.banerHolderId);
    o.setInt("banerBgDecoId", d.banerBgDecoId);
    o.setInt("banerIconId", d.banerIconId);
    o.setInt("banerOuterId", d.banerOuterId);
    o.setInt("my_rank", d.my_rank);
    o.setUInt("banerOuterColor", d.banerOuterColor);
    o.setUInt("banerIconColor", d.banerIconColor);
    o.setUInt("banerBgDecoColor", d.banerBgDecoColor);
    o.setUInt("banerBgColor", d.banerBgColor);
    o.setBool("m_tutorialShown", d.m_tutorialShown);
    o.setBool("m_tutorialExited", d.m_tutorialExited);
    o.setBoolList("m_outersOpened", d.m_outersOpened);
    o.setBoolList("m_iconsOpened", d.m_iconsOpened);
    o.setBoolList("m_bgDecoOpened", d.m_bgDecoOpened);
    o.setBoolList("m_holdersOpened", d.m_holdersOpened);
    o.setReal("m_returnToAppLastSend", d.m_returnToAppLastSend);
    o.setBool("mutedSFX", d.mutedSFX);
    o.setInt("selectedCharacter", d.selectedCharacter);
    o.setInt("petSkinId", d.petSkinId);
    o.setReal("presentLastTime", d.presentLastTime);
    o.setInt("presentDelayLvl", d.presentDelayLvl);
    o.setBool("m_inTutorial", d.m_inTutorial);
    o.setBool("m_firstPrizeTaken", d.m_firstPrizeTaken);
    o.setBool("m_loginNotificationShown", d.m_loginNotificationShown);
    o.setBool("m_presentNotificationShown", d.m_presentNotificationShown);
    o.setBool("m_showAllPresentNotifications", d.m_showAllPresentNotifications);
    o.setInt("m_localGamesPlayed", d.m_localGamesPlayed);
    o.setInt("m_onlineGamesPlayed", d.m_onlineGamesPlayed);
    o.setUInt("m_saveVersion", d.m_saveVersion);
    o.setUInt("m_citySaveVersion", d.m_citySaveVersion);
}

void LocalSave::WriteVisits(std::int32_t visits) {
    m_object->setInt("visits", visits);
}

bool LocalSave::IsStorable() const {
    return m_object->isWritable();
}

// Passes on the result of the flush, so the caller can tell whether the values were stored.
bool LocalSave::Store() {
    return m_object->flush();
}

// An empty text means the object was readable. Otherwise the reason is followed by one of three
// endings, tested in order: the path the file was moved to, the error that stopped the move, or,
// with neither, that the file stays where it is.
std::string LocalSave::DamageReport() const {
    if (!m_object->isUnreadable()) {
        return {};
    }
    const std::string why = "the save could not be read (" + m_object->unreadableReason() + ")";
    if (!m_object->movedAsidePath().empty()) {
        return why + "; kept as " + m_object->movedAsidePath().string();
    }
    if (!m_object->moveAsideError().empty()) {
        return why + "; it could not be moved aside (" + m_object->moveAsideError() +
               ") and is left as it is; this session is not saved";
    }
    return why + "; it is left as it is and this session is not saved";
}

// The score is limited before it is narrowed: 40000 becomes 32767, whereas a bare cast to 16 bits
// would turn it into -25536.
std::int16_t LocalSave::ScoreForServer(std::int32_t score) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(
        score, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}
