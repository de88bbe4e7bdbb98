// The four pets with effects of their own, on a field whose target stands where each test puts
// it: the Daemon's teleport cycle and ride, the Ghost's trail, the Pony's laugh and the Snail's
// smoke and slime.

#include "PetTestField.h"

#include "gameplay/Particle.h"
#include "gameplay/Pets/Daemon.h"
#include "gameplay/Pets/Ghost.h"
#include "gameplay/Pets/Pony.h"
#include "gameplay/Pets/Ulitka.h"
#include "gameplay/States/Run.h"
#include "gameplay/Target.h"

#include "platform/skeleton/SkeletonClock.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class PetSpecials : public PetTestField {
protected:
    /// The live particles whose picture names begin with `prefix`.
    std::vector<Particle*> Particles(const std::string& prefix) {
        std::vector<Particle*> found;
        for (const auto& object : TheGame().GetObjects()) {
            auto* particle = dynamic_cast<Particle*>(object.get());
            if (particle != nullptr && !particle->IsDead() && particle->GetPart() &&
                particle->GetPart()->picture() &&
                particle->GetPart()->picture()->name.rfind(prefix, 0) == 0) {
                found.push_back(particle);
            }
        }
        return found;
    }
    /// Advances the skeleton clock (which raises frame events) and the pet, frame by frame,
    /// until `done` holds; false after 10 s.
    static bool PlayUntil(BasePet& pet, const std::function<bool()>& done) {
        for (int frame = 0; frame < 600; ++frame) {
            if (done()) {
                return true;
            }
            platform::SkeletonClock::shared().advanceTime(DT);
            Step(pet);
        }
        return done();
    }
    /// The target y the Daemon sits at, without offset.
    double RideY() const { return m_target.y - m_target.height / 2 * Daemon::RIDE_SHARE; }
    /// Runs a placed Daemon through its first teleport onto the scripted target.
    void TeleportOnto(BasePet& daemon) {
        Step(daemon); // first update: to Run
        m_target.x = X(daemon) + 5;
        Step(daemon); // near enough: to PreIdle
        ASSERT_TRUE(PlayUntil(daemon, [&] { return daemon.GetStateId() == State::S_IDLE; }));
    }
};

} // namespace

TEST_F(PetSpecials, DaemonRunsTeleportsOntoTheTargetAndRidesIt) {
    BasePet& daemon = PlacePet(BasePet::DAEMON_SKIN);
    daemon.SetUpdateState(false);
    EXPECT_EQ(daemon.GetStateId(), State::S_IDLE);
    EXPECT_EQ(Animation(daemon), "idle");
    ASSERT_TRUE(Particles("particle_invis").empty());

    // The first update sends it running even frozen: ground line, "run", the sparkle.
    daemon.GetArmature()->display()->setY(300);
    m_target.x = 700;
    Step(daemon);
    EXPECT_EQ(daemon.GetStateId(), State::S_RUN);
    EXPECT_FLOAT_EQ(Y(daemon), BasePet::Y_POS);
    EXPECT_EQ(Animation(daemon), "run");
    const auto sparkles = Particles("particle_invis");
    ASSERT_EQ(sparkles.size(), 20u);
    for (const Particle* sparkle : sparkles) {
        EXPECT_EQ(sparkle->GetPart()->parent(), GameCamera::GUISprite().get());
        EXPECT_DOUBLE_EQ(sparkle->GetLife(), 0.3);
        EXPECT_FLOAT_EQ(sparkle->GetPart()->alpha(), 0.6f);
        EXPECT_NEAR(sparkle->GetPart()->x(), X(daemon), 15);
        EXPECT_NEAR(sparkle->GetPart()->y(), Y(daemon) - 10, 15);
    }
    const double frozenX = X(daemon);
    Step(daemon, 5);
    EXPECT_EQ(X(daemon), frozenX) << "frozen, it stays in Run without moving";
    daemon.SetUpdateState(true);

    // Near the target x it teleports: "teleport1" on the ground, then onto the target.
    m_target.x = X(daemon) + 5;
    Step(daemon);
    EXPECT_EQ(daemon.GetStateId(), State::S_PRE_IDLE);
    EXPECT_EQ(Animation(daemon), "teleport1");
    ASSERT_TRUE(PlayUntil(daemon, [&] { return Animation(daemon) == "teleport2"; }));
    EXPECT_EQ(daemon.GetFacing(), -1);
    EXPECT_FLOAT_EQ(X(daemon), m_target.x);
    EXPECT_FLOAT_EQ(Y(daemon), RideY());
    EXPECT_EQ(daemon.GetStateId(), State::S_PRE_IDLE);
    ASSERT_TRUE(PlayUntil(daemon, [&] { return daemon.GetStateId() == State::S_IDLE; }));
    EXPECT_EQ(Animation(daemon), "idle");

    // Riding: it follows the target every frame and stays last in its layer.
    m_target.x += 30;
    m_target.y -= 40;
    GameCamera::Sprite4()->addChild(std::make_shared<platform::Container>());
    Step(daemon);
    EXPECT_FLOAT_EQ(X(daemon), m_target.x);
    EXPECT_FLOAT_EQ(Y(daemon), RideY());
    const auto& layer = *GameCamera::Sprite4();
    EXPECT_EQ(layer.childIndex(*daemon.GetArmature()->display()), layer.numChildren() - 1);
    EXPECT_EQ(daemon.GetStateId(), State::S_IDLE) << "never runs merely to turn";
}

