#pragma once

#include "AppEnvironment.h"
#include "DebugLog.h"

#include "platform/assets/TextureStore.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/skeleton/SkeletonFactory.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class Root;
class ProgressBar;
namespace platform {
class Analytics;
struct GamesEvent;
struct PushEvent;
struct VideoEvent;
} // namespace platform

/// The application object. It starts every service in a fixed order, fits the 960-wide
/// stage to the screen, shows the preloader while the texture folder and the skeleton data
/// load, starts the game hub through the display root, drives every frame, slows down while
/// the application is inactive and covers the game while lost textures are rebuilt. It is
/// also the one place that hears the outside services' events, and it holds the statics the
/// rest of the game reads: stage size, skeleton factories, the player's online identity, the
/// clock and the log.
class Scaffold_Mobile {
public:
    static constexpr int BUILD_PC = 1;
    static constexpr int BUILD_ANDROID = 2;
    static constexpr int BUILD_IOS = 3;
    /// The desktop program.
    static constexpr int BUILD_TARGET = BUILD_PC;

    static constexpr int StageWidth = 960;
    static constexpr int OriginalStageHeight = 540;

    /// Identifiers of the outside services.
    static constexpr const char* LEADERBOARD_ID = "fletchwyn_best_score";
    static constexpr const char* ONESIGNAL_APP_ID = "5f0c7a3e-2b8d-4e61-9a4f-3c2d1b0e9f87";
    static constexpr const char* GCM_PROJECT_NUMBER = "418273650912";
    static constexpr const char* ANALYTICS_ID = "fletchwyn-desktop";
    static constexpr const char* AD_PUBLISHER_ID = "9c1e4b7a2d5f8e0c3a6b9d2e5f8a1c4b";
    static constexpr const char* STORE_ID = "fletchwyn";
    static constexpr const char* DEFAULT_PLAYER_ID = "aitla_davbjw020_qi";
    static constexpr const char* DEFAULT_PLAYER_NAME = "BOB";

    /// Seconds the maker's logo shows; the longest frame an active frame counts.
    static constexpr double LOGO_TIME = 1.5;
    static constexpr double MAX_FRAME_TIME = 0.1;
    /// The preloader leaves this long after the game has started.
    static constexpr double PRELOADER_REMOVE_DELAY_MS = 150;
    static constexpr int ACTIVE_FRAME_RATE = 60;
    static constexpr int INACTIVE_FRAME_RATE = 4;
    /// Half an active frame, in seconds: a time due sooner than that is nearer to this frame
    /// than to the next, so this frame acts on it rather than waiting a whole frame.
    static constexpr double HALF_FRAME = 0.5 / ACTIVE_FRAME_RATE;
    static constexpr std::uint32_t SKY_BLUE = 0x95DCFF;

    /// The preloader's pictures in the application folder.
    static constexpr const char* LOGO_PICTURE = "preloader/brindlecrest_logo.png";
    static constexpr const char* GAME_LOGO_PICTURE = "preloader/GameLogo.png";
    static constexpr const char* BACK_PICTURE = "preloader/preloader_back.png";

    /// Starts the application on `environment` (start-up runs at once).
    explicit Scaffold_Mobile(AppEnvironment environment);
    ~Scaffold_Mobile();
    Scaffold_Mobile(const Scaffold_Mobile&) = delete;
    Scaffold_Mobile& operator=(const Scaffold_Mobile&) = delete;

    /// The single application object, or none.
    static Scaffold_Mobile* Instance() { return s_instance; }
    /// The platform pieces it runs on, or none without an application object.
    static const AppEnvironment* Environment();

    static int GetStageWidth() { return StageWidth; }
    /// 540 until start-up sets it from the screen's aspect ratio.
    static int GetStageHeight() { return StageHeight; }
    /// Where the 540-high play field sits on the stage; negative on screens wider than 16:9.
    static double GetYOffset() { return m_Yoffset; }
    /// The stage height and vertical offset of a screen of that size in pixels.
    static void StageSizeFor(int screenWidth, int screenHeight, int& height, double& yOffset);

    /// The three skeleton factories (none until skeleton loading begins).
    static platform::SkeletonFactory* Factory() { return m_factory.get(); }
    static platform::SkeletonFactory* Factory2() { return m_factory2.get(); }
    static platform::SkeletonFactory* Factory3() { return m_factory3.get(); }

