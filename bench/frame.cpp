// The game's frames, each against a baseline run in this process:
// - the hub's update in a busy local round (20 arrows stuck in a post, looping particles
//   alive, the HUD up, a target hanging) against a bare Box2D world stepping the same bodies
//   with the same iterations;
// - the same update before a full level-5 stadium (90 kind-1 seats, 90 visitors) against it
//   with no seats;
// - whole frames of the real program (display list step, drawing on SDL's software renderer,
//   skeleton clock, the game's update) in that busy round and on the scores screen over it,
//   against the same scenes drawn by bare SDL calls plus the bare world's step. These report
//   the median and 99th percentile of single frame times as well;
// - whole frames of the heavy screens, each against the same scene drawn by bare SDL calls
//   plus the bare world's step: the busy round before a full level-5 stadium (90 seats and
//   their visitors), the building screen over that stadium while a seat is dragged about, and
//   the lottery over it while its machine draws;
// - whole frames of the busy round with the Snail on the field (its smoke and slime alive)
//   against the same round without a pet.
#include "gameplay/Arrow.h"
#include "gameplay/BaseSeat.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/Particle.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/PhysObject.h"
#include "gameplay/Root.h"
#include "gameplay/SeatGrid.h"
#include "gui/BuildingGUI.h"
#include "gui/LotteryGUI.h"

#include "platform/assets/TextureStore.h"
#include "platform/display/Container.h"
#include "platform/render/Renderer.h"
#include "platform/util/Random.h"

#include "BareScene.h"
#include "GameProgram.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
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

// A post, 20 arrows shot into it and 20 looping particles, added to the running game.
void addBusyField() {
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
}

int stuckArrows(const Game& game) {
    int stuck = 0;
    for (const auto& object : game.GetObjects()) {
        if (const auto* arrow = dynamic_cast<const Arrow*>(object.get())) {
            stuck += arrow->IsSticked() ? 1 : 0;
        }
    }
    return stuck;
}

// A level-5 stadium of `seats` kind-1 seats, each seating a visitor (none: no seats at all).
void buildStadium(Game& game, int seats) {
    SeatGrid& grid = *game.GetSeatGrid();
    grid.DestroySeats_();
    grid.SetLevel(5);
    for (int i = 0; i < seats; ++i) {
        grid.AddSeat(BaseSeat::CreateSeat(1, 200 + 50.0f * static_cast<float>(i % 15),
                                          100 + 50.0f * static_cast<float>(i / 15)));
    }
    grid.NewGame();
}

/// The busy round's update; a level-5 stadium of `seats` seats stands behind it.
void BusyRoundUpdate(benchmark::State& state, int seats) {
    Root::sAssets = &Textures();
    platform::Random::shared().reseed(7);
    auto root = std::make_shared<platform::Container>();
    auto game = std::make_unique<Game>();
    game->init(*root);
    game->SetTutorialShown();
    SeatGrid& grid = *game->GetSeatGrid();
    buildStadium(*game, seats);

    addBusyField();
    // The arrows fly into the post and stick; their wobble runs out.
    for (int i = 0; i < 60; ++i) {
        game->Update(1.0 / 60.0);
    }
    const int stuck = stuckArrows(*game);
    for (auto _ : state) {
        game->Update(1.0 / 60.0);
    }
    state.counters["arrows_stuck"] = stuck;
    state.counters["bodies"] = Game::m_world->GetBodyCount();
    state.counters["visitors"] = static_cast<double>(grid.GetSeats().size());
    game.reset();
    Root::sAssets = nullptr;
}

void BM_GameFrame(benchmark::State& state) {
    BusyRoundUpdate(state, 0);
}

void BM_GameFrameFullStadium(benchmark::State& state) {
    BusyRoundUpdate(state, SeatGrid::MAX_SEATS);
}

/// The same bodies in a bare world: ground, post, the target's two boxes, the character's two
/// sensor boxes, and 20 arrow circles jointed to the post.
class BareWorld {
public:
    BareWorld();
    void step() {
        world.Step(Game::m_timeStep, Game::m_velocityIterations, Game::m_positionIterations);
        world.ClearForces();
    }
    b2World world{b2Vec2(0, 10)};
};

