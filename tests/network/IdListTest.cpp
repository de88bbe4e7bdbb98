// The opened-id list text that the game and the server both read and write: the server's
// unions of a stored and an uploaded list, bounded to the table.

#include "network/codec/IdList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(IdList, JoinIsTheBoundedUnionInTheWritersForm) {
    struct Case {
        const char* stored;
        const char* uploaded;
        const char* joined;
    };
    const std::vector<Case> cases = {
        {"0,1", ",4,1", "0,1,4"},       // id 0 bare, the rest after ","
        {",3", ",2", ",2,3"},           // no id 0: the text begins with ","
        {"", "", ""},                   //
        {"0,30,31,-1", ",7", "0,7,30"}, // a damaged stored list loses only its bad pieces
        {"0", "x,5,,99999999999", "0,5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IdList::Join(c.stored, c.uploaded, 31), c.joined)
            << c.stored << " + " << c.uploaded;
    }
}

TEST(IdList, ParseCountsOnlyNonEmptyPiecesItSkips) {
    const IdList::Parsed parsed = IdList::Parse(",9,2,,2,11,a", 11);
    EXPECT_EQ(parsed.ids, (std::vector<int>{2, 9}));
    EXPECT_EQ(parsed.skipped, 2);
    EXPECT_EQ(IdList::Write({9, 0, 2, 2}), "0,2,9");
}

TEST(IdList, BannerPartsJoinGroupByGroupOnlyFromAFourGroupUpload) {
    struct Case {
        const char* stored;
        const char* uploaded;
        const char* joined;
    };
    const std::vector<Case> cases = {
        {"0,1|0|0|0", ",2|,3|254|255", "0,1,2|0,3|0,254|0"},
        {"0|0", "1|2|3|4", "0,1|0,2|,3|,4"}, // missing stored groups count as empty
        {"0|0|0|0", "1|2|3", "0|0|0|0"},     // not four groups: the stored text stays
        {"0|0|0|0", "1|2|3|4|5", "0|0|0|0"},
        {"x,0", "|||", "0|||"}, // a damaged stored text comes back in the writer's form
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IdList::JoinBannerParts(c.stored, c.uploaded), c.joined)
            << c.stored << " + " << c.uploaded;
    }
}

} // namespace
