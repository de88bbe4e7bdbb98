// The cost of the game hub's frame in a busy local round (20 arrows stuck in a post, looping
// particles alive, the HUD up, a target hanging) against a bare Box2D world stepping the
// same bodies with the same iterations, in this process. The field is built once per
// benchmark, as the game builds it, with the generated content's pictures.
#include "gameplay/Arrow.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/Particle.h"
#include "gameplay/PhysObject.h"
#include "gameplay/Root.h"

#include "platform/assets/TextureStore.h"
#include "platform/display/Container.h"
#include "platform/util/Random.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kArrows = 20;
constexpr int kParticles = 20;
constexpr float kP30 = static_cast<float>(Consts::P30);
// The post the arrows stick in: left of any target, so no arrow flies past one.
constexpr float kPostX = 240;

platform::TextureStore& Textures() {
    static std::unique_ptr<platform::TextureStore> store = [] {
        auto loaded = std::make_unique<platform::TextureStore>();
        loaded->setPagesPerPump(64);
        loaded->enqueueFolder(std::string(FLETCHWYN_APP_DIR) + "/textures_pc");
        while (loaded->loading()) {
            loaded->pump();
        }
        return loaded;
    }();
    return *store;
}

void BM_GameFrame(benchmark::State& state) {
    Root::sAssets = &Textures();
    platform::Random::shared().reseed(7);
    auto root = std::make_shared<platform::Container>();
    auto game = std::make_unique<Game>();
    game->init(*root);
    game->SetTutorialShown();

    auto* post =
        new PhysObject(Game::m_world.get(), PhysObject::BOX, b2_staticBody, 30, 360, kPostX, 230);
    static_cast<void>(post);
    for (int i = 0; i < kArrows; ++i) {
        const float y = 80 + 15.0f * static_cast<float>(i);
        new Arrow(b2Vec2(150 / kP30, y / kP30), b2Vec2(1.2f, 0), "", "", "", "dragon", "bench",
                  -10);
    }
    for (int i = 0; i < kParticles; ++i) {
        auto* particle = new Particle();
        particle->Create({static_cast<float>(300 + 20 * i), 200}, "particle_snow",
                         platform::BlendMode::Normal, 1e9, 20, nullptr, true);
    }
    // The arrows fly into the post and stick; their wobble runs out.
    for (int i = 0; i < 60; ++i) {
        game->Update(1.0 / 60.0);
    }
    int stuck = 0;
    for (const auto& object : game->GetObjects()) {
        if (const auto* arrow = dynamic_cast<const Arrow*>(object.get())) {
            stuck += arrow->IsSticked() ? 1 : 0;
        }
    }
    for (auto _ : state) {
        game->Update(1.0 / 60.0);
    }
    state.counters["arrows_stuck"] = stuck;
    state.counters["bodies"] = Game::m_world->GetBodyCount();
    game.reset();
    Root::sAssets = nullptr;
}

/// The same bodies in a bare world: ground, post, the target's two boxes, the character's two
/// sensor boxes, and 20 arrow circles jointed to the post.
void BM_BareWorld(benchmark::State& state) {
    b2World world(b2Vec2(0, 10));
    world.SetAllowSleeping(false);
    world.SetWarmStarting(true);
    auto box = [&world](float x, float y, float w, float h, bool sensor) {
        b2BodyDef def;
        def.position.Set(x / kP30, y / kP30);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(w / 2 / kP30, h / 2 / kP30);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = sensor;
        body->CreateFixture(&fixture);
        return body;
    };
    box(480, 490, 960, 100, false);
    b2Body* post = box(kPostX, 230, 30, 360, false);
    box(399, 300, 80.0f / 3, 30, false);
    box(400, 300, 80.0f / 3, 60, false);
    box(110, 415, 40, 90, true);
    box(119, 402, 20, 20, true);
    for (int i = 0; i < kArrows; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set((kPostX - 15) / kP30, (80 + 15.0f * static_cast<float>(i)) / kP30);
        b2Body* arrow = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 5 / kP30;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.isSensor = true;
        arrow->CreateFixture(&fixture);
        b2RevoluteJointDef joint;
        joint.Initialize(arrow, post, arrow->GetPosition());
        joint.enableLimit = true;
        joint.lowerAngle = -0.1745f;
        joint.upperAngle = 0.1745f;
        world.CreateJoint(&joint);
    }
    for (int i = 0; i < 60; ++i) {
        world.Step(Game::m_timeStep, Game::m_velocityIterations, Game::m_positionIterations);
    }
    for (auto _ : state) {
        world.Step(Game::m_timeStep, Game::m_velocityIterations, Game::m_positionIterations);
        world.ClearForces();
    }
    state.counters["bodies"] = world.GetBodyCount();
}

BENCHMARK(BM_BareWorld)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    return RatioReporter::runMain(
        argc, argv, {{"BM_GameFrame", "BM_BareWorld", "game frame / bare world step"}});
}
