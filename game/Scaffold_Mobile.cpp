#include "Scaffold_Mobile.h"

#include "AppHost.h"
#include "EmbeddedResources.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Root.h"
#include "gameplay/utils/ProgressBar.h"
#include "network/Net.h"

#include "platform/display/Stage.h"
#include "platform/display/Viewport.h"
#include "platform/services/Analytics.h"
#include "platform/services/ServiceSet.h"
#include "platform/skeleton/SkeletonClock.h"

#include <algorithm>
#include <iostream>

Scaffold_Mobile* Scaffold_Mobile::s_instance = nullptr;
int Scaffold_Mobile::StageHeight = Scaffold_Mobile::OriginalStageHeight;
double Scaffold_Mobile::m_Yoffset = 0;
double Scaffold_Mobile::m_oldTime = 0;
double Scaffold_Mobile::m_currTime = 0;
double Scaffold_Mobile::m_deltaTime = 0;
double Scaffold_Mobile::m_wallTime = 0;
std::unique_ptr<platform::SkeletonFactory> Scaffold_Mobile::m_factory;
std::unique_ptr<platform::SkeletonFactory> Scaffold_Mobile::m_factory2;
std::unique_ptr<platform::SkeletonFactory> Scaffold_Mobile::m_factory3;
bool Scaffold_Mobile::m_active = true;
platform::ContainerPtr Scaffold_Mobile::m_sprite;
bool Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API = false;

namespace {

const char* textureFolderFor(int target) {
    switch (target) {
    case Scaffold_Mobile::BUILD_ANDROID:
        return "textures_android/";
    case Scaffold_Mobile::BUILD_IOS:
        return "textures_ios/";
    default:
        return "textures_pc/";
    }
}

} // namespace

// m_debugInfo reads m_env, not the moved-from parameter, so m_env has to stay declared before it
// in the class.
Scaffold_Mobile::Scaffold_Mobile(AppEnvironment environment)
    : m_env(std::move(environment)), m_debugInfo(m_env.logToStderr) {
    // Has to come before the wall clock is sampled, since it sets m_wallTime back to 0, and before
    // Init, which fills in the stage size again.
    ResetStatics();
    // Start-up may already count days (the save's stamps): the host's start value.
    m_wallTime = m_env.host.wallMilliseconds();
    Init();
}

Scaffold_Mobile::~Scaffold_Mobile() {
    *m_alive = false;
    // The handlers are emptied first, so that these services raise no event into an object that is
    // being taken apart.
    m_env.services.games->setHandler({});
    m_env.services.push->setHandler({});
    m_env.services.video->setHandler({});
    if (m_root) {
        m_root->Shutdown();
        // An empty container takes the root's place, so the stage no longer holds the Root that
        // was just shut down.
        m_env.host.stage().setRoot(std::make_shared<platform::Container>());
    }
    if (m_logoSprite) {
        m_logoSprite->removeFromParent(true);
    }
    if (m_sprite) {
        m_sprite->removeFromParent(true);
    }
    m_textureStore.reset();
    // The connection belongs to this application object; the next one starts afresh.
    Net::Shutdown();
    ResetStatics();
    // Cleared last: LogS, FailS and Environment go through this pointer and still work during the
    // steps above.
    s_instance = nullptr;
}

// Puts the statics back to their start values, including the player's identity, and destroys the
// skeleton factories. Pointers handed out earlier by Factory, Factory2 or Factory3 are dead after
// this call.
void Scaffold_Mobile::ResetStatics() {
    StageHeight = OriginalStageHeight;
    m_Yoffset = 0;
    m_oldTime = 0;
    m_currTime = 0;
    m_deltaTime = 0;
    m_wallTime = 0;
    m_factory.reset();
    m_factory2.reset();
    m_factory3.reset();
    m_active = true;
    m_sprite.reset();
    IGNORE_GOOGLE_PLAY_API = false;
    m_playerId = DEFAULT_PLAYER_ID;
    m_playerId_md5 = DEFAULT_PLAYER_ID;
    m_playerName = DEFAULT_PLAYER_NAME;
    m_oneSignalPlayerId.clear();
    m_tracker = nullptr;
}

