#pragma once

#include "platform/services/EventQueue.h"

#include <string>

namespace platform {

/// What the games service reports, between frames.
struct GamesEvent {
    enum class Kind {
        SignedIn,
        SignInFailed,
        SignedOut,
        AchievementsViewDismissed,
        LeaderboardViewDismissed,
    };
    Kind kind;
    std::string message; ///< why a sign-in failed; empty otherwise
};

/// The games service: the player's sign-in and identity, the leaderboard and the
/// achievements. Events are queued and delivered by `update()`, which the game calls
/// once per frame; the state they report (signed in or not) changes when they are
/// delivered, not when they are asked for.
class GamesService {
public:
    virtual ~GamesService() = default;

    /// Whether this device offers the service at all.
    virtual bool isSupported() const = 0;
    /// Starts the service; false when it is unsupported or cannot start.
    virtual bool start() = 0;

    /// Asks for a sign-in; `SignedIn` or `SignInFailed` follows.
    virtual void signIn() = 0;
    /// Asks for a sign-out; `SignedOut` follows.
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    /// The service's own id of the signed-in player (empty when nobody ever signed in).
    virtual std::string playerId() const = 0;
    virtual std::string displayName() const = 0;

    /// Submits a score to a leaderboard (ignored while signed out).
    virtual void submitScore(const std::string& leaderboardId, long long score) = 0;
    /// Unlocks an achievement (ignored while signed out).
    virtual void unlockAchievement(const std::string& achievementId) = 0;
    /// Advances an incremental achievement by `steps` (ignored while signed out).
    virtual void incrementAchievement(const std::string& achievementId, int steps) = 0;
    /// Opens the achievements view; `AchievementsViewDismissed` follows when it closes.
    virtual void showAchievements() = 0;

    /// The one handler of the service's events.
    void setHandler(EventQueue<GamesEvent>::Handler handler) {
        m_events.setHandler(std::move(handler));
    }
    /// Delivers the events queued since the previous update.
    virtual void update() { m_events.deliver(); }

protected:
    EventQueue<GamesEvent> m_events;
};

} // namespace platform
