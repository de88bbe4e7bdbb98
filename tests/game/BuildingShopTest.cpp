// The building screen's money side inside the whole application: prices and enabling, the
// buy, build, sell and upgrade presses with their sounds, coins, packets and achievements,
// and the all-kinds achievement of adding seats.

#include "ScaffoldTestSupport.h"

#include "gameplay/BaseSeat.h"
#include "gameplay/City.h"
#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/SeatGrid.h"
#include "gui/BuildSeatButton.h"
#include "gui/BuildingGUI.h"
#include "gui/IngameGUI.h"
#include "gui/UpCityButton.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"
#include "network/codec/PacketTypes.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::TouchPhase;
using Kinds = std::array<int, 5>;
using Flags = std::array<bool, 5>;

/// The price of the next seat when `owned` of the kind stand: base × √(owned + 1), cut.
int NextPrice(int base, int owned) {
    // With base 2000, one owned gives 2828.43, cut to 2828, two give 3464 and three give 4000.
    // With none owned the price is the base itself.
    return static_cast<int>(std::sqrt(static_cast<double>(owned + 1)) * base);
}

// Plays the shop as a user would: Open() prepares wallet and level before the screen is built, the
// touch helpers press the buttons by their reported rectangles, and the readers collect prices,
// enabled states and queued packets for comparison. Each touch runs a frame, so its effect is
// there when the helper returns. Rows of buttons change in the frame's step, which is why tests
// often run one more frame before they read the next rectangle.
class BuildingShopTest : public ScaffoldTest {
protected:
    void SetUp() override {
        ScaffoldTest::SetUp();
        Net::StopReconnect();
    }
    /// A new player (one kind-1 seat at (400, 350) on the level-1 grid) with those coins,
    /// the stadium at `level`, the building screen open for a frame.
    Game& Open(int coins, int level = 1) {
        // Coins and level are set before BuildingMode(), because the open screen does not enable
        // buttons for coins that arrive later from elsewhere.
        Start();
        RunToField();
        Net::StopReconnect();
        Game& game = *Game::Self();
        // Adds the difference, which may be negative, so the wallet ends at exactly `coins`
        // whatever a new player starts with.
        game.IncTotalCoins(coins - game.GetTotalCoins());
        // City and grid each hold a level of their own, so both are set to the same value.
        game.GetCity()->SetLvl(level);
        game.GetSeatGrid()->SetLevel(level);
        game.BuildingMode();
        m_host->Frame();
        EXPECT_NE(game.GetBuildingGUI(), nullptr);
        return game;
    }
    BuildingGUI& Screen() { return *Game::Self()->GetBuildingGUI(); }
    SeatGrid& Grid() { return *Game::Self()->GetSeatGrid(); }
    // The id tells fingers apart: tests with two fingers pass 1 for the second while finger 0
    // keeps its press.
    void Touch(TouchPhase phase, float x, float y, int id = 0) {
        m_host->stage().queueStageTouch(phase, x, y, id);
        m_host->Frame();
    }
    /// A press and release on the middle of the rectangle, a frame each.
    void TapRect(const platform::Rect& r) {
        // A hidden button is taken to have no width. The ASSERT leaves only this helper, so the
        // calling test still goes on to its own checks.
        ASSERT_GT(r.w, 0) << "the button is not shown";
        Touch(TouchPhase::Began, r.x + r.w / 2, r.y + r.h / 2);
        Touch(TouchPhase::Ended, r.x + r.w / 2, r.y + r.h / 2);
    }
    /// Buys a seat of the kind and builds it where it was put.
    void BuyAndBuild(int kind) {
        // The buy only puts the seat up for placing. The extra frame lets the build row appear
        // before its rectangle is read.
        TapRect(Screen().GetBuyRect(kind));
        m_host->Frame();
        TapRect(Screen().GetBuildRect());
    }
    /// Takes the placed seat by a tap on its middle.
    void TakeSeat(const BaseSeat& seat) {
        // A cell is 50 pixels wide and high, so 25 is its middle. Press and release share one
        // point, so the seat is selected without being moved.
        const platform::Point at = seat.GetPos();
        Touch(TouchPhase::Began, at.x + 25, at.y + 25);
        Touch(TouchPhase::Ended, at.x + 25, at.y + 25);
    }
    // Kinds count from 1 and the array from 0, so kind 1's price is at index 0.
    Kinds Prices() {
        Kinds out{};
        for (int kind = 1; kind <= 5; ++kind) {
            out[static_cast<std::size_t>(kind - 1)] = Screen().GetBuySeatButton(kind)->Price();
        }
        return out;
    }
    // Index 0 is kind 1 here too, so the result lines up with Prices().
    Flags Enabled() {
        Flags out{};
        for (int kind = 1; kind <= 5; ++kind) {
            out[static_cast<std::size_t>(kind - 1)] = Screen().GetBuySeatButton(kind)->GetEnable();
        }
        return out;
    }
    std::string Gain() { return Game::Self()->GetIngameGUI()->GetNewCoinsText()->text(); }
    // Keeps the queue's order, front first, so a comparison checks the sending order as well as
    // the types.
    std::vector<int> QueuedTypes() {
        std::vector<int> types;
        for (const auto& entry : Net::GetSendBuffer().GetQueue()) {
            types.push_back(entry.type);
        }
        return types;
    }
    // The frame gives the application a step to take in the sign-in before the test goes on.
    void SignIn() {
        m_services.games->signIn();
        m_host->Frame();
        Net::StopReconnect();
    }
};