const AppEnvironment* Scaffold_Mobile::Environment() {
    return s_instance != nullptr ? &s_instance->m_env : nullptr;
}

void Scaffold_Mobile::LogS(std::string_view text) {
    // Without an application object the text is dropped, so game code can log when it runs on its
    // own, as in tests.
    if (s_instance != nullptr) {
        s_instance->m_debugInfo.Write(text);
    }
}

void Scaffold_Mobile::FailS(const std::string& message) {
    if (s_instance != nullptr) {
        s_instance->Fail(message);
    }
}

void Scaffold_Mobile::Fail(const std::string& message) {
    if (m_failed) {
        return;
    }
    // Set before the host is asked to quit: frames and texture progress that still arrive see it
    // and return at once, and a second failure does not replace the first message.
    m_failed = true;
    LogS(message);
    std::cerr << "fletchwyn: " << message << "\n";
    m_env.host.quit(1);
}

void Scaffold_Mobile::StageSizeFor(int screenWidth, int screenHeight, int& height,
                                   double& yOffset) {
    // A screen without a usable size gets the plain 960 by 540 stage, which also keeps the
    // division below away from zero.
    if (screenWidth <= 0 || screenHeight <= 0) {
        height = OriginalStageHeight;
        yOffset = 0;
        return;
    }
    // 960 / (width / height), computed without the rounding of the aspect itself.
    const double exact = static_cast<double>(StageWidth) * screenHeight / screenWidth;
    // The offset centres the 540-high play field and keeps its fraction. A 1024x768 screen gives
    // 960 * 768 / 1024 = 720 and an offset of 90; 2400x1080 gives 432 and an offset of -54;
    // 1920x1080 gives 540 and 0.
    yOffset = (exact - OriginalStageHeight) / 2;
    height = platform::stageHeightFor(StageWidth, screenWidth, screenHeight);
}

// ---------------------------------------------------------------------------------------
// Start-up

void Scaffold_Mobile::Init() {
    // 1. The single application object and its log.
    s_instance = this;
    m_factory1Ready = m_factory2Ready = m_factory3Ready = false;
    m_gameCreated = false;
    // Logging works only from here on, because LogS needs s_instance.
    LogS("");
    LogS("01");

    // 2-3. Games service, push, rating prompt.
    StartGamesService();
    // Push and the rating prompt depend on the same flag as the games service: when it is set, all
    // three are left out. StartGamesService therefore has to run first.
    if (!IGNORE_GOOGLE_PLAY_API) {
        m_env.services.games->setHandler(Guarded(&Scaffold_Mobile::onGamesEvent));
        SetupPush();
        SetupRatingPrompt();
    }
    // 4. The game-server connection: nothing connects until asked to.
    Net::Start();
    // 5. Rewarded videos.
    StartRewardedVideo();
    // 6-7. Stage, viewport and display list.
    SetupStage();
    CreateDisplayList();
    // 8. The preloader overlay.
    BuildPreloader();
    // 9-13. Activation, frames, keys.
    RegisterRuntimeHandlers();
    // 14. Analytics.
    StartAnalytics();
}

void Scaffold_Mobile::SetupStage() {
    // Both results go straight into the statics. BuildPreloader places its pictures by StageHeight
    // and RegisterRuntimeHandlers places m_sprite by m_Yoffset, so this step must precede them.
    StageSizeFor(m_env.host.screenWidth(), m_env.host.screenHeight(), StageHeight, m_Yoffset);
    // The runtime fits the stage into the window (show all) and refits it when the window
    // changes size.
    platform::Stage& stage = m_env.host.stage();
    if (stage.width() != static_cast<float>(StageWidth) ||
        stage.height() != static_cast<float>(StageHeight)) {
        stage.setSize(static_cast<float>(StageWidth), static_cast<float>(StageHeight));
    }
}

