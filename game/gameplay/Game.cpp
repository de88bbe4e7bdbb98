#include "gameplay/Game.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Consts.h"
#include "gameplay/FieldBackdrop.h"
#include "gameplay/FilterGroups.h"
#include "gameplay/GameCamera.h"
#include "gameplay/PhysObject.h"
#include "network/Net.h"
#include "sounds/SoundManager.h"

#include "platform/services/Analytics.h"

std::unique_ptr<b2World> Game::m_world;
bool Game::m_ignoreTap = false;
Game* Game::m_self = nullptr;
double Game::m_workTime = 0;

Game::Game() {
    m_self = this;
    m_ignoreTap = false;
    m_workTime = 0;
    if (platform::Analytics* tracker = Scaffold_Mobile::Tracker()) {
        tracker->screenView("Game");
        tracker->event("loading", "game");
    }
}

Game::~Game() {
    // Objects first: their bodies live in the world.
    m_objects.clear();
    m_backdrop.reset();
    m_world.reset();
    if (m_cam) {
        m_cam->removeFromParent(true);
    }
    if (m_self == this) {
        m_self = nullptr;
    }
}

void Game::init(platform::Container& root) {
    m_rootSprite = &root;

    m_world = std::make_unique<b2World>(b2Vec2(0.0f, GRAVITY_Y));
    m_world->SetAllowSleeping(false);
    m_world->SetWarmStarting(true);

    m_objects.clear();

    m_cam = std::make_shared<GameCamera>();
    root.addChild(m_cam);
    m_cam->Init();

    // The ground: the first field object; the scenery draws it.
    auto* ground =
        new PhysObject(m_world.get(), PhysObject::BOX, b2_staticBody, 960, 100, 480, 490);
    ground->UpdateCategoryBits(FilterGroups::FG_DEFAULT);
    BodyTag::SetId(ground->GetBody(), Consts::B_GROUND);

    m_backdrop = std::make_unique<FieldBackdrop>();
}

void Game::Update(double dt) {
    m_workTime += dt;
    SoundManager::Update(dt);
    Net::Update(dt);
    if (m_world) {
        m_world->Step(m_timeStep, m_velocityIterations, m_positionIterations);
        m_world->ClearForces();
        m_afterStep.RunPending();
    }
    UpdateObjects(dt);
    TextManager::update();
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

void Game::AddObject(BaseGameObject* object) {
    if (object != nullptr) {
        m_objects.emplace_back(object);
    }
}

void Game::RunAfterStep(std::function<void()> change) {
    m_afterStep.RunWhenUnlocked(m_world.get(), std::move(change));
}
