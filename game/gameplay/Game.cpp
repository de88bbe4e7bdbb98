#include "gameplay/Game.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/DataBase.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/City.h"
#include "gameplay/Consts.h"
#include "gameplay/ContactListener.h"
#include "gameplay/FieldBackdrop.h"
#include "gameplay/FilterGroups.h"
#include "gameplay/GameCamera.h"
#include "gameplay/GameFieldHooks.h"
#include "gameplay/GameNetPlayHooks.h"
#include "gameplay/GameRoundHooks.h"
#include "gameplay/NetPlayers.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/PhysObject.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/RoundTargets.h"
#include "gameplay/SeatGrid.h"
#include "gameplay/Visitors/BaseVisitor.h"
#include "gui/BaseGUI.h"
#include "gui/Events/FreeTry.h"
#include "gui/SelectCharacterGUI.h"
#include "network/Net.h"
#include "sounds/SoundManager.h"

#include "platform/display/TouchEvent.h"
#include "platform/services/Analytics.h"
#include "platform/util/Random.h"

std::unique_ptr<b2World> Game::m_world;
bool Game::m_ignoreTap = false;
Game* Game::m_self = nullptr;
double Game::m_workTime = 0;
int Game::m_topScore = 0;
int Game::m_oldTopScore = 0;
int Game::m_localGamesPlayed = 0;
int Game::m_onlineGamesPlayed = 0;
double Game::m_returnToAppLastSend = 0;

namespace {

constexpr const char* kTextTable = "texts/localization.xml";

} // namespace

Game::Game()
    : m_services{SoundManager::Update, Net::Update, TextManager::update},
      m_roundHooks(std::make_unique<GameRoundHooks>()),
      m_fieldHooks(std::make_unique<GameFieldHooks>()),
      m_targets(std::make_unique<RoundTargets>(*m_fieldHooks)),
      m_netHooks(std::make_unique<GameNetPlayHooks>()),
      m_netPlayers(std::make_unique<NetPlayers>(*m_netHooks)),
      m_contactListener(std::make_unique<ContactListener>(*m_fieldHooks)),
      m_skins(m_unlocks, platform::Random::shared()),
      m_achievementsOpened(SaveData::ACHIEVEMENT_COUNT, false) {
    m_self = this;
    m_ignoreTap = false;
    m_workTime = 0;
    // The best scores come with the save; the games counted start again.
    m_topScore = 0;
    m_oldTopScore = 0;
    m_localGamesPlayed = 0;
    m_onlineGamesPlayed = 0;
    m_returnToAppLastSend = 0;
    UpdateMyScoresPos(-1, -1, -1, -1);

    // Localisation, then sound, then the names of characters and pets.
    if (const AppEnvironment* env = Scaffold_Mobile::Environment()) {
        std::string error;
        std::unique_ptr<DataBase> table = DataBase::FromFile(env->appFolder / kTextTable, error);
        if (!table) {
            // Without the table every text reads "<no text>": the run ends here instead.
            Scaffold_Mobile::FailS(error);
        }
        m_texts = std::make_unique<TextManager>(std::move(table), env->storage);
        SoundManager::Init(env->sounds);
    }
    SelectCharacterGUI::Init();
    // A run starts without a free try.
    FreeTry::NewRun();

    if (platform::Analytics* tracker = Scaffold_Mobile::Tracker()) {
        tracker->screenView("Game");
        tracker->event("loading", "game");
    }
}

Game::~Game() {
    if (m_rootSprite != nullptr && m_touchListener != 0) {
        m_rootSprite->removeTouchListener(m_touchListener);
    }
    // Screens first, then what holds visitors and bodies, then the objects, then the world.
    m_guis.clear();
    m_closedGuis.clear();
    m_buildingGUI = nullptr;
    m_netPlayers->DestroyNetPlayers();
    DestroyActors();
    m_seatGrid.reset();
    m_city.reset();
    m_objects.clear();
    m_backdrop.reset();
    m_world.reset();
    if (m_cam) {
        m_cam->removeFromParent(true);
    }
    if (m_texts) {
        SoundManager::Shutdown();
        m_texts.reset();
    }
    if (m_self == this) {
        m_self = nullptr;
    }
}

