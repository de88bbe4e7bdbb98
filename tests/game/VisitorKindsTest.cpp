// The eight visitor kinds: what each counts, its threshold and payout by level, its round
// set-up, the payout pattern, the chance check, the record value, the chest's drops and lid,
// the earnings entry, and the chests' payout at the round's end.

#include "GameTestField.h"

#include "gameplay/Consts.h"
#include "gameplay/IngameCoin.h"
#include "gameplay/SeatGrid.h"
#include "gameplay/Visitors/BaseVisitor.h"
#include "gameplay/Visitors/FailVisitor.h"
#include "gameplay/Visitors/VisitorProfit.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Visitors are made directly, without a seat, and most tests call Update by hand, so that the
// frame in which a payout falls is known exactly. The totals by kind are kept in the game and add
// up over visitors of the same kind.
class VisitorKindsTest : public GameTestField {
protected:
    void SetUp() override {
        GameTestField::SetUp();
        // A round of no visitors: the stadium's own seats leave.
        game().GetSeatGrid()->DestroySeats_();
        // Starts a round after the seats are gone, so no visitor of the stadium adds to the totals
        // or chances.
        game().GameMode_(Game::LOCAL_PLAY);
        Frame();
    }
    // The reference is used until the test calls SetDead, which keeps a visitor from answering the
    // hits meant for the next one.
    BaseVisitor& Make(int type, int level) {
        BaseVisitor* visitor = BaseVisitor::Create(type);
        visitor->Create(level, {300, 300}, GameCamera::Sprite3().get(), nullptr);
        return *visitor;
    }
    /// The amounts of the coins made since `from` objects, of that type, in order.
    std::vector<int> CoinsSince(std::size_t from, int type) {
        // `from` is a size of the object list taken before the payout. It works as a position only
        // while no object before it is removed, so callers run no frame in between.
        std::vector<int> amounts;
        const auto& objects = game().GetObjects();
        for (std::size_t i = from; i < objects.size(); ++i) {
            const auto* coin = dynamic_cast<const IngameCoin*>(objects[i].get());
            if (coin != nullptr && coin->GetVisitorType() == type) {
                amounts.push_back(coin->GetAmount());
            }
        }
        return amounts;
    }
};

TEST_F(VisitorKindsTest, CountingKindsPayTheirLevelsCoinsAtTheirThreshold) {
    // The arrays are indexed by level - 1. Crystals left as {} are all zero, for the kinds that
    // pay coins only. For example, a critical-hit visitor of level 5 needs 10 events and then pays
    // 1200 coins and 4 crystals.
    struct Case {
        int type;
        std::array<int, 5> events;
        std::array<int, 5> coins;
        std::array<int, 5> crystals;
    };
    for (const Case& c : {
             Case{BaseVisitor::T_CRIT, {1, 3, 5, 7, 10}, {2, 24, 120, 336, 1200}, {0, 1, 2, 3, 4}},
             Case{BaseVisitor::T_TIMER, {1, 3, 5, 7, 10}, {1, 11, 50, 131, 450}, {}},
             Case{BaseVisitor::T_COUNT, {1, 3, 5, 7, 10}, {1, 7, 30, 73, 240}, {}},
             Case{BaseVisitor::T_GOLD_TARGET, {1, 1, 1, 1, 1}, {3, 9, 24, 45, 108}, {}},
             Case{BaseVisitor::T_INVIS, {1, 1, 1, 1, 1}, {6, 18, 48, 90, 216}, {}},
         }) {
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE("type " + std::to_string(c.type) + " level " + std::to_string(level));
            const auto l = static_cast<std::size_t>(level - 1);
            // Profits add up by kind, so without this the second level would be compared with the
            // sum of two.
            game().ResetSessionVisitorsProfits();
            BaseVisitor& v = Make(c.type, level);
            EXPECT_EQ(v.GetMaxCounter(), c.events[l]);
            const int crystals = game().GetTotalCrystals();
            // Stops one event before the threshold. With a threshold of 1 the loop does not run,
            // and the check covers an Update with nothing counted.
            for (int i = 1; i < c.events[l]; ++i) {
                v.IncCounter();
            }
            v.Update(1.0 / 60);
            EXPECT_EQ(game().GetVisitorProfit(c.type), 0) << "one event short";
            const std::size_t from = game().GetObjects().size();
            v.IncCounter();
            // Counting alone pays nothing; the threshold is checked in Update.
            v.Update(1.0 / 60);
            EXPECT_EQ(v.GetCounter(), 0);
            EXPECT_EQ(game().GetVisitorProfit(c.type), c.coins[l]);
            // The whole amount comes as a single coin object, whatever its size.
            EXPECT_EQ(CoinsSince(from, c.type), std::vector<int>{c.coins[l]});
            EXPECT_EQ(game().GetTotalCrystals() - crystals, c.crystals[l]);
            v.SetDead();
        }
    }
    // A number of events outside the table pays nothing.
    BaseVisitor& crit = Make(BaseVisitor::T_CRIT, 1);
    // The argument is a number of events and not a level: 4 is not among 1, 3, 5, 7 and 10, and
    // neither is 2.
    EXPECT_EQ(crit.GetGoldCount(4), 0);
    EXPECT_EQ(crit.GetCrystalCount(2), 0);
}