TEST_F(PetSpecials, OffsetDaemonLandsUnshiftedAndRidesHigher) {
    auto owned = BasePet::CreatePet(BasePet::DAEMON_SKIN);
    owned->SetCreateOffset(-10);
    owned->CreateForGame();
    m_pets.push_back(std::move(owned));
    BasePet& daemon = *m_pets.back();
    Step(daemon);
    EXPECT_FLOAT_EQ(Y(daemon), BasePet::Y_POS - 10);
    m_target.x = X(daemon) + 5;
    Step(daemon);
    ASSERT_TRUE(PlayUntil(daemon, [&] { return Animation(daemon) == "teleport2"; }));
    EXPECT_FLOAT_EQ(Y(daemon), RideY());
    ASSERT_TRUE(PlayUntil(daemon, [&] { return daemon.GetStateId() == State::S_IDLE; }));
    EXPECT_FLOAT_EQ(Y(daemon), RideY() - 10);
}

TEST_F(PetSpecials, DaemonAtTheOnlineMenuAndWhenTargetsWithdrawOrMove) {
    BasePet& daemon = PlacePet(BasePet::DAEMON_SKIN);
    TeleportOnto(daemon);

    // The online menu: y 255 whatever the state; a running one still moves along x.
    m_target.multiplayerOpen = true;
    Step(daemon);
    EXPECT_FLOAT_EQ(Y(daemon), Daemon::MENU_Y);
    daemon.ChangeState(Run::Instance());
    m_target.x = X(daemon) + 200;
    const double before = X(daemon);
    Step(daemon);
    EXPECT_FLOAT_EQ(Y(daemon), 255);
    EXPECT_GT(X(daemon), before);
    m_target.multiplayerOpen = false;

    // A withdrawn gold or invisible target changes nothing; the current normal one sends it
    // running.
    Game& game = TheGame();
    game.IncGoldTargetChance(100);
    game.NewTarget();
    Target* normal = game.GetCurrTarget();
    Target* gold = nullptr;
    for (const auto& object : game.GetObjects()) {
        if (auto* target = dynamic_cast<Target*>(object.get()); target && target->IsGold()) {
            gold = target;
        }
    }
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(gold, nullptr);
    m_target.target = normal;
    TeleportOnto(daemon);
    daemon.OnTargetDestroyed(*gold);
    EXPECT_EQ(daemon.GetStateId(), State::S_IDLE);
    daemon.OnTargetDestroyed(*normal);
    EXPECT_EQ(daemon.GetStateId(), State::S_RUN);
    EXPECT_FLOAT_EQ(Y(daemon), BasePet::Y_POS) << "it drops to the ground";

    // A new target more than 80 + factor px away sends a riding Daemon running.
    TeleportOnto(daemon);
    m_target.x += 80 + daemon.GetRandomFactor();
    Step(daemon);
    EXPECT_EQ(daemon.GetStateId(), State::S_IDLE) << "exactly at the limit it rides on";
    m_target.x += 1;
    Step(daemon); // rides to the new x, which is 1 px farther than the last frame's
    m_target.x += 80 + daemon.GetRandomFactor() + 1;
    Step(daemon);
    EXPECT_EQ(daemon.GetStateId(), State::S_RUN);
}

