// The once-a-day return reminder: when a start posts it, what it posts, and what is kept when
// the service is unusable or the post fails; on the full application with fake services and
// a wall clock the test sets, restarting on the same storage.

#include "ParsedPush.h"
#include "ScaffoldTestSupport.h"

#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"
#include "gameplay/LocalSave.h"
#include "network/Net.h"

#include "platform/services/PushRequest.h"

#include "support/TimeZoneGuard.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

using Hit = platform::RecordingAnalytics::Hit;

constexpr double kSecond = 1000.0;
constexpr double kHour = 3600.0 * kSecond;
// Fri Jul 14 02:40:00 UTC 2017.
constexpr double kT0 = 1.5e12;

class ReturnReminderTest : public ScaffoldTest {
protected:
    /// (Re)starts the application with the wall clock at `ms`, runs it to the field and
    /// answers the texts this start posted.
    std::vector<std::string> StartAt(double ms) {
        m_app.reset();
        const std::size_t before = m_services.push->posted().size();
        Start();
        m_host->SetWallClock(ms);
        RunToField();
        Net::StopReconnect();
        const auto& posted = m_services.push->posted();
        return {posted.begin() + static_cast<std::ptrdiff_t>(before), posted.end()};
    }
    int ReminderEvents() const {
        int count = 0;
        for (const Hit& hit : m_services.analytics->hits()) {
            count += hit == Hit{"push-notification", "ReturnToApp24hours"} ? 1 : 0;
        }
        return count;
    }
    /// The stored stamp, as the save file holds it.
    double StoredStamp() {
        return m_storage->open(LocalSave::SAVE_NAME)->getReal("m_returnToAppLastSend").value_or(-1);
    }

    TimeZoneGuard m_zone{"UTC"};
};

TEST_F(ReturnReminderTest, AFirstStartPostsTheReminderDueInADayAndSavesItsStamp) {
    const auto posts = StartAt(kT0);
    ASSERT_EQ(posts.size(), 1u);
    const platform::PushRequest request = ParsedPush(posts[0]);
    EXPECT_EQ(request.appId, Scaffold_Mobile::ONESIGNAL_APP_ID);
    EXPECT_EQ(request.sendAfter, "Sat Jul 15 02:40:00 GMT+0000 2017");
    EXPECT_EQ(request.playerIds, std::vector<std::string>{"fake-push-token"});
    EXPECT_EQ(ReminderEvents(), 1);
    EXPECT_EQ(Game::GetReturnToAppLastSend(), kT0);
    EXPECT_EQ(StoredStamp(), kT0) << "saved at once, not at the next round's end";
}

TEST_F(ReturnReminderTest, ANewOneIsDueOnlyMoreThanADayAfterOrBeforeTheLast) {
    ASSERT_EQ(StartAt(kT0).size(), 1u);
    EXPECT_TRUE(StartAt(kT0 + 23 * kHour).empty()) << "23 hours later";
    EXPECT_TRUE(StartAt(kT0 + 24 * kHour).empty()) << "exactly 24 hours later";
    const double t1 = kT0 + 24 * kHour + kSecond;
    const auto next = StartAt(t1);
    ASSERT_EQ(next.size(), 1u) << "24 hours and a second later";
    EXPECT_EQ(ParsedPush(next[0]).sendAfter, "Sun Jul 16 02:40:01 GMT+0000 2017");
    EXPECT_EQ(Game::GetReturnToAppLastSend(), t1);

    // The clock set back: a stamp more than a day ahead holds nothing back.
    EXPECT_TRUE(StartAt(t1 - 24 * kHour).empty()) << "a stamp exactly a day ahead";
    EXPECT_EQ(StartAt(t1 - 25 * kHour).size(), 1u) << "a stamp 25 hours ahead";
    EXPECT_EQ(Game::GetReturnToAppLastSend(), t1 - 25 * kHour);
    EXPECT_EQ(ReminderEvents(), 3);
}

TEST_F(ReturnReminderTest, TimeToNotificationCountsDownFromADay) {
    StartAt(kT0);
    EXPECT_DOUBLE_EQ(Game::GetDelay(), 86400.0);
    EXPECT_DOUBLE_EQ(Game::GetTimeToNotification(), 86400.0);
    Scaffold_Mobile::SetWallTime(kT0 + 25 * kHour);
    EXPECT_DOUBLE_EQ(Game::GetTimeToNotification(), -3600.0);
}