TEST_F(BuildingShopTest, PricesAndEnablingFollowTheWalletAndTheFreeSpots) {
    // Level 1 is a 5 x 2 grid with the kind-1 seat at cell (1, 1): kinds 4 and 5 never fit.
    const Kinds prices = {2828, 7000, 20000, 39000, 96000};
    struct Case {
        const char* what;
        int coins;
        int level;
        Flags enabled;
        bool upgrade;
    };
    // Each case isolates one limit: 2827 and 2828 lie on both sides of kind 1's price, 500000
    // covers every kind so only the space decides, and 14000 pays for the upgrade and kinds 1 and
    // 2 but not for kind 3 at 20000.
    for (const Case& c : {
             Case{"no coins", 0, 1, {false, false, false, false, false}, false},
             Case{"one short of kind 1", 2827, 1, {false, false, false, false, false}, false},
             Case{"exactly kind 1", 2828, 1, {true, false, false, false, false}, false},
             Case{"rich on level 1", 500000, 1, {true, true, true, false, false}, true},
             Case{"rich on level 4", 500000, 4, {true, true, true, true, true}, true},
             Case{"exactly the upgrade", 14000, 1, {true, true, false, false, false}, true},
         }) {
        m_app.reset();
        Open(c.coins, c.level);
        m_host->Frames(2); // the free-spot test of the first frames disables, never enables
        EXPECT_EQ(Prices(), prices) << c.what;
        EXPECT_EQ(Enabled(), c.enabled) << c.what;
        ASSERT_NE(Screen().GetUpCityButton(), nullptr);
        EXPECT_EQ(Screen().GetUpCityButton()->GetButton().enabled(), c.upgrade) << c.what;
        const int upgradePrices[] = {14000, 30000, 42000, 62500};
        // The upgrade price belongs to the current level, so level 1 reads index 0 and level 4
        // reads index 3.
        EXPECT_EQ(Screen().GetUpCityButton()->Price(), upgradePrices[c.level - 1]) << c.what;
        // This is the price of the next seat of that kind, not what a sale would pay now: selling
        // the only kind-1 seat brings 2000.
        EXPECT_EQ(Screen().GetSeatPrice(*Grid().GetSeats()[0]), 2828) << c.what;
    }

    // A full grid disables an affordable kind; coins from elsewhere enable nothing until the
    // next price update.
    m_app.reset();
    Start();
    RunToField();
    Game& game = *Game::Self();
    // Fills the nine empty cells: columns at x 350 to 550, rows at y 300 and 350. Cell (1, 1) is
    // left out because the starting seat stands there, at (350 + 50, 300 + 50).
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 2; ++row) {
            if (column != 1 || row != 1) {
                Grid().AddSeat(BaseSeat::CreateSeat(1, 350.f + 50 * column, 300.f + 50 * row));
            }
        }
    }
    // Far more than any price, so only the lack of a free cell can disable the buttons.
    game.IncTotalCoins(1000000);
    game.BuildingMode();
    m_host->Frames(2);
    EXPECT_EQ(Enabled(), (Flags{false, false, false, false, false})) << "no free cell";
    // Ten kind-1 seats stand, so the next costs √11 × 2000, cut to 6633.
    EXPECT_EQ(Prices()[0], NextPrice(2000, 10));
}

