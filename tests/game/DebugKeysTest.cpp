// The application object's keys: L reconnects in every build; G, C and T credit coins,
// crystals and a target hit only where the build turns debug keys on, and only once the game
// hub exists. The debug hit acts only where an arrow could score.

#include "ScaffoldTestSupport.h"

#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/Target.h"
#include "gameplay/Visitors/BaseVisitor.h"
#include "gui/IngameGUI.h"
#include "network/Net.h"

#include <algorithm>
#include <vector>

namespace {

// The outcome a key press should have; Expected turns it into the changed values.
enum class Effect { None, RoundCoins, Crystals, Hit, Reconnect };

// One key with its outcome in a build with debug keys and in one without.
struct Case {
    int key;
    Effect withDebugKeys;
    Effect without;
};

// Per key, with debug keys on and off, once the hub runs; before the hub only L acts.
constexpr Case kCases[] = {
    {'G', Effect::RoundCoins, Effect::None}, {'C', Effect::Crystals, Effect::None},
    {'T', Effect::Hit, Effect::None},        {'L', Effect::Reconnect, Effect::Reconnect},
    {'X', Effect::None, Effect::None},
};

// What the keys could change.
struct Snapshot {
    // Coins of the running round, kept apart from the total below. No effect changes the total, so
    // the comparison also catches a key that credits it by mistake.
    int roundCoins = 0;
    int coins = 0;
    int crystals = 0;
    int score = 0;
    int visitorCount = 0;
    double hitWindow = 0;
    bool firstHitAsked = false;
    bool reconnecting = false;

    // Compares every field, so a key fails the test not only when its own effect is absent but
    // also when it changes anything else here.
    bool operator==(const Snapshot&) const = default;
};

class KeysTest : public ScaffoldTest {
protected:
    void SetUp() override {
        ScaffoldTest::SetUp();
        // The reconnect state is reached through static calls on Net and belongs to no single
        // test, so it is cleared before each one.
        Net::StopReconnect();
    }

    Snapshot Take() const {
        Snapshot s;
        s.reconnecting = Net::IsReconnecting();
        const auto& unlocked = m_services.games->unlocked();
        s.firstHitAsked =
            std::find(unlocked.begin(), unlocked.end(), Game::ACH_1) != unlocked.end();
        // Before the hub exists the game fields keep their zeros, which lets the same comparison
        // serve for presses made too early.
        if (const Game* game = Game::Self()) {
            s.roundCoins = game->GetSessionCoins();
            s.coins = game->GetTotalCoins();
            s.crystals = game->GetTotalCrystals();
            s.score = game->GetCurrScore();
            s.hitWindow = game->GetTimerEventTimeLeft();
        }
        if (m_counter != nullptr) {
            s.visitorCount = m_counter->GetCounter();
        }
        return s;
    }

    // Works on its own copy of the earlier snapshot. Coins, crystals and counts are added to what
    // was there, while the hit window and the achievement are set to a fixed value, whatever they
    // were before.
    static Snapshot Expected(Snapshot before, Effect effect) {
        switch (effect) {
        case Effect::None:
            break;
        case Effect::RoundCoins:
            before.roundCoins += 200000;
            break;
        case Effect::Crystals:
            before.crystals += 200;
            break;
        case Effect::Hit:
            before.score += 1;
            before.visitorCount += 1;
            before.hitWindow = Consts::TIMER_EVENT_TIME;
            before.firstHitAsked = true;
            break;
        case Effect::Reconnect:
            before.reconnecting = true;
            break;
        }
        return before;
    }

    // Presses each key once and checks what it changed.
    void PressAll(bool hubMade) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string("key ") + static_cast<char>(c.key));
            // A reconnect left running by an earlier press would hide the one that L has to start.
            Net::StopReconnect();
            const Snapshot before = Take();
            m_host->Key(c.key);
            // Before the hub runs, every key but L is expected to do nothing, whatever the table
            // says; L follows its table entry at any time.
            const Effect effect = c.key == 'L' || hubMade
                                      ? (m_debugKeys ? c.withDebugKeys : c.without)
                                      : Effect::None;
            // No frame runs between the two snapshots, so the hit window cannot tick down and can
            // be compared exactly.
            EXPECT_EQ(Take(), Expected(before, effect));
            if (effect == Effect::RoundCoins) {
                m_host->Frame();
                EXPECT_EQ(Game::Self()->GetIngameGUI()->GetNewCoinsText()->text(), "+200000")
                    << "the HUD shows them at the end of the frame";
            }
        }
    }

    // Stays null until the test makes a visitor; up to then visitorCount is 0 in every snapshot.
    BaseVisitor* m_counter = nullptr;
};

// The parameter says whether the build has debug keys on.
class DebugKeys : public KeysTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DebugKeys, ActOnlyWhereTheBuildTurnsThemOnAndOnceTheHubRuns) {
    // Set before Start, since the log line about debug keys is checked right after it.
    m_debugKeys = GetParam();
    m_services.games->setPlayer("g-player-1", "Robin");
    Scaffold_Mobile& app = Start();
    EXPECT_EQ(app.GetDebugLog().Contains("debug keys are on"), m_debugKeys);
    PressAll(false);

    RunToField();
    m_services.games->signIn();
    m_host->Frame();
    ASSERT_TRUE(Scaffold_Mobile::Logined());
    ASSERT_NE(Game::Self()->GetCurrTarget(), nullptr);
    // A counting visitor makes the hit visible beyond the score: T must raise its counter by 1 as
    // well.
    m_counter = BaseVisitor::Create(BaseVisitor::T_COUNT);
    m_counter->Create(1, {}, nullptr, nullptr);
    PressAll(true);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, DebugKeys, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "On" : "Off"; });

using DebugHit = KeysTest;

TEST_F(DebugHit, NeedsALocalRoundsTargetNotYetSentUp) {
    m_debugKeys = true;
    Start();
    RunToField();
    Game& game = *Game::Self();
    // Returns how much the score grew by pressing T, 1 for a hit that counted and 0 for one that
    // was ignored.
    const auto pressT = [&] {
        const int score = game.GetCurrScore();
        m_host->Key('T');
        return game.GetCurrScore() - score;
    };

    ASSERT_EQ(pressT(), 1);
    EXPECT_TRUE(game.GetCurrTarget()->IsDroped());
    EXPECT_EQ(pressT(), 0) << "a rising target";

    // Starting local play again brings a fresh target, as the one hit above is already going up.
    game.GameMode_(Game::LOCAL_PLAY);
    ASSERT_NE(game.GetCurrTarget(), nullptr);
    game.GetCurrTarget()->SetDead();
    m_host->Frame(); // the hub's pass drops it
    ASSERT_EQ(game.GetCurrTarget(), nullptr);
    EXPECT_EQ(pressT(), 0) << "no target";

    game.GameMode_(Game::LOCAL_PLAY);
    // The ended round still has its target, so the 0 below comes from the round's state and not
    // from a missing target.
    game.End();
    ASSERT_NE(game.GetCurrTarget(), nullptr);
    const double window = game.GetTimerEventTimeLeft();
    EXPECT_EQ(pressT(), 0) << "an ended round";
    EXPECT_FALSE(game.GetCurrTarget()->IsDroped());
    EXPECT_EQ(game.GetTimerEventTimeLeft(), window);

    game.BuildingMode();
    EXPECT_EQ(pressT(), 0) << "building mode";
}

} // namespace
