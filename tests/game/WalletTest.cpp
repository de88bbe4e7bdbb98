/*
 * Follows coins through the wallet's separate sums: the lasting total, the coins of the running
 * round, the figure on show and the profit per visitor type. A credit joins the round and its
 * type's slot at once but reaches the shown figure only with ShowPendingCoins, which stands for
 * the end of a frame. EndLocalRound moves the round's coins into the total, and NewRound discards
 * what was not moved and clears the slots. The remaining tests cover spending, the upper limit of
 * the total and types without a slot.
 */
#include "gameplay/Wallet.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(WalletTest, EachCreditIsShownOnceAtTheEndOfItsFrame) {
    Wallet wallet;
    wallet.SetTotalCoins(1000);
    wallet.IncCoins(100, 0); // a ring hit
    EXPECT_EQ(wallet.GetShownWallet(), 1000) << "not shown before the frame step";
    wallet.ShowPendingCoins();
    EXPECT_EQ(wallet.GetShownWallet(), 1100);
    wallet.IncCoins(50, 3); // a visitor's payout, frames later in the same shot
    wallet.ShowPendingCoins();
    // The second call has nothing pending and must add nothing, or the figure would read 1200.
    wallet.ShowPendingCoins();
    EXPECT_EQ(wallet.GetShownWallet(), 1150);
    EXPECT_EQ(wallet.GetSessionCoins(), 150);
    EXPECT_EQ(wallet.GetTotalCoins(), 1000) << "round coins stay out of the wallet";
    EXPECT_EQ(wallet.GetVisitorProfit(0), 100);
    EXPECT_EQ(wallet.GetVisitorProfit(3), 50);
}

TEST(WalletTest, RoundEndMovesRoundCoinsIntoTheWalletAndShowsThemOnce) {
    Wallet wallet;
    wallet.SetTotalCoins(200);
    wallet.IncCoins(100, 0);
    wallet.ShowPendingCoins();
    wallet.IncCoins(30, 5); // chest payouts in the frame of the round's end
    // The 30 are still pending when the round's 130 join the 200. Showing them again afterwards
    // would give 360 instead of 330.
    wallet.EndLocalRound();
    wallet.ShowPendingCoins();
    EXPECT_EQ(wallet.GetTotalCoins(), 330);
    EXPECT_EQ(wallet.GetSessionCoins(), 0);
    EXPECT_EQ(wallet.GetShownWallet(), 330);
    EXPECT_EQ(wallet.GetVisitorProfit(5), 30) << "the scores screen still reads the round's slots";

    wallet.NewRound();
    wallet.ShowPendingCoins();
    EXPECT_EQ(wallet.GetShownWallet(), 330) << "the next round shows the new wallet";
    EXPECT_EQ(wallet.GetVisitorProfit(5), 0);
}

TEST(WalletTest, RoundStartDropsRoundCoinsNoRoundEndMoved) {
    Wallet wallet;
    wallet.IncCoins(500, 0);
    wallet.ShowPendingCoins();
    wallet.IncCoins(70, 0); // still pending when the round is left
    // Drops both the 500 already on show and the 70 still pending; neither may turn up in a later
    // frame.
    wallet.NewRound();
    wallet.ShowPendingCoins();
    EXPECT_EQ(wallet.GetTotalCoins(), 0);
    EXPECT_EQ(wallet.GetSessionCoins(), 0);
    EXPECT_EQ(wallet.GetShownWallet(), 0);
}

TEST(WalletTest, SpendingSucceedsOnlyWhenCovered) {
    struct Case {
        int balance;
        int price;
        bool paid;
        int left;
    };
    // The price is covered when it equals the balance, and a refused purchase leaves the balance
    // whole. Coins and crystals start from the same balance, so both follow one table.
    const Case cases[] = {{100, 100, true, 0},
                          {100, 101, false, 100},
                          {0, 1, false, 0},
                          {250, 40, true, 210},
                          {0, 0, true, 0}};
    for (const Case& c : cases) {
        Wallet wallet;
        wallet.SetTotalCoins(c.balance);
        wallet.SetTotalCrystals(c.balance);
        EXPECT_EQ(wallet.DecCoins(c.price), c.paid);
        EXPECT_EQ(wallet.GetTotalCoins(), c.left);
        EXPECT_EQ(wallet.DecCrystals(c.price), c.paid);
        EXPECT_EQ(wallet.GetTotalCrystals(), c.left);
    }
}

TEST(WalletTest, WalletAndCrystalsJoinAtOnceAndNeverWrap) {
    Wallet wallet;
    wallet.IncTotalCoins(40);
    wallet.IncCrystals(3);
    EXPECT_EQ(wallet.GetTotalCoins(), 40);
    EXPECT_EQ(wallet.GetShownWallet(), 40);
    EXPECT_EQ(wallet.GetTotalCrystals(), 3);

    wallet.SetTotalCoins(std::numeric_limits<int>::max() - 10);
    // The sum would pass the largest int by 199990, so it stops at that limit instead of turning
    // negative. The purchase below shows that the balance can still be spent.
    wallet.IncCoins(200000, 0);
    wallet.EndLocalRound();
    EXPECT_EQ(wallet.GetTotalCoins(), std::numeric_limits<int>::max());
    EXPECT_TRUE(wallet.DecCoins(1));
}

TEST(WalletTest, UnknownVisitorTypeStillPaysButCountsNowhere) {
    Wallet wallet;
    wallet.IncCoins(10, 9);
    wallet.IncCoins(10, -1);
    EXPECT_EQ(wallet.GetSessionCoins(), 20);
    // Covers the two odd types as well as all real slots, so neither a neighbouring slot nor slot
    // 0 may have taken the coins.
    for (int type = -1; type <= 9; ++type) {
        EXPECT_EQ(wallet.GetVisitorProfit(type), 0);
    }
}

} // namespace
