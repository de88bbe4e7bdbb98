// The online state that the rest of the game reads: battle ids, rank and the search flag.

#include "gui/MultiplayerGUI.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(OnlineState, ResultsMustNameTheKeptBattleByBothIds) {
    // Before any room nothing is ours, not even a result naming −1 and −1.
    EXPECT_FALSE(MultiplayerGUI::CheckBattleIDs(-1, -1));
    MultiplayerGUI::SetBattleIDs(7, 9);
    struct Case {
        int first;
        int second;
        bool accepted;
    };
    for (const Case& c :
         {Case{7, 9, true}, Case{7, 5, false}, Case{4, 9, false}, Case{4, 5, false}}) {
        EXPECT_EQ(MultiplayerGUI::CheckBattleIDs(c.first, c.second), c.accepted)
            << c.first << "," << c.second;
    }
    MultiplayerGUI::SetBattleIDs(-1, -1);
    EXPECT_FALSE(MultiplayerGUI::CheckBattleIDs(-1, -1));
}

TEST(OnlineState, RankChangesAddUpAndSaturate) {
    MultiplayerGUI::SetMyRank(20);
    MultiplayerGUI::GetPlayer1Stats().m_deltaRank = -3;
    MultiplayerGUI::UpdateMyRank();
    EXPECT_EQ(MultiplayerGUI::GetMyRank(), 17);
    MultiplayerGUI::UpdateMyRank();
    EXPECT_EQ(MultiplayerGUI::GetMyRank(), 14);

    MultiplayerGUI::SetMyRank(std::numeric_limits<int>::min() + 1);
    MultiplayerGUI::UpdateMyRank();
    EXPECT_EQ(MultiplayerGUI::GetMyRank(), std::numeric_limits<int>::min());
    MultiplayerGUI::SetMyRank(std::numeric_limits<int>::max() - 1);
    MultiplayerGUI::GetPlayer1Stats().m_deltaRank = 5;
    MultiplayerGUI::UpdateMyRank();
    EXPECT_EQ(MultiplayerGUI::GetMyRank(), std::numeric_limits<int>::max());

    MultiplayerGUI::GetPlayer1Stats().Reset();
    MultiplayerGUI::SetMyRank(0);
}

} // namespace
