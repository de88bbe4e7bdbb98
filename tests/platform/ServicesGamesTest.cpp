/*
 * Checks the games service that keeps its profile and records in storage, and the fake that stands
 * in for it in tests. Both follow one path: a request such as signIn() only leaves an event
 * waiting, and the next update() brings the new state and calls the handler. The fixture notes
 * each event together with the sign-in state at that moment. Tests about lasting data open a
 * second Storage on the same folder, so that they see what reached the disk.
 */
#include "ServicesTestFolder.h"

#include "platform/services/FakeGamesService.h"
#include "platform/services/LocalGamesService.h"
#include "platform/storage/Storage.h"

using namespace platform;
using Kind = GamesEvent::Kind;

namespace {

class GamesServiceTest : public ServicesTestFolder {
protected:
    std::unique_ptr<LocalGamesService> make(Storage& storage, bool supported = true) {
        auto service = std::make_unique<LocalGamesService>(supported, storage.open("settings"),
                                                           storage.open("records"));
        // The handler is given the plain pointer because it is kept by the very service it asks.
        // Returning the unique_ptr moves ownership but not the object, so `raw` stays valid for as
        // long as the service lives.
        service->setHandler([this, raw = service.get()](const GamesEvent& e) {
            m_events.push_back(e.kind);
            // Noted inside the handler, because a check after update() could not tell whether the
            // state changed before or after the event was delivered.
            m_signedInAtEvent.push_back(raw->isSignedIn());
        });
        return service;
    }

