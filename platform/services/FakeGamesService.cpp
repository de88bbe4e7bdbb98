/*
 * Records each request and queues the matching event in the inherited queue. Sign-in state changes
 * inside the queued callbacks, so it moves only when an update delivers them, while counters and
 * recorded lists change at once.
 */
#include "platform/services/FakeGamesService.h"

namespace platform {

FakeGamesService::FakeGamesService(std::string playerId, std::string displayName)
    : m_nextId(std::move(playerId)), m_nextName(std::move(displayName)) {}

void FakeGamesService::setPlayer(std::string playerId, std::string displayName) {
    m_nextId = std::move(playerId);
    m_nextName = std::move(displayName);
}

bool FakeGamesService::start() {
    m_started = m_supported;
    return m_started;
}

void FakeGamesService::signIn() {
    ++m_signInRequests;
    // A sign-in before a successful start fails too, with the same message.
    if (m_signInFails || !m_started) {
        m_events.push({GamesEvent::Kind::SignInFailed, "sign-in refused by the test"});
        return;
    }
    // The id and name are copied now, so a later setPlayer doesn't alter a sign-in already queued.
    m_events.push({GamesEvent::Kind::SignedIn, {}}, [this, id = m_nextId, name = m_nextName] {
        m_signedIn = true;
        m_currentId = id;
        m_currentName = name;
    });
}

void FakeGamesService::signOut() {
    ++m_signOutRequests;
    // The id and name stay readable after sign-out.
    m_events.push({GamesEvent::Kind::SignedOut, {}}, [this] { m_signedIn = false; });
}

void FakeGamesService::submitScore(const std::string& leaderboardId, long long score) {
    m_scores.push_back({leaderboardId, score});
}

void FakeGamesService::unlockAchievement(const std::string& achievementId) {
    m_unlocked.push_back(achievementId);
}

void FakeGamesService::incrementAchievement(const std::string& achievementId, int steps) {
    m_increments.push_back({achievementId, steps});
}

void FakeGamesService::showAchievements() {
    ++m_viewsOpened;
    m_events.push({GamesEvent::Kind::AchievementsViewDismissed, {}});
}

} // namespace platform