BareWorld::BareWorld() {
    world.SetAllowSleeping(false);
    world.SetWarmStarting(true);
    auto box = [this](float x, float y, float w, float h, bool sensor) {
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
}

void BM_BareWorld(benchmark::State& state) {
    BareWorld bare;
    for (auto _ : state) {
        bare.step();
    }
    state.counters["bodies"] = bare.world.GetBodyCount();
}

// Single frame times of one run, reported as their median and 99th percentile.
class FrameTimes {
public:
    template <typename Frame> void time(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        m_ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    void report(benchmark::State& state) {
        if (m_ms.empty()) {
            return;
        }
        std::sort(m_ms.begin(), m_ms.end());
        const auto at = [this](double q) {
            return m_ms[std::min(m_ms.size() - 1, static_cast<std::size_t>(q * m_ms.size()))];
        };
        state.counters["p50_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
    }

private:
    std::vector<double> m_ms;
};

enum class Screen { Round, Scores, Stadium, Building, Lottery };

// A tap (press and release in one frame) at a stage point.
void tap(platform::Stage& stage, platform::Point at) {
    stage.queueStageTouch(platform::TouchPhase::Began, at.x, at.y, 0);
    stage.queueStageTouch(platform::TouchPhase::Ended, at.x, at.y, 0);
}

platform::Point middleOf(const platform::DisplayObject& object) {
    const platform::Rect box = object.localBounds();
    return object.localToGlobal({box.x + box.w / 2, box.y + box.h / 2});
}

// The real program on one screen, and what a player does before each of its frames.
struct BusyProgram {
    std::unique_ptr<GameProgram> program;
    std::function<void()> beforeFrame = [] {};
    void frame() {
        beforeFrame();
        program->frame();
    }
};

// A seat of the stadium held by a finger that sweeps it to and fro over the field.
std::function<void()> dragASeat(platform::Stage& stage) {
    const SeatGrid& grid = *Game::Self()->GetSeatGrid();
    const platform::Point from = middleOf(*grid.GetSeats()[40]->GetSprite());
    stage.queueStageTouch(platform::TouchPhase::Began, from.x, from.y, 0);
    return [&stage, from, frame = 0]() mutable {
        const float sweep = static_cast<float>(frame++ % 120);
        const float dx = 4.0f * (sweep < 60 ? sweep : 120 - sweep);
        stage.queueStageTouch(platform::TouchPhase::Moved, from.x - 120 + dx, from.y, 0);
    };
}

// The lottery's machine kept drawing: a new draw is tapped whenever one has paid out.
std::function<void()> keepDrawing(platform::Stage& stage) {
    return [&stage] {
        const LotteryGUI* lottery = Game::Self()->GetLoteryGUI();
        if (lottery != nullptr && lottery->GetState() != LotteryGUI::State::Drawing &&
            lottery->GetCoinsButton()->visible()) {
            tap(stage, middleOf(*lottery->GetCoinsButton()));
        }
    };
}

// The real program in the busy round, or on the screen `screen` opens over it.
BusyProgram startBusy(benchmark::State& state, Screen screen) {
    BusyProgram busy{std::make_unique<GameProgram>(true, 7)};
    GameProgram& program = *busy.program;
    if (const std::string error = program.start(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return {};
    }
    if (!program.runToField() || Game::Self() == nullptr) {
        state.SkipWithError("the field never showed");
        return {};
    }
    Game& game = *Game::Self();
    platform::Stage& stage = program.runtime().stage();
    game.SetTutorialShown();
    if (screen != Screen::Round && screen != Screen::Scores) {
        buildStadium(game, SeatGrid::MAX_SEATS);
    }
    if (screen == Screen::Building) {
        game.BuildingMode();
    } else {
        addBusyField();
    }
    if (screen == Screen::Scores) {
        game.End();
    }
    if (screen == Screen::Lottery) {
        // Enough for every draw of the run.
        game.IncCrystals(1000000);
        game.CreateMenu(Game::MENU_LOTTERY);
    }
    for (int i = 0; i < 60; ++i) {
        program.frame();
    }
    if (screen == Screen::Building) {
        busy.beforeFrame = dragASeat(stage);
    } else if (screen == Screen::Lottery) {
        busy.beforeFrame = keepDrawing(stage);
    }
    // Into the act: the seat held and moving, the machine turning.
    for (int i = 0; i < 30; ++i) {
        busy.frame();
    }
    state.counters["arrows_stuck"] = stuckArrows(game);
    state.counters["visitors"] = static_cast<double>(game.GetSeatGrid()->GetSeats().size());
    if (screen == Screen::Lottery &&
        (game.GetLoteryGUI() == nullptr ||
         game.GetLoteryGUI()->GetState() != LotteryGUI::State::Drawing)) {
        state.SkipWithError("the lottery is not drawing");
        return {};
    }
    if (screen == Screen::Building &&
        (game.GetBuildingGUI() == nullptr || game.GetBuildingGUI()->GetCurrSeat() == nullptr)) {
        state.SkipWithError("no seat is held");
        return {};
    }
    return busy;
}

void BM_WholeFrame(benchmark::State& state, Screen screen) {
    BusyProgram busy = startBusy(state, screen);
    if (!busy.program) {
        return;
    }
    FrameTimes times;
    for (auto _ : state) {
        times.time([&] { busy.frame(); });
    }
    times.report(state);
    state.counters["draw_calls"] = busy.program->runtime().renderer().stats().drawCalls;
    state.counters["objects"] = busy.program->runtime().renderer().stats().objects;
}

void BM_BareFrame(benchmark::State& state, Screen screen) {
    const BusyProgram busy = startBusy(state, screen);
    if (!busy.program) {
        return;
    }
    GameProgram* program = busy.program.get();
    SDL_Renderer* renderer = program->runtime().renderer().sdlRenderer();
    BareScene scene(program->runtime().stage(), program->runtime().screenWidth(),
                    program->runtime().screenHeight());
    scene.upload(renderer);
    BareWorld world;
    FrameTimes times;
    for (auto _ : state) {
        times.time([&] {
            world.step();
            scene.draw(renderer);
            SDL_RenderPresent(renderer);
        });
    }
    times.report(state);
    state.counters["fills"] = scene.count(0);
    state.counters["copies"] = scene.count(1);
    state.counters["meshes"] = scene.count(2);
}

// Whole frames of the busy round with pet `petId` chosen (0: none), 15 s in, so that the
// snail's slime spots (13.5 s each) have reached their steady number.
void BM_PetRound(benchmark::State& state, int petId) {
    auto program = std::make_unique<GameProgram>(true, 7);
    if (const std::string error = program->start(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (!program->runToField() || Game::Self() == nullptr) {
        state.SkipWithError("the field never showed");
        return;
    }
    Game& game = *Game::Self();
    game.SetTutorialShown();
    game.OpenPet(petId);
    game.SelectPet(petId);
    game.GameMode_(Game::LOCAL_PLAY);
    addBusyField();
    for (int i = 0; i < 900; ++i) {
        program->frame();
    }
    int particles = 0;
    for (const auto& object : game.GetObjects()) {
        particles += dynamic_cast<const Particle*>(object.get()) != nullptr ? 1 : 0;
    }
    FrameTimes times;
    for (auto _ : state) {
        times.time([&] { program->frame(); });
    }
    times.report(state);
    state.counters["particles"] = particles;
}

BENCHMARK(BM_BareWorld)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_GameFrameFullStadium)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_BareFrame, round, Screen::Round)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_WholeFrame, round, Screen::Round)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_BareFrame, scores, Screen::Scores)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_WholeFrame, scores, Screen::Scores)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_BareFrame, stadium, Screen::Stadium)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_WholeFrame, stadium, Screen::Stadium)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_BareFrame, building, Screen::Building)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_WholeFrame, building, Screen::Building)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_BareFrame, lottery, Screen::Lottery)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_WholeFrame, lottery, Screen::Lottery)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_PetRound, none, BasePet::NO_PET_SKIN)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_PetRound, snail, BasePet::ULITKA_SKIN)->Apply(repeatedInMs);

} // namespace

int main(int argc, char** argv) {
    return RatioReporter::runMain(
        argc, argv,
        {{"BM_GameFrame", "BM_BareWorld", "game update / bare world step"},
         {"BM_GameFrameFullStadium", "BM_GameFrame", "game update, full stadium / no seats"},
         {"BM_WholeFrame/round", "BM_BareFrame/round",
          "whole frame / bare SDL and world step, busy round"},
         {"BM_WholeFrame/scores", "BM_BareFrame/scores",
          "whole frame / bare SDL and world step, scores screen"},
         {"BM_WholeFrame/stadium", "BM_BareFrame/stadium",
          "whole frame / bare SDL and world step, round before a full stadium"},
         {"BM_WholeFrame/building", "BM_BareFrame/building",
          "whole frame / bare SDL and world step, building screen, a seat dragged"},
         {"BM_WholeFrame/lottery", "BM_BareFrame/lottery",
          "whole frame / bare SDL and world step, lottery drawing"},
         {"BM_PetRound/snail", "BM_PetRound/none",
          "whole frame, busy round with the snail / without a pet"}});
}