TEST_F(BuildingShopTest, TheFreeSpotTestNeverEnablesAButton) {
    Game& game = Open(0);
    m_host->Frames(2);
    // Now enough for every kind, and kinds 1 to 3 would fit on level 1, so a free-spot test able
    // to enable would turn three buttons on.
    game.IncTotalCoins(100000);
    Touch(TouchPhase::Began, 700, 200); // the background: the free-spot test is due again
    Touch(TouchPhase::Ended, 700, 200);
    m_host->Frames(2);
    EXPECT_EQ(Enabled(), (Flags{false, false, false, false, false}));
}

TEST_F(BuildingShopTest, TheCoinIconStandsFifteenPixelsLeftOfThePriceAfterEveryUpdate) {
    Open(200000);
    const BuildSeatButton& buy = *Screen().GetBuySeatButton(1);
    const UpCityButton& upgrade = *Screen().GetUpCityButton();
    auto check = [](platform::TextField& text, const platform::Image& coin, const char* what) {
        // The price is centred in its box, so half the unused width is the margin left of the
        // text. With a box of 100 and text of 40 the text starts 30 in and the coin stands 15 in.
        EXPECT_FLOAT_EQ(coin.x(), text.x() + (text.boxWidth() - text.textWidth()) / 2 - 15) << what;
        EXPECT_FLOAT_EQ(coin.y(), text.y() + text.boxHeight() / 2 + 1) << what;
    };
    EXPECT_EQ(buy.GetCostText().text(), "2828");
    check(buy.GetCostText(), buy.GetCoinIcon(), "buy");
    check(upgrade.GetCostText(), upgrade.GetCoinIcon(), "upgrade");
    TapRect(Screen().GetUpgradeRect()); // 30000 now, and kind 1 stays at four digits
    BuyAndBuild(1);
    BuyAndBuild(1);
    EXPECT_EQ(upgrade.GetCostText().text(), "30000");
    check(upgrade.GetCostText(), upgrade.GetCoinIcon(), "upgrade after the upgrade");
    // These cost 7000, 9899 and 12124. With three owned the next price is 14000, so the text grows
    // from four digits to five and the coin has to move with it.
    for (int i = 0; i < 3; ++i) {
        BuyAndBuild(2);
    }
    const BuildSeatButton& second = *Screen().GetBuySeatButton(2);
    EXPECT_EQ(second.GetCostText().text(), std::to_string(NextPrice(7000, 3)));
    check(second.GetCostText(), second.GetCoinIcon(), "five digits");
    // One starting seat and two built make three, and √4 × 2000 is 4000.
    EXPECT_EQ(buy.GetCostText().text(), "4000");
    check(buy.GetCostText(), buy.GetCoinIcon(), "buy after builds");
}

TEST_F(BuildingShopTest, ADisabledBuyButtonIgnoresEveryTouchSilently) {
    // One coin short of kind 1's 2828, so the button is disabled from the start.
    Open(2827);
    m_sounds.clear();
    const platform::Rect r = Screen().GetBuyRect(1);
    Touch(TouchPhase::Began, r.x + 10, r.y + 10);
    Touch(TouchPhase::Moved, r.x + 20, r.y + 20);
    Touch(TouchPhase::Ended, r.x + 20, r.y + 20);
    EXPECT_TRUE(m_sounds.playedNames().empty());
    EXPECT_EQ(Screen().GetCurrSeat(), nullptr);
}

