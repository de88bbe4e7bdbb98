#include "LotteryTestField.h"

#include "dump/GameStateDump.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/Players/BasePlayer.h"
#include "gui/IngameGUI.h"
#include "gui/SelectCharacterGUI.h"

#include "platform/services/RecordingSharing.h"
#include "platform/skeleton/SkeletonClock.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using LotteryState = LotteryGUI::State;

class Lottery : public LotteryTestField {};

} // namespace

// A draw costs 100 crystals while the wallet holds that many, otherwise int(sqrt(level) * 20000)
// coins. Here 150 crystals pay once and leave 50, too few for another, so the screen turns to
// coins: level 1 costs 20000 and level 2 costs 28284 (28284.27 cut down).
TEST_F(Lottery, CrystalsPayFirstThenCoinsAtAPriceThatGrowsWithEveryCoinDraw) {
    LotteryGUI& lottery = Open(150, 1000000);
    EXPECT_EQ(lottery.GetMode(), LotteryGUI::M_CRYSTALS);
    EXPECT_EQ(lottery.GetCoinsCost()->text(), "100");

    // Draw also returns true when the machine refuses, so the balances checked after it are what
    // prove the payment.
    ASSERT_TRUE(Draw());
    EXPECT_EQ(game().GetTotalCrystals(), 50);
    EXPECT_EQ(game().GetTotalCoins(), 1000000);
    EXPECT_EQ(LotteryGUI::GetCoinsLotteryLevel(), 1) << "a crystal draw keeps the coin level";
    EXPECT_EQ(lottery.GetMode(), LotteryGUI::M_COINS);
    EXPECT_EQ(lottery.GetCoinsCost()->text(), "20000");

    ASSERT_TRUE(Draw());
    EXPECT_EQ(game().GetTotalCoins(), 980000);
    EXPECT_EQ(LotteryGUI::GetCoinsLotteryLevel(), 2);
    EXPECT_EQ(lottery.GetCoinsCost()->text(), "28284");

    ASSERT_TRUE(Draw());
    EXPECT_EQ(game().GetTotalCoins(), 980000 - 28284);
    EXPECT_EQ(LotteryGUI::GetCoinsPrice(), static_cast<int>(std::sqrt(3.0) * 20000));

    // The state dump names the screen, its next draw and the last item.
    const nlohmann::json dump = nlohmann::json::parse(GameStateDump::ToJson(&game()));
    // The level began at 1 and two coin draws raised it; the crystal draw did not count. The price
    // in the dump is therefore the next one, sqrt(3) * 20000 = 34641.01, cut to 34641.
    EXPECT_EQ(dump["lotteryLevel"], 3);
    EXPECT_EQ(dump["lottery"]["state"], "result");
    EXPECT_EQ(dump["lottery"]["mode"], "coins");
    EXPECT_EQ(dump["lottery"]["price"], 34641);
    EXPECT_EQ(dump["lottery"]["drawn"]["pet"], false);
    EXPECT_EQ(dump["lottery"]["drawn"]["id"], lottery.GetCharNum());
    for (const char* button : {"lottery.draw", "lottery.back", "lottery.play", "lottery.share"}) {
        EXPECT_TRUE(dump["buttons"].contains(button)) << button << dump["buttons"];
    }
}

