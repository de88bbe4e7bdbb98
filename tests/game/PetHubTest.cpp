// The hub's local pet: made anew at every round start for the choice, gone in the building
// mode, updated right after the character, and told about every withdrawn target.

#include "PetTestField.h"

#include "gameplay/BaseGameObject.h"
#include "gameplay/Pets/Cat.h"
#include "gameplay/Pets/Ulitka.h"
#include "gameplay/States/State.h"
#include "gameplay/Target.h"

#include <map>
#include <string>
#include <vector>

namespace {

/// A pet that logs its frame and counts the withdrawn targets it is told about.
class ProbePet : public BasePet {
public:
    // Keeps a reference to `log`, so that vector must outlive the pet's updates. Without
    // `onUpdate` the stored function is empty, and `Update` then only logs.
    ProbePet(std::vector<std::string>& log, std::function<void()> onUpdate = {})
        : m_log(log), m_onUpdate(std::move(onUpdate)) {}
    void BaseUpdate(double) override { m_log.push_back("pet base"); }
    void Update(double) override {
        m_log.push_back("pet");
        if (m_onUpdate) {
            m_onUpdate();
        }
    }
    // Counts by address and never reads the target. A missing key starts at 0, so the first notice
    // gives 1 and a repeated one shows up as 2.
    void OnTargetDestroyed(Target& target) override { ++told[&target]; }

    std::map<const Target*, int> told;

private:
    std::vector<std::string>& m_log;
    std::function<void()> m_onUpdate;
};

/// A field object that logs its update.
class ProbeObject : public BaseGameObject {
public:
    explicit ProbeObject(std::vector<std::string>& log) : m_log(log) {}
    void Update(double) override { m_log.push_back("objects"); }

private:
    std::vector<std::string>& m_log;
};

class PetHub : public PetTestField {
protected:
    // The hooks are cleared after the base set-up so that nothing set there can put them back.
    void SetUp() override {
        PetTestField::SetUp();
        // The hub's own answers: the round's real targets.
        BasePet::SetHooks(nullptr);
    }
    // Dead targets still in the object list are skipped. The pointers are a borrowed snapshot,
    // good only until the game frees those objects, so take a new one after running frames.
    std::vector<Target*> LiveTargets() {
        std::vector<Target*> found;
        for (const auto& object : TheGame().GetObjects()) {
            if (auto* target = dynamic_cast<Target*>(object.get()); target && !target->IsDead()) {
                found.push_back(target);
            }
        }
        return found;
    }

    std::vector<std::string> m_log;
};

} // namespace

TEST_F(PetHub, EachRoundStartMakesTheChosenPetAnew) {
    Game& game = TheGame();
    ASSERT_EQ(game.GetPet(), nullptr) << "a first start chooses no pet";
    game.OpenPet(BasePet::CAT_SKIN);
    game.SelectPet(BasePet::CAT_SKIN);
    game.GameMode_(Game::LOCAL_PLAY);
    ASSERT_NE(dynamic_cast<Cat*>(game.GetPet()), nullptr);
    const double firstFactor = game.GetPet()->GetRandomFactor();
    EXPECT_DOUBLE_EQ(game.GetPet()->GetPosX(), 250 + firstFactor);
    EXPECT_EQ(game.GetPlayedPetSkin(), BasePet::CAT_SKIN);
    // This handle keeps the skeleton alive after its pet is gone, so its display can still be
    // asked for a parent below.
    const auto firstSkeleton = game.GetPet()->GetArmature();

    game.GameMode_(Game::LOCAL_PLAY);
    ASSERT_NE(dynamic_cast<Cat*>(game.GetPet()), nullptr);
    // Two pets made in a row get different factors, so a changed factor proves a rebuild.
    // Comparing pet addresses would not, since a freed address can be reused.
    EXPECT_NE(game.GetPet()->GetRandomFactor(), firstFactor) << "a new pet was built";
    EXPECT_EQ(firstSkeleton->display()->parent(), nullptr) << "the old one left the field";

    // The pet is placed before the character, which draws over it.
    const auto& layer = *GameCamera::Sprite4();
    // Children with a lower index are drawn first, so the later one, the character, covers the
    // pet.
    EXPECT_LT(layer.childIndex(*game.GetPet()->GetArmature()->display()),
              layer.childIndex(*game.GetPlayer()->GetArmature()->display()));

    game.SelectPet(BasePet::NO_PET_SKIN);
    game.GameMode_(Game::LOCAL_PLAY);
    EXPECT_EQ(game.GetPet(), nullptr);
    EXPECT_EQ(game.GetLiveTargetCount(), 1) << "the round plays";
}

