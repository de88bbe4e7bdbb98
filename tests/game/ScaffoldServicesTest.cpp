// The application object's glue to the outside services: identity and sign-in, push, the
// rating prompt, rewarded videos, analytics, the diagnostic log and the debug key L.

#include "ScaffoldTestSupport.h"

#include "network/InstallId.h"
#include "network/Net.h"

#include <algorithm>
#include <cctype>

namespace {

using Hit = platform::RecordingAnalytics::Hit;

// The cast is needed because isdigit is undefined for negative char values. Capital letters are
// refused, and an empty text would pass, so the caller checks the length as well.
bool isLowerHex(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch)) != 0 || (ch >= 'a' && ch <= 'f');
    });
}

} // namespace

class ScaffoldServicesTest : public ScaffoldTest {
protected:
    void SetUp() override {
        ScaffoldTest::SetUp();
        // The reconnect flag is static and outlives a test; left on by an earlier one, it would
        // make the checks for a flag that is off fail and those for one that is on prove nothing.
        Net::StopReconnect();
    }
};

TEST_F(ScaffoldServicesTest, IdentityIsTheDefaultUntilASignIn) {
    Start();
    EXPECT_EQ(Scaffold_Mobile::GetPlayerId(), "aitla_davbjw020_qi");
    EXPECT_EQ(Scaffold_Mobile::GetPlayerName(), "BOB");
    EXPECT_FALSE(Scaffold_Mobile::Logined());
    Scaffold_Mobile::submitScore(12);
    EXPECT_TRUE(m_services.games->scores().empty()) << "no score while signed out";
}

TEST_F(ScaffoldServicesTest, SignInTakesTheDigestAndReconnects) {
    m_services.games->setPlayer("g-player-4711", "Robin");
    Scaffold_Mobile& app = Start();
    m_services.games->signIn();
    // The test runs a frame after the sign-in before it looks at the result, and does the same
    // after the sign-out below.
    m_host->Frame();
    EXPECT_TRUE(Scaffold_Mobile::Logined());
    const std::string id = Scaffold_Mobile::GetPlayerId();
    // 32 hex digits, a 128-bit digest, stand in for the service's own id, which is shorter and not
    // hexadecimal.
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(isLowerHex(id)) << id;
    EXPECT_EQ(Scaffold_Mobile::GetPlayerName(), "Robin");
    EXPECT_TRUE(Net::IsReconnecting());

    // The log names the service's id only by its first characters.
    EXPECT_TRUE(app.GetDebugLog().Contains("Player signed in! : g-pl...[Robin]"))
        << app.GetDebugLog().Text();
    // The log line above carries four characters of the id and the full name; this makes sure that
    // no other line gives the whole id.
    EXPECT_FALSE(app.GetDebugLog().Contains("g-player-4711"));

    Scaffold_Mobile::submitScore(42);
    ASSERT_EQ(m_services.games->scores().size(), 1u);
    EXPECT_EQ(m_services.games->scores()[0].leaderboardId, Scaffold_Mobile::LEADERBOARD_ID);
    EXPECT_EQ(m_services.games->scores()[0].score, 42);

    // The same service id always gives the same online id.
    Scaffold_Mobile::SetPlayerId("g-player-4711");
    // SetPlayerId takes the raw service id and GetPlayerId returns its digest. Nothing random may
    // go into it, or a player would get a new online id at each sign-in.
    EXPECT_EQ(Scaffold_Mobile::GetPlayerId(), id);
    Scaffold_Mobile::SetPlayerId("someone-else");
    EXPECT_NE(Scaffold_Mobile::GetPlayerId(), id);

    // Signing out keeps the identity and does not turn reconnecting on.
    Scaffold_Mobile::SetPlayerId("g-player-4711");
    // The sign-in had turned reconnecting on; cleared here, the flag shows at the end whether
    // signing out sets it.
    Net::StopReconnect();
    m_services.games->signOut();
    m_host->Frame();
    EXPECT_FALSE(Scaffold_Mobile::Logined());
    EXPECT_EQ(Scaffold_Mobile::GetPlayerId(), id);
    EXPECT_EQ(Scaffold_Mobile::GetPlayerName(), "Robin");
    EXPECT_FALSE(Net::IsReconnecting());
}