TEST_F(VisitorKindsTest, ChancesAreSummedOverTheRoundsVisitorsUntilTheNextRoundStart) {
    game().GameMode_(Game::LOCAL_PLAY);
    Make(BaseVisitor::T_GOLD_TARGET, 3);
    Make(BaseVisitor::T_GOLD_TARGET, 3);
    // Each gold-target visitor of level 3 adds 15.
    EXPECT_EQ(game().GetGoldTargetChance(), 30);
    // The new round clears the sum although the two visitors were never removed.
    game().GameMode_(Game::LOCAL_PLAY);
    EXPECT_EQ(game().GetGoldTargetChance(), 0);
}

TEST_F(VisitorKindsTest, APayoutClearsTheWholeCountOnceAndReplaysTheClips) {
    BaseVisitor& v = Make(BaseVisitor::T_COUNT, 2); // 3 hits a payout
    // Two hits more than the threshold of 3. The extra ones are not carried over: the counter goes
    // to 0, not 2, and the payout of 7 comes once.
    for (int i = 0; i < 5; ++i) {
        v.IncCounter();
    }
    v.Update(1.0 / 60);
    EXPECT_EQ(v.GetCounter(), 0) << "whatever it had reached";
    EXPECT_EQ(game().GetVisitorProfit(BaseVisitor::T_COUNT), 7);
    // Frame 0 and playing means that the clip was started again from its beginning.
    EXPECT_EQ(v.GetMouth()->currentFrame(), 0);
    EXPECT_TRUE(v.GetMouth()->playing());
    EXPECT_EQ(v.GetHands()->currentFrame(), 0);
    // Two seconds of updates let the clips run out to their last frame.
    for (int i = 0; i < 120; ++i) {
        v.Update(1.0 / 60);
    }
    EXPECT_EQ(v.GetMouth()->currentFrame(), v.GetMouth()->numFrames() - 1) << "back at rest";

    // Two hits in one frame at a threshold of 1: one payout.
    BaseVisitor& one = Make(BaseVisitor::T_COUNT, 1);
    one.IncCounter();
    one.IncCounter();
    one.Update(1.0 / 60);
    // The second Update finds the counter at 0, so the extra hit does not pay late.
    one.Update(1.0 / 60);
    EXPECT_EQ(game().GetVisitorProfit(BaseVisitor::T_COUNT), 7 + 1);
}

TEST_F(VisitorKindsTest, TimerCountsOnlyHitsInsideTheWindowAndLosesThemWhenItCloses) {
    BaseVisitor& one = Make(BaseVisitor::T_TIMER, 1);
    // Even with a threshold of 1 this hit pays nothing, since it only opens the window.
    game().ArrowHit();
    Frame();
    EXPECT_EQ(game().GetVisitorProfit(BaseVisitor::T_TIMER), 0) << "the first hit opens it";
    game().ArrowHit();
    Frame();
    EXPECT_EQ(game().GetVisitorProfit(BaseVisitor::T_TIMER), 1);
    // Left alive, this visitor would go on paying for the hits below and spoil the sum at the end.
    one.SetDead();

    BaseVisitor& three = Make(BaseVisitor::T_TIMER, 3); // 5 counted hits
    // The window opened above is still running and belongs to the game, not to one visitor, so the
    // new visitor counts all four hits, the first included.
    for (int i = 0; i < 4; ++i) {
        game().ArrowHit();
        Frames(60); // a second between hits
    }
    EXPECT_EQ(three.GetCounter(), 4);
    // Six seconds without a hit close the window, and the four hits counted are lost one short of
    // the payout.
    Frames(6 * 60); // the window runs out
    EXPECT_EQ(three.GetCounter(), 0);
    game().ArrowHit(); // opens a new chain, not counted
    // Five hits half a second apart all fall inside the new window and reach the threshold of 5,
    // which pays 50 on top of the 1 from before.
    for (int i = 0; i < 5; ++i) {
        Frames(30);
        game().ArrowHit();
    }
    Frame();
    EXPECT_EQ(game().GetVisitorProfit(BaseVisitor::T_TIMER), 1 + 50);
}

