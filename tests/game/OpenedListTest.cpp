/*
 * Checks the comma-separated text in which opened ids are written and read back. Tables filled
 * directly through Open are written and compared with the expected text; texts are read into clear
 * tables, whose opened ids are then listed. Reading only adds to a table, so each case needs a
 * fresh one. The four banner tables share a single text, with a bar between their groups.
 */
#include "gameplay/OpenedList.h"
#include "gameplay/UnlockTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The size counts entry 0, so a table of 31 takes ids 0 to 30.
UnlockTable TableWith(std::size_t size, const std::vector<int>& ids) {
    UnlockTable table(size);
    for (int id : ids) {
        table.Open(id);
    }
    return table;
}

TEST(OpenedListTest, WritesSetIdsAscendingWithEntryZeroBare) {
    struct Case {
        std::vector<int> ids;
        std::string text;
    };
    // Only a clear entry 0 leaves an empty piece in front: {7, 3} gives ",3,7", and {30} gives
    // ",30" rather than a comma for each closed id.
    const std::vector<Case> cases = {
        {{0, 3, 7}, "0,3,7"}, {{7, 3}, ",3,7"}, {{}, ""},
        {{0}, "0"},           {{30}, ",30"},    {{0, 1, 2, 29, 30}, "0,1,2,29,30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpenedList::Write(TableWith(31, c.ids)), c.text);
    }
}

TEST(OpenedListTest, NewSaveListsMatchTheirTextForm) {
    UnlockTables tables;
    tables.OpenFirstRun();
    EXPECT_EQ(OpenedList::Write(tables.m_charsOpened), "0,1");
    EXPECT_EQ(OpenedList::Write(tables.m_petsOpened), "0");
    // Three groups open ids 0 to 3, the last one only id 0.
    EXPECT_EQ(tables.GetOpenedBannerParts(), "0,1,2,3|0,1,2,3|0,1,2,3|0");
}

TEST(OpenedListTest, ReadOpensOnlyWholeNumbersInsideTheTable) {
    struct Case {
        std::string text;
        std::vector<int> opened;
        // The pieces Read refuses. Empty pieces and repeats do not count, so "0,,5" gives 0, while
        // "1,31,-1,7" gives 2 and still opens 1 and 7.
        int skipped;
    };
    const std::vector<Case> cases = {
        {",3,7", {3, 7}, 0},          // the writer's form of a table whose entry 0 is clear
        {"0,3,7", {0, 3, 7}, 0},      //
        {"", {}, 0},                  // an empty text names no id
        {"0,,5", {0, 5}, 0},          // an empty piece is skipped
        {"1,31,-1,7", {1, 7}, 2},     // outside 0 to 30
        {"x,2,3.5,+4, 5,6a", {2}, 5}, // not whole decimal numbers
        {"99999999999,8", {8}, 1},    // too large for an int
        {"30,30,30", {30}, 0},        // repeats open once
    };
    for (const Case& c : cases) {
        UnlockTable table(31);
        EXPECT_EQ(OpenedList::Read(c.text, table), c.skipped) << c.text;
        EXPECT_EQ(table.OpenedIds(), c.opened) << c.text;
    }
}

// Id 5 is missing from the text and stays open, so loading a list cannot take back what is already
// opened.
TEST(OpenedListTest, ReadingJoinsAndNeverCloses) {
    UnlockTable table = TableWith(31, {0, 5});
    OpenedList::Read("0,1", table);
    EXPECT_EQ(table.OpenedIds(), (std::vector<int>{0, 1, 5}));
}

TEST(OpenedListTest, WriteThenReadGivesTheSameTable) {
    for (const std::vector<int>& ids : {std::vector<int>{3, 7}, {0, 1, 10}, {}, {0}}) {
        const UnlockTable original = TableWith(11, ids);
        UnlockTable copy(11);
        OpenedList::Read(OpenedList::Write(original), copy);
        // Comparing the flags covers the closed entries too, so an id opened by mistake would
        // show.
        EXPECT_EQ(copy.Flags(), original.Flags());
    }
}

// A wrong number of groups fails the read and leaves all four tables untouched, even where a group
// is valid by itself. Bad ids inside four groups do not fail it: "255|-1|7|x" is read and opens
// just the 7.
TEST(OpenedListTest, BannerPartsNeedExactlyFourGroups) {
    struct Case {
        std::string text;
        bool read;
        std::vector<std::vector<int>> opened;
    };
    const std::vector<Case> cases = {
        {"0,1|,4|254|,2", true, {{0, 1}, {4}, {254}, {2}}},
        {"|||", true, {{}, {}, {}, {}}},
        {"0,1|2", false, {{}, {}, {}, {}}},
        {"1|2|3|4|5", false, {{}, {}, {}, {}}},
        {"", false, {{}, {}, {}, {}}},
        {"255|-1|7|x", true, {{}, {}, {7}, {}}},
    };
    for (const Case& c : cases) {
        UnlockTables tables;
        EXPECT_EQ(OpenedList::ReadBannerParts(c.text, tables.BannerTables()), c.read) << c.text;
        const auto banner = tables.BannerTables();
        // The groups fill the tables in the order BannerTables returns them.
        for (std::size_t i = 0; i < banner.size(); ++i) {
            EXPECT_EQ(banner[i]->OpenedIds(), c.opened[i]) << c.text << " group " << i;
        }
    }
}

} // namespace
