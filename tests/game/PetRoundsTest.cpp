// Scripted local rounds with each real pet and its effects on the field, with trips to the
// building mode:
// some 10,000 whole application frames that the sanitizer build plays too.

#include "PetTestField.h"

#include "gameplay/Pets/PetRoster.h"

#include <typeinfo>

namespace {

class PetRounds : public PetTestField {
protected:
    void SetUp() override {
        PetTestField::SetUp();
        BasePet::SetHooks(nullptr);
        TheGame().SetTutorialShown();
    }
    /// Holds the finger on the field until the bow shoots by itself straight up.
    void ShootUp() {
        m_host->stage().queueStageTouch(platform::TouchPhase::Began, 700, 200, 1);
        Frames(70);
        m_host->stage().queueStageTouch(platform::TouchPhase::Ended, 700, 200, 1);
        Frames(1);
    }
    /// `rounds` local rounds of about 556 frames with pet `id`, each with one shot that
    /// misses and a trip to the building mode.
    void PlayRounds(int id, int rounds) {
        SCOPED_TRACE(PetRoster::Get(id).className);
        Game& game = TheGame();
        game.OpenPet(id);
        game.SelectPet(id);
        for (int round = 0; round < rounds; ++round) {
            game.GameMode_(Game::LOCAL_PLAY);
            ASSERT_NE(game.GetPet(), nullptr);
            EXPECT_EQ(game.GetPet()->GetArmatureName(), PetRoster::Get(id).armatureName);
            Frames(150);
            ExpectOnTheGround(*game.GetPet());
            ShootUp();
            Frames(240); // the arrow falls back as a miss
            EXPECT_TRUE(game.GetInEndGame());
            ExpectOnTheGround(*game.GetPet());
            game.BuildingMode();
            EXPECT_EQ(game.GetPet(), nullptr);
            Frames(95);
        }
    }
    /// The pet stands on the ground line inside the field (the Daemon may ride the target).
    void ExpectOnTheGround(const BasePet& pet) {
        ASSERT_NE(pet.GetArmature(), nullptr);
        const float y = pet.GetArmature()->display()->y();
        if (pet.GetArmatureName() == "daemon") {
            EXPECT_GT(y, 0);
            EXPECT_LE(y, BasePet::Y_POS);
        } else {
            EXPECT_FLOAT_EQ(y, BasePet::Y_POS);
        }
        EXPECT_GE(pet.GetPosX(), 0);
        EXPECT_LE(pet.GetPosX(), 960);
    }
};

} // namespace

TEST_F(PetRounds, EveryRealPetPlaysRoundsAndBuildingTrips) {
    for (int id = BasePet::DOG_SKIN; id < BasePet::TOTAL_SKINS; ++id) {
        PlayRounds(id, 2);
    }
    TheGame().GameMode_(Game::LOCAL_PLAY);
    EXPECT_NE(TheGame().GetPet(), nullptr);
}

TEST_F(PetRounds, TheFourSpecialPetsPlayTenThousandFramesWithTheirEffects) {
    for (int id :
         {BasePet::ULITKA_SKIN, BasePet::GHOST_SKIN, BasePet::DAEMON_SKIN, BasePet::PONY_SKIN}) {
        PlayRounds(id, 5);
    }
}
