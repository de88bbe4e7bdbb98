/*
 * Runs an in-game HUD against a fake of the round's hooks: a test sets fields such as the score,
 * the coins or the hit chain, steps the HUD by hand and reads back its texts, bars, scales and
 * visibility. Presses on the HUD's buttons travel the other way and leave their mark in the fake,
 * as recorded calls and a blocked shot. The tutorial flag counts when a HUD is built, so tests of
 * it set the flag first and build a HUD of their own. The last test needs loaded skeletons and
 * therefore runs on the whole application.
 */
#include "FakeRoundHooks.h"
#include "FieldWithContent.h"
#include "PlayerTestField.h"

#include "gui/IngameGUI.h"

#include "platform/display/TouchEvent.h"

#include <memory>

namespace {

// Sixty updates of this length make one second, so the frame counts below read as times: 30 is
// half a second, 61 just over one.
constexpr double kDt = 1.0 / 60.0;

class IngameGUITest : public FieldWithContent {
protected:
    void SetUp() override {
        // The base set-up runs before the HUD is built and TearDown goes in the reverse order, so
        // the HUD never outlives the field it was made on.
        FieldWithContent::SetUp();
        m_hud = std::make_unique<IngameGUI>(m_hooks);
    }
    void TearDown() override {
        m_hud.reset();
        FieldWithContent::TearDown();
    }
    // Steps the HUD alone, without a frame of the game. Tests of long timers pass a larger `dt`,
    // so ten calls can stand for ten seconds.
    void Hud(int frames, double dt = kDt) {
        for (int i = 0; i < frames; ++i) {
            m_hud->Update(dt);
        }
    }
    /// A touch on `button`, began and ended.
    static void Press(platform::Button& button, platform::TouchPhase phase) {
        // Sends just the one phase it is given, so a full tap takes two calls, Began and then
        // Ended, joined by the same touch id. The event is dispatched on the button itself and
        // needs no position. shared_from_this requires that a shared_ptr already owns the button.
        platform::TouchEvent event;
        event.phase = phase;
        event.id = 1;
        event.target = button.shared_from_this();
        button.dispatchTouch(event);
    }
    const std::string& Gain() const { return m_hud->GetNewCoinsText()->text(); }

    // Declared before the HUD, which is built on it and sees later changes to its fields; members
    // are destroyed in reverse order, so the hooks outlast the HUD.
    FakeRoundHooks m_hooks;
    std::unique_ptr<IngameGUI> m_hud;
};

// With a score of 0 the text and its background stay hidden until ShowScoreText asks for them. An
// open building screen outranks both that request and a score of 7, and closing it brings the
// score back at the next update.
TEST_F(IngameGUITest, ScoreShowsFromTheFirstPointOrWhenAskedButNeverWhileBuilding) {
    Hud(1);
    EXPECT_FALSE(m_hud->GetScoreText()->visible());
    EXPECT_FALSE(m_hud->GetScoresBg()->visible());
    m_hud->ShowScoreText();
    Hud(1);
    EXPECT_TRUE(m_hud->GetScoreText()->visible());
    EXPECT_EQ(m_hud->GetScoreText()->text(), "0");

    m_hooks.score = 7;
    m_hooks.buildingOpen = true;
    Hud(1);
    EXPECT_FALSE(m_hud->GetScoreText()->visible());
    EXPECT_FALSE(m_hud->GetScoresBg()->visible());
    m_hooks.buildingOpen = false;
    Hud(1);
    EXPECT_EQ(m_hud->GetScoreText()->text(), "7");
    EXPECT_TRUE(m_hud->GetScoresBg()->visible());
    EXPECT_DOUBLE_EQ(m_hud->GetScoreTextOffset(), 80);
}

TEST_F(IngameGUITest, CountersShowTheWalletAndTheBalance) {
    m_hooks.shownCoins = 1234;
    m_hooks.crystals = 56;
    Hud(2);
    EXPECT_EQ(m_hud->GetCoinsText()->text(), "1234");
    EXPECT_EQ(m_hud->GetCrystalsText()->text(), "56");
    // The icon hugs the left end of the drawn number.
    auto& text = *m_hud->GetCrystalsText();
    // The number ends at x = 940 and grows to the left, so its left end moves with its width. A
    // drawn width of 40 starts it at 900 and puts the icon's right edge at 895.
    const float numberLeft = 940 - text.textWidth();
    EXPECT_NEAR(m_hud->GetCrystalIcon()->x() + m_hud->GetCrystalIcon()->width(), numberLeft - 5,
                0.5);
}

TEST_F(IngameGUITest, GainTextSumsSignedChanges) {
    struct Case {
        std::vector<int> changes;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{150, 100}, {"+150", "+250"}},  // a critical hit, then a ring hit
        {{-100, -50}, {"-100", "-150"}}, // two purchases
        {{100, -150}, {"+100", "-50"}},  // a sale, then a purchase
        {{0}, {"+0"}},
    };
    for (const Case& c : cases) {
        // Each case starts again from 0; without the reset the second would begin at +250. In the
        // third, 0 + 100 shows "+100" and 100 - 150 shows "-50". A sum of zero carries a plus
        // sign.
        m_hud->ResetNewCoinsText();
        for (std::size_t i = 0; i < c.changes.size(); ++i) {
            m_hud->IncCoinsAnimation(c.changes[i]);
            EXPECT_EQ(Gain(), c.shown[i]);
            EXPECT_TRUE(m_hud->GetNewCoinsText()->visible());
        }
    }
    // Reads a shown gain back as a number: text without digits counts as 0, and the sign is kept.
    EXPECT_EQ(IngameGUI::ReadSignedSum(""), 0);
    EXPECT_EQ(IngameGUI::ReadSignedSum("+x"), 0);
    EXPECT_EQ(IngameGUI::ReadSignedSum("-42"), -42);
}