    /// Seconds since the application started, sampled at the start of the current frame
    /// and never capped (0 before the first frame).
    static double GetTime() { return m_currTime / 1000.0; }
    /// The wall clock: milliseconds since 1970-01-01 00:00 UTC, sampled from the host at the
    /// start of the current frame (and at start-up). Everything that counts real days and
    /// hours reads this, never the system clock, so that runs and tests can set it. Dates
    /// made from it are shown in the process's time zone.
    static double GetWallTime() { return m_wallTime; }
    /// Sets the reading until the next frame's sample: for tests that run the game without
    /// an application object (the host's sample overwrites it each frame).
    static void SetWallTime(double ms) { m_wallTime = ms; }
    /// Appends the text and a line break to the diagnostic log.
    static void LogS(std::string_view text);
    /// Reports a start-up error that the game cannot run without: on the log and standard
    /// error, then ends the program with exit code 1 (once; later reports are dropped).
    static void FailS(const std::string& message);

    /// An empty container placed at the vertical offset, above the game: it reaches the
    /// runtime stage.
    static platform::ContainerPtr m_sprite;
    /// True when the games service is unsupported or failed to start.
    static bool IGNORE_GOOGLE_PLAY_API;

    /// The online player id: the default until a sign-in, then the MD5 digest of the games
    /// service's player id; where the games service is unusable, the install's own id.
    static const std::string& GetPlayerId() { return m_playerId_md5; }
    static const std::string& GetPlayerName() { return m_playerName; }
    /// Keeps the service's player id and makes its lower-case hex MD5 digest the online id.
    static void SetPlayerId(const std::string& playerId);
    static void SetPlayerName(const std::string& name);
    /// Asks the games service to sign the player in, while it is usable; the service answers
    /// with its sign-in event (`onSignedIn`).
    static void SignIn();
    /// Asks the games service to sign the player out, while it is usable; the service answers
    /// with its sign-out event.
    static void SignOut();
    /// True only while the games service is usable and reports the player signed in.
    static bool Logined();
    /// True when the game server may be logged in to: the player counts as signed in (the
    /// games service is unusable, or it reports a signed-in player) and the online id is the
    /// player's or the install's own, never the shared default.
    static bool HasOwnOnlineId();
    /// Sends the score to the leaderboard while signed in; otherwise nothing.
    static void submitScore(int score);
    /// The push service's device token; empty until one is registered.
    static const std::string& GetOneSignalPlayerId() { return m_oneSignalPlayerId; }
    /// Shows a rewarded video when one is ready; otherwise nothing. A video that shows is
    /// owed its reward until it ends.
    static void ShowRevardedVideo();
    /// True while a shown video is still to be paid for (watched to its end).
    static bool IsAdRewardOwed() { return s_instance != nullptr && s_instance->m_adRewardOwed; }
    /// True while a rewarded video is on screen.
    static bool IsRewardedVideoShowing();
    /// Opens the store's rating page, only when start-up created the rating prompt; true
    /// when a page opened.
    static bool OpenRatingPage();
    /// Whether the games-service sign-in is offered here: always.
    static bool GetSignedInToGooglePlay() { return true; }
    /// Whether keys G, C and T act (debug builds only).
    static bool DebugKeysEnabled() { return s_instance != nullptr && s_instance->m_env.debugKeys; }
    /// True when the rewarded-video ad network started.
    static bool RewardedVideoSupported() {
        return s_instance != nullptr && s_instance->m_videoStarted;
    }
    /// Asks the ad network for the next video while it is supported.
    static void FetchRewardedVideo();
    /// The analytics tracker, or none when analytics is unsupported.
    static platform::Analytics* Tracker() { return m_tracker; }

    /// The frame: clock, the display list's step and drawing, the reports that arrived
    /// between frames, then (while active) the preloader, the skeleton clock and the game.
    void onEnterFrameHandler();

    /// What start-up and loading have reached, for diagnostics and tests.
    const DebugLog& GetDebugLog() const { return m_debugInfo; }
    bool IsActive() const { return m_active; }
    /// The frame time of the current frame in seconds (capped once the frame is active).
    double GetFrameTime() const { return m_deltaTime; }
    double GetLogoTime() const { return m_logoTime; }
    double GetAssetsRation() const { return m_assetsRation; }
    /// Counters a, b and c of the progress bar.
    double GetCounterA() const { return a; }
    double GetCounterB() const { return b; }
    double GetCounterC() const { return c; }
    /// The bar's ratio; none once the bar is gone.
    std::optional<double> GetBarRatio() const;
    bool IsFactoryReady(int factory) const;
    bool IsGameLogoShown() const { return m_gameLogoCreated; }
    bool IsGameStarted() const { return m_gameCreated; }
    bool IsGameCreated() const { return m_created; }
    bool IsPreloaderShown() const;
    bool IsRestoringContext() const { return m_inRestoreContext; }
    const platform::TextField& GetLoadingText() const { return *m_loadingText; }
    Root* GetRoot() const { return m_root.get(); }
    bool HasFailed() const { return m_failed; }

private:
    void ResetStatics();
    void Init();
    // Start-up steps.
    void StartGamesService();
    /// Makes the install's kept id (made on its first run) the online id.
    void UseInstallId();
    void SetupPush();
    void SetupRatingPrompt();
    void StartRewardedVideo();
    void SetupStage();
    void CreateDisplayList();
    void BuildPreloader();
    platform::ImagePtr LoadPreloaderPicture(const char* file);
    void RegisterRuntimeHandlers();
    void StartAnalytics();