void Game::init(platform::Container& root) {
    // The wallet, the crystals and the round's coins start at 0; the save restores them.
    m_wallet = Wallet();
    m_score = 0;
    m_rootSprite = &root;

    m_world = std::make_unique<b2World>(b2Vec2(0.0f, GRAVITY_Y));
    m_world->SetAllowSleeping(false);
    m_world->SetWarmStarting(true);
    m_world->SetContactListener(m_contactListener.get());

    m_objects.clear();

    m_cam = std::make_shared<GameCamera>();
    root.addChild(m_cam);
    m_cam->Init();

    // The ground: the first field object; the scenery draws it.
    auto* ground =
        new PhysObject(m_world.get(), PhysObject::BOX, b2_staticBody, 960, 100, 480, 490);
    ground->UpdateCategoryBits(FilterGroups::FG_DEFAULT);
    BodyTag::SetId(ground->GetBody(), Consts::B_GROUND);
    // Plain sky and ground under the stadium's pictures.
    m_backdrop = std::make_unique<FieldBackdrop>();

    m_guis.clear();
    m_city = std::make_unique<City>();
    m_touchListener =
        root.addTouchListener([this](platform::TouchEvent& event) { reportTouch(event); });
    m_seatGrid = std::make_unique<SeatGrid>();

    LoadGame();
    addReturnToAppNotification();
    if (m_skins.IsRandomSkinChosen()) {
        NextRandomSkin();
    }
    if (m_skins.IsRandomPetChosen()) {
        NextRandomPetSkin();
    }
    GameMode_(LOCAL_PLAY);
    m_mode = GAME_MODE;
    // A video ready in advance for the scores screen's offer.
    Scaffold_Mobile::FetchRewardedVideo();
}

void Game::Update(double dt) {
    FreeClosedGUIs();
    m_workTime += dt;
    if (m_services.sound) {
        m_services.sound(dt);
    }
    if (m_services.network) {
        m_services.network(dt);
    }
    if (m_world) {
        m_world->Step(m_timeStep, m_velocityIterations, m_positionIterations);
        m_world->ClearForces();
        m_afterStep.RunPending();
    }
    UpdateActors(dt);
    UpdateObjects(dt);
    UpdateGUIs(dt);
    if (m_targets->NeedsNewTarget()) {
        NewTarget();
    }
    m_wallet.ShowPendingCoins();
    if (m_mode == GAME_MODE) {
        if (m_canShoot && m_needTouchBegan) {
            TouchBegan();
        }
        UpdateHitWindow(dt);
    }
    m_netPlayers->UpdateReport();
    if (m_services.texts) {
        m_services.texts();
    }
}

void Game::UpdateObjects(double dt) {
    // By index and re-reading the size: objects made during the pass join it at the end.
    std::size_t i = 0;
    while (i < m_objects.size()) {
        BaseGameObject* object = m_objects[i].get();
        if (object->IsDead()) {
            object->Destroy();
            // Destroy may have added objects, never removed any: `i` is still this one.
            m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        object->Update(dt);
        ++i;
    }
}

void Game::UpdateGUIs(double dt) {
    std::size_t i = 0;
    while (i < m_guis.size()) {
        BaseGUI* gui = m_guis[i].get();
        if (gui->Dead()) {
            // Off the list before its Destroy, so no look-up from inside finds it.
            std::unique_ptr<BaseGUI> closing = std::move(m_guis[i]);
            m_guis.erase(m_guis.begin() + static_cast<std::ptrdiff_t>(i));
            closing->Destroy();
            continue;
        }
        // A screen's update may close every screen, itself included; the closed ones wait
        // for the next frame to be freed, and the pass goes on over what the list holds.
        gui->Update(dt);
        ++i;
    }
}

void Game::FreeClosedGUIs() {
    m_closedGuis.clear();
}

void Game::AddObject(BaseGameObject* object) {
    if (object != nullptr) {
        m_objects.emplace_back(object);
    }
}

void Game::RunAfterStep(std::function<void()> change) {
    m_afterStep.RunWhenUnlocked(m_world.get(), std::move(change));
}