TEST_F(ScaffoldServicesTest, UnusableGamesServiceSkipsItsSetUp) {
    m_services.games->setSupported(false);
    Scaffold_Mobile& app = Start();
    EXPECT_TRUE(Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API);
    EXPECT_FALSE(m_services.games->started());
    EXPECT_FALSE(m_services.push->started()) << "push is set up only with a usable service";
    EXPECT_FALSE(m_services.rating->created());
    m_services.games->signIn();
    m_host->Frame();
    EXPECT_FALSE(Scaffold_Mobile::Logined());
    // The install logs in with an id of its own, kept in the services settings.
    EXPECT_TRUE(InstallId::IsWellFormed(Scaffold_Mobile::GetPlayerId()))
        << Scaffold_Mobile::GetPlayerId();
    EXPECT_EQ(m_storage->open(platform::ServiceSet::kSettingsObject)->getString(InstallId::KEY),
              Scaffold_Mobile::GetPlayerId());
    // The rest of start-up went on.
    EXPECT_EQ(m_services.video->publisherId(), Scaffold_Mobile::AD_PUBLISHER_ID);
    RunToField();
    static_cast<void>(app);
}

TEST_F(ScaffoldServicesTest, PushTokenIsKeptAndLoggedShortened) {
    Scaffold_Mobile& app = Start();
    EXPECT_TRUE(m_services.push->started());
    EXPECT_EQ(m_services.push->appId(), Scaffold_Mobile::ONESIGNAL_APP_ID);
    EXPECT_EQ(m_services.push->projectNumber(), Scaffold_Mobile::GCM_PROJECT_NUMBER);
    EXPECT_EQ(Scaffold_Mobile::GetOneSignalPlayerId(), "") << "empty until registered";
    // The token arrives with a frame after start-up, so code that asks for it earlier has to cope
    // with an empty text.
    m_host->Frame();
    EXPECT_EQ(Scaffold_Mobile::GetOneSignalPlayerId(), "fake-push-token");
    EXPECT_TRUE(app.GetDebugLog().Contains("token registered:fake...")) << app.GetDebugLog().Text();
    EXPECT_FALSE(app.GetDebugLog().Contains("fake-push-token"));
}

TEST_F(ScaffoldServicesTest, UnavailablePushIsSkippedAlone) {
    // Only push is left out in this case, while an unusable games service takes the rating prompt
    // with it, as the test above shows.
    m_services.push->setNotificationsAvailable(false);
    Scaffold_Mobile& app = Start();
    EXPECT_FALSE(m_services.push->started());
    EXPECT_TRUE(app.GetDebugLog().Contains("push")) << app.GetDebugLog().Text();
    EXPECT_TRUE(m_services.rating->created());
    EXPECT_EQ(m_services.rating->storeId(), Scaffold_Mobile::STORE_ID);
    EXPECT_EQ(m_services.rating->title(), "Rate My App");
    EXPECT_EQ(m_services.rating->message(), "If you like this app, please rate it 5 stars!");
}

TEST_F(ScaffoldServicesTest, VideosAreFetchedAfterTheTexturesAndAfterEachEnding) {
    Start();
    // Factory() turns non-null in the frame that loads the textures, and the fetch has to happen
    // in that same frame, since none runs between the loop and the next check. After five frames
    // without it the loop gives up and that check fails.
    for (int i = 0; i < 5 && Scaffold_Mobile::Factory() == nullptr; ++i) {
        EXPECT_EQ(m_services.video->fetches(), 0) << "nothing before the textures";
        m_host->Frame();
    }
    EXPECT_EQ(m_services.video->fetches(), 1) << "fetched once the texture folder has loaded";

    m_host->Frame();
    ASSERT_TRUE(m_services.video->isAvailable());
    Scaffold_Mobile::ShowRevardedVideo();
    EXPECT_EQ(m_services.video->shows(), 1);
    // The first show used up the one video that was ready, and the next is fetched only once this
    // one has ended.
    Scaffold_Mobile::ShowRevardedVideo();
    EXPECT_EQ(m_services.video->shows(), 1) << "nothing ready: nothing shown";
    m_services.video->endVideo(true);
    m_host->Frame();
    EXPECT_EQ(m_services.video->fetches(), 2);

    // A video closed early fetches the next one too, so the offer can be taken up again.
    m_host->Frame();
    Scaffold_Mobile::ShowRevardedVideo();
    EXPECT_EQ(m_services.video->shows(), 2);
    m_services.video->endVideo(false);
    // Two frames: one for the ending to set off the fetch and one for the fetched video to become
    // available, as after the first fetch.
    m_host->Frames(2);
    EXPECT_EQ(m_services.video->fetches(), 3);
    EXPECT_TRUE(m_services.video->isAvailable());
}