TEST_F(BuildingShopTest, ABuyPutsANewSeatOnAFreeCellDrawnUniformlyAndPaysNothing) {
    Game& game = Open(10000);
    m_sounds.clear();
    TapRect(Screen().GetBuyRect(1));
    EXPECT_EQ(m_sounds.playedNames(), (std::vector<std::string>{"buttonDown", "buttonUp"}));
    const BaseSeat* seat = Screen().GetCurrSeat();
    ASSERT_NE(seat, nullptr);
    EXPECT_FALSE(seat->GetAddedInGame());
    EXPECT_EQ(Screen().GetMode(), BuildingGUI::M_PLACE_NEW);
    EXPECT_EQ(game.GetTotalCoins(), 10000);
    EXPECT_EQ(Grid().GetSeats().size(), 1u);

    // Every free cell of the 5 x 2 grid but the standing seat's, each about as often.
    std::map<std::pair<float, float>, int> spots;
    const int buys = 270;
    for (int i = 0; i < buys; ++i) {
        TapRect(Screen().GetBuyRect(1));
        m_host->Frame();
        const platform::Point at = Screen().GetCurrSeat()->GetPos();
        ++spots[{at.x, at.y}];
    }
    EXPECT_EQ(spots.size(), 9u);
    EXPECT_EQ(spots.count({400.f, 350.f}), 0u) << "the standing seat's cell";
    // About 30 each; a third of that is nearly four standard deviations below, so the bound
    // holds for any fair draw yet fails a draw that favours some cells.
    for (const auto& [at, count] : spots) {
        EXPECT_GE(count, buys / 9 / 3) << at.first << "," << at.second;
        EXPECT_GE(at.first, 350.f);
        EXPECT_LE(at.first, 550.f);
    }
    EXPECT_EQ(game.GetTotalCoins(), 10000);

    // Cancel and exit both leave the wallet as it was.
    TapRect(Screen().GetCancelRect());
    EXPECT_EQ(Screen().GetCurrSeat(), nullptr);
    TapRect(Screen().GetBuyRect(1));
    TapRect(Screen().GetExitRect());
    EXPECT_EQ(game.GetTotalCoins(), 10000);
    EXPECT_EQ(Grid().GetSeats().size(), 1u);
}

TEST_F(BuildingShopTest, ASecondBuyReplacesTheSeatBeingPlacedAndAShortWalletLeavesNone) {
    Game& game = Open(10000, 2);
    m_host->Frame();
    TapRect(Screen().GetBuyRect(1));
    m_host->Frame();
    // The sprite is held on its own because the next buy replaces the seat. Its missing parent
    // then shows that it left the display.
    const auto first = Screen().GetCurrSeat()->GetSprite();
    TapRect(Screen().GetBuyRect(2));
    m_host->Frame();
    ASSERT_NE(Screen().GetCurrSeat(), nullptr);
    EXPECT_EQ(Screen().GetCurrSeat()->GetLvl(), 2);
    EXPECT_EQ(first->parent(), nullptr) << "the kind-1 seat is gone";
    EXPECT_TRUE(Screen().IsBuildRowShown());

    // The wallet shrank after the prices were shown: the button still looks enabled, the
    // press sounds and drops the seat being placed, and no new one comes.
    ASSERT_TRUE(game.DecCoins(5000));
    m_sounds.clear();
    TapRect(Screen().GetBuyRect(2));
    EXPECT_EQ(m_sounds.playedNames(), (std::vector<std::string>{"buttonDown", "buttonUp"}));
    EXPECT_EQ(Screen().GetCurrSeat(), nullptr);
    // The fit mark follows in the frame's step, so one frame passes before it is checked.
    m_host->Frame();
    EXPECT_FALSE(Screen().IsFitMarkShown());
}