    // Loading.
    void onRootCreated();
    void onTextureProgress(double fraction);
    void onTexturesLoaded();
    void StartSkeletonLoading();
    void AddTutorMini(platform::SkeletonFactory& factory);
    void onFactoryComplete(int factory);
    void UpdateProgressBarRatio(double step);

    // The frame's parts.
    void DeliverReports();
    void PreparePages();
    void UpdateLoadingText(double dt);
    void SwitchToGameLogo();
    void startGame();
    void RemovePreloader();

    // Runtime events.
    void onActivate();
    void onDeactivate();
    void onContextCreated();
    void onTexturesRestored();
    void onKeyDown(int keyCode);

    // Outside-service events.
    void onGamesEvent(const platform::GamesEvent& event);
    void onSignedIn();
    void onPushEvent(const platform::PushEvent& event);
    void onVideoEvent(const platform::VideoEvent& event);
    /// A shown video was watched to its end: the next is fetched and the reward paid once.
    void giveAdReward();
    /// The debug hit and credits of keys G, C and T.
    void onDebugKey(int keyCode);

    /// A start-up or loading failure the game cannot go on from: logged, written to
    /// standard error, and the application ends with exit code 1.
    void Fail(const std::string& message);
    /// Wraps a handler so that it does nothing once this object is gone.
    template <typename... Args> auto Guarded(void (Scaffold_Mobile::*method)(Args...));

    static Scaffold_Mobile* s_instance;

    static int StageHeight;
    static double m_Yoffset;
    static double m_oldTime;
    static double m_currTime;
    static double m_deltaTime;
    static double m_wallTime;
    static std::unique_ptr<platform::SkeletonFactory> m_factory;
    static std::unique_ptr<platform::SkeletonFactory> m_factory2;
    static std::unique_ptr<platform::SkeletonFactory> m_factory3;
    static bool m_active;

    static std::string m_playerId;
    static std::string m_playerId_md5;
    static std::string m_playerName;
    static std::string m_oneSignalPlayerId;
    static platform::Analytics* m_tracker;

    AppEnvironment m_env;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    DebugLog m_debugInfo;
    bool m_failed = false;
    bool m_videoStarted = false;
    // A video has shown and has not yet ended: its completion pays.
    bool m_adRewardOwed = false;
    bool m_ratingPromptCreated = false;
    bool m_displayStopped = false;

    // The preloader overlay and its parts.
    platform::ContainerPtr m_logoSprite;
    platform::QuadPtr m_logoFill;
    platform::ImagePtr mBackground;
    platform::ImagePtr mGameLogo;
    platform::ImagePtr mBack;
    std::shared_ptr<ProgressBar> mProgressBar;
    platform::TextFieldPtr m_loadingText;
    bool m_logoCreated = false;
    // A frame has drawn the maker's logo: its time runs from the next frame on.
    bool m_logoShown = false;
    // Whether the previous frame ran active; the first frame after a return is capped.
    bool m_activeLastFrame = true;
    double m_logoTime = LOGO_TIME;
    bool m_gameLogoCreated = false;

    // Loading.
    bool m_rootCreatedPending = false;
    std::unique_ptr<platform::TextureStore> m_textureStore;
    platform::TextureStore* m_assets = nullptr;
    double m_assetsRation = 0;
    double a = 0;
    double b = 0;
    double c = 0;
    double loadingTextCounter = 0;
    int m_currNameIndex = 1;
    bool m_factory1Ready = false;
    bool m_factory2Ready = false;
    bool m_factory3Ready = false;

    // The game.
    bool m_gameCreated = false;
    bool m_created = false;
    std::shared_ptr<Root> m_root;
    std::optional<double> m_removePreloaderAt;
    bool m_inRestoreContext = false;
    bool m_restorePending = false;
    // Pages handed to the host for upload, by id: each is uploaded once, as it is decoded.
    std::set<std::uint64_t> m_preparedPages;
};

template <typename... Args>
auto Scaffold_Mobile::Guarded(void (Scaffold_Mobile::*method)(Args...)) {
    return [this, method, alive = std::weak_ptr<bool>(m_alive)](Args... args) {
        if (!alive.expired()) {
            (this->*method)(args...);
        }
    };
}
