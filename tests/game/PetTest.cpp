// The pet factory and table, placing, the factor, and the walking state machine, on a field
// whose target stands where each test puts it.

#include "PetTestField.h"

#include "gameplay/Pets/Cat.h"
#include "gameplay/Pets/Daemon.h"
#include "gameplay/Pets/Dog.h"
#include "gameplay/Pets/Ghost.h"
#include "gameplay/Pets/Monstr.h"
#include "gameplay/Pets/NightPet.h"
#include "gameplay/Pets/NoPet.h"
#include "gameplay/Pets/Pig.h"
#include "gameplay/Pets/Pony.h"
#include "gameplay/Pets/RandomPet.h"
#include "gameplay/Pets/Ulitka.h"
#include "gameplay/States/Idle.h"
#include "gameplay/States/PreIdle.h"
#include "gameplay/States/Run.h"

#include "platform/skeleton/SkeletonClock.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace {

// What the factory should give for one id. `type` refers to a `typeid` result, which lives as long
// as the program; `speed` is in px per second, and `idle` names the animation a placed pet plays
// while standing.
struct PetRow {
    int id;
    const std::type_info& type;
    const char* skeleton;
    const char* key;
    double speed;
    double pivotX;
    double pivotY;
    const char* idle;
};

// The ids -1 and 11 lie just outside the real ones and expect the same values as id 2, so an id
// off either end gives a Dog. The Daemon is the one row whose standing animation is not "look_up".
const PetRow kRows[] = {
    {-1, typeid(Dog), "dog", "pet_dog", 120, 18, 45, "look_up"},
    {0, typeid(NoPet), "no_pet", "no_pet", 150, 18, 45, "look_up"},
    {1, typeid(RandomPet), "random_pet", "random_pet", 150, 18, 45, "look_up"},
    {2, typeid(Dog), "dog", "pet_dog", 120, 18, 45, "look_up"},
    {3, typeid(Cat), "cat", "pet_cat", 150, 25, 30, "look_up"},
    {4, typeid(Pig), "pig", "pet_pig", 80, 36, 40, "look_up"},
    {5, typeid(Ulitka), "ulitka", "pet_snail", 20, 30, 41, "look_up"},
    {6, typeid(Ghost), "ghost", "pet_ghost", 80, 31, 46, "look_up"},
    {7, typeid(Daemon), "daemon", "pet_daemon", 150, 37, 58, "idle"},
    {8, typeid(NightPet), "night_pet", "pet_night", 35, 52, 36, "look_up"},
    {9, typeid(Pony), "pony", "pet_pony", 25, 30, 60, "look_up"},
    {10, typeid(Monstr), "monstr", "pet_monstr", 30, 32, 58, "look_up"},
    {11, typeid(Dog), "dog", "pet_dog", 120, 18, 45, "look_up"},
};

/// A pet whose skeleton the content does not hold.
class Nameless : public BasePet {
public:
    // The name is set in the constructor because both placing the pet and `CreateArmature` look
    // the skeleton up by it later.
    Nameless() { m_armatureName = "no_such_pet"; }
};

/// A state that logs what the pet does with it and runs a hook inside its `Execute`.
class ProbeState : public State {
public:
    // The destructor writes to `log` too, so the vector must outlive the state and not just its
    // last `Execute`. The hook is optional.
    ProbeState(std::vector<std::string>& log, int id, std::function<void(BasePet&)> hook = {})
        : State(id), m_log(log), m_hook(std::move(hook)) {}
    // Logging from the destructor makes the moment of freeing visible, so tests can check it
    // against the enter, exit and execute entries.
    ~ProbeState() override { m_log.push_back("freed " + std::to_string(GetId())); }
    void Enter(BasePet&) override { m_log.push_back("enter " + std::to_string(GetId())); }
    void Exit(BasePet&) override { m_log.push_back("exit " + std::to_string(GetId())); }
    void Execute(BasePet& pet, double) override {
        if (m_hook) {
            m_hook(pet);
        }
        // Reads its own member after the hook: a state freed inside would be read after free.
        m_log.push_back("executed " + std::to_string(GetId()));
    }

private:
    std::vector<std::string>& m_log;
    std::function<void(BasePet&)> m_hook;
};