TEST_F(BuildingShopTest, ABuildPaysTheShownPriceAddsTheSeatAndUnlocksTheFirstSeat) {
    Game& game = Open(10000);
    SignIn();
    TapRect(Screen().GetBuyRect(1));
    m_host->Frame();
    BaseSeat* seat = Screen().GetCurrSeat();
    const platform::Point at = seat->GetPos();
    m_sounds.clear();
    TapRect(Screen().GetBuildRect());
    EXPECT_EQ(m_sounds.playedNames(),
              (std::vector<std::string>{"buttonDown", "buttonUp", "place_seat"}));
    EXPECT_EQ(game.GetTotalCoins(), 10000 - 2828);
    EXPECT_EQ(Gain(), IngameGUI::FormatGain(-2828));
    ASSERT_EQ(Grid().GetSeats().size(), 2u);
    // The same object moves from the screen into the grid, so `seat` stays usable after the build.
    EXPECT_EQ(Grid().GetSeats()[1].get(), seat) << "joins the end of the stadium";
    EXPECT_TRUE(seat->GetAddedInGame());
    EXPECT_TRUE(seat->IsInBuildingMode()) << "keeps taking touches as a placed seat";
    EXPECT_EQ(seat->GetPos().x, at.x);
    EXPECT_EQ(Screen().GetCurrSeat(), nullptr);
    // Two kind-1 seats stand now, so the shown price rises from 2828 to 3464.
    EXPECT_EQ(Prices()[0], NextPrice(2000, 2));
    EXPECT_EQ(m_services.games->unlocked(), std::vector<std::string>{Game::ACH_8});
    EXPECT_TRUE(game.IsAchievementOpened(7));
    // A tap must now select the seat as a standing one, which switches the screen from placing to
    // updating.
    TakeSeat(*seat);
    EXPECT_EQ(Screen().GetMode(), BuildingGUI::M_UPDATE_EXISTING);
}

TEST_F(BuildingShopTest, ABuildIsRefusedWhereTheSeatNoLongerFitsOrTheWalletIsShort) {
    Game& game = Open(10000);
    TapRect(Screen().GetBuyRect(1));
    m_host->Frame();
    ASSERT_TRUE(Screen().IsBuildRowShown());
    BaseSeat* fresh = Screen().GetCurrSeat();
    const platform::Rect build = Screen().GetBuildRect();
    // The build press is held while a second finger drags the new seat onto the old one.
    Touch(TouchPhase::Began, build.x + build.w / 2, build.y + build.h / 2);
    // The place where the seat fits is remembered, as the seat must come back here when it is let
    // go over another.
    const platform::Point at = fresh->GetPos();
    Touch(TouchPhase::Began, at.x + 25, at.y + 25, 1);
    // The finger holds the seat by its middle, so (425, 375) puts its corner on (400, 350),
    // exactly on the starting seat.
    Touch(TouchPhase::Moved, 425, 375, 1);
    ASSERT_EQ(fresh->GetPos().x, 400);
    ASSERT_EQ(fresh->GetPos().y, 350);
    // The build is decided when the press ends, so the fit is tested against where the seat is now
    // and not where it was when the press began.
    Touch(TouchPhase::Ended, build.x + build.w / 2, build.y + build.h / 2);
    EXPECT_EQ(game.GetTotalCoins(), 10000);
    EXPECT_EQ(Grid().GetSeats().size(), 1u);
    EXPECT_EQ(Screen().GetCurrSeat(), fresh) << "still being placed";
    Touch(TouchPhase::Ended, 425, 375, 1);
    EXPECT_EQ(fresh->GetPos().x, at.x) << "let go where it does not fit: back it goes";
    EXPECT_EQ(fresh->GetPos().y, at.y);

    // Fitting again, but the wallet no longer covers the price.
    m_host->Frame();
    ASSERT_TRUE(Screen().IsBuildRowShown());
    // 2000 coins remain, less than the 2828 asked, although the build row is already showing.
    ASSERT_TRUE(game.DecCoins(8000));
    TapRect(Screen().GetBuildRect());
    EXPECT_EQ(game.GetTotalCoins(), 2000);
    EXPECT_EQ(Grid().GetSeats().size(), 1u);
    EXPECT_EQ(Screen().GetCurrSeat(), fresh);
}