// Puts the root on the stage but only notes that its creation is to be reported. The first frame
// draws before it delivers that report, so the logo is on the screen before texture loading
// begins.
void Scaffold_Mobile::CreateDisplayList() {
    m_root = std::make_shared<Root>();
    m_env.host.stage().setRoot(m_root);
    // The display list reports its root between frames, once this start-up has run.
    m_rootCreatedPending = true;
    m_env.host.addContextLostHandler(Guarded(&Scaffold_Mobile::onContextCreated));
}

// Returns null after reporting a failure, so the caller has to test the picture before using it.
platform::ImagePtr Scaffold_Mobile::LoadPreloaderPicture(const char* file) {
    const auto loaded = platform::TextureStore::loadBitmap((m_env.appFolder / file).string());
    if (!loaded.picture) {
        Fail("cannot show the preloader: " + loaded.error);
        return nullptr;
    }
    auto image = std::make_shared<platform::Image>(loaded.picture);
    image->setSmoothing(true);
    return image;
}

// Children are added from back to front: fill, maker's logo, game logo, back picture, bar, text.
// Everything but the fill and the maker's logo starts hidden. SwitchToGameLogo shows the game
// logo, back picture and bar; the text waits for a context restore.
void Scaffold_Mobile::BuildPreloader() {
    const auto width = static_cast<float>(StageWidth);
    const auto height = static_cast<float>(StageHeight);
    m_logoSprite = std::make_shared<platform::Container>();
    // The overlay's own fill: always its lowest child.
    m_logoFill = std::make_shared<platform::Quad>(width, height, 0x000000);
    m_logoSprite->addChild(m_logoFill);

    mBackground = LoadPreloaderPicture(LOGO_PICTURE);
    mGameLogo = LoadPreloaderPicture(GAME_LOGO_PICTURE);
    mBack = LoadPreloaderPicture(BACK_PICTURE);
    if (mBackground) {
        mBackground->setPosition((width - mBackground->width()) / 2,
                                 (height - mBackground->height()) / 2);
        m_logoSprite->addChild(mBackground);
        // The logo time runs from the frame that first shows it.
        m_logoCreated = true;
    }
    if (mGameLogo) {
        // Centred across, with its top 5% down the stage: 27 on a stage 540 high.
        mGameLogo->setPosition((width - mGameLogo->width()) / 2, 0.05f * height);
        mGameLogo->setVisible(false);
        m_logoSprite->addChild(mGameLogo);
    }
    if (mBack) {
        mBack->setPosition(0, height - mBack->height());
        mBack->setVisible(false);
        m_logoSprite->addChild(mBack);
    }

    mProgressBar = std::make_shared<ProgressBar>(m_env.appFolder);
    if (!mProgressBar->error().empty()) {
        Fail("cannot show the preloader: " + mProgressBar->error());
    }
    mProgressBar->setPosition(width / 2, 0.8f * height);
    mProgressBar->setVisible(false);
    m_logoSprite->addChild(mProgressBar);

    m_loadingText = std::make_shared<platform::TextField>(500.0f, 70.0f, "", Consts::FONT_NAME, 60,
                                                          0xFFFFFF, true);
    // Left alignment keeps the word still while UpdateLoadingText adds and removes dots behind it.
    m_loadingText->setHAlign(platform::HAlign::Left);
    m_loadingText->setPosition(330, 0.8f * height);
    m_loadingText->setVisible(false);
    m_logoSprite->addChild(m_loadingText);

    m_env.host.stage().overlay().addChild(m_logoSprite);
}