TEST_F(Lottery, AnOwnedDrawSaysTryAgainOnLilacAndStillPaysRaisesTheLevelAndSends) {
    LotteryGUI& lottery = Open(0, 100000);
    game().OpenChar(5);
    // Emptied after the unlock above, so that a save packet found at the end can come only from
    // the draw.
    Net::ClearSendBuffer();
    const int particles = ScreenParticles();
    m_sounds.clear();
    // 0.5 lies above the pet chance, so a character is drawn. IdDraw aims at the middle of id 5's
    // share of the range, which keeps rounding from tipping the pick into a neighbouring id.
    ASSERT_TRUE(Draw({0.5, IdDraw(5, BasePlayer::TOTAL_SKINS)}));

    EXPECT_EQ(lottery.GetState(), LotteryState::Result);
    EXPECT_EQ(lottery.GetCharNum(), 5);
    EXPECT_FALSE(lottery.IsDrawnNew());
    EXPECT_EQ(lottery.GetResultText()->text(), "TRY AGAIN");
    EXPECT_EQ(lottery.GetResultBand()->color(), LotteryGUI::OWNED_COLOR);
    EXPECT_EQ(ScreenParticles(), particles) << "no confetti";
    EXPECT_FALSE(Played("char_or_pet_opened"));
    EXPECT_TRUE(Played("slot_machine"));
    EXPECT_FALSE(game().IsAchievementOpened(3));
    // The full level 1 price is gone: 100000 - 20000 = 80000. An owned item changes the message
    // and the effects, not the cost or the level.
    EXPECT_EQ(game().GetTotalCoins(), 80000) << "nothing refunded";
    EXPECT_EQ(LotteryGUI::GetCoinsLotteryLevel(), 2);
    EXPECT_TRUE(SaveQueued());
}

TEST_F(Lottery, ANewCharacterIsUnlockedCelebratedAndPopsOnTheHatch) {
    // Signing in needs frames to complete, and it comes before the draw so that the unlocked
    // achievement also reaches the games service.
    Scaffold_Mobile::SignIn();
    m_host->Frames(2);
    ASSERT_TRUE(Scaffold_Mobile::Logined());
    LotteryGUI& lottery = Open(100, 0);
    const int particles = ScreenParticles();
    m_sounds.clear();
    ASSERT_TRUE(Draw({0.5, IdDraw(7, BasePlayer::TOTAL_SKINS)}));

    EXPECT_EQ(lottery.GetCharNum(), 7);
    EXPECT_FALSE(lottery.GetGivePet());
    EXPECT_TRUE(game().HaveChar(7));
    EXPECT_EQ(lottery.GetResultText()->text(), "NEW CHARACTER!");
    EXPECT_EQ(lottery.GetResultBand()->color(), LotteryGUI::NEW_COLOR);
    EXPECT_EQ(ScreenParticles(), particles + 40);
    EXPECT_TRUE(Played("char_or_pet_opened"));
    // The game counts achievements from 0 and the service constants from 1, so index 3 here is
    // ACH_4 below, and a new pet's index 4 is ACH_5.
    EXPECT_TRUE(game().IsAchievementOpened(3));
    EXPECT_EQ(m_services.games->unlocked(), std::vector<std::string>{Game::ACH_4});
    EXPECT_EQ(lottery.GetNameText()->text(), SelectCharacterGUI::GetCharName(7));
    EXPECT_TRUE(lottery.GetNameText()->visible());
    EXPECT_EQ(lottery.GetPetRays(), nullptr);

    // The item stands on the hatch and pops past 2.98 before it settles at 2.
    const auto& item = lottery.GetDrawnArmature();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(platform::SkeletonClock::shared().contains(*item));
    EXPECT_FLOAT_EQ(item->display()->x(), 480);
    EXPECT_FLOAT_EQ(item->display()->y(), 270 + 80);
    float largest = 0;
    // The overshoot is over before the last frame, so the largest scale is gathered frame by frame
    // and the resting scale is read afterwards.
    for (int i = 0; i < 60; ++i) {
        m_host->Frame();
        largest = std::max(largest, item->display()->scaleX());
    }
    EXPECT_GT(largest, 2.98f);
    EXPECT_FLOAT_EQ(item->display()->scaleX(), 2);
}