TEST_F(VisitorKindsTest, ChanceVisitorPaysOnAboutHalfOfItsChecks) {
    BaseVisitor& v = Make(BaseVisitor::T_CHANCE, 5);
    constexpr int checks = 400;
    for (int i = 0; i < checks; ++i) {
        v.IncCounter();
        v.Update(1.0 / 60);
        // The count is cleared by each check, whether it paid or not.
        ASSERT_EQ(v.GetCounter(), 0);
    }
    const int paid = game().GetVisitorProfit(BaseVisitor::T_CHANCE);
    // A payout at level 5 is 48 coins, so the total divided by 48 is the number of checks that
    // paid.
    EXPECT_EQ(paid % 48, 0);
    // 400 even chances give 200 on average with a standard deviation of 10, so 40 is four
    // deviations and a chance failure is very rare.
    EXPECT_NEAR(paid / 48, checks / 2, 40);
    EXPECT_FALSE(v.GetMouth()) << "the chance kind has hands but no mouth";
}

TEST_F(VisitorKindsTest, RecordVisitorPaysAShareOfTheScoreThatCountsTheTenthHit) {
    struct Case {
        int level;
        int first;
        int second;
    };
    for (const Case c : {Case{1, 10, 20}, Case{3, 80, 160}, Case{5, 360, 720}}) {
        // A new round for each level, so that the score, the hits and the profits start from zero.
        game().GameMode_(Game::LOCAL_PLAY);
        BaseVisitor& v = Make(BaseVisitor::T_RECORD, c.level);
        for (int hit = 1; hit <= 20; ++hit) {
            // The score has to rise before the hit is counted, or the payout at the tenth hit
            // would be worked out from a score of nine.
            game().IncScore(); // the contact scores and counts the hit together
            game().ArrowHit();
            v.Update(1.0 / 60);
            if (hit == 10) {
                EXPECT_EQ(game().GetVisitorProfit(BaseVisitor::T_RECORD), c.first);
            }
        }
        // The profit holds both payouts. At level 1 the tenth hit pays 10 and the twentieth, at
        // twice the score, pays 20, which makes 30.
        EXPECT_EQ(game().GetVisitorProfit(BaseVisitor::T_RECORD), c.first + c.second)
            << "level " << c.level;
    }
}

TEST_F(VisitorKindsTest, ChestsPayTheirShareInAsManyDropsAsTheirLevel) {
    struct Case {
        int level;
        int score;
        std::vector<int> drops;
    };
    // The amount is the level's share of the score's coins, split over the drops. At level 5 a
    // score of 1 gives 100 × 0.18 = 18, dropped as 3, 4, 3, 4 and 4. At level 4 a score of 2 gives
    // 16.6 and drops 16. A score of 0 drops nothing and leaves the lid shut.
    for (const Case& c : {Case{3, 7, {11, 12, 11}}, Case{5, 1, {3, 4, 3, 4, 4}}, Case{5, 0, {}},
                          Case{1, 1, {1}}, Case{2, 1, {11, 12}}, Case{3, 1, {1, 2, 2}},
                          Case{4, 2, {4, 4, 4, 4}}, Case{1, 30, {30}}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " score " + std::to_string(c.score));
        auto& chest = static_cast<FailVisitor&>(Make(BaseVisitor::T_FAIL, c.level));
        // Taken after the chest is made, so only what the payout adds is looked at.
        const std::size_t from = game().GetObjects().size();
        chest.GiveMoney(c.score * Consts::COINS_FOR_HIT);
        EXPECT_EQ(CoinsSince(from, BaseVisitor::T_FAIL), c.drops);
        EXPECT_EQ(chest.IsLidOpen(), !c.drops.empty());
        const std::size_t after = game().GetObjects().size();
        chest.GiveMoney(c.score * Consts::COINS_FOR_HIT);
        EXPECT_EQ(game().GetObjects().size(), after) << "a chest pays once";
        chest.SetDead();
    }
    // The shares do not rise with the level: level 2 has the largest, so each is checked by
    // itself.
    const std::array<double, 5> shares = {0.01, 0.23, 0.05, 0.083, 0.18};
    for (int level = 1; level <= 5; ++level) {
        auto& chest = static_cast<FailVisitor&>(Make(BaseVisitor::T_FAIL, level));
        EXPECT_DOUBLE_EQ(chest.GetMultipler(), shares[static_cast<std::size_t>(level - 1)]);
        EXPECT_FALSE(chest.GetMouth());
        EXPECT_FALSE(chest.GetHands());
        chest.SetDead();
    }
}

