// The application object's side of the outside services: the games service with the
// player's online identity, push, the rating prompt, rewarded videos, analytics and the
// hidden debug keys.

#include "Scaffold_Mobile.h"

#include "gameplay/Arrow.h"
#include "gameplay/Game.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/Visitors/BaseVisitor.h"
#include "gui/Events/AdRewardStrip.h"
#include "gui/HighscoresGUI.h"
#include "gui/IngameGUI.h"
#include "gui/LoginGUI.h"
#include "gui/ScoresGUI.h"
#include "network/InstallId.h"
#include "network/Net.h"

#include "platform/services/Md5.h"
#include "platform/services/ServiceSet.h"
#include "platform/storage/Storage.h"

// The digest starts as the default id itself, not as an MD5 of it; SetPlayerId puts a real digest
// here only when it has been given a non-empty id and the hashing worked.
std::string Scaffold_Mobile::m_playerId = Scaffold_Mobile::DEFAULT_PLAYER_ID;
std::string Scaffold_Mobile::m_playerId_md5 = Scaffold_Mobile::DEFAULT_PLAYER_ID;
std::string Scaffold_Mobile::m_playerName = Scaffold_Mobile::DEFAULT_PLAYER_NAME;
std::string Scaffold_Mobile::m_oneSignalPlayerId;
// Borrowed from the service set, which keeps ownership. Null until StartAnalytics runs, and still
// null afterwards when there is no analytics service, so code that reports through it has to test
// it first.
platform::Analytics* Scaffold_Mobile::m_tracker = nullptr;

namespace {

// The codes equal the upper-case ASCII letters, 76 being 'L'; the lower-case code 108 would match
// none of them.
constexpr int KEY_L = 76;
constexpr int KEY_G = 71;
constexpr int KEY_C = 67;
constexpr int KEY_T = 84;
// What the debug keys G and C credit.
constexpr int DEBUG_COINS = 200000;
constexpr int DEBUG_CRYSTALS = 200;

} // namespace

// ---------------------------------------------------------------------------------------
// Start-up

void Scaffold_Mobile::StartGamesService() {
    platform::GamesService& games = *m_env.services.games;
    if (!games.isSupported()) {
        IGNORE_GOOGLE_PLAY_API = true;
    } else if (!games.start()) {
        IGNORE_GOOGLE_PLAY_API = true;
        LogS("IGNORE_GOOGLE_PLAY_API = true");
    }
    if (IGNORE_GOOGLE_PLAY_API) {
        UseInstallId();
    }
}

void Scaffold_Mobile::UseInstallId() {
    std::vector<std::string> log;
    const auto settings = m_env.storage.open(platform::ServiceSet::kSettingsObject);
    m_playerId_md5 = InstallId::Load(settings.get(), log);
    for (const std::string& line : log) {
        LogS(line);
    }
    LogS("no games service: the game server knows this install as " +
         DebugLog::Shortened(m_playerId_md5));
}

void Scaffold_Mobile::SetupPush() {
    platform::PushService& push = *m_env.services.push;
    if (!push.isSupported() || !push.notificationsAvailable()) {
        LogS("push notifications are not available; push is not set up");
        return;
    }
    // The handler goes in before start, so that an event raised while the service is starting
    // already finds it. The token comes this way, as a TokenRegistered event, not as the result of
    // start.
    push.setHandler(Guarded(&Scaffold_Mobile::onPushEvent));
    if (!push.start(ONESIGNAL_APP_ID, GCM_PROJECT_NUMBER)) {
        LogS("push notifications could not start");
    }
}

void Scaffold_Mobile::SetupRatingPrompt() {
    platform::RatingPrompt& rating = *m_env.services.rating;
    if (rating.isSupported()) {
        rating.create(STORE_ID, "Rate My App", "If you like this app, please rate it 5 stars!");
        // OpenRatingPage tests this flag; while it is unset that method answers false and does not
        // reach the rating service.
        m_ratingPromptCreated = true;
    }
}

void Scaffold_Mobile::StartRewardedVideo() {
    platform::RewardedVideo& video = *m_env.services.video;
    // As with push, the handler is in place before the service starts, so no early event goes
    // unheard.
    video.setHandler(Guarded(&Scaffold_Mobile::onVideoEvent));
    m_videoStarted = video.start(AD_PUBLISHER_ID);
}

void Scaffold_Mobile::StartAnalytics() {
    // The set may hold no analytics service; the pointer is then null and the two start-up reports
    // are skipped.
    m_tracker = m_env.services.analytics.get();
    if (m_tracker != nullptr) {
        m_tracker->screenView("Preloader");
        m_tracker->event("loading", "preloader");
    }
}

// ---------------------------------------------------------------------------------------
// Identity and the statics other parts call

