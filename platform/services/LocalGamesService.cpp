/*
 * Keeps a player profile in one storage object and scores and achievements in another. The
 * constructor makes sure the profile exists, `start` has to succeed before a sign-in can, and
 * records are written only while `m_signedIn` is set. Signing in or out queues an event together
 * with a call to `setSignedIn`, which changes the flag and stores it. The next `start` reads that
 * stored flag to decide whether to queue a sign-in by itself.
 */
#include "platform/services/LocalGamesService.h"

#include "platform/services/RandomId.h"

#include <SDL_log.h>
#include <algorithm>
#include <cctype>
#include <limits>

namespace platform {

namespace {

// Narrows to 32 bits by stopping at the nearest limit: 3000000000 becomes 2147483647, where a
// plain cast would give a negative number.
std::int32_t clampToInt(long long value) {
    return static_cast<std::int32_t>(std::clamp<long long>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

LocalGamesService::LocalGamesService(bool supported, std::shared_ptr<KeyValueObject> settings,
                                     std::shared_ptr<KeyValueObject> records,
                                     std::function<std::string()> newId)
    : m_supported(supported), m_settings(std::move(settings)), m_records(std::move(records)) {
    // A missing or empty id marks a first run. Only then is the display name written, so a name
    // edited later survives restarts. `m_settings` is used at once and must not be null.
    const auto id = m_settings->getString(kPlayerIdKey);
    if (!id || id->empty()) {
        const std::string fresh = newId ? newId() : randomHexId();
        m_settings->setString(kPlayerIdKey, fresh);
        // An id beginning `a1b2c3d4` gives the name `Player-A1B2C3`, and a shorter id is used
        // whole. The lambda takes `unsigned char` because `toupper` is undefined for most negative
        // values.
        std::string tag = fresh.substr(0, 6);
        std::transform(tag.begin(), tag.end(), tag.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        m_settings->setString(kDisplayNameKey, "Player-" + tag);
        // A switch written before the first start (a test's, a tester's) is kept.
        if (!m_settings->getBool(kSignedInKey)) {
            m_settings->setBool(kSignedInKey, false);
        }
        m_settings->flush();
    }
}

bool LocalGamesService::start() {
    if (!m_supported) {
        SDL_Log("games service: not supported on this device");
        return false;
    }
    m_started = true;
    // A player who was signed in when the game last ran is signed in again.
    if (m_settings->getBool(kSignedInKey).value_or(false)) {
        m_events.push({GamesEvent::Kind::SignedIn, {}}, [this] { setSignedIn(true); });
    }
    return true;
}

void LocalGamesService::signIn() {
    if (!m_started) {
        // A refusal is queued as an event too, so the caller hears of both outcomes through its
        // handler.
        m_events.push({GamesEvent::Kind::SignInFailed, "the games service is not running"});
        return;
    }
    m_events.push({GamesEvent::Kind::SignedIn, {}}, [this] { setSignedIn(true); });
}

void LocalGamesService::signOut() {
    if (!m_started) {
        return;
    }
    m_events.push({GamesEvent::Kind::SignedOut, {}}, [this] { setSignedIn(false); });
}

// Changes the flag in memory and the stored one together. The flush keeps the choice for the next
// run's `start`.
void LocalGamesService::setSignedIn(bool signedIn) {
    m_signedIn = signedIn;
    m_settings->setBool(kSignedInKey, signedIn);
    m_settings->flush();
}

std::string LocalGamesService::playerId() const {
    return m_settings->getString(kPlayerIdKey).value_or("");
}

std::string LocalGamesService::displayName() const {
    return m_settings->getString(kDisplayNameKey).value_or("");
}

std::string LocalGamesService::bestScoreKey(const std::string& leaderboardId) {
    return "leaderboard." + leaderboardId + ".best";
}
std::string LocalGamesService::submittedKey(const std::string& leaderboardId) {
    return "leaderboard." + leaderboardId + ".submitted";
}
std::string LocalGamesService::unlockedKey(const std::string& achievementId) {
    return "achievement." + achievementId + ".unlocked";
}
std::string LocalGamesService::stepsKey(const std::string& achievementId) {
    return "achievement." + achievementId + ".steps";
}

void LocalGamesService::submitScore(const std::string& leaderboardId, long long score) {
    if (!m_signedIn) {
        SDL_Log("games service: score %lld not submitted, nobody is signed in", score);
        return;
    }
    const std::int32_t value = clampToInt(score);
    const auto best = m_records->getInt(bestScoreKey(leaderboardId));
    // The clamped value is compared. A first score is stored even when negative, since an absent
    // best is not the same as 0. With a best of 500, a score of 300 leaves it alone but still
    // raises the submitted count.
    if (!best || value > *best) {
        m_records->setInt(bestScoreKey(leaderboardId), value);
    }
    const auto count = m_records->getInt(submittedKey(leaderboardId)).value_or(0);
    m_records->setInt(submittedKey(leaderboardId), count + 1);
    m_records->flush();
}

void LocalGamesService::unlockAchievement(const std::string& achievementId) {
    if (!m_signedIn) {
        SDL_Log("games service: achievement %s not unlocked, nobody is signed in",
                achievementId.c_str());
        return;
    }
    m_records->setBool(unlockedKey(achievementId), true);
    m_records->flush();
}

void LocalGamesService::incrementAchievement(const std::string& achievementId, int steps) {
    if (!m_signedIn) {
        SDL_Log("games service: achievement %s not advanced, nobody is signed in",
                achievementId.c_str());
        return;
    }
    if (steps <= 0) {
        return;
    }
    // The sum is formed in `long long` so that it cannot overflow before clamping: 2147483640 plus
    // 10 ends at 2147483647. The unlocked flag is left alone, as only `unlockAchievement` writes
    // it.
    const auto current = m_records->getInt(stepsKey(achievementId)).value_or(0);
    m_records->setInt(stepsKey(achievementId), clampToInt(static_cast<long long>(current) + steps));
    m_records->flush();
}

void LocalGamesService::showAchievements() {
    if (!m_started) {
        return;
    }
    ++m_achievementsViewOpened;
    SDL_Log("games service: achievements view opened");
    // The stand-in view has nothing to show: it closes by the next frame.
    m_events.push({GamesEvent::Kind::AchievementsViewDismissed, {}});
}

} // namespace platform
