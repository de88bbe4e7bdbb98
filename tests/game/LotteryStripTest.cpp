// The lottery strip of the scores screen: its offer test, its two contents and its button; and
// gift machines that lack their gift's moment or their animation.

#include "LotteryTestField.h"

#include "dump/GameStateDump.h"
#include "gui/Events/LotteryEvent.h"

#include "platform/skeleton/SkeletonClock.h"
#include "platform/skeleton/SkeletonFactory.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace {

// Shows a single lottery strip on a scores screen and feeds it chosen random numbers, so that each
// test decides which content the strip builds.
class LotteryStrip : public LotteryTestField {
protected:
    /// A scores screen with the one strip, built and grown, drawing from `draws`.
    std::shared_ptr<LotteryEvent> ShowStrip(bool showCrystalCost = false,
                                            std::initializer_list<double> draws = {}) {
        ScoresGUI& scores = EndOntoScores();
        // The strip's own draws, queued after the scores screen has drawn its offers.
        UniformDraws::Clear();
        // The queue now holds the strip's numbers alone, so what is left of it afterwards tells
        // how many the strip used.
        UniformDraws::Queue(draws);
        return ShowOn(scores, std::make_shared<LotteryEvent>(showCrystalCost));
    }
};

/// A gift machine of the test's own: its "give" raises no frame event, or it has no "give".
std::unique_ptr<platform::SkeletonFactory> Machine(bool withGive) {
    // The smallest skeleton that serves: one root bone, no slots, and either a "give" of 0.5 s
    // that does not loop or an empty list of animations. The caller owns the factory, since
    // SetMachineFactory is handed a bare pointer.
    auto factory = std::make_unique<platform::SkeletonFactory>(1.0);
    const std::string animations =
        withGive ? R"([{"name": "give", "duration": 0.5, "loop": false}])" : "[]";
    EXPECT_TRUE(factory->addSkeletonDataText(
        R"({"name": "giftmachine", "bones": [{"name": "root"}], "slots": [], "animations": )" +
            animations + "}",
        "test"));
    return factory;
}

} // namespace

TEST_F(LotteryStrip, OfferTestDrawsTheFirstNumberOnlyWhenADrawIsAffordable) {
    struct Case {
        int crystals;
        std::initializer_list<double> draws;
        bool offered;
        int left;
    };
    // With 100 crystals the first number must be under 0.6; if it fails, a second under 0.2 still
    // offers the strip. So 0.59 leaves 0.9 unused, while 0.6 goes on to the second, where 0.19
    // passes and 0.2 does not. With 99 crystals there is only the 0.2 test: 0.2 fails and the 0.0
    // behind it is never drawn, although it would have passed.
    const Case cases[] = {
        {100, {0.59, 0.9}, true, 1}, {100, {0.6, 0.19}, true, 0}, {100, {0.6, 0.2}, false, 0},
        {99, {0.19, 0.9}, true, 1},  {99, {0.2, 0.0}, false, 1},
    };
    for (const Case& c : cases) {
        game().SetTotalCrystals(c.crystals);
        game().SetTotalCoins(0);
        // A case may leave a number behind, which the next one would draw as its first.
        UniformDraws::Clear();
        UniformDraws::Queue(c.draws);
        EXPECT_EQ(LotteryEvent::IsPossible(), c.offered) << c.crystals << " " << *c.draws.begin();
        EXPECT_EQ(UniformDraws::Pending(), c.left) << c.crystals << " " << *c.draws.begin();
    }
    game().SetTotalCrystals(0);
    game().SetTotalCoins(LotteryGUI::GetCoinsPrice());
    EXPECT_TRUE(LotteryEvent::EnoughMoney()) << "the coin price is enough too";
}

TEST_F(LotteryStrip, AnAffordableDrawShowsTheInvitationWhoseButtonOpensTheLottery) {
    // Exactly the price of one draw, the least that brings the invitation with its button instead
    // of the missing amount.
    game().SetTotalCrystals(100);
    const auto strip = ShowStrip();
    EXPECT_EQ(strip->GetText(), "WIN A PRIZE!");
    EXPECT_EQ(strip->GetBg()->color(), LotteryEvent::BAND_COLOR);
    ASSERT_NE(strip->GetButton(), nullptr);
    EXPECT_EQ(strip->GetIcon(), nullptr);

    const nlohmann::json dump = nlohmann::json::parse(GameStateDump::ToJson(&game()));
    ASSERT_TRUE(dump["buttons"].contains("strip.lottery")) << dump["buttons"];
    EXPECT_EQ(dump["buttons"]["strip.lottery"]["enabled"], true);
    // Sounds from before are dropped, so the two compared below belong to the tap.
    m_sounds.clear();
    TapOn(*strip->GetButton());
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(game().GetScoresGUI()->IsVisible());
    EXPECT_EQ(m_sounds.playedNames(), (std::vector<std::string>{"buttonDown", "buttonUp"}));
}

