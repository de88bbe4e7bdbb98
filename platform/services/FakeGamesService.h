#pragma once

#include "platform/services/GamesService.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The games service for tests: every call is recorded, sign-in succeeds or fails as
/// the test says, and events still arrive only with `update()`.
class FakeGamesService : public GamesService {
public:
    struct Score {
        std::string leaderboardId;
        long long score;
    };
    struct Increment {
        std::string achievementId;
        int steps;
    };

    /// The player a successful sign-in signs in.
    FakeGamesService(std::string playerId = "fake-player", std::string displayName = "Fake");

    void setSupported(bool supported) { m_supported = supported; }
    /// While set, sign-ins fail.
    void setSignInFails(bool fails) { m_signInFails = fails; }
    /// The player the next successful sign-in reports.
    void setPlayer(std::string playerId, std::string displayName);

    bool isSupported() const override { return m_supported; }
    bool start() override;
    void signIn() override;
    void signOut() override;
    bool isSignedIn() const override { return m_signedIn; }
    std::string playerId() const override { return m_currentId; }
    std::string displayName() const override { return m_currentName; }
    void submitScore(const std::string& leaderboardId, long long score) override;
    void unlockAchievement(const std::string& achievementId) override;
    void incrementAchievement(const std::string& achievementId, int steps) override;
    void showAchievements() override;

    bool started() const { return m_started; }
    int signInRequests() const { return m_signInRequests; }
    int signOutRequests() const { return m_signOutRequests; }
    int achievementsViewOpened() const { return m_viewsOpened; }
    /// Everything submitted, signed in or not, in order.
    const std::vector<Score>& scores() const { return m_scores; }
    const std::vector<std::string>& unlocked() const { return m_unlocked; }
    const std::vector<Increment>& increments() const { return m_increments; }

private:
    bool m_supported = true;
    bool m_started = false;
    bool m_signedIn = false;
    bool m_signInFails = false;
    std::string m_nextId;
    std::string m_nextName;
    std::string m_currentId;
    std::string m_currentName;
    int m_signInRequests = 0;
    int m_signOutRequests = 0;
    int m_viewsOpened = 0;
    std::vector<Score> m_scores;
    std::vector<std::string> m_unlocked;
    std::vector<Increment> m_increments;
};

} // namespace platform