    std::vector<Kind> m_events;
    // Filled in step with m_events: entry i is the state seen during event i.
    std::vector<bool> m_signedInAtEvent;
};

TEST_F(GamesServiceTest, SignInAndOutArriveOnTheNextUpdateWithTheirState) {
    Storage storage(m_folder);
    auto games = make(storage);
    ASSERT_TRUE(games->start());
    games->signIn();
    EXPECT_TRUE(m_events.empty()) << "nothing inside the call";
    EXPECT_FALSE(games->isSignedIn());
    games->update();
    EXPECT_EQ(m_events, std::vector<Kind>{Kind::SignedIn});
    EXPECT_EQ(m_signedInAtEvent, std::vector<bool>{true}) << "signed in when the handler runs";

    games->signOut();
    // Signing out waits for the update as well, so the player still counts as signed in here.
    EXPECT_TRUE(games->isSignedIn());
    games->update();
    EXPECT_EQ(m_events, (std::vector<Kind>{Kind::SignedIn, Kind::SignedOut}));
    EXPECT_FALSE(games->isSignedIn());

    games->showAchievements();
    // The opening is counted at once; only the dismissal waits for the update.
    EXPECT_EQ(games->achievementsViewOpened(), 1);
    EXPECT_EQ(m_events.size(), 2u);
    games->update();
    EXPECT_EQ(m_events.back(), Kind::AchievementsViewDismissed);
}

TEST_F(GamesServiceTest, EventsRaisedByAHandlerWaitForTheFollowingUpdate) {
    Storage storage(m_folder);
    LocalGamesService games(true, storage.open("settings"), storage.open("records"));
    std::vector<Kind> seen;
    games.setHandler([&](const GamesEvent& e) {
        seen.push_back(e.kind);
        if (e.kind == Kind::SignedIn) {
            // This runs inside update(). If the event it raises were delivered in the same pass, a
            // handler that keeps raising events could hold up a single update without end, so the
            // first update must show SignedIn alone.
            games.showAchievements(); // as the highscore screen does after a sign-in
        }
    });
    games.start();
    games.signIn();
    games.update();
    EXPECT_EQ(seen, std::vector<Kind>{Kind::SignedIn});
    games.update();
    EXPECT_EQ(seen, (std::vector<Kind>{Kind::SignedIn, Kind::AchievementsViewDismissed}));
}

TEST_F(GamesServiceTest, ProfileIsPerInstallAndSignInIsRemembered) {
    std::string id;
    std::string name;
    {
        // The block ends the service and its storage, so whatever the next block finds has come
        // from the folder.
        Storage storage(m_folder);
        auto games = make(storage);
        id = games->playerId();
        name = games->displayName();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        EXPECT_FALSE(name.empty());
        games->start();
        games->signIn();
        games->update();
    }
    {
        Storage storage(m_folder);
        auto games = make(storage);
        EXPECT_EQ(games->playerId(), id);
        EXPECT_EQ(games->displayName(), name);
        // A remembered sign-in does not count on construction. It takes start() and then an
        // update(), just as a fresh sign-in needs an update.
        EXPECT_FALSE(games->isSignedIn());
        games->start();
        games->update();
        EXPECT_TRUE(games->isSignedIn()) << "a returning player is signed in again";
    }
    // Another install draws another id.
    Storage other(m_folder / "other");
    EXPECT_NE(make(other)->playerId(), id);
    // A name edited in the settings file is the name shown.
    Storage storage(m_folder);
    storage.open("settings")->setString(LocalGamesService::kDisplayNameKey, "Robin");
    EXPECT_EQ(make(storage)->displayName(), "Robin");
}

TEST_F(GamesServiceTest, ASignedInSwitchWrittenBeforeTheFirstStartSignsInAtStart) {
    Storage storage(m_folder);
    // The settings now hold the switch but no player id, so the service has to draw a profile
    // without losing the switch.
    storage.open("settings")->setBool(LocalGamesService::kSignedInKey, true);
    auto games = make(storage);
    EXPECT_FALSE(games->playerId().empty()) << "a profile is still drawn";
    ASSERT_TRUE(games->start());
    games->update();
    EXPECT_EQ(m_events, std::vector<Kind>{Kind::SignedIn});
    EXPECT_TRUE(games->isSignedIn());
}

TEST_F(GamesServiceTest, UnsupportedServiceNeverSignsIn) {
    Storage storage(m_folder);
    auto games = make(storage, false);
    EXPECT_FALSE(games->isSupported());
    EXPECT_FALSE(games->start());
    // The request is still answered, with a failure on the next update, so a caller that waits for
    // an event gets one.
    games->signIn();
    games->update();
    EXPECT_EQ(m_events, std::vector<Kind>{Kind::SignInFailed});
    EXPECT_FALSE(games->isSignedIn());
}

TEST_F(GamesServiceTest, ScoresAndAchievementsAreRecordedOnlyWhileSignedIn) {
    {
        Storage storage(m_folder);
        auto games = make(storage);
        games->start();
        // Calls made while signed out are dropped, not saved up for later: had this 50 been kept,
        // the best score below would be 50 and the count 4.
        games->submitScore("board", 50);
        games->unlockAchievement("ACH_1");
        games->incrementAchievement("ACH_7", 1);
        auto records = storage.open("records");
        EXPECT_TRUE(records->keys().empty());

        games->signIn();
        games->update();
        // The highest score is kept, not the latest, while every submission counts: 12, 30 and 7
        // leave a best of 30 and a count of 3. The steps add up to 1 + 1 + 0 = 2.
        games->submitScore("board", 12);
        games->submitScore("board", 30);
        games->submitScore("board", 7);
        games->unlockAchievement("ACH_1");
        games->incrementAchievement("ACH_7", 1);
        games->incrementAchievement("ACH_7", 1);
        games->incrementAchievement("ACH_7", 0);
    }
    Storage storage(m_folder);
    auto records = storage.open("records");
    EXPECT_EQ(records->getInt(LocalGamesService::bestScoreKey("board")), 30);
    EXPECT_EQ(records->getInt(LocalGamesService::submittedKey("board")), 3);
    EXPECT_EQ(records->getBool(LocalGamesService::unlockedKey("ACH_1")), true);
    EXPECT_EQ(records->getInt(LocalGamesService::stepsKey("ACH_7")), 2);
}

TEST(FakeGamesServiceTest, SignsInTheTestsPlayerOrFailsAndRecordsCalls) {
    FakeGamesService games("id-1", "Ann");
    std::vector<Kind> seen;
    games.setHandler([&](const GamesEvent& e) { seen.push_back(e.kind); });
    // Without start() the fake does not refuse silently: the failure comes as an event on the
    // update.
    games.signIn();
    games.update();
    EXPECT_EQ(seen, std::vector<Kind>{Kind::SignInFailed}) << "not started";

    ASSERT_TRUE(games.start());
    games.signIn();
    EXPECT_FALSE(games.isSignedIn());
    games.update();
    EXPECT_TRUE(games.isSignedIn());
    EXPECT_EQ(games.playerId(), "id-1");
    EXPECT_EQ(games.displayName(), "Ann");

    games.setSignInFails(true);
    games.signIn();
    games.update();
    EXPECT_EQ(seen.back(), Kind::SignInFailed);
    games.submitScore("board", 4);
    games.incrementAchievement("ACH_7", 1);
    EXPECT_EQ(games.scores().size(), 1u);
    EXPECT_EQ(games.increments()[0].steps, 1);
    // Requests are counted whatever their result: the first and third failed, the second
    // succeeded.
    EXPECT_EQ(games.signInRequests(), 3);
}

} // namespace