TEST_F(IngameGUITest, GainTextHidesAfterQuietTimeAndAShotResetsIt) {
    Hud(1);
    EXPECT_FALSE(m_hud->GetNewCoinsText()->visible()) << "hidden from the first update";
    m_hud->IncCoinsAnimation(150);
    Hud(30);
    m_hud->ResetNewCoinsText();
    EXPECT_EQ(Gain(), "+0");
    EXPECT_TRUE(m_hud->GetNewCoinsText()->visible()) << "a shot keeps it for its 1.5 s";
    // 30 + 61 = 91 updates are about 1.52 s since the change, just past the 1.5 s. Had the reset
    // restarted the time, only 1.02 s would have gone by and the text would still show.
    Hud(61);
    EXPECT_FALSE(m_hud->GetNewCoinsText()->visible());
    m_hud->IncCoinsAnimation(100);
    EXPECT_EQ(Gain(), "+100") << "the next change starts again from 0";
}

TEST_F(IngameGUITest, CoinPopGrowsAndShrinksAndOverlapsAsWritten) {
    m_hud->IncCoinsAnimation(100);
    // +0.03 a frame; the frame that passes 1.25 (the ninth, 1.27) already takes 0.04 off.
    const float expected[] = {1.03f, 1.06f, 1.09f, 1.12f, 1.15f, 1.18f,
                              1.21f, 1.24f, 1.23f, 1.19f, 1.15f};
    for (float scale : expected) {
        Hud(1);
        EXPECT_NEAR(m_hud->GetCoinsText()->scaleX(), scale, 1e-4);
    }
    // A change while shrinking: +0.03 and -0.04 in each frame, 0.01 less a frame.
    m_hud->IncCoinsAnimation(5);
    Hud(1);
    EXPECT_NEAR(m_hud->GetCoinsText()->scaleX(), 1.14f, 1e-4);
    // 1.14 is fourteen steps of 0.01 above 1, so 200 updates leave ample room. The scale has to
    // stop at 1 and neither sink below it nor stay enlarged by the two overlapping pops.
    Hud(200);
    EXPECT_FLOAT_EQ(m_hud->GetCoinsText()->scaleX(), 1);
}

TEST_F(IngameGUITest, CrystalPopReachesItsPeakAndEndsAtExactlyOne) {
    m_hud->IncCrystalsAnimation(2);
    float highest = 1;
    for (int i = 0; i < 400; ++i) {
        Hud(1);
        // Sampled after each update, so it sees what would be drawn. The frame that reaches the
        // turning point has already shrunk again, which keeps the highest sample at or under 1.98.
        highest = std::max(highest, m_hud->GetCrystalsText()->scaleX());
    }
    // It grows until it is within 0.02 of the peak; that frame already shrinks it.
    EXPECT_GT(highest, 1.95f);
    EXPECT_LE(highest, 1.98f);
    // An exact comparison on purpose: a shrink that merely came close to 1 would leave the counter
    // slightly enlarged for good.
    EXPECT_EQ(m_hud->GetCrystalsText()->scaleX(), 1.0f);
}

TEST_F(IngameGUITest, ShotTimerShowsOnlyInABattle) {
    m_hud->ResetMMTimer();
    Hud(1);
    EXPECT_FALSE(m_hud->GetMMTimerBar()->visible()) << "outside a battle, never";
    m_hooks.online = true;
    m_hud->ResetMMTimer();
    // A step of zero seconds refreshes the bar without using up time, so it is still exactly full.
    m_hud->Update(0);
    EXPECT_TRUE(m_hud->GetMMTimerBar()->visible());
    EXPECT_FLOAT_EQ(m_hud->GetMMTimerBar()->scaleX(), 1);
    Hud(10, 1.0);
    // Ten seconds empty half the bar, so a full one lasts 20 s. The next 15 bring the total to 25
    // s, where the scale must stay at 0 instead of going negative. Running out does not hide the
    // bar; HideMMTimer does.
    EXPECT_NEAR(m_hud->GetMMTimerBar()->scaleX(), 0.5, 1e-5);
    Hud(15, 1.0);
    EXPECT_FLOAT_EQ(m_hud->GetMMTimerBar()->scaleX(), 0);
    EXPECT_TRUE(m_hud->GetMMTimerBar()->visible());
    m_hud->HideMMTimer();
    Hud(1);
    EXPECT_FALSE(m_hud->GetMMTimerBg()->visible());
}