TEST_F(PetHub, TheRandomPetPlaysAnOpenedPetOrNone) {
    Game& game = TheGame();
    game.SelectPet(BasePet::RANDOM_PET_SKIN); // only pet 0 opened
    game.GameMode_(Game::LOCAL_PLAY);
    // With nothing but pet 0 opened the draw has no candidate, and the random choice settles on no
    // pet instead of failing the round start.
    EXPECT_EQ(game.GetPet(), nullptr);
    EXPECT_EQ(game.GetPlayedPetSkin(), BasePet::NO_PET_SKIN);
    EXPECT_EQ(game.GetLiveTargetCount(), 1) << "the round plays";

    // One real opened pet makes the draw's result certain, so the test needs no fixed random seed.
    game.OpenPet(BasePet::ULITKA_SKIN);
    game.SelectPet(BasePet::RANDOM_PET_SKIN); // draws the only opened pet
    game.GameMode_(Game::LOCAL_PLAY);
    EXPECT_NE(dynamic_cast<Ulitka*>(game.GetPet()), nullptr);
}

TEST_F(PetHub, TheBuildingModeRemovesThePetAndTheNextRoundBringsANewOne) {
    Game& game = TheGame();
    game.OpenPet(BasePet::DOG_SKIN);
    game.SelectPet(BasePet::DOG_SKIN);
    game.GameMode_(Game::LOCAL_PLAY);
    const auto skeleton = game.GetPet()->GetArmature();
    game.BuildingMode();
    EXPECT_EQ(game.GetPet(), nullptr);
    EXPECT_EQ(skeleton->display()->parent(), nullptr);
    // These frames run with no pet at all, so the frame loop has to cope with a null pet before
    // the next round makes one.
    Frames(5);
    game.GameMode_(Game::LOCAL_PLAY);
    ASSERT_NE(game.GetPet(), nullptr);
    EXPECT_EQ(game.GetPet()->GetArmature()->display()->parent(), GameCamera::Sprite4().get());
}

TEST_F(PetHub, TheFrameUpdatesThePetRightAfterTheCharacter) {
    Game& game = TheGame();
    BasePlayer& player = *game.GetPlayer();
    // Aiming makes the character's angle change in its own update. That change is the only trace
    // the character leaves here, as it writes nothing to the log.
    player.SetInAim(true);
    double angleBefore = 0;
    double angleAtPet = 0;
    // The hook captures locals by reference, so this probe may be updated only while the test body
    // runs.
    game.SetPet(std::make_unique<ProbePet>(m_log, [&] { angleAtPet = player.GetAngle(); }));
    game.SetFrameServices({[&](double) { m_log.push_back("sound"); },
                           [&](double) {
                               // The network service runs before the character, so this is the
                               // angle before the swing. The probe's hook reads it again, and a
                               // smaller value there places the character's update between the
                               // two.
                               m_log.push_back("network");
                               angleBefore = player.GetAngle();
                           },
                           [&] { m_log.push_back("texts"); }});
    // The pointer is not kept: constructing the object has to be enough to enter it among the
    // game's objects, or "objects" would be absent from the log.
    new ProbeObject(m_log);
    game.Update(DT);
    EXPECT_EQ(m_log, (std::vector<std::string>{"sound", "network", "pet base", "pet", "objects",
                                               "texts"}));
    EXPECT_LT(angleAtPet, angleBefore) << "the character swung before the pet's update";
}

TEST_F(PetHub, EveryWithdrawnTargetTellsThePetOnce) {
    Game& game = TheGame();
    auto owned = std::make_unique<ProbePet>(m_log);
    // The reference stays usable after the move because the game then owns the same object. The
    // probe has to stay the game's pet through `NewGame` below, since its counts are read at the
    // very end.
    ProbePet& probe = *owned;
    game.SetPet(std::move(owned));

    // The round's normal target with a gold one, then a round with an invisible one. Counted
    // by address, as the probe counts: a freed target's address may come back in the next round.
    std::map<const Target*, int> withdrawn;
    // Marks every live target and counts it by address before any frame runs, so the snapshot is
    // not used after the game has had a chance to free its targets.
    auto dropAll = [&] {
        for (Target* target : LiveTargets()) {
            target->NeedDrop();
            ++withdrawn[target];
        }
        Frames(60);
    };
    game.IncGoldTargetChance(100);
    game.NewTarget();
    ASSERT_EQ(LiveTargets().size(), 3u) << "the first target, the next one and its gold one";
    dropAll();
    game.NewGame(Game::LOCAL_PLAY);
    game.IncInvisTargetChance(100);
    game.NewTarget();
    bool invisible = false;
    for (Target* target : LiveTargets()) {
        invisible = invisible || target->IsInvis();
    }
    // Without this check the second half could pass without ever withdrawing an invisible target.
    ASSERT_TRUE(invisible);
    dropAll();
    // Map equality compares keys and counts together, so a missed notice, a doubled one and one
    // for a target that was not dropped here all fail.
    EXPECT_EQ(probe.told, withdrawn);
}