TEST_F(LotteryStrip, WithoutADrawTheStripNamesWhatIsMissingInCrystalsOrCoins) {
    struct Case {
        bool showCrystalCost;
        double draw;
        std::string text;
        bool crystals;
    };
    // 100 - 40 = 60 crystals are missing, or 15000 coins with 5000 in hand, a price of 20000.
    // Asked for crystals, the strip ignores the 0.0 that would pick coins. Otherwise a number
    // above 0.5 picks crystals, and 0.5 itself still picks coins.
    const Case cases[] = {
        {true, 0.0, "60 MORE NEEDED", true},
        {false, 0.51, "60 MORE NEEDED", true},
        {false, 0.5, "15000 MORE NEEDED", false},
    };
    for (const Case& c : cases) {
        game().SetTotalCrystals(40);
        game().SetTotalCoins(5000);
        const auto strip = ShowStrip(c.showCrystalCost, {c.draw});
        EXPECT_EQ(strip->GetText(), c.text);
        EXPECT_EQ(strip->GetBg()->color(), LotteryEvent::SHORT_BAND_COLOR);
        EXPECT_EQ(strip->GetButton(), nullptr);
        ASSERT_NE(strip->GetIcon(), nullptr);
        EXPECT_EQ(strip->GetIcon()->picture()->name,
                  c.crystals ? "crystalIcon0000" : "coinIcon0000");
        // Just left of the text, on the band's middle line.
        const platform::Rect icon = strip->GetIcon()->bounds(nullptr);
        // Measured within the text field, so the field's own x is added below. The icon's right
        // edge may lie from just under 12 before the first letter to 1 past its start.
        const platform::Rect text = strip->GetInfoText()->textBounds();
        EXPECT_LE(icon.x + icon.w, strip->GetInfoText()->x() + text.x + 1);
        EXPECT_GT(icon.x + icon.w, strip->GetInfoText()->x() + text.x - 12);
        EXPECT_EQ(UniformDraws::Pending(), c.showCrystalCost ? 1 : 0);
        m_host->Frame();
    }
}

TEST_F(LotteryStrip, AMachineWhosePlayHasNoGiftsMomentPaysOnceAtItsEnd) {
    const auto machine = Machine(true);
    LotteryGUI::SetMachineFactory(machine.get());
    LotteryGUI& lottery = Open(300, 0);
    ASSERT_NE(lottery.GetMachine(), nullptr);
    ASSERT_TRUE(Draw());
    // One draw costs 100 of the 300. With no frame event to mark the gift's moment, the end of
    // "give" has to settle it, and a second charge during the frames that follow would leave 100.
    EXPECT_EQ(game().GetTotalCrystals(), 200);
    m_host->Frames(60);
    EXPECT_EQ(game().GetTotalCrystals(), 200) << "paid once";
    EXPECT_EQ(lottery.GetState(), LotteryGUI::State::Result);
}

TEST_F(LotteryStrip, AMachineWithoutItsAnimationPaysAtOnce) {
    const auto machine = Machine(false);
    LotteryGUI::SetMachineFactory(machine.get());
    LotteryGUI& lottery = Open(300, 0);
    UniformDraws::Queue({0.5, 0.5});
    // There are no coins, so the tap on this button is paid with 100 crystals. No frames are
    // requested before the checks: without a "give" there is no end to wait for, and the screen
    // must reach its result by itself.
    TapOn(*lottery.GetCoinsButton());
    EXPECT_EQ(game().GetTotalCrystals(), 200);
    EXPECT_EQ(lottery.GetState(), LotteryGUI::State::Result);
    m_host->Frames(60);
    EXPECT_EQ(game().GetTotalCrystals(), 200);
}

TEST_F(LotteryStrip, AScreenDroppedWithTheGameLeavesNothingOnTheSkeletonClock) {
    const auto machine = Machine(true);
    LotteryGUI::SetMachineFactory(machine.get());
    Open(300, 0);
    ASSERT_TRUE(Draw());
    // These shared pointers keep both armatures alive after the application is gone, so the clock
    // is asked about objects that still exist and not about freed addresses.
    const platform::ArmaturePtr gift = Screen()->GetMachine();
    const platform::ArmaturePtr item = Screen()->GetDrawnArmature();
    ASSERT_NE(item, nullptr);
    m_app.reset(); // the hub goes with the lottery still open
    EXPECT_FALSE(platform::SkeletonClock::shared().contains(*gift));
    EXPECT_FALSE(platform::SkeletonClock::shared().contains(*item));
}
