// Local rounds of aimed shots with each real pet and its effects on the field, with trips to
// the building mode: 10,000 whole application frames with each special pet, which the
// sanitizer build plays too, the Daemon running off every target that withdraws under it.

#include "PetTestField.h"
#include "RoundBot.h"

#include "gameplay/Pets/PetRoster.h"
#include "gameplay/States/State.h"

#include <typeinfo>

namespace {

class PetRounds : public PetTestField {
protected:
    void SetUp() override {
        PetTestField::SetUp();
        BasePet::SetHooks(nullptr);
        TheGame().SetTutorialShown();
    }
    /// Local rounds with pet `id` until it has played `frames` frames: each round has
    /// `aimed` aimed shots (most of them hit) and ends on a miss, then a trip to the building
    /// mode.
    void PlayRounds(int id, int frames, int aimed) {
        SCOPED_TRACE(PetRoster::Get(id).className);
        Game& game = TheGame();
        game.OpenPet(id);
        game.SelectPet(id);
        RoundBot bot(*m_host);
        while (bot.Frames() < frames) {
            game.GameMode_(Game::LOCAL_PLAY);
            BasePet* pet = game.GetPet();
            ASSERT_NE(pet, nullptr);
            EXPECT_EQ(pet->GetArmatureName(), PetRoster::Get(id).armatureName);
            bot.Frames(150);
            ExpectOnTheGround(*pet);
            const auto [score, ended] = bot.Round(aimed, [&] { AfterHit(bot, *pet); });
            m_points += score;
            EXPECT_TRUE(ended);
            ExpectOnTheGround(*pet);
            game.BuildingMode();
            EXPECT_EQ(game.GetPet(), nullptr);
            bot.Frames(95);
        }
    }
    /// A hit target withdraws: a Daemon riding it must run for the next one.
    void AfterHit(RoundBot& bot, const BasePet& pet) {
        if (pet.GetArmatureName() != "daemon" || pet.GetStateId() != State::S_IDLE) {
            return;
        }
        ++m_rides;
        const Game& game = TheGame();
        m_runsAfterRides += bot.RunUntil([&] { return pet.GetStateId() == State::S_RUN; }, 180) &&
                            !game.GetInEndGame();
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

    int m_points = 0;         // scored in all rounds, a point or more a hit
    int m_rides = 0;          // hits while a Daemon rode the target
    int m_runsAfterRides = 0; // of those, the Daemon ran off as the target withdrew
};

} // namespace

TEST_F(PetRounds, EveryRealPetPlaysRoundsAndBuildingTrips) {
    for (int id = BasePet::DOG_SKIN; id < BasePet::TOTAL_SKINS; ++id) {
        PlayRounds(id, 1000, 2);
    }
    EXPECT_GT(m_points, 0);
    TheGame().GameMode_(Game::LOCAL_PLAY);
    EXPECT_NE(TheGame().GetPet(), nullptr);
}

TEST_F(PetRounds, TheFourSpecialPetsPlayTenThousandFramesWithTheirEffects) {
    for (int id :
         {BasePet::ULITKA_SKIN, BasePet::GHOST_SKIN, BasePet::DAEMON_SKIN, BasePet::PONY_SKIN}) {
        const int points = m_points;
        PlayRounds(id, 10000, 8);
        EXPECT_GE(m_points - points, 20) << PetRoster::Get(id).className << " scored too little";
    }
    EXPECT_GE(m_rides, 10);
    EXPECT_EQ(m_runsAfterRides, m_rides) << "the Daemon stayed on a withdrawn target";
}