TEST_F(BuildingShopTest, ASaleRefundsTheKindsLastPriceWhateverTheSeatCost) {
    Game& game = Open(10000);
    BuyAndBuild(1);
    ASSERT_EQ(game.GetTotalCoins(), 7172);
    ASSERT_EQ(Grid().GetSeats().size(), 2u);
    EXPECT_EQ(Prices()[0], NextPrice(2000, 2));
    struct Sale {
        int refund;
        int coins;
        int priceAfter;
    };
    // A sale pays what the kind's last seat cost: with two standing 2828, with one standing 2000.
    // The starting seat, never paid for, is sold first, so the wallet ends 2000 above its opening
    // 10000.
    for (const Sale& sale : {Sale{2828, 10000, 2828}, Sale{2000, 12000, 2000}}) {
        const BaseSeat& first = *Grid().GetSeats()[0];
        // Taken before the sale, because `first` refers to a seat that the grid gives up when it
        // is sold.
        const auto sprite = first.GetSprite();
        TakeSeat(first);
        m_host->Frame();
        ASSERT_TRUE(Screen().IsSellRowShown());
        m_sounds.clear();
        TapRect(Screen().GetSellRect());
        EXPECT_EQ(m_sounds.playedNames(),
                  (std::vector<std::string>{"buttonDown", "buttonUp", "coins2"}))
            << "coins2 each time, not held back by the coin throttle";
        EXPECT_EQ(game.GetTotalCoins(), sale.coins);
        EXPECT_EQ(sprite->parent(), nullptr);
        EXPECT_EQ(Screen().GetCurrSeat(), nullptr);
        EXPECT_EQ(Screen().GetMode(), BuildingGUI::M_PLACE_NEW);
        EXPECT_EQ(Prices()[0], sale.priceAfter);
        m_host->Frame();
        EXPECT_TRUE(Screen().IsBuyRowShown());
    }
    EXPECT_TRUE(Grid().GetSeats().empty());
    // The gain text adds up the build and both sales, so it shows 2000 and not just the last
    // refund.
    EXPECT_EQ(Gain(), IngameGUI::FormatGain(-2828 + 2828 + 2000));
}

TEST_F(BuildingShopTest, ASellPressWithoutAPlacedSeatOnlySoundsAndNeverRefundsANewSeat) {
    Game& game = Open(10000);
    TakeSeat(*Grid().GetSeats()[0]);
    m_host->Frame();
    const platform::Rect sell = Screen().GetSellRect();
    // A second finger lets the seat go on the background while the sell press is held.
    Touch(TouchPhase::Began, sell.x + sell.w / 2, sell.y + sell.h / 2);
    Touch(TouchPhase::Began, 700, 200, 1);
    Touch(TouchPhase::Ended, 700, 200, 1);
    // The buy row is back; the second finger buys a seat, which is never paid for, so the
    // sell press's end must not refund it.
    m_host->Frame();
    const platform::Rect buy = Screen().GetBuyRect(1);
    Touch(TouchPhase::Began, buy.x + buy.w / 2, buy.y + buy.h / 2, 1);
    Touch(TouchPhase::Ended, buy.x + buy.w / 2, buy.y + buy.h / 2, 1);
    ASSERT_NE(Screen().GetCurrSeat(), nullptr);
    // Cleared after the buy, so only the sound of letting go of the sell button can be left.
    m_sounds.clear();
    Touch(TouchPhase::Ended, sell.x + sell.w / 2, sell.y + sell.h / 2);
    EXPECT_EQ(m_sounds.playedNames(), std::vector<std::string>{"buttonUp"});
    EXPECT_EQ(game.GetTotalCoins(), 10000);
    EXPECT_EQ(Grid().GetSeats().size(), 1u);
    EXPECT_NE(Screen().GetCurrSeat(), nullptr) << "the new seat is still being placed";
}