TEST_F(Lottery, ANewPetSaysSoAndTurnsItsRaysBehindTheMachine) {
    Scaffold_Mobile::SignIn();
    m_host->Frames(2);
    LotteryGUI& lottery = Open(100, 0);
    // 0.009 falls below the pet chance, so the second number is read as a pet id and must be
    // scaled by the pet total.
    ASSERT_TRUE(Draw({0.009, IdDraw(4, BasePet::TOTAL_SKINS)}));

    EXPECT_TRUE(lottery.GetGivePet());
    EXPECT_EQ(lottery.GetCharNum(), 4);
    EXPECT_TRUE(game().HavePet(4));
    EXPECT_EQ(lottery.GetResultText()->text(), "NEW PET!");
    EXPECT_TRUE(game().IsAchievementOpened(4));
    EXPECT_EQ(m_services.games->unlocked(), std::vector<std::string>{Game::ACH_5});
    const auto& rays = lottery.GetPetRays();
    ASSERT_NE(rays, nullptr);
    EXPECT_EQ(rays->numChildren(), 5);
    const platform::Container& screen = lottery.GetContainer();
    EXPECT_EQ(screen.childIndex(*rays), 1) << "just above the background";
    EXPECT_LT(screen.childIndex(*rays), screen.childIndex(*lottery.GetMachine()->display()));
    // The rays may already have turned during the draw, so the test measures the change over 60
    // frames, about 0.1, and not the angle itself.
    const float before = rays->childAt(0)->rotation();
    m_host->Frames(60);
    EXPECT_NEAR(rays->childAt(0)->rotation() - before, 0.1, 0.01);
    // Neighbouring rays turn in opposite directions at the same speed, so their angles cancel out.
    EXPECT_NEAR(rays->childAt(2)->rotation(), -rays->childAt(3)->rotation(), 1e-5);
}

// Calls the pick directly, without tap, payment or animation, which is why an empty wallet will
// do.
TEST_F(Lottery, EveryCharacterFromTwoAndEveryPetFromTwoCanBeDrawnAndNoMenuEntry) {
    LotteryGUI& lottery = Open(0, 0);
    struct Case {
        bool pet;
        int total;
    };
    for (const Case c : {Case{false, BasePlayer::TOTAL_SKINS}, Case{true, BasePet::TOTAL_SKINS}}) {
        // A number equal to PET_CHANCE already means a character: the pet test is strictly less
        // than. Using the limit itself pins that boundary.
        const double petDraw = c.pet ? 0 : LotteryGUI::PET_CHANCE;
        for (int id = 2; id < c.total; ++id) {
            UniformDraws::Queue({petDraw, IdDraw(id, c.total)});
            lottery.GiveRandomCharacterOrPet();
            EXPECT_EQ(lottery.GetGivePet(), c.pet);
            EXPECT_EQ(lottery.GetCharNum(), id);
        }
        // The ends of the id draw stay inside 2 to the last skin.
        for (const double edge : {0.0, 1.0}) {
            UniformDraws::Queue({petDraw, edge});
            lottery.GiveRandomCharacterOrPet();
            // Plain scaling of 1.0 would give 2 + (total - 2) = total, one past the last skin, so
            // the top end has to be held at total - 1.
            EXPECT_EQ(lottery.GetCharNum(), edge == 0 ? 2 : c.total - 1) << c.pet;
        }
    }
}

// The balance is checked again when the machine pays out, not just at the tap. With 60 crystals
// against a price of 100 and no coins to fall back on, the draw is dropped and the buttons return.
TEST_F(Lottery, AShortBalanceAtTheGiftsMomentPaysNothingAndLeavesTheMachineIdle) {
    LotteryGUI& lottery = Open(100, 0);
    UniformDraws::Queue({0.5, 0.5});
    // Tapped by hand because Draw would run on past the Drawing state, leaving no chance to change
    // the wallet in between.
    TapOn(*lottery.GetCoinsButton());
    ASSERT_EQ(lottery.GetState(), LotteryState::Drawing);
    EXPECT_FALSE(lottery.GetCoinsButton()->visible());
    EXPECT_FALSE(lottery.GetBackButton()->visible());
    game().SetTotalCrystals(60); // spent elsewhere meanwhile
    ASSERT_TRUE(RunUntil([&] { return lottery.GetState() != LotteryState::Drawing; }, 300));

    EXPECT_EQ(lottery.GetState(), LotteryState::Idle);
    EXPECT_EQ(game().GetTotalCrystals(), 60);
    EXPECT_FALSE(lottery.HasDrawn());
    EXPECT_EQ(lottery.GetDrawnArmature(), nullptr);
    EXPECT_TRUE(lottery.GetCoinsButton()->visible());
    EXPECT_TRUE(lottery.GetBackButton()->visible());
    EXPECT_FALSE(lottery.GetPlayButton()->visible());
    // Both numbers are still queued, so the balance test comes before the random pick.
    EXPECT_EQ(UniformDraws::Pending(), 2) << "nothing drawn";
}