class PetTest : public PetTestField {
protected:
    /// Outlives the pets, whose states may write to it as they are freed.
    std::vector<std::string> m_log;
};

} // namespace

TEST_F(PetTest, CreatePetGivesTheClassAndValuesOfTheTable) {
    for (const PetRow& row : kRows) {
        SCOPED_TRACE(row.id);
        auto pet = BasePet::CreatePet(row.id);
        // `typeid` on a reference to a polymorphic object gives its run-time class, so a bare
        // `BasePet` with the right values would still fail the next check.
        const BasePet& made = *pet;
        EXPECT_TRUE(typeid(made) == row.type) << typeid(made).name();
        EXPECT_EQ(pet->GetArmatureName(), row.skeleton);
        EXPECT_EQ(pet->GetInappId(), row.key);
        EXPECT_DOUBLE_EQ(pet->GetSpeed(), row.speed);
        EXPECT_DOUBLE_EQ(pet->GetStaticPivotX(), row.pivotX);
        EXPECT_DOUBLE_EQ(pet->GetStaticPivotY(), row.pivotY);
        EXPECT_EQ(pet->GetArmature(), nullptr) << "the factory builds no skeleton";

        // This is a second pet of the same id, built and placed by the fixture; `pet` itself stays
        // without a skeleton.
        BasePet& placed = PlacePet(row.id);
        ASSERT_NE(placed.GetArmature(), nullptr);
        EXPECT_EQ(placed.GetArmature()->name(), row.skeleton);
        EXPECT_EQ(placed.GetStateId(), State::S_IDLE);
        EXPECT_EQ(Animation(placed), row.idle) << "the idle animation replaced the default one";
        placed.ChangeState(Run::Instance());
        // No frame is stepped in between, so the animation has to switch on entering the state and
        // not on its first execution.
        EXPECT_EQ(Animation(placed), "run");
    }
}

TEST_F(PetTest, CreateArmatureAndTheStillPictureServeMenus) {
    for (int id = 0; id < BasePet::TOTAL_SKINS; ++id) {
        SCOPED_TRACE(id);
        auto pet = BasePet::CreatePet(id);
        const auto first = pet->CreateArmature();
        const auto second = pet->CreateArmature();
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second) << "a fresh skeleton each time";
        // The fresh skeleton is neither on the clock nor on a display list, so a menu must place
        // and advance it itself.
        EXPECT_FALSE(platform::SkeletonClock::shared().contains(*first));
        EXPECT_EQ(first->display()->parent(), nullptr);

        const auto still = pet->getStaticClip();
        ASSERT_NE(still, nullptr);
        // `rfind` with position 0 can match only at the start, which makes this a prefix test; the
        // picture name may go on after "_static".
        EXPECT_EQ(still->picture()->name.rfind(pet->GetArmatureName() + "_static", 0), 0u);
        EXPECT_FLOAT_EQ(still->fps(), 1.0f);
        // The still picture's pivot is twice the table's, with 50 more on y: the Dog's 18 and 45
        // become 36 and 140.
        EXPECT_FLOAT_EQ(still->pivotX(), static_cast<float>(pet->GetStaticPivotX() * 2));
        EXPECT_FLOAT_EQ(still->pivotY(), static_cast<float>(pet->GetStaticPivotY() * 2 + 50));
    }
    // A pet without still pictures of its own shows the dog's.
    Nameless nameless;
    const auto fallback = nameless.getStaticClip();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->picture()->name.rfind("dog_static", 0), 0u);
    // The fallback covers the still picture only. A skeleton that the content lacks comes back as
    // null.
    EXPECT_EQ(nameless.CreateArmature(), nullptr);
}