void Scaffold_Mobile::RegisterRuntimeHandlers() {
    AppHost& host = m_env.host;
    // 9. Elsewhere the display list stops while the application is in the background; the
    // desktop keeps drawing.
    if (BUILD_TARGET != BUILD_PC) {
        host.addActivateHandler([this, alive = std::weak_ptr<bool>(m_alive)] {
            if (!alive.expired()) {
                m_displayStopped = false;
            }
        });
        host.addDeactivateHandler([this, alive = std::weak_ptr<bool>(m_alive)] {
            if (!alive.expired()) {
                m_displayStopped = true;
            }
        });
    }
    // 10. The frame.
    host.addFrameHandler(Guarded(&Scaffold_Mobile::onEnterFrameHandler));
    // 11. The empty native container at the vertical offset, under the preloader.
    m_sprite = std::make_shared<platform::Container>();
    m_sprite->setY(static_cast<float>(m_Yoffset));
    host.stage().overlay().addChildAt(m_sprite, 0);
    // 12. Keys.
    host.addKeyDownHandler(Guarded(&Scaffold_Mobile::onKeyDown));
    if (m_env.debugKeys) {
        LogS("debug keys are on: G coins, C crystals, T a target hit");
    }
    // 13. Activation.
    host.addActivateHandler(Guarded(&Scaffold_Mobile::onActivate));
    host.addDeactivateHandler(Guarded(&Scaffold_Mobile::onDeactivate));
}

// ---------------------------------------------------------------------------------------
// Loading

void Scaffold_Mobile::onRootCreated() {
    m_textureStore = std::make_unique<platform::TextureStore>();
    // The callbacks are set before the folder is queued, so no report can be missed. They may
    // capture the bare object because the store belongs to it.
    m_textureStore->onError(
        [this](const std::string& message) { Fail("cannot load the texture folder: " + message); });
    m_textureStore->onProgress([this](double fraction) { onTextureProgress(fraction); });
    m_textureStore->enqueueFolder((m_env.appFolder / textureFolderFor(BUILD_TARGET)).string());
}

void Scaffold_Mobile::onTextureProgress(double fraction) {
    if (m_failed) {
        return;
    }
    // No factory exists during the first texture load, so only the textures move the bar then:
    // half of them loaded puts it at 0.5 * 3 / 4 = 0.375.
    m_assetsRation = fraction;
    UpdateProgressBarRatio(1.0 / 60.0);
    // m_assets also marks that the textures have loaded once, so a repeated report of 1.0 cannot
    // start the skeleton loading again.
    if (fraction >= 1.0 && m_assets == nullptr) {
        onTexturesLoaded();
    }
}

void Scaffold_Mobile::onTexturesLoaded() {
    // A load can finish without any page, and the game cannot be drawn without one, so this counts
    // as a failure.
    if (m_textureStore->pages().empty()) {
        Fail("cannot load the texture folder: " +
             (m_env.appFolder / textureFolderFor(BUILD_TARGET)).string() + " holds no atlas pages");
        return;
    }
    // A plain pointer into m_textureStore, which stays the owner.
    m_assets = m_textureStore.get();
    m_assets->onRestored([this] { onTexturesRestored(); });
    if (m_videoStarted) {
        m_env.services.video->fetch();
    }
    StartSkeletonLoading();
}

// Queues the same skeleton under a new name on each call. The index starts at 1, so the two calls
// in StartSkeletonLoading give "1" and "2". Data and atlas must share the name, so the index moves
// on only after both are queued.
void Scaffold_Mobile::AddTutorMini(platform::SkeletonFactory& factory) {
    const std::string name = std::to_string(m_currNameIndex);
    factory.addSkeletonData(EmbeddedResources::TutorMiniSkeletonFile(m_env.appFolder), name);
    factory.addTextureAtlas(EmbeddedResources::TutorMiniPictureFile(m_env.appFolder),
                            EmbeddedResources::TutorMiniAtlasFile(m_env.appFolder), name);
    ++m_currNameIndex;
}