TEST_F(ReturnReminderTest, AnUnusableGamesServicePostsNothingAndKeepsTheStamp) {
    m_services.games->setSupported(false);
    EXPECT_TRUE(StartAt(kT0).empty());
    EXPECT_EQ(Game::GetReturnToAppLastSend(), 0);
    EXPECT_EQ(StoredStamp(), 0);
    EXPECT_EQ(ReminderEvents(), 0);

    // Nor does a hit unlock anything.
    Game::Self()->ArrowHit();
    EXPECT_TRUE(m_services.games->unlocked().empty());
    EXPECT_FALSE(Game::Self()->IsAchievementOpened(0));
}

TEST_F(ReturnReminderTest, AFailingPostKeepsTheNewStampAndIsNotTriedAgainThatDay) {
    m_services.push->setPostsFail(true);
    ASSERT_EQ(StartAt(kT0).size(), 1u);
    m_host->Frame(); // the failure arrives
    EXPECT_TRUE(m_app->GetDebugLog().Contains("push notification post failed"));
    EXPECT_EQ(StoredStamp(), kT0);
    EXPECT_TRUE(StartAt(kT0 + kHour).empty());
}

TEST_F(ReturnReminderTest, NoneIsPostedWhileTheSaveIsUnreadableAndItsStampCannotBeKept) {
    // A folder where the save file should be: it is left in place and nothing is stored.
    std::filesystem::create_directory(m_folder / "data" / "Fletchwyn_1.02.json");
    EXPECT_TRUE(StartAt(kT0).empty());
    EXPECT_TRUE(m_app->GetDebugLog().Contains("return reminder skipped")) << "and logged";
    EXPECT_TRUE(StartAt(kT0 + kHour).empty()) << "nor at the next start";
    EXPECT_EQ(ReminderEvents(), 0);
}

TEST_F(ReturnReminderTest, WithoutAPushTokenTheOneRecipientIsAnEmptyText) {
    m_services.push->setNotificationsAvailable(false); // push is never set up
    const auto posts = StartAt(kT0);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(ParsedPush(posts[0]).playerIds, std::vector<std::string>{""});
}

TEST_F(ReturnReminderTest, TheBodiesAreTheTablesEnglishRussianAndUkrainianTexts) {
    StartAt(kT0);
    // Whatever the current language: the next reminder is built under German.
    TextManager::_setLanguage(TextManager::DE);
    Scaffold_Mobile::SetWallTime(kT0 + 25 * kHour);
    Game::addReturnToAppNotification();
    ASSERT_EQ(m_services.push->posted().size(), 2u);
    for (const std::string& text : m_services.push->posted()) {
        const platform::PushRequest request = ParsedPush(text);
        EXPECT_EQ(request.contents.size(), 3u);
        EXPECT_EQ(request.contents.at("en"), "You don't whant a present? : (");
        EXPECT_EQ(request.contents.at("ru"), "Не хочешь подарок? : (");
        EXPECT_EQ(request.contents.at("ua"), "Не хочеш подарунок? : (");
    }
}

TEST_F(ReturnReminderTest, ABadStoredStampReadsAsNeverAndIsLogged) {
    struct Case {
        const char* what;
        void (*spoil)(platform::KeyValueObject&);
    };
    const Case cases[] = {
        {"negative", [](platform::KeyValueObject& o) { o.setReal("m_returnToAppLastSend", -5); }},
        {"NaN",
         [](platform::KeyValueObject& o) {
             o.setReal("m_returnToAppLastSend", std::numeric_limits<double>::quiet_NaN());
         }},
        {"a text",
         [](platform::KeyValueObject& o) { o.setString("m_returnToAppLastSend", "soon"); }},
    };
    ASSERT_EQ(StartAt(kT0).size(), 1u);
    for (const Case& c : cases) {
        m_app.reset();
        {
            auto save = m_storage->open(LocalSave::SAVE_NAME);
            c.spoil(*save);
            save->flush();
        }
        // An hour after the last one: only a stamp read as "never" makes it due.
        EXPECT_EQ(StartAt(kT0 + kHour).size(), 1u) << c.what;
        EXPECT_TRUE(m_app->GetDebugLog().Contains("m_returnToAppLastSend")) << c.what;
        EXPECT_EQ(StoredStamp(), kT0 + kHour) << c.what;
    }
}

} // namespace