TEST_F(Lottery, AfterTheLastAffordableDrawTheButtonIsDisabledAndItsIconGrey) {
    LotteryGUI& lottery = Open(100, 0);
    EXPECT_EQ(lottery.GetCurrencyIcon()->filter(), nullptr);
    ASSERT_TRUE(Draw());
    // The one draw took all 100 crystals, and 0 coins do not cover the 20000 of level 1.
    EXPECT_FALSE(lottery.GetCoinsButton()->enabled());
    EXPECT_NE(lottery.GetCurrencyIcon()->filter(), nullptr);
    for (const auto& button :
         {lottery.GetPlayButton(), lottery.GetShareButton(), lottery.GetBackButton()}) {
        EXPECT_TRUE(button->visible());
        EXPECT_TRUE(button->enabled());
    }
    // A disabled draw starts nothing.
    TapOn(*lottery.GetCoinsButton());
    EXPECT_EQ(lottery.GetState(), LotteryState::Result);

    TapOn(*lottery.GetShareButton());
    ASSERT_EQ(m_services.sharing->shares().size(), 1u);
    EXPECT_EQ(m_services.sharing->shares()[0].title,
              lottery.GetNameText()->text() + "! #Fletchwyn");
}

// The payout hangs on the machine's animation and not on the game's own frame. The drawn armature
// therefore joins the clock while that clock is advancing, and a change to the clock's list
// handling must allow for it.
TEST_F(Lottery, PaymentAndTheDrawnItemComeInsideTheSkeletonClocksAdvance) {
    LotteryGUI& lottery = Open(100, 0);
    UniformDraws::Queue({0.5, IdDraw(9, BasePlayer::TOTAL_SKINS)});
    TapOn(*lottery.GetCoinsButton());
    // The clock alone, without a frame of the game: it reaches the gift's moment.
    platform::SkeletonClock::shared().advanceTime(2.0);
    EXPECT_EQ(game().GetTotalCrystals(), 0);
    EXPECT_TRUE(game().HaveChar(9));
    ASSERT_NE(lottery.GetDrawnArmature(), nullptr);
    EXPECT_TRUE(platform::SkeletonClock::shared().contains(*lottery.GetDrawnArmature()));
    m_host->Frames(200); // the rest of the play pays nothing more
    EXPECT_EQ(game().GetTotalCrystals(), 0);
}

TEST_F(Lottery, TheCrystalCounterIsLentAndGivenBackAndBackShowsTheScoresScreen) {
    LotteryGUI& lottery = Open(100, 0);
    IngameGUI& hud = *game().GetIngameGUI();
    EXPECT_EQ(hud.GetCrystalsText()->parent(), &lottery.GetContainer());
    ScoresGUI& scores = *game().GetScoresGUI();
    EXPECT_FALSE(scores.IsVisible());
    // Held by value, so the armature can still be asked about its state after the screen that
    // showed it is gone.
    const platform::ArmaturePtr machine = lottery.GetMachine();
    ASSERT_NE(machine, nullptr);
    TapOn(*lottery.GetBackButton());
    // The tap only asks the screen to close; the next frame drops it, returns the counter to the
    // HUD and shows the scores again.
    m_host->Frame();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(hud.GetCrystalsText()->parent(), &hud.GetContainer());
    EXPECT_TRUE(scores.IsVisible());
    EXPECT_FALSE(platform::SkeletonClock::shared().contains(*machine));
    EXPECT_TRUE(machine->disposed());
}