// Creates and fills the three factories. This runs inside DeliverReports, ahead of its factory
// loop, so they get their first advance in the same frame.
void Scaffold_Mobile::StartSkeletonLoading() {
    if (m_tracker != nullptr) {
        m_tracker->event("loading", "skeletons");
    }
    // Unlike a texture error, a skeleton error is only logged and does not end the program.
    const auto logErrors = [](const std::string& pack, const std::string& message) {
        LogS("skeleton data " + pack + ": " + message);
    };
    const auto pack = [this](platform::SkeletonFactory& factory, std::string_view name) {
        factory.addPackFile(EmbeddedResources::PackFile(m_env.appFolder, name), std::string(name));
    };

    m_factory = std::make_unique<platform::SkeletonFactory>(3.0);
    m_factory->setErrorListener(logErrors);
    AddTutorMini(*m_factory);
    for (std::string_view name : EmbeddedResources::CHARACTER_PACKS) {
        pack(*m_factory, name);
    }
    AddTutorMini(*m_factory);
    for (std::string_view name : EmbeddedResources::PET_PACKS) {
        pack(*m_factory, name);
    }
    m_factory->setCompleteListener([this] { onFactoryComplete(1); });

    m_factory2 = std::make_unique<platform::SkeletonFactory>(1.0);
    m_factory2->setErrorListener(logErrors);
    pack(*m_factory2, EmbeddedResources::GiftmachineAnim);
    pack(*m_factory2, EmbeddedResources::PresentAnim);
    m_factory2->setCompleteListener([this] { onFactoryComplete(2); });
    pack(*m_factory2, EmbeddedResources::BanerHoldersAnim);

    m_factory3 = std::make_unique<platform::SkeletonFactory>(2.0);
    m_factory3->setErrorListener(logErrors);
    pack(*m_factory3, EmbeddedResources::Tutor1Anim);
    m_factory3->setCompleteListener([this] { onFactoryComplete(3); });
}

void Scaffold_Mobile::onFactoryComplete(int factory) {
    // Only the first report counts.
    switch (factory) {
    case 1:
        m_factory1Ready = true;
        break;
    case 2:
        m_factory2Ready = true;
        break;
    default:
        m_factory3Ready = true;
        break;
    }
}

bool Scaffold_Mobile::IsFactoryReady(int factory) const {
    switch (factory) {
    case 1:
        return m_factory1Ready;
    case 2:
        return m_factory2Ready;
    case 3:
        return m_factory3Ready;
    default:
        return false;
    }
}

// Moves the three counters by time, not by real progress: at the pace of one over 8, 3 and 1
// seconds, each jumping to 1 once its factory's queue is loaded.
void Scaffold_Mobile::UpdateProgressBarRatio(double step) {
    if (m_factory) {
        a = m_factory->GetQueLoaded() == 1.0 ? 1.0 : a + step / 8;
    }
    if (m_factory2) {
        b = m_factory2->GetQueLoaded() == 1.0 ? 1.0 : b + step / 3;
    }
    if (m_factory3) {
        c = m_factory3->GetQueLoaded() == 1.0 ? 1.0 : c + step;
    }
    if (mProgressBar) {
        // Textures fill three quarters of the bar and the counters share the last one. With the
        // textures done and no queue finished after 0.6 s, the counters are 0.075, 0.2 and 0.6,
        // and the ratio is 0.75 + 0.875 / 4 = 0.96875.
        mProgressBar->ratio(m_assetsRation * 3 / 4 + (a + b + c) / 4);
    }
}

std::optional<double> Scaffold_Mobile::GetBarRatio() const {
    if (!mProgressBar) {
        return std::nullopt;
    }
    return mProgressBar->ratio();
}

// ---------------------------------------------------------------------------------------
// The frame