TEST_F(PetTest, TwoPetsInARowGetBothFactorsAndStandApart) {
    BasePet& a = PlacePet(BasePet::CAT_SKIN);
    BasePet& b = PlacePet(BasePet::DOG_SKIN);
    // Which pet gets which factor is left open, so the sum and the difference are checked. With 0
    // and 10 the two stand at x 250 and 260, in either order.
    EXPECT_DOUBLE_EQ(a.GetRandomFactor() + b.GetRandomFactor(), 10);
    EXPECT_NE(a.GetRandomFactor(), b.GetRandomFactor());
    for (BasePet* pet : {&a, &b}) {
        EXPECT_DOUBLE_EQ(X(*pet), 250 + pet->GetRandomFactor());
        EXPECT_DOUBLE_EQ(Y(*pet), BasePet::Y_POS);
        EXPECT_EQ(pet->GetArmature()->display()->parent(), GameCamera::Sprite4().get());
    }
    // An offset counts before placing only.
    auto early = BasePet::CreatePet(BasePet::PIG_SKIN);
    early->SetCreateOffset(-10);
    early->CreateForGame();
    // The offset is added to the ground line, which is 445, so -10 raises the pet by 10 px.
    EXPECT_DOUBLE_EQ(Y(*early), 435);
    a.SetCreateOffset(-10);
    EXPECT_DOUBLE_EQ(Y(a), BasePet::Y_POS);
    early->SetIsNet(true);
    EXPECT_TRUE(early->GetIsNet());
    m_pets.push_back(std::move(early));
}

TEST_F(PetTest, RunningPetStopsWhenItWasNearAtTheFrameStart) {
    // 12 px short at 150 px/s and 60 fps: 2.5 px, still running (12 is not below 10), 2.5 px
    // more, then standing 7 px short.
    BasePet& cat = PlacePetWithFactor(BasePet::CAT_SKIN, 0);
    ASSERT_DOUBLE_EQ(X(cat), 250);
    m_target.x = 262;
    // The run is started by hand because 12 px is well within the 80 px limit, and a standing pet
    // facing right would not set off.
    cat.ChangeState(Run::Instance());
    Step(cat);
    EXPECT_FLOAT_EQ(X(cat), 252.5f);
    EXPECT_EQ(cat.GetStateId(), State::S_RUN);
    Step(cat);
    EXPECT_FLOAT_EQ(X(cat), 255);
    // Nearness is judged before the step: this frame begins 9.5 px short, which is below 10, so
    // the pet still takes its 2.5 px and then stands.
    EXPECT_EQ(cat.GetStateId(), State::S_IDLE);
    Step(cat, 10);
    EXPECT_FLOAT_EQ(X(cat), 255) << "between the limits a standing pet stays";

    // A step larger than the rest ends on the target x.
    m_target.x = 256;
    cat.ChangeState(Run::Instance());
    Step(cat);
    // Only 1 px was left and a full step is 2.5 px, so the step is cut to the rest instead of
    // overshooting to 257.5.
    EXPECT_FLOAT_EQ(X(cat), 256);
    EXPECT_EQ(cat.GetStateId(), State::S_IDLE);
}

TEST_F(PetTest, StandingPetRunsBeyondItsLimitOrWhenFacingAway) {
    struct Case {
        double factor;
        double dx;
        int state;
    };
    // Strictly beyond 80 + factor starts a run; facing right, a target to the right within
    // the limit does not.
    const Case cases[] = {{0, 80, State::S_IDLE},  {0, 81, State::S_RUN},  {0, -81, State::S_RUN},
                          {10, 90, State::S_IDLE}, {10, 91, State::S_RUN}, {0, 0, State::S_IDLE},
                          {0, 5, State::S_IDLE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "factor " << c.factor << " dx " << c.dx);
        BasePet& pet = PlacePetWithFactor(BasePet::CAT_SKIN, c.factor);
        // The distance is taken from the pet's own x, so the shifted start does not count. With
        // factor 10 it stands at 260 and its limit is 90: a target at 350 leaves it standing, one
        // at 351 starts a run.
        m_target.x = X(pet) + c.dx;
        Step(pet);
        EXPECT_EQ(pet.GetStateId(), c.state);
        EXPECT_FLOAT_EQ(X(pet), 250 + c.factor) << "the change of state takes no step";
    }
}