TEST_F(BuildingShopTest, UpgradesToLevelFivePayTheirPricesAndSendStadiumThenSaveEachTime) {
    // Exactly the sum of the four upgrades, 14000 + 30000 + 42000 + 62500, so the last one leaves
    // 0.
    Game& game = Open(148500);
    SignIn();
    // Comes after the sign-in, so nothing queued earlier can mix with the uploads checked in the
    // loop. It is not repeated there: still finding two entries after later upgrades shows that a
    // new upload takes the place of the waiting one.
    Net::ClearSendBuffer();
    const std::uint32_t cityVersion = game.GetCitySaveVersion(false);
    const std::uint32_t saveVersion = game.GetSaveVersion();
    // Read once and pressed four times, so the button has to keep its place through the first
    // three upgrades.
    const platform::Rect upgrade = Screen().GetUpgradeRect();
    struct Step {
        int coinsAfter;
        int columns;
        int rows;
    };
    int level = 1;
    for (const Step& step :
         {Step{134500, 8, 3}, Step{104500, 11, 4}, Step{62500, 13, 5}, Step{0, 15, 6}}) {
        m_sounds.clear();
        TapRect(upgrade);
        ++level;
        EXPECT_EQ(game.GetCity()->GetLevel(), level);
        EXPECT_EQ(Grid().GetLevel(), level);
        EXPECT_EQ(game.GetTotalCoins(), step.coinsAfter) << level;
        EXPECT_EQ(Grid().SizeX(), step.columns);
        EXPECT_EQ(Grid().SizeY(), step.rows);
        EXPECT_EQ(Screen().GetCellCount(), step.columns * step.rows);
        EXPECT_EQ(m_sounds.playedNames(),
                  (std::vector<std::string>{"buttonDown", "buttonUp", "upgrade_town"}));
        // The upgrade draws a new ground picture on this layer, so the screen's container has to
        // be last again or the picture would cover it.
        const platform::Container& ground = *GameCamera::Sprite2();
        EXPECT_EQ(ground.childAt(ground.numChildren() - 1).get(), &Screen().GetContainer())
            << "above the new ground picture";
        EXPECT_EQ(Grid().GetSeats()[0]->GetPos().x, 400) << "seats keep their pixels";
        // The newest upload of each kind waits: this level's stadium, then the save.
        const auto upgrades = static_cast<std::uint32_t>(level - 1);
        EXPECT_EQ(QueuedTypes(),
                  (std::vector<int>{PacketTypes::SAVE_STADIUM, PacketTypes::SAVE_GAME}));
        EXPECT_EQ(Net::GetSendBuffer().GetQueue()[0].bytes.at(8), level) << "the stadium's level";
        EXPECT_EQ(game.GetCitySaveVersion(false), cityVersion + upgrades);
        EXPECT_EQ(game.GetSaveVersion(), saveVersion + upgrades);
    }
    EXPECT_EQ(m_storage->open("Fletchwyn_1.02")->getInt("m_cityLvl"), 5);
    // Four upgrades unlock this one only once, while the other achievement below advances by one
    // step for each upgrade.
    EXPECT_EQ(m_services.games->unlocked(), std::vector<std::string>{Game::ACH_6});
    ASSERT_EQ(m_services.games->increments().size(), 4u);
    for (const auto& increment : m_services.games->increments()) {
        EXPECT_EQ(increment.achievementId, Game::ACH_7);
        EXPECT_EQ(increment.steps, 1);
    }

    // Level 5: no upgrade button, the kind-5 button shown by the frame's step, the row
    // centred.
    EXPECT_FALSE(Screen().HasUpgradeButton());
    for (int kind = 1; kind <= 5; ++kind) {
        EXPECT_TRUE(Screen().IsBuyButtonShown(kind)) << kind;
    }
    // Halfway between the left edge of the first button and the right edge of the fifth, to be
    // compared with 480, the middle of the 960-wide stage.
    const float middle = (Screen().GetBuyRect(1).x + Screen().GetBuyRect(5).right()) / 2;
    EXPECT_NEAR(middle, 480, 1);
    // Opening again at level 5 lays the row out the same way.
    TapRect(Screen().GetExitRect());
    game.BuildingMode();
    m_host->Frame();
    EXPECT_FALSE(Screen().HasUpgradeButton());
    EXPECT_NEAR((Screen().GetBuyRect(1).x + Screen().GetBuyRect(5).right()) / 2, 480, 1);
}