void Scaffold_Mobile::onEnterFrameHandler() {
    if (m_failed) {
        return;
    }
    // 1. The frame time, from the millisecond clock; the wall clock's reading.
    m_oldTime = m_currTime;
    m_currTime = m_env.host.milliseconds();
    m_deltaTime = (m_currTime - m_oldTime) / 1000;
    m_wallTime = m_env.host.wallMilliseconds();
    const bool resumed = !m_activeLastFrame;
    m_activeLastFrame = m_active;
    if (m_removePreloaderAt && *m_removePreloaderAt - m_currTime < HALF_FRAME * 1000) {
        m_removePreloaderAt.reset();
        RemovePreloader();
    }

    // 2. The display list: touches, clips, drawing. What is drawn is the state the previous
    // frame left.
    m_env.host.stage().step(static_cast<float>(m_deltaTime));
    const bool logoShownBefore = m_logoShown;
    if (!m_displayStopped) {
        m_env.host.render();
        m_logoShown = m_logoShown || m_logoCreated;
    }

    // What the platform reports between frames.
    DeliverReports();
    if (m_failed || !m_active) {
        return;
    }

    // 3. The active frame.
    const double frameTime = m_deltaTime;
    m_deltaTime = std::min(m_deltaTime, MAX_FRAME_TIME);
    const double dt = m_deltaTime;
    if (m_loadingText->visible()) {
        UpdateLoadingText(dt);
    }
    if (m_created && !m_inRestoreContext) {
        platform::SkeletonClock::shared().advanceTime(dt);
        m_root->Update(dt);
    }
    if (mProgressBar && m_factory && m_factory2 && m_factory3) {
        UpdateProgressBarRatio(dt);
    }
    if (m_factory1Ready && m_factory2Ready && m_factory3Ready && !m_gameCreated &&
        m_logoTime < HALF_FRAME) {
        startGame();
    }
    if (logoShownBefore) {
        // The logo counts the time it has been on the screen, from the frame that first
        // showed it, loading frames included; only a return from the background is capped
        // as the frame is.
        m_logoTime -= resumed ? dt : frameTime;
    }
    if (!m_gameLogoCreated && m_logoTime < HALF_FRAME) {
        SwitchToGameLogo();
    }
}

void Scaffold_Mobile::DeliverReports() {
    if (m_rootCreatedPending) {
        m_rootCreatedPending = false;
        onRootCreated();
    }
    if (m_textureStore) {
        m_textureStore->pump();
    }
    // A restore asked for by a new context is reported by the next pump.
    if (m_restorePending && m_textureStore) {
        m_restorePending = false;
        m_textureStore->restore();
    }
    for (auto* factory : {m_factory.get(), m_factory2.get(), m_factory3.get()}) {
        if (factory != nullptr && !m_failed) {
            factory->advance();
        }
    }
    m_env.services.update(m_deltaTime);
    if (!m_failed && !m_gameCreated) {
        PreparePages();
    }
}

void Scaffold_Mobile::PreparePages() {
    // Uploaded as soon as they are decoded, while the logo shows, so that no frame of the
    // game stops to upload one.
    std::vector<std::shared_ptr<platform::TexturePage>> pages;
    for (const auto& picture : {mBackground, mGameLogo, mBack}) {
        if (picture && picture->picture() && picture->picture()->page) {
            pages.push_back(picture->picture()->page);
        }
    }
    if (m_textureStore) {
        const auto& loaded = m_textureStore->pages();
        pages.insert(pages.end(), loaded.begin(), loaded.end());
    }
    for (auto* factory : {m_factory.get(), m_factory2.get(), m_factory3.get()}) {
        if (factory != nullptr) {
            const auto more = factory->pages();
            pages.insert(pages.end(), more.begin(), more.end());
        }
    }
    for (const auto& page : pages) {
        if (m_preparedPages.insert(page->id()).second) {
            m_env.host.preparePage(page);
        }
    }
}