TEST_F(PetTest, FacingAwayFromANearTargetTurnsStepsAndStands) {
    BasePet& cat = PlacePetWithFactor(BasePet::CAT_SKIN, 0);
    // A time of 0 gives a step of 0 px, yet the sign of the direction still turns the pet.
    cat.Move(-1, 0); // faces left without moving
    ASSERT_EQ(cat.GetFacing(), -1);
    m_target.x = 255;
    // The target is 5 px to the right, far inside the limit, so the wrong facing alone starts this
    // run. The frame only changes the state.
    Step(cat);
    EXPECT_EQ(cat.GetStateId(), State::S_RUN);
    Step(cat);
    EXPECT_EQ(cat.GetFacing(), 1);
    EXPECT_FLOAT_EQ(X(cat), 252.5f);
    // One frame of running is enough: it began 5 px away, already below the stop distance, so the
    // pet turns, steps 2.5 px and stands.
    EXPECT_EQ(cat.GetStateId(), State::S_IDLE);

    // dx 0: no run, and a step of 0 faces right.
    cat.Move(-1, 0);
    m_target.x = X(cat);
    Step(cat, 5);
    // A target at exactly the pet's x is on neither side, so a pet facing left does not count as
    // facing away and no run starts.
    EXPECT_EQ(cat.GetStateId(), State::S_IDLE);
    cat.Move(0, DT);
    EXPECT_EQ(cat.GetFacing(), 1);
    EXPECT_FLOAT_EQ(X(cat), 252.5f);
}

TEST_F(PetTest, FrozenPetKeepsItsAnimationAndNeitherWalksNorChangesState) {
    BasePet& pig = PlacePet(BasePet::PIG_SKIN);
    pig.SetUpdateState(false);
    m_target.x = 700;
    // At 700 the target is far beyond the limit, so an unfrozen pet would run from the first of
    // these frames.
    Step(pig, 30);
    EXPECT_EQ(pig.GetStateId(), State::S_IDLE);
    EXPECT_DOUBLE_EQ(X(pig), 250 + pig.GetRandomFactor());
    EXPECT_EQ(Animation(pig), "look_up");
    pig.SetUpdateState(true);
    // Two frames are needed: the first only changes Idle to Run, the second takes the first step.
    Step(pig, 2);
    EXPECT_EQ(pig.GetStateId(), State::S_RUN);
    EXPECT_GT(X(pig), 250 + pig.GetRandomFactor());
}

TEST_F(PetTest, WithoutATargetThePetWalksBackToTheStartX) {
    // The hub's own answers, in the building mode, where no target hangs.
    BasePet::SetHooks(nullptr);
    TheGame().BuildingMode();
    ASSERT_DOUBLE_EQ(TheGame().GetCurrTargetX(), 250);
    BasePet& dog = PlacePetWithFactor(BasePet::DOG_SKIN, 0);
    // Moves the display directly, leaving state and facing alone, so the pet has 250 px to walk
    // back.
    dog.GetArmature()->display()->setX(500);
    // At 120 px/s a frame covers 2 px, so 200 frames allow about 400 px, more than enough. The pet
    // stops a few px right of 250 because it stands as soon as it is near.
    Step(dog, 200);
    EXPECT_EQ(dog.GetStateId(), State::S_IDLE);
    EXPECT_EQ(dog.GetFacing(), -1);
    EXPECT_GT(X(dog), 250);
    EXPECT_LT(X(dog), 250 + Idle::STOP_DISTANCE);
}