TEST_F(VisitorKindsTest, AChestsLidRisesAThirdOfItsWidthThenShutsAndTheHeadStopsBobbing) {
    auto& chest = static_cast<FailVisitor&>(Make(BaseVisitor::T_FAIL, 4));
    const double rest = chest.GetOriginalHeadY();
    // Y grows downwards, so the open position is the smaller number.
    const double open = rest - chest.GetHeadSprite()->width() / 3;
    // Any payout above zero opens the lid; at level 4 this one is 83 coins.
    chest.GiveMoney(1000);
    double highest = chest.GetHeadSprite()->y();
    int frames = 0;
    while (chest.IsLidOpen() && frames < 600) {
        const double before = chest.GetHeadSprite()->y();
        chest.Update(1.0 / 60);
        highest = std::min(highest, static_cast<double>(chest.GetHeadSprite()->y()));
        if (frames == 0) {
            // The lid is eased: each update covers a tenth of the distance left, so with 30 units
            // to go the first step is 3.
            EXPECT_NEAR(chest.GetHeadSprite()->y(), before + (open - before) * 0.1, 1e-3);
        }
        ++frames;
    }
    EXPECT_LT(frames, 600);
    // Easing only comes near its goal, so the lid counts as open, and later as shut, within one
    // unit of it.
    EXPECT_LT(highest, open + 1);
    EXPECT_GT(chest.GetHeadSprite()->y() + 1, rest);
    const float shut = chest.GetHeadSprite()->y();
    for (int i = 0; i < 60; ++i) {
        chest.Update(1.0 / 60);
    }
    EXPECT_FLOAT_EQ(chest.GetHeadSprite()->y(), shut) << "the lid stays and the bob has stopped";
}

TEST_F(VisitorKindsTest, TheRoundsEndPaysTheLastHitAndTheChestsIntoTheRoundCoins) {
    BaseVisitor& count = Make(BaseVisitor::T_COUNT, 1);
    auto& chest = static_cast<FailVisitor&>(Make(BaseVisitor::T_FAIL, 2));
    for (int i = 0; i < 3; ++i) {
        game().IncScore();
    }
    Frame();
    // Both amounts are read after the frame has run, so the only coins still to come are those
    // paid by the end of the round.
    const int wallet = game().GetTotalCoins();
    const int round = game().GetSessionCoins();
    // No Update follows, so the hit is still waiting in the counter when End is called, and End
    // has to pay it.
    count.IncCounter(); // a second arrow's hit in the frame of the miss
    game().End();
    EXPECT_TRUE(chest.HasPaid());
    EXPECT_EQ(game().GetVisitorProfit(BaseVisitor::T_FAIL), 69) << "0.23 of 300";
    EXPECT_EQ(game().GetVisitorProfit(BaseVisitor::T_COUNT), 1);
    // The coins of the round so far, 69 from the chest and 1 from the count visitor are all added
    // to the wallet.
    EXPECT_EQ(game().GetTotalCoins(), wallet + round + 69 + 1) << "both joined the wallet";
}

TEST_F(VisitorKindsTest, AnEarningsEntryShowsTheCoinsAfterTheKindsHead) {
    VisitorProfit entry(BaseVisitor::T_CRIT, 1200);
    EXPECT_EQ(entry.GetText()->text(), ": 1200");
    EXPECT_FLOAT_EQ(entry.GetText()->x(), 39);
    EXPECT_EQ(entry.GetText()->fontName(), "TF2 Build");
    EXPECT_EQ(entry.GetText()->fontSize(), 40);
    EXPECT_EQ(entry.GetText()->color(), 0xFFCC00u);
    ASSERT_EQ(entry.numChildren(), 2);
    const platform::Rect icon = entry.childAt(0)->bounds(&entry);
    // The head is scaled to fit a box 39 wide and 47 high, to the left of where the text begins;
    // the extra 0.01 allows for rounding.
    EXPECT_LE(icon.right(), 39.01f);
    EXPECT_LE(icon.bottom(), 47.01f);
    EXPECT_GE(icon.x, 0);
}

TEST_F(VisitorKindsTest, AVisitorWithoutPicturesStillCountsAndPays) {
    // The store is a static shared with the other tests, so it is kept here and put back at the
    // end.
    platform::TextureStore* store = Root::sAssets;
    Root::sAssets = nullptr;
    BaseVisitor& v = Make(BaseVisitor::T_INVIS, 2);
    EXPECT_FALSE(v.GetBodyImg());
    EXPECT_FALSE(v.GetEyes());
    EXPECT_EQ(game().GetInvisTargetChance(), 10);
    // The hit is reported to the game, which passes it on to the visitor; the 18 coins are the
    // usual payout of level 2.
    game().InvisTargetHit();
    v.Update(1.0 / 60);
    EXPECT_EQ(game().GetVisitorProfit(BaseVisitor::T_INVIS), 18);
    v.SetDead();
    Frame();
    Root::sAssets = store;
}

} // namespace
