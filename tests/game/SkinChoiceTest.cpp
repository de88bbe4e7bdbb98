/*
 * Checks how characters and pets are chosen: random draws among opened ids, direct picks with
 * their bounds, and the locked ids offered for a free try. The unlock tables are changed after the
 * choice object is built, and its later draws must follow them. The generator has a fixed seed, so
 * each run repeats the same draws.
 */
#include "gameplay/SkinChoice.h"
#include "gameplay/UnlockTables.h"

#include "platform/util/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The choice object is built from the tables and the generator, so both must stay declared above
// it.
class SkinChoiceTest : public ::testing::Test {
protected:
    // Gathers the distinct ids of n draws. A set hides order and repeats, so n must be large
    // enough for each opened id to turn up at least once.
    std::set<int> Draws(int n) {
        std::set<int> seen;
        for (int i = 0; i < n; ++i) {
            seen.insert(m_choice.GetRandomOpenedCharId());
        }
        return seen;
    }

    UnlockTables m_tables;
    platform::Random m_random{7};
    SkinChoice m_choice{m_tables, m_random};
};

TEST_F(SkinChoiceTest, RandomCharacterIsDrawnAmongTheOpenedOnes) {
    EXPECT_EQ(Draws(20), std::set<int>{1}) << "only the random entry: the starting character";
    m_tables.m_charsOpened.Open(1);
    EXPECT_EQ(Draws(20), std::set<int>{1});
    m_tables.m_charsOpened.Open(7);
    EXPECT_EQ(Draws(200), (std::set<int>{1, 7}));
    m_tables.m_charsOpened.Open(30);
    EXPECT_EQ(Draws(300), (std::set<int>{1, 7, 30}));
}

// Opening pet 1 alone leaves nothing to draw: the result is -1, and the random entry then resolves
// to no pet.
TEST_F(SkinChoiceTest, RandomPetIsDrawnFromIdTwoUpOrIsNoPet) {
    m_tables.m_petsOpened.Open(1);
    EXPECT_EQ(m_choice.GetRandomOpenedPetId(), -1);
    m_choice.SelectPet(SkinChoice::RANDOM_PET_SKIN);
    EXPECT_EQ(m_choice.GetPetSkin(), SkinChoice::NO_PET_SKIN)
        << "never a pet the player does not own";

    m_tables.m_petsOpened.Open(4);
    m_tables.m_petsOpened.Open(10);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(m_choice.GetRandomOpenedPetId());
    }
    EXPECT_EQ(seen, (std::set<int>{4, 10}));
}

// With 5 as the sole opened character the draw is certain. The menu still shows entry 0 while the
// player's skin resolves to 5.
TEST_F(SkinChoiceTest, PicksMoveFromCurrentToPrevious) {
    m_tables.m_charsOpened.Open(5);
    m_choice.SetSkin(SkinChoice::RANDOM_SKIN);
    EXPECT_EQ(m_choice.GetPlayerSkinForSelectCharMenu(), 0);
    EXPECT_EQ(m_choice.GetPlayerSkin(), 5);
    EXPECT_EQ(m_choice.GetPrevRandomPlayerSkin(), 0) << "nothing drawn before";
    m_choice.NextRandomSkin();
    EXPECT_EQ(m_choice.GetPrevRandomPlayerSkin(), 5);
    EXPECT_EQ(m_choice.GetPlayerSkinOrPrevRandomSkin(), 5);

    m_choice.SetSkin(9); // a locked id is still a choice the free try makes
    EXPECT_EQ(m_choice.GetPlayerSkin(), 9);
    EXPECT_EQ(m_choice.GetPlayerSkinOrPrevRandomSkin(), 9);
}

// Valid picks are made first, so an ignored id shows as 3 and 4 left unchanged.
TEST_F(SkinChoiceTest, ChoicesOutsideTheirTablesAreIgnored) {
    m_choice.SetSkin(3);
    m_choice.SelectPet(4);
    for (int id : {-1, 31, 500}) {
        m_choice.SetSkin(id);
    }
    for (int id : {-1, 11}) {
        m_choice.SelectPet(id);
    }
    EXPECT_EQ(m_choice.GetPlayerSkin(), 3);
    EXPECT_EQ(m_choice.GetPetSkin(), 4);
}

// Opening 1 to 27 leaves exactly three locked, sorted here because their order is not promised.
// Opening 28 leaves two, too few, so the offer is empty rather than short.
TEST_F(SkinChoiceTest, FreeTryOffersThreeDistinctLockedIdsOrNone) {
    for (int id = 1; id <= 27; ++id) {
        m_tables.m_charsOpened.Open(id);
    }
    for (int i = 0; i < 20; ++i) {
        std::vector<int> ids = m_choice.GetNotOpenedCharIds();
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<int>{28, 29, 30}));
    }
    m_tables.m_charsOpened.Open(28);
    EXPECT_TRUE(m_choice.GetNotOpenedCharIds().empty());

    const std::vector<int> pets = m_choice.GetNotOpenedPetIds();
    ASSERT_EQ(pets.size(), 3u);
    EXPECT_EQ(std::set<int>(pets.begin(), pets.end()).size(), 3u);
    for (int id : pets) {
        EXPECT_GE(id, 2);
        EXPECT_LE(id, 10);
    }
}

// Taking the reset clears it, so one request gives true once.
TEST_F(SkinChoiceTest, FreeTryResetIsTakenOnce) {
    EXPECT_FALSE(m_choice.TakeFreeTryReset());
    m_choice.ResetFreeTryVarsOnNextGame();
    EXPECT_TRUE(m_choice.TakeFreeTryReset());
    EXPECT_FALSE(m_choice.TakeFreeTryReset());
}

} // namespace
