/*
 * Checks the unlock tables as plain data, without starting the application: what a new set holds,
 * how ids out of range are refused, what the counts include and how flags are replaced. Each test
 * builds its own tables, so no state passes between them.
 */
#include "gameplay/UnlockTables.h"

#include <gtest/gtest.h>

namespace {

TEST(UnlockTablesTest, ConstructionOwnsOnlyTheRandomAndNoPetEntries) {
    const UnlockTables tables;
    EXPECT_EQ(tables.m_charsOpened.Size(), 31);
    EXPECT_EQ(tables.m_petsOpened.Size(), 11);
    for (const UnlockTable* banner : tables.BannerTables()) {
        EXPECT_EQ(banner->Size(), 255);
        EXPECT_TRUE(banner->OpenedIds().empty());
    }
    EXPECT_EQ(tables.m_charsOpened.OpenedIds(), std::vector<int>{0});
    EXPECT_EQ(tables.m_petsOpened.OpenedIds(), std::vector<int>{0});
    EXPECT_EQ(tables.GetNumCharsOpened(), 0);
    EXPECT_EQ(tables.GetNumPetsOpened(), 0);
}

TEST(UnlockTablesTest, IdsOutsideATableAreIgnoredAndReadAsLocked) {
    UnlockTables tables;
    for (int id : {-1, 31, 1000}) {
        EXPECT_FALSE(tables.m_charsOpened.Open(id));
        EXPECT_FALSE(tables.m_charsOpened.IsOpened(id));
    }
    for (int id : {-1, 11}) {
        EXPECT_FALSE(tables.m_petsOpened.Open(id));
        EXPECT_FALSE(tables.m_petsOpened.IsOpened(id));
    }
    // A table of 255 entries ends at id 254, so 255 is the first one refused.
    EXPECT_FALSE(tables.m_holdersOpened.Open(255));
    EXPECT_TRUE(tables.m_holdersOpened.Open(254));
    EXPECT_TRUE(tables.m_holdersOpened.IsOpened(254));
    EXPECT_EQ(tables.m_charsOpened.OpenedIds(), std::vector<int>{0});
}

TEST(UnlockTablesTest, CountsLeaveOutEntryZero) {
    UnlockTables tables;
    tables.OpenFirstRun();
    tables.m_charsOpened.Open(30);
    tables.m_petsOpened.Open(1);
    tables.m_petsOpened.Open(10);
    // Character 30 and one opened by the first run.
    EXPECT_EQ(tables.GetNumCharsOpened(), 2);
    EXPECT_EQ(tables.GetNumPetsOpened(), 2); // the random-pet entry counts once set
}

TEST(UnlockTablesTest, ReplacingFlagsReadsOnlyAsFarAsTheTable) {
    UnlockTable table(4);
    // Six flags go into four entries and the last two are dropped. The shorter list below clears
    // the entries it does not reach, so the old flags at 2 and 3 do not survive.
    table.ReplaceFlags({true, false, true, true, true, true});
    EXPECT_EQ(table.Flags(), (std::vector<bool>{true, false, true, true}));
    table.ReplaceFlags({false, true});
    EXPECT_EQ(table.Flags(), (std::vector<bool>{false, true, false, false}));
}

} // namespace