void Scaffold_Mobile::UpdateLoadingText(double dt) {
    loadingTextCounter += dt;
    // The counter runs from -1 up to 3 in a cycle of four seconds. At 3.05 it falls to -0.95 and
    // no dot shows for about a second; 0.5 gives one dot and 2.5 gives three.
    if (loadingTextCounter >= 3) {
        loadingTextCounter -= 4;
    }
    std::string text = "LOADING";
    for (int i = 0; i < loadingTextCounter; ++i) {
        text += ".";
    }
    m_loadingText->setText(std::move(text));
}

void Scaffold_Mobile::SwitchToGameLogo() {
    m_gameLogoCreated = true;
    if (mBackground) {
        mBackground->setVisible(false);
    }
    if (mProgressBar) {
        mProgressBar->setVisible(true);
    }
    if (mGameLogo) {
        mGameLogo->setVisible(true);
    }
    if (mBack) {
        mBack->setVisible(true);
        // Lowest of the pictures: just above the overlay's fill.
        m_logoSprite->setChildIndex(*mBack, 1);
    }
    m_logoFill->setColor(SKY_BLUE);
}

void Scaffold_Mobile::startGame() {
    // Raised first, so the frame's start condition cannot hold a second time.
    m_gameCreated = true;
    m_root->start(m_assets);
    m_removePreloaderAt = m_currTime + PRELOADER_REMOVE_DELAY_MS;
    // Raised only after Root has started, because this flag lets the frame call Root::Update.
    m_created = true;
}

void Scaffold_Mobile::RemovePreloader() {
    // The container is kept with its fill, game logo, back picture and loading text, since
    // onContextCreated puts it back as the cover during a restore.
    m_logoSprite->removeFromParent(false);
    if (mBackground) {
        mBackground->removeFromParent(true);
        mBackground.reset();
    }
    if (mProgressBar) {
        mProgressBar->removeFromParent(true);
        // Without the bar the frame stops updating the counters, and GetBarRatio returns nothing.
        mProgressBar.reset();
    }
}

bool Scaffold_Mobile::IsPreloaderShown() const {
    return m_logoSprite && m_logoSprite->parent() != nullptr;
}

// ---------------------------------------------------------------------------------------
// Activation and the GPU context

void Scaffold_Mobile::onActivate() {
    m_env.host.setFrameRate(ACTIVE_FRAME_RATE);
    m_active = true;
}

void Scaffold_Mobile::onDeactivate() {
    // Frames go on at 4 a second, so a return can bring a frame of about 0.25 s; the frame handler
    // caps it.
    m_env.host.setFrameRate(INACTIVE_FRAME_RATE);
    m_active = false;
}

void Scaffold_Mobile::onContextCreated() {
    // The store rebuilds its textures in any case; only a context made after the preloader
    // has gone covers the game.
    if (m_textureStore) {
        // Only a request: DeliverReports makes the restore call after its pump in a coming frame.
        m_restorePending = true;
    }
    // IsPreloaderShown is also true while the cover of an earlier restore is up, so another new
    // context during that restore asks for the textures again without locking the game twice.
    if (IsPreloaderShown() || !m_created) {
        return;
    }
    m_env.host.stage().overlay().addChild(m_logoSprite);
    m_loadingText->setVisible(true);
    // Taps, the lock quad and the restore flag are switched together here and must be switched
    // back together in onTexturesRestored, or the game stays blocked.
    Game::SetIgnoreTap(true);
    GameCamera::ShowLockQuad();
    m_inRestoreContext = true;
}

void Scaffold_Mobile::onTexturesRestored() {
    // Textures may also be restored while the first preloader is still up. No cover was added
    // then, and going on would take the preloader away too early.
    if (!m_inRestoreContext) {
        return;
    }
    m_logoSprite->removeFromParent(false);
    m_loadingText->setVisible(false);
    Game::SetIgnoreTap(false);
    GameCamera::HideLockQuad();
    m_inRestoreContext = false;
}
