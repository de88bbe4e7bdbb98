// The free try as the round start sees it: a lent character or pet for three rounds, after
// which the earlier choice returns.

#include "GameTestField.h"

#include "gui/Events/FreeTry.h"

namespace {

class NeighbourFreeTry : public GameTestField {
protected:
    // The free try is kept in static state that would leak into the next test. ResetVars also
    // hands the earlier choice back to the game, so it runs before the base class tears down.
    void TearDown() override {
        FreeTry::ResetVars();
        GameTestField::TearDown();
    }
};

// Each scores screen adds one play. Rounds 1 to 3 start with 0, 1 and 2 plays and keep character
// 12; the fourth start finds 3, ends the try and restores 4.
TEST_F(NeighbourFreeTry, CharacterTryCoversThreeRoundsThenTheChoiceReturns) {
    game().SetSkin(4);
    FreeTry::StartTry(FreeTry::CHAR, 12);
    EXPECT_TRUE(FreeTry::IsInFreeTry());
    EXPECT_EQ(FreeTry::GetPreTryId(), 4);
    EXPECT_EQ(FreeTry::GetPreTryPetId(), FreeTry::NO_FREE_TRY_ID);

    for (int round = 1; round <= 3; ++round) {
        game().GameMode_(Game::LOCAL_PLAY);
        EXPECT_EQ(game().GetPlayerSkin(), 12) << "round " << round;
        FreeTry::IncFreeTryPlays(); // that round's scores screen
    }
    game().GameMode_(Game::LOCAL_PLAY);
    EXPECT_FALSE(FreeTry::IsInFreeTry());
    EXPECT_EQ(game().GetPlayerSkin(), 4);
    EXPECT_EQ(FreeTry::GetPreTryId(), FreeTry::NO_FREE_TRY_ID);
}

TEST_F(NeighbourFreeTry, PetTryLeavesTheCharacterAlone) {
    game().SetSkin(3);
    game().SelectPet(5);
    FreeTry::StartTry(FreeTry::PET, 8);
    // The lent pet is worn as soon as the try starts, with no round start needed.
    EXPECT_EQ(game().GetPetSkin(), 8);
    FreeTry::ResetVars();
    EXPECT_EQ(game().GetPetSkin(), 5);
    EXPECT_EQ(game().GetPlayerSkin(), 3);
}

// With no earlier id remembered, ResetVars must not write NO_FREE_TRY_ID over the chosen skin 7.
TEST_F(NeighbourFreeTry, EndingNoTryChangesNothing) {
    game().SetSkin(7);
    FreeTry::IncFreeTryPlays();
    FreeTry::ResetVars();
    game().GameMode_(Game::LOCAL_PLAY);
    EXPECT_EQ(game().GetPlayerSkin(), 7);
    EXPECT_EQ(FreeTry::GetFreeTryPlays(), 0);
}

} // namespace