void Scaffold_Mobile::SetPlayerId(const std::string& playerId) {
    // The digest of an empty id would be one online account shared by every such player.
    if (playerId.empty()) {
        LogS("the games service gave an empty player id; the online id stays " +
             DebugLog::Shortened(m_playerId_md5));
        return;
    }
    m_playerId = playerId;
    const std::string digest = platform::md5Hex(playerId);
    if (digest.empty()) {
        LogS("no MD5 digest of the player id; the online id stays " +
             DebugLog::Shortened(m_playerId_md5));
        return;
    }
    // Replaced only by a non-empty digest; after a failure the field keeps its last value, which
    // is the default id if no digest was ever stored.
    m_playerId_md5 = digest;
}

void Scaffold_Mobile::SetPlayerName(const std::string& name) {
    m_playerName = name;
}

void Scaffold_Mobile::SignIn() {
    // Being static, this can be called while there is no environment. The request is then dropped
    // without a log line, just as when the games service is switched off.
    if (const AppEnvironment* env = Environment(); env != nullptr && !IGNORE_GOOGLE_PLAY_API) {
        LogS("games service: sign-in asked");
        env->services.games->signIn();
    }
}

void Scaffold_Mobile::SignOut() {
    if (const AppEnvironment* env = Environment(); env != nullptr && !IGNORE_GOOGLE_PLAY_API) {
        LogS("games service: sign-out asked");
        env->services.games->signOut();
    }
}

bool Scaffold_Mobile::Logined() {
    const AppEnvironment* env = Environment();
    // The operands run from left to right, so the environment is known to exist before its
    // services are read, and a service that is switched off is not asked at all.
    return env != nullptr && !IGNORE_GOOGLE_PLAY_API && env->services.games->isSignedIn();
}

bool Scaffold_Mobile::HasOwnOnlineId() {
    const bool signedIn = Environment() != nullptr && (IGNORE_GOOGLE_PLAY_API || Logined());
    return signedIn && m_playerId_md5 != DEFAULT_PLAYER_ID;
}

void Scaffold_Mobile::submitScore(int score) {
    if (Logined()) {
        // Logined has just established that the environment is not null, so it is used here
        // without a second test. Weakening that check would break this line.
        Environment()->services.games->submitScore(LEADERBOARD_ID, score);
    }
}

void Scaffold_Mobile::FetchRewardedVideo() {
    // The instance is used below without a test of its own, so this check has to be false while no
    // instance exists.
    if (RewardedVideoSupported()) {
        s_instance->m_env.services.video->fetch();
    }
}

void Scaffold_Mobile::ShowRevardedVideo() {
    if (s_instance == nullptr) {
        return;
    }
    platform::RewardedVideo& video = *s_instance->m_env.services.video;
    // A reward becomes owed only when a video was available and show accepted it. The debt is
    // settled by onVideoEvent: Completed pays it through giveAdReward, Closed cancels it.
    if (video.isAvailable() && video.show()) {
        s_instance->m_adRewardOwed = true;
    }
}

bool Scaffold_Mobile::IsRewardedVideoShowing() {
    // Without an instance the answer is false, so the state dump can ask at any time.
    return s_instance != nullptr && s_instance->m_env.services.video->isShowing();
}

bool Scaffold_Mobile::OpenRatingPage() {
    if (s_instance == nullptr || !s_instance->m_ratingPromptCreated) {
        return false;
    }
    return s_instance->m_env.services.rating->openRatingPage();
}

// ---------------------------------------------------------------------------------------
// Service events

void Scaffold_Mobile::onGamesEvent(const platform::GamesEvent& event) {
    using Kind = platform::GamesEvent::Kind;
    switch (event.kind) {
    case Kind::SignedIn:
        onSignedIn();
        break;
    // Signing out leaves the stored id, digest and name as they are; only the connection is
    // touched.
    case Kind::SignedOut:
        // The connection closes and stays closed until something asks for it again.
        Net::CloseSocket(true);
        break;
    // These three change neither the identity nor the connection.
    case Kind::SignInFailed:
    case Kind::AchievementsViewDismissed:
    case Kind::LeaderboardViewDismissed:
        break;
    }
}