TEST_F(BuildingShopTest, AnUpgradePressShortOfCoinsOnlySoundsEvenDisabled) {
    // One coin short of 14000. Unlike a disabled buy button, which stays silent, this one still
    // plays its press sounds, but nothing is paid or sent.
    Game& game = Open(13999);
    ASSERT_FALSE(Screen().GetUpCityButton()->GetButton().enabled());
    Net::ClearSendBuffer();
    m_sounds.clear();
    TapRect(Screen().GetUpgradeRect());
    EXPECT_EQ(m_sounds.playedNames(), (std::vector<std::string>{"buttonDown", "buttonUp"}));
    EXPECT_EQ(game.GetCity()->GetLevel(), 1);
    EXPECT_EQ(game.GetTotalCoins(), 13999);
    EXPECT_TRUE(QueuedTypes().empty());
}

TEST_F(BuildingShopTest, OpeningAndLeavingWithoutAChangeStillSendsStadiumAndSave) {
    Game& game = Open(0);
    // Read after opening, so the step of one in each version belongs to leaving.
    const std::uint32_t cityVersion = game.GetCitySaveVersion(false);
    const std::uint32_t saveVersion = game.GetSaveVersion();
    Net::ClearSendBuffer();
    TapRect(Screen().GetExitRect());
    EXPECT_EQ(game.GetBuildingGUI(), nullptr);
    EXPECT_EQ(game.GetCitySaveVersion(false), cityVersion + 1);
    EXPECT_EQ(game.GetSaveVersion(), saveVersion + 1);
    const std::vector<int> types = QueuedTypes();
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types[0], PacketTypes::SAVE_STADIUM);
    EXPECT_EQ(types[1], PacketTypes::SAVE_GAME);
}

TEST_F(BuildingShopTest, SeatsOfAllFiveKindsUnlockTheirAchievementOnceAlsoFromALoadedList) {
    Start();
    RunToField();
    Net::StopReconnect();
    SignIn();
    Game& game = *Game::Self();
    SeatGrid& grid = Grid();
    grid.SetLevel(5);
    // Kind and x position. Kind 1 is missing because the starting seat already supplies it.
    const std::vector<std::pair<int, float>> kinds = {{2, 200}, {3, 300}, {4, 400}, {5, 500}};
    for (const auto& [kind, x] : kinds) {
        // Checked before each seat goes in, so the unlock can only come with the last missing
        // kind.
        EXPECT_TRUE(m_services.games->unlocked().empty()) << "before kind " << kind;
        grid.AddSeat(BaseSeat::CreateSeat(kind, x, 100));
    }
    EXPECT_EQ(m_services.games->unlocked(), std::vector<std::string>{Game::ACH_9});
    EXPECT_TRUE(game.IsAchievementOpened(SeatGrid::ALL_KINDS_FLAG));
    grid.AddSeat(BaseSeat::CreateSeat(1, 600, 100));
    EXPECT_EQ(m_services.games->unlocked().size(), 1u);

    // The flags are restored before the saved seats come back: no second ask at a start.
    game.GetCity()->SetLvl(5);
    game.SaveGame(false);
    m_app.reset();
    Start();
    RunToField();
    // The starting seat, the four other kinds and the second kind-1 seat.
    EXPECT_EQ(Game::Self()->GetSeatGrid()->GetSeats().size(), 6u);
    EXPECT_EQ(m_services.games->unlocked().size(), 1u);

    // A list of every kind unlocks it for a player whose flag is clear.
    m_app.reset();
    // The stored flags are removed while no application runs and flushed before the next start, so
    // the new one loads the seats without them.
    const auto save = m_storage->open("Fletchwyn_1.02");
    save->remove("m_achievementsOpened");
    ASSERT_TRUE(save->flush());
    Start();
    RunToField();
    // The list of unlocks lives outside the application and survives its restarts, so a second
    // request shows as a second entry.
    EXPECT_EQ(m_services.games->unlocked().size(), 2u);
    EXPECT_TRUE(Game::Self()->IsAchievementOpened(SeatGrid::ALL_KINDS_FLAG));
}

} // namespace