TEST_F(PetTest, ChangeStateIgnoresTheCurrentIdAndAPetWithoutState) {
    std::vector<std::string>& log = m_log;
    auto loose = BasePet::CreatePet(BasePet::DOG_SKIN);
    // A pet that was never placed has no state, reported as -1, and cannot be given one this way.
    // The log holds no "enter", so the offered state was destroyed without being entered.
    loose->ChangeState(std::make_unique<ProbeState>(log, State::S_RUN));
    EXPECT_EQ(loose->GetStateId(), -1);
    EXPECT_EQ(log, std::vector<std::string>{"freed 2"}) << "the offered state is dropped";

    log.clear();
    BasePet& cat = PlacePet(BasePet::CAT_SKIN);
    // The comparison is by id and not by class: the probe is refused although the current state is
    // a different class with the same id.
    cat.ChangeState(std::make_unique<ProbeState>(log, State::S_IDLE));
    EXPECT_EQ(log, std::vector<std::string>{"freed 1"}) << "a running state is not restarted";
    cat.ChangeState(nullptr);
    EXPECT_EQ(cat.GetStateId(), State::S_IDLE);
}

TEST_F(PetTest, StateReplacedInsideItsOwnExecuteIsFreedAfterItReturns) {
    std::vector<std::string>& log = m_log;
    BasePet& cat = PlacePet(BasePet::CAT_SKIN);
    // The hook replaces the running state from inside that state's own `Execute`, the case in
    // which freeing the old state at once would destroy the hook while it is still running.
    cat.ChangeState(std::make_unique<ProbeState>(log, State::S_RUN, [&log](BasePet& pet) {
        pet.ChangeState(std::make_unique<ProbeState>(log, State::S_PRE_IDLE));
    }));
    log.clear();
    Step(cat);
    // Exit and enter happen inside the hook, then the old state finishes its `Execute`, and only
    // after that is it freed. "executed 3" is missing because the new state does not run in the
    // same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"exit 2", "enter 3", "executed 2", "freed 2"}));
    EXPECT_EQ(cat.GetStateId(), State::S_PRE_IDLE);
    log.clear();
    Step(cat);
    EXPECT_EQ(log, (std::vector<std::string>{"executed 3"})) << "the new state runs next frame";
}

TEST_F(PetTest, PreIdleGoesToIdleWhenItHasEnded) {
    BasePet& cat = PlacePet(BasePet::CAT_SKIN);
    cat.ChangeState(PreIdle::Instance());
    EXPECT_EQ(cat.GetStateId(), State::S_PRE_IDLE);
    // Nothing holds a Cat in this state, so a single frame takes it on to Idle.
    Step(cat);
    EXPECT_EQ(cat.GetStateId(), State::S_IDLE);
}

TEST_F(PetTest, DestroyLeavesTheFieldAndIsSafeTwice) {
    BasePet& monstr = PlacePet(BasePet::MONSTR_SKIN);
    // Holding the skeleton here lets the test inspect it after the pet has let go of its own
    // handle.
    const auto skeleton = monstr.GetArmature();
    const auto& layer = *GameCamera::Sprite4();
    const std::size_t before = layer.children().size();
    monstr.Destroy();
    monstr.Destroy();
    EXPECT_EQ(monstr.GetArmature(), nullptr);
    // The count drops by exactly one after two calls, so the second `Destroy` takes nothing else
    // off the layer.
    EXPECT_EQ(layer.children().size(), before - 1);
    EXPECT_FALSE(platform::SkeletonClock::shared().contains(*skeleton));
    EXPECT_TRUE(skeleton->disposed());
    Step(monstr, 3); // its state may run on: it walks nothing
}

TEST_F(PetTest, PetWithoutASkeletonStandsStillAndDoesNotCrash) {
    Nameless nameless;
    nameless.CreateForGame();
    EXPECT_EQ(nameless.GetArmature(), nullptr);
    // Without a skeleton, placing the pet gives it no state either, so the frames below have
    // nothing to execute.
    EXPECT_EQ(nameless.GetStateId(), -1);
    m_target.x = 800;
    Step(nameless, 5);
    // Called directly because a pet without a state may never reach `Move` through its frames, and
    // it must cope with the missing skeleton too.
    nameless.Move(10, DT);
    EXPECT_EQ(nameless.GetStateId(), -1);
    nameless.Destroy();
}
