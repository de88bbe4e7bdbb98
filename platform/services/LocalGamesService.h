#pragma once

#include "platform/services/GamesService.h"
#include "platform/storage/KeyValueObject.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// The desktop stand-in of the games service. The player is a local profile: an id
/// drawn once per install and a display name, both kept in the settings object (where
/// the name can be edited). Sign-in always succeeds once the service has started and
/// is remembered across runs, so a returning player is signed in again at start.
/// Scores and achievements are recorded in their own storage object.
class LocalGamesService : public GamesService {
public:
    /// `settings` keeps the profile, `records` the scores and achievements; `newId`
    /// draws the id of a new install.
    LocalGamesService(bool supported, std::shared_ptr<KeyValueObject> settings,
                      std::shared_ptr<KeyValueObject> records,
                      std::function<std::string()> newId = {});

    bool isSupported() const override { return m_supported; }
    bool start() override;
    void signIn() override;
    void signOut() override;
    bool isSignedIn() const override { return m_signedIn; }
    std::string playerId() const override;
    std::string displayName() const override;
    void submitScore(const std::string& leaderboardId, long long score) override;
    void unlockAchievement(const std::string& achievementId) override;
    void incrementAchievement(const std::string& achievementId, int steps) override;
    void showAchievements() override;

    /// How often the achievements view was opened.
    int achievementsViewOpened() const { return m_achievementsViewOpened; }

    /// Keys of the profile in the settings object.
    static constexpr const char* kPlayerIdKey = "gamesService.playerId";
    static constexpr const char* kDisplayNameKey = "gamesService.displayName";
    static constexpr const char* kSignedInKey = "gamesService.signedIn";

    /// Keys of the records object.
    static std::string bestScoreKey(const std::string& leaderboardId);
    static std::string submittedKey(const std::string& leaderboardId);
    static std::string unlockedKey(const std::string& achievementId);
    static std::string stepsKey(const std::string& achievementId);

private:
    void setSignedIn(bool signedIn);

    bool m_supported;
    bool m_started = false;
    bool m_signedIn = false;
    int m_achievementsViewOpened = 0;
    std::shared_ptr<KeyValueObject> m_settings;
    std::shared_ptr<KeyValueObject> m_records;
};

} // namespace platform