// Works in a fixed order: read the identity from the service, store it, carry the running round
// and its screens over to it, and renew the connection last.
void Scaffold_Mobile::onSignedIn() {
    const platform::GamesService& games = *m_env.services.games;
    const std::string serviceId = games.playerId();
    const std::string name = games.displayName();
    LogS("Player signed in! : " + DebugLog::Shortened(serviceId) + "[" + name + "]");
    // A copy taken before SetPlayerId overwrites the id; without it the arrows fired under the old
    // id could not be found below.
    const std::string oldId = GetPlayerId();
    // An empty service id is refused in there, so the steps below take the id from GetPlayerId and
    // not from serviceId.
    SetPlayerId(serviceId);
    SetPlayerName(name);
    if (Game* game = Game::Self()) {
        // The running round's character and its arrows on the field, one perhaps still in
        // flight, go on counting as the local player's.
        if (BasePlayer* player = game->GetPlayer()) {
            player->SetId(GetPlayerId());
        }
        for (const auto& object : game->GetObjects()) {
            // The cast gives null for objects that are not arrows, and the comparison with oldId
            // leaves other players' arrows alone. Dead arrows keep the id they had.
            auto* arrow = dynamic_cast<Arrow*>(object.get());
            if (arrow != nullptr && !arrow->IsDead() && arrow->GetPlayerId() == oldId) {
                arrow->SetPlayerId(GetPlayerId());
            }
        }
        // Each screen may be absent. Those that exist are told only now, when the new id and name
        // are already stored and can be read.
        if (HighscoresGUI* highscores = game->GetHighscoresGUI()) {
            highscores->OnLogin();
        }
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->OnLogin();
        }
        if (LoginGUI* login = game->GetLoginGUI()) {
            login->Die();
        }
    }
    // A new connection logs in under the new identity.
    Net::CloseSocket(true);
    // Has to follow the close: closing alone, as on sign-out, would leave the player without a
    // connection.
    Net::StartReconnect();
}

void Scaffold_Mobile::onPushEvent(const platform::PushEvent& event) {
    using Kind = platform::PushEvent::Kind;
    // Only a registered token changes state; the other kinds are just logged.
    switch (event.kind) {
    case Kind::TokenRegistered:
        // The field takes the whole token, the log only a shortened form.
        m_oneSignalPlayerId = event.text;
        LogS("token registered:" + DebugLog::Shortened(event.text));
        break;
    case Kind::TokenRegistrationFailed:
        LogS("push token registration failed: " + event.text);
        break;
    case Kind::AlertDismissed:
        LogS("push alert dismissed");
        break;
    case Kind::NotificationReceived:
        LogS("push notification received");
        break;
    case Kind::OpenedFromNotification:
        LogS("opened from a push notification");
        break;
    case Kind::PostSucceeded:
        LogS("push notification posted");
        break;
    case Kind::PostFailed:
        LogS("push notification post failed: " + event.text);
        break;
    }
}

void Scaffold_Mobile::onVideoEvent(const platform::VideoEvent& event) {
    switch (event.kind) {
    case platform::VideoEvent::Kind::Completed:
        giveAdReward();
        break;
    case platform::VideoEvent::Kind::Closed:
        // Closed early: nothing is paid, and the next video is made ready so that the offer
        // can be taken up again.
        m_adRewardOwed = false;
        LogS("rewarded video closed before its end: nothing paid");
        FetchRewardedVideo();
        break;
    }
}

void Scaffold_Mobile::giveAdReward() {
    // The next video is asked for first, so the early returns below skip only the payment.
    FetchRewardedVideo();
    if (!m_adRewardOwed) {
        LogS("rewarded video completed with no reward owed: nothing paid");
        return;
    }
    // Cleared before paying, so a second Completed event for the same video finds nothing owed. It
    // is also cleared when no game exists, and that reward is not paid later.
    m_adRewardOwed = false;
    Game* game = Game::Self();
    if (game == nullptr) {
        LogS("rewarded video completed with no game to pay");
        return;
    }
    // The open strip pays and shows it; the scores screen may be gone by now (another screen
    // or a room packet closed it), and the reward is paid all the same.
    AdRewardStrip* strip = nullptr;
    if (ScoresGUI* scores = game->GetScoresGUI()) {
        // Null also when the scores screen shows another kind of event; the game is then credited
        // directly. Exactly one of the two branches pays.
        strip = dynamic_cast<AdRewardStrip*>(scores->GetVideoAdEvent());
    }
    if (strip != nullptr) {
        strip->GiveCrystals();
    } else {
        game->IncCrystals(AdRewardStrip::REWARD_CRYSTALS);
    }
    // Both ways of paying end in this save; a further one belongs above it.
    game->SaveGame(true);
}

void Scaffold_Mobile::onKeyDown(int keyCode) {
    // L works with or without the debug keys and returns at once, so it does not reach onDebugKey.
    // G, C and T need m_env.debugKeys.
    if (keyCode == KEY_L) {
        Net::StartReconnect();
        return;
    }
    if (m_env.debugKeys) {
        onDebugKey(keyCode);
    }
}

void Scaffold_Mobile::onDebugKey(int keyCode) {
    // They act on the game, once it exists.
    Game* game = Game::Self();
    if (game == nullptr) {
        return;
    }
    // A key other than G, C and T falls through with no effect. Unlike the ad reward, these
    // credits are not followed by a SaveGame call here.
    if (keyCode == KEY_G) {
        game->IncCoins(DEBUG_COINS, BaseVisitor::T_NONE);
    } else if (keyCode == KEY_C) {
        game->IncCrystals(DEBUG_CRYSTALS);
    } else if (keyCode == KEY_T) {
        game->FakeTargetHit();
    }
}