TEST_F(PetSpecials, GhostTrailFollowsItsHeadOnTheSeatsLayer) {
    // Destroyed before its first update: no trail to destroy.
    auto early = BasePet::CreatePet(BasePet::GHOST_SKIN);
    early->CreateForGame();
    early->Destroy();
    EXPECT_EQ(dynamic_cast<Ghost&>(*early).GetTrail(), nullptr);

    auto& ghost = dynamic_cast<Ghost&>(PlacePet(BasePet::GHOST_SKIN));
    EXPECT_EQ(ghost.GetTrail(), nullptr);
    m_target.x = 700;
    Step(ghost);
    const auto trail = ghost.GetTrail();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->parent(), GameCamera::Sprite3().get());
    ASSERT_NE(trail->picture(), nullptr);
    EXPECT_EQ(trail->picture()->name, "trail_white0000");
    Step(ghost, 30); // walking right; the trail refreshes every 0.03 s
    const auto& display = *ghost.GetArmature()->display();
    const auto head = ghost.GetArmature()->getBone("head");
    ASSERT_NE(head, nullptr);
    const platform::Point bone = BasePlayer::GetBonePos(*head, &display, display.parent());
    ASSERT_FALSE(trail->Points().empty());
    EXPECT_NEAR(trail->Points().front().x, bone.x, 3);
    EXPECT_NEAR(trail->Points().front().y, bone.y - Ghost::HEAD_RAISE, 3);
    // A white ribbon of 150 px (a point every 5 px), opaque at the head and gone at the
    // tail, 40 px wide at the head and 1 px at the tail; vertex pairs are points 1 to 29.
    ASSERT_EQ(trail->DotsCount(), 30);
    const auto& v = trail->vertices();
    ASSERT_EQ(v.size(), 58u);
    const auto width = [&v](std::size_t pair) {
        return std::hypot(v[2 * pair].x - v[2 * pair + 1].x, v[2 * pair].y - v[2 * pair + 1].y);
    };
    EXPECT_NEAR(width(0), 40 - 39.0f / 29, 1e-3);
    EXPECT_NEAR(width(28), 1, 1e-3);
    EXPECT_NEAR(v[0].a, 28.0f / 29, 1e-6);
    EXPECT_FLOAT_EQ(v[57].a, 0);
    for (const float channel : {v[0].r, v[0].g, v[0].b, v[57].r, v[57].g, v[57].b}) {
        EXPECT_FLOAT_EQ(channel, 1);
    }

    ghost.Destroy();
    EXPECT_EQ(ghost.GetTrail(), nullptr);
    EXPECT_EQ(trail->parent(), nullptr);
}

TEST_F(PetSpecials, PonyLaughsFiveToTenSecondsApartAlsoFrozen) {
    platform::Random::shared().reseed(99);
    auto& pony = dynamic_cast<Pony&>(PlacePet(BasePet::PONY_SKIN));
    const double first = pony.GetTimeToKek();
    EXPECT_GE(first, 5);
    EXPECT_LT(first, 10);
    pony.SetUpdateState(false);
    pony.Move(-1, 0); // faces left
    int frames = 0;
    while (pony.GetKeks().empty() && frames < 700) {
        Step(pony);
        ++frames;
    }
    ASSERT_EQ(pony.GetKeks().size(), 1u);
    EXPECT_NEAR(frames * DT, first, DT + 1e-9);
    EXPECT_GE(pony.GetTimeToKek(), 5);
    EXPECT_LT(pony.GetTimeToKek(), 10);
    const auto kek = pony.GetKeks().front();
    EXPECT_EQ(kek->name(), "pony_kek");
    EXPECT_EQ(kek->display()->parent(), GameCamera::Sprite3().get());
    EXPECT_FLOAT_EQ(kek->display()->x(), X(pony));
    EXPECT_FLOAT_EQ(kek->display()->y(), Y(pony));
    EXPECT_FLOAT_EQ(kek->display()->scaleX(), -1);
    EXPECT_TRUE(platform::SkeletonClock::shared().contains(*kek));
    EXPECT_EQ(
        pony.GetArmature()->getBone("head")->childArmature()->animation().currentAnimationName(),
        "kek");

    // Gone at its "ended" mark.
    ASSERT_TRUE(PlayUntil(pony, [&] { return pony.GetKeks().empty(); }));
    EXPECT_EQ(kek->display()->parent(), nullptr);
    EXPECT_FALSE(platform::SkeletonClock::shared().contains(*kek));

    // A kek still playing goes with the Pony.
    while (pony.GetKeks().empty()) {
        Step(pony);
    }
    const auto playing = pony.GetKeks().front();
    pony.Destroy();
    EXPECT_TRUE(pony.GetKeks().empty());
    EXPECT_EQ(playing->display()->parent(), nullptr);
    EXPECT_TRUE(playing->disposed());
}