TEST_F(IngameGUITest, HitChainShowsOnlyWithATimerVisitor) {
    m_hooks.chain = 3;
    m_hooks.windowLeft = 2.5;
    Hud(1);
    EXPECT_FALSE(m_hud->GetTimerText()->visible());
    m_hooks.timerVisitor = true;
    Hud(1);
    EXPECT_TRUE(m_hud->GetTimerText()->visible());
    EXPECT_TRUE(m_hud->GetTimerBar()->visible());
    EXPECT_EQ(m_hud->GetTimerText()->text(), "X3");
    // 2.5 s left fill a quarter of the bar, so a full window is 10 s. A chain of 0 hides the whole
    // display even while the visitor is present.
    EXPECT_FLOAT_EQ(m_hud->GetTimerBar()->scaleX(), 0.25f);
    m_hooks.chain = 0;
    Hud(1);
    EXPECT_FALSE(m_hud->GetTimerBg()->visible());
}

TEST_F(IngameGUITest, ButtonsShowOutsideTheTutorialAndAct) {
    m_hooks.inTutorial = true;
    auto tutorialHud = std::make_unique<IngameGUI>(m_hooks);
    EXPECT_FALSE(tutorialHud->GetBuildingB()->visible());
    tutorialHud->Destroy();

    // This HUD was built before the tutorial flag was set, so its buttons are still there.
    ASSERT_TRUE(m_hud->GetChangePetSkin()->visible());
    Press(*m_hud->GetChangePetSkin(), platform::TouchPhase::Began);
    EXPECT_FALSE(m_hooks.canShoot) << "a press blocks the aim";
    Press(*m_hud->GetChangePetSkin(), platform::TouchPhase::Ended);
    // The action is recorded once the touch has ended; Began alone only blocks the shot. Just the
    // latest call is compared, so each button is checked before the next is pressed.
    EXPECT_EQ(m_hooks.calls.back(), "OpenSkins(2)");
    EXPECT_FALSE(m_hud->GetChangeSkin()->visible()) << "the selection buttons hide the hand";

    m_hud->ShowHand();
    Press(*m_hud->GetBuildingB(), platform::TouchPhase::Began);
    Press(*m_hud->GetBuildingB(), platform::TouchPhase::Ended);
    EXPECT_EQ(m_hooks.calls.back(), "BuildingMode");
    Press(*m_hud->GetMultiplayer(), platform::TouchPhase::Began);
    Press(*m_hud->GetMultiplayer(), platform::TouchPhase::Ended);
    EXPECT_EQ(m_hooks.calls.back(), "OpenMultiplayer");
    EXPECT_FALSE(m_hooks.canShoot) << "shooting stays blocked after the action";
}

TEST_F(IngameGUITest, LentCrystalCounterStaysVisibleAndComesBackOnce) {
    auto holder = std::make_shared<platform::Container>();
    m_hud->CrystalsCountOnTop(*holder);
    // The counter's parts are moved, not copied: their parent is now the holder, so hiding the HUD
    // no longer reaches them.
    EXPECT_EQ(holder->numChildren(), 3);
    m_hud->SetVisible(false);
    EXPECT_TRUE(m_hud->GetCrystalBg()->parent() == holder.get());
    EXPECT_TRUE(holder->visible() && m_hud->GetCrystalBg()->visible());
    m_hud->CrystalsCountReadd();
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(m_hud->GetCrystalBg()->parent(), &m_hud->GetContainer());

    m_hud->CrystalsCountOnTop(*holder);
    // A chain above zero, so that the clearing by Destroy can be seen.
    m_hooks.chain = 4;
    m_hud->Destroy();
    EXPECT_EQ(holder->numChildren(), 0) << "the lent counter goes with the HUD";
    EXPECT_EQ(m_hooks.chain, 0) << "closing the HUD clears the hit chain";
    // Calls that arrive late must do nothing on a destroyed HUD: taking the counter back here
    // would otherwise put its parts into an emptied container.
    m_hud->CrystalsCountReadd();
    m_hud->IncCoinsAnimation(10);
    m_hud->Update(kDt);
    EXPECT_EQ(m_hud->GetContainer().numChildren(), 0) << "after Destroy nothing changes";
}

// The hint hand is a skeleton: on the whole application, whose factories have loaded.
using IngameGUIOnTheApplication = PlayerTestField;

TEST_F(IngameGUIOnTheApplication, TutorialShowsTheHintHandAndNoButtons) {
    FakeRoundHooks hooks;
    hooks.inTutorial = true;
    auto hud = std::make_unique<IngameGUI>(hooks);
    // No update has run yet, so the hand and the hidden buttons come from the constructor.
    ASSERT_NE(hud->GetHandArm(), nullptr);
    EXPECT_TRUE(hud->GetHandArm()->display()->visible());
    EXPECT_FALSE(hud->GetBuildingB()->visible());
    EXPECT_FALSE(hud->GetChangeSkin()->visible());
    hud->Destroy();
}

} // namespace
