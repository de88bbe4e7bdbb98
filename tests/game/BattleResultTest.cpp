// The battle result strip on the scores screen: its outcome with its sound and achievements,
// the rank text, the counting of coins and crystals, the credits taken once at its first
// update, and the records it resets when destroyed.

#include "BattleTestField.h"

#include "TextLocalized/TextManager.h"
#include "gui/Events/BattleResult.h"
#include "gui/Events/RateUsEvent.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class BattleResultTest : public BattleTestField {
protected:
    /// The player's record holds that result; the rank already includes the change.
    static void Outcome(int rankBefore, int change, int coins, int crystals) {
        BattleResultPlayerStats& mine = MultiplayerGUI::GetPlayer1Stats();
        mine.m_deltaRank = change;
        mine.m_coins = coins;
        mine.m_crystals = crystals;
        MultiplayerGUI::SetMyRank(rankBefore + change);
    }
    bool Played(const std::string& name) const {
        const auto names = m_sounds.playedNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    static constexpr double DT = 1.0 / 60;
};

TEST_F(BattleResultTest, TheOutcomeFollowsTheRankChange) {
    struct Case {
        int rankBefore;
        int change;
        int mode;
        const char* textKey;
        const char* rankText;
        const char* sound; // none: silent
    };
    const Case cases[] = {
        {100, 12, BattleResult::WIN, "you_win", "100 <font color='#66FF00'>+12</font>", "win1"},
        {50, -7, BattleResult::LOOSE, "you_loose", "50 <font color='#990000'>-7</font>", "lose"},
        {80, 0, BattleResult::FAIL, "battle_fail", "80 <font color='#ffffff'>+0</font>", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textKey);
        Outcome(c.rankBefore, c.change, 0, 0);
        m_sounds.clear();
        const auto strip = std::make_shared<BattleResult>(0);
        EXPECT_EQ(BattleResult::GetMode(), c.mode);
        EXPECT_EQ(strip->GetBg()->color(), BattleResult::BAND_COLOR);
        EXPECT_EQ(c.sound != nullptr && Played(c.sound), c.sound != nullptr);
        EXPECT_FALSE(Played("win1") && c.mode != BattleResult::WIN);
        EXPECT_FALSE(Played("lose") && c.mode != BattleResult::LOOSE);
        strip->Update(DT);
        EXPECT_EQ(strip->GetText(), TextManager::getText(c.textKey));
        EXPECT_EQ(strip->GetRankText()->text(), c.rankText);
        strip->Destroy();
    }
}

TEST_F(BattleResultTest, AWonBattleOpensBothBattleAchievements) {
    Outcome(10, 1, 0, 0);
    std::make_shared<BattleResult>(0)->Destroy();
    EXPECT_EQ(m_services.games->unlocked(), (std::vector<std::string>{Game::ACH_11, Game::ACH_10}));
}

TEST_F(BattleResultTest, ALostBattleOpensTheRankedAchievementAndAFailedOneNone) {
    Outcome(10, 0, 0, 0);
    std::make_shared<BattleResult>(0)->Destroy();
    EXPECT_TRUE(m_services.games->unlocked().empty());
    Outcome(10, -1, 0, 0);
    std::make_shared<BattleResult>(0)->Destroy();
    EXPECT_EQ(m_services.games->unlocked(), std::vector<std::string>{Game::ACH_10});
}

TEST_F(BattleResultTest, CoinsCountUpByTenthsAndANegativeCrystalChangeShowsAtOnce) {
    TheGame().SetTotalCoins(1000);
    TheGame().SetTotalCrystals(40);
    Outcome(10, 3, 55, -25);
    const auto strip = std::make_shared<BattleResult>(0);
    std::vector<int> coins;
    std::vector<std::string> crystals;
    for (int i = 0; i < 30 && (coins.empty() || coins.back() != 55); ++i) {
        strip->Update(DT);
        coins.push_back(strip->GetCoinsShown());
        crystals.push_back(strip->GetCrystalsText()->text());
    }
    ASSERT_GE(coins.size(), 3u);
    EXPECT_EQ((std::vector<int>{coins[0], coins[1], coins[2]}), (std::vector<int>{5, 10, 14}));
    EXPECT_TRUE(std::is_sorted(coins.begin(), coins.end()));
    EXPECT_EQ(coins.back(), 55);
    EXPECT_EQ(strip->GetCoinsText()->text(), "+55");
    EXPECT_TRUE(std::all_of(crystals.begin(), crystals.end(),
                            [](const std::string& text) { return text == "-25"; }));
    // Credited once, at the first update: the balance drops by the stake.
    EXPECT_EQ(TheGame().GetTotalCoins(), 1055);
    EXPECT_EQ(TheGame().GetTotalCrystals(), 15);
    strip->Update(DT);
    EXPECT_EQ(TheGame().GetTotalCoins(), 1055);
    strip->Destroy();
}

TEST_F(BattleResultTest, DestroyResetsBothRecordsAndAStripNeverUpdatedCreditsNothing) {
    TheGame().SetTotalCoins(100);
    Outcome(10, 5, 40, 2);
    MultiplayerGUI::GetPlayer2Stats().m_deltaRank = -5;
    const auto unseen = std::make_shared<BattleResult>(0);
    unseen->Destroy();
    EXPECT_EQ(TheGame().GetTotalCoins(), 100);
    EXPECT_EQ(MultiplayerGUI::GetPlayer1Stats().m_deltaRank, 0);
    EXPECT_EQ(MultiplayerGUI::GetPlayer1Stats().m_coins, 0);
    EXPECT_EQ(MultiplayerGUI::GetPlayer2Stats().m_deltaRank, 0);
    // So the next strip, made before a new result, shows a failed battle.
    const auto next = std::make_shared<BattleResult>(0);
    EXPECT_EQ(BattleResult::GetMode(), BattleResult::FAIL);
    next->Destroy();
}

TEST_F(BattleResultTest, TheCreditsAreSavedAndTheRatingStripKnowsAWonBattle) {
    Outcome(10, 5, 40, 2);
    const auto strip = std::make_shared<BattleResult>(0);
    strip->Update(DT);
    const auto save = m_storage->open("Fletchwyn_1.02");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->getInt("m_totalCoins"), TheGame().GetTotalCoins());
    EXPECT_GE(Queued(PacketTypes::SAVE_GAME), 1);
    strip->Destroy();
    // A won battle with a score of 10 may ask for a rating; a lost one never does.
    EXPECT_TRUE(
        RateUsEvent::Decide(10, 10, 10, true, BattleResult::GetMode() == BattleResult::WIN, 0.1));
}

} // namespace