TEST_F(ScaffoldServicesTest, RatingPageOpensOnlyWhereStartUpCreatedThePrompt) {
    // opens is true only with both flags set: the prompt has to be supported, and an unusable
    // games service keeps start-up from creating it.
    struct Case {
        const char* name;
        bool gamesService;
        bool ratingSupported;
        bool opens;
    };
    for (const Case c :
         {Case{"created", true, true, true}, Case{"no rating prompt here", true, false, false},
          Case{"games service unusable", false, true, false}}) {
        SCOPED_TRACE(c.name);
        // The application from the round before goes first, so it is gone by the time the services
        // it was started with are replaced.
        m_app.reset();
        m_services = {};
        m_services.games->setSupported(c.gamesService);
        auto rating = std::make_unique<platform::RecordingRatingPrompt>(c.ratingSupported);
        // Ownership moves into the service set two steps down, so the plain pointer is kept to
        // count the opened pages. It is used only within this round, before the services are
        // replaced again.
        platform::RecordingRatingPrompt* prompt = rating.get();
        m_services.set.rating = std::move(rating);
        EXPECT_FALSE(Scaffold_Mobile::OpenRatingPage()) << "no application object";
        Start();
        EXPECT_EQ(Scaffold_Mobile::OpenRatingPage(), c.opens);
        EXPECT_EQ(prompt->pagesOpened(), c.opens ? 1 : 0);
    }
}

TEST_F(ScaffoldServicesTest, AnalyticsFollowsLoading) {
    Start();
    RunToField();
    // A first start also schedules the return reminder as the hub loads its save.
    const std::vector<Hit> expected = {
        {"", "Preloader"},        {"loading", "preloader"},
        {"loading", "skeletons"}, {"", "Game"},
        {"loading", "game"},      {"push-notification", "ReturnToApp24hours"},
        {"chars-played", "1"},
    };
    // The whole list is compared in order, so a hit that is sent twice, too early or newly added
    // fails here just as a missing one does.
    EXPECT_EQ(m_services.analytics->hits(), expected);
}

TEST_F(ScaffoldServicesTest, KeyLTurnsReconnectingOn) {
    Start();
    m_host->Key('G');
    m_host->Key('X');
    EXPECT_FALSE(Net::IsReconnecting());
    // 76 is the character code of L. The two keys before it show that not just any key turns
    // reconnecting on.
    m_host->Key(76);
    EXPECT_TRUE(Net::IsReconnecting());
}

TEST_F(ScaffoldServicesTest, LogKeepsTheLastThousandLines) {
    Scaffold_Mobile& app = Start();
    // The start-up lines are the oldest and the first to be dropped, so they have to be checked
    // before the loop fills the log.
    EXPECT_EQ(app.GetDebugLog().Lines().front(), "");
    EXPECT_EQ(app.GetDebugLog().Lines()[1], "01");
    for (int i = 0; i < 1500; ++i) {
        Scaffold_Mobile::LogS("line " + std::to_string(i));
    }
    ASSERT_EQ(app.GetDebugLog().Lines().size(), 1000u);
    // Of the 1500 lines added, numbers 0 to 499 went along with the start-up lines, which leaves
    // 500 to 1499, exactly 1000.
    EXPECT_EQ(app.GetDebugLog().Lines().front(), "line 500");
    EXPECT_EQ(app.GetDebugLog().Lines().back(), "line 1499");
}