TEST_F(PetSpecials, SnailSmokesFromItsTubeAndLeavesSlime) {
    struct Case {
        double dt;
        int frames;
        int puffs;
        int spots;
    };
    // Strictly more than 0.1 s and 0.5 s: at 0.1 s a puff every second frame, a spot every
    // sixth; at 1/60 s a puff every seventh frame, a spot every 31st.
    const Case cases[] = {{0.1, 12, 6, 2}, {1.0 / 60, 62, 8, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        for (const bool walking : {false, true}) {
            SCOPED_TRACE(walking ? "walking" : "standing");
            BasePet& snail = PlacePet(BasePet::ULITKA_SKIN);
            m_target.x = walking ? 900 : X(snail);
            const std::size_t puffsBefore = Particles("particle_snail_smoke").size();
            const std::size_t spotsBefore = Particles("particle_snail_slime").size();
            Step(snail, c.frames, c.dt);
            EXPECT_EQ(snail.GetStateId(), walking ? State::S_RUN : State::S_IDLE);
            const auto puffs = Particles("particle_snail_smoke");
            const auto spots = Particles("particle_snail_slime");
            EXPECT_EQ(puffs.size() - puffsBefore, static_cast<std::size_t>(c.puffs));
            EXPECT_EQ(spots.size() - spotsBefore, static_cast<std::size_t>(c.spots));

            const auto& display = *snail.GetArmature()->display();
            const auto tube = snail.GetArmature()->getBone("tube")->childArmature();
            const platform::Point smoke = BasePlayer::GetBonePos(
                *tube->getBone("smoke_here"), tube->display().get(), display.parent());
            const Particle& puff = *puffs.back();
            ASSERT_NE(puff.GetClip(), nullptr);
            EXPECT_EQ(puff.GetPart()->parent(), display.parent());
            EXPECT_FLOAT_EQ(puff.GetClip()->fps(), 30);
            EXPECT_DOUBLE_EQ(puff.GetLife(), 1);
            EXPECT_NEAR(puff.GetPart()->x(), smoke.x, 5 + 150 * c.dt);
            EXPECT_NEAR(puff.GetPart()->y(), smoke.y - 10 * display.scaleY(), 5.01);
            EXPECT_FLOAT_EQ(puff.GetPart()->scaleY(), display.scaleY());
            EXPECT_FLOAT_EQ(puff.GetPart()->alpha(), display.alpha());
            const Particle& spot = *spots.back();
            EXPECT_EQ(spot.GetPart()->parent(), GameCamera::Sprite3().get());
            EXPECT_DOUBLE_EQ(spot.GetLife(), 13.5);
            EXPECT_NEAR(spot.GetPart()->y(), display.y() + 2, 1e-3);
            snail.Destroy();
        }
    }
}

namespace {

/// A special pet dressed in a skeleton that lacks the bones its effect looks up.
template <class Pet> class Boneless : public Pet {
public:
    Boneless() { this->m_armatureName = "no_pet"; }
};

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

} // namespace

TEST_F(PetSpecials, MissingBonesGiveNoEffectAndOneLogLine) {
    Boneless<Ghost> ghost;
    Boneless<Pony> pony;
    Boneless<Ulitka> snail;
    for (BasePet* pet : std::initializer_list<BasePet*>{&ghost, &pony, &snail}) {
        pet->CreateForGame();
        ASSERT_NE(pet->GetArmature(), nullptr);
    }
    const std::size_t puffsBefore = Particles("particle_snail_smoke").size();
    for (int frame = 0; frame < 660; ++frame) {
        for (BasePet* pet : std::initializer_list<BasePet*>{&ghost, &pony, &snail}) {
            Step(*pet);
        }
    }
    EXPECT_EQ(ghost.GetTrail(), nullptr);
    EXPECT_EQ(Particles("particle_snail_smoke").size(), puffsBefore);
    EXPECT_FALSE(Particles("particle_snail_slime").empty()) << "the slime needs no bone";
    const std::string log = m_app->GetDebugLog().Text();
    EXPECT_EQ(Occurrences(log, "ghost: no head bone"), 1) << log;
    EXPECT_EQ(Occurrences(log, "pony: no head bone"), 1) << log;
    EXPECT_EQ(Occurrences(log, "snail: no smoke_here bone"), 1) << log;
    for (BasePet* pet : std::initializer_list<BasePet*>{&ghost, &pony, &snail}) {
        pet->Destroy();
    }
}
