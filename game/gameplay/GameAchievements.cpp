// The hub's links to the outside: achievements of the games service with their local flags,
// the once-a-day return reminder, and the counters of games played.

#include "gameplay/Game.h"

#include "AppEnvironment.h"
#include "Scaffold_Mobile.h"
#include "gameplay/Consts.h"
#include "gameplay/GameSave.h"
#include "gameplay/ReminderRequest.h"

#include "platform/services/Analytics.h"
#include "platform/services/GamesService.h"
#include "platform/services/PushService.h"
#include "platform/services/ServiceSet.h"

#include <cmath>

void Game::OpenAchievement(const std::string& id, int index, int steps) {
    if (index < 0 || index >= static_cast<int>(m_achievementsOpened.size()) || steps < 0) {
        return;
    }
    const auto flag = static_cast<std::size_t>(index);
    // Signed out, the flag stays clear, so the same event tries again next time.
    if (m_achievementsOpened[flag] || !Scaffold_Mobile::Logined()) {
        return;
    }
    platform::GamesService& games = *Scaffold_Mobile::Environment()->services.games;
    if (steps == 0) {
        m_achievementsOpened[flag] = true;
        games.unlockAchievement(id);
    } else {
        games.incrementAchievement(id, steps);
    }
}

bool Game::IsAchievementOpened(int index) const {
    return index >= 0 && index < static_cast<int>(m_achievementsOpened.size()) &&
           m_achievementsOpened[static_cast<std::size_t>(index)];
}

double Game::GetTimeToNotification() {
    return GetDelay() - (Scaffold_Mobile::GetWallTime() - m_returnToAppLastSend) / 1000.0;
}

void Game::addReturnToAppNotification() {
    const AppEnvironment* env = Scaffold_Mobile::Environment();
    if (env == nullptr || Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API) {
        return;
    }
    // Due once more than a day lies between the stamp and now, either way: a stamp ahead of
    // the clock (the clock set back) must not hold reminders back for as long.
    const double sinceLast = GetDelay() - GetTimeToNotification();
    if (!(std::abs(sinceLast) > GetDelay())) {
        return;
    }
    // Its stamp could never be kept: every start would post another one.
    if (!GameSave::IsStorable()) {
        Scaffold_Mobile::LogS("return reminder skipped: the save cannot be stored");
        return;
    }
    const double now = Scaffold_Mobile::GetWallTime();
    m_returnToAppLastSend = now;
    // Kept at once: a player who leaves before the round ends is not reminded twice.
    if (m_self != nullptr) {
        m_self->SaveGame(false);
    }
    env->services.push->postNotification(
        ReminderRequest::Build(RETURN_TO_APP_TEXT, now + GetDelay() * 1000.0));
    if (platform::Analytics* tracker = Scaffold_Mobile::Tracker()) {
        tracker->event(Consts::PUSH_NOTIFICATION_EVENT, "ReturnToApp24hours");
    }
}

void Game::ResetGamesCount() {
    m_localGamesPlayed = 0;
    m_onlineGamesPlayed = 0;
}
