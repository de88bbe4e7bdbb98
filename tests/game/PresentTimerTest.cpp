// The present timer and the present strip: the delay of each step, when a present is ready,
// the offer test's odds, the countdown texts, the amounts a present pays, and how building
// a strip moves the step; on the whole application with a set wall clock.

#include "PresentTestField.h"

#include <vector>

namespace {

using Kind = BaseEvent::Kind;

// Exercises the present timer through its static state, the stamp of the last present and the
// delay step, and then through strips built by a real scores screen. Tests that need the
// application call StartGame first, which puts both values at 0 and the clock at `kT0`; stamps are
// then set relative to `kT0`, so each expected time is plain arithmetic. Where chance decides, the
// shared random source is reseeded right before the call that draws, so nothing that draws may be
// put between the two.
class PresentTimer : public PresentTestField {};

TEST_F(PresentTimer, TheDelayOfEachStep) {
    struct Case {
        int step;
        double delay;
    };
    // Delays are in seconds: 5 minutes, 15 minutes and otherwise 6 hours. Steps -1 and 4 lie
    // outside the 0 to 3 that strips reach, and take the 6 hours too.
    for (const Case c : {Case{-1, 21600}, Case{0, 21600}, Case{1, 300}, Case{2, 900},
                         Case{3, 21600}, Case{4, 21600}}) {
        PresentEvent::SetDelayLvl(c.step);
        EXPECT_EQ(PresentEvent::GetDelay(), c.delay) << "step " << c.step;
    }
}

TEST_F(PresentTimer, ReadyOnlyOnceTheTimeLeftIsBelowZeroAndOfferedAtItsOdds) {
    StartGame();
    PresentEvent::SetDelayLvl(1);
    struct Case {
        double sinceOpenedMs;
        bool ready;
    };
    // Step 1 waits 300 s. At 300000 ms the time left is exactly 0, which is not yet ready; at
    // 300001 ms it is -0.001 s. The -5000 case puts the stamp 5 s ahead of the clock, leaving 305
    // s.
    for (const Case c : {Case{0, false}, Case{299999, false}, Case{300000, false},
                         Case{300001, true}, Case{-5000, false}}) {
        PresentEvent::SetShownLastTime(kT0 - c.sinceOpenedMs);
        Scaffold_Mobile::SetWallTime(kT0);
        EXPECT_EQ(PresentEvent::IsReady(), c.ready) << c.sinceOpenedMs << " ms after";
        EXPECT_DOUBLE_EQ(PresentEvent::GetTimeToPresent(), 300 - c.sinceOpenedMs / 1000);
    }

    struct Odds {
        bool ready;
        double lo;
        double hi;
        bool offered;
    };
    // The draws lie on both sides of each limit: a ready present is offered below 0.75, one still
    // waiting below 0.2.
    for (const Odds c : {Odds{true, 0.7, 0.75, true}, Odds{true, 0.75, 0.8, false},
                         Odds{false, 0.15, 0.2, true}, Odds{false, 0.2, 0.25, false}}) {
        // A stamp of 0 is decades before `kT0`, so the delay has long run out; a stamp of `kT0`
        // leaves the full 300 s.
        PresentEvent::SetShownLastTime(c.ready ? 0 : kT0);
        NextDrawIn(c.lo, c.hi);
        EXPECT_EQ(PresentEvent::IsPossible(), c.offered)
            << (c.ready ? "ready" : "not ready") << ", draw in [" << c.lo << ", " << c.hi << ")";
    }
}

TEST_F(PresentTimer, CountdownTexts) {
    StartGame();
    struct Case {
        double seconds;
        const char* text;
    };
    // Units below the shown ones are cut, not rounded: 42.7 gives 42, and 14 min 10 s gives 14
    // minutes. With hours, zero minutes are left out but the space after HOURS stays, so 3 h 40 s
    // reads "3 HOURS ".
    const Case cases[] = {
        {5 * 3600 + 59 * 60 + 30, "GIFT IN 5 HOURS  59 MINUTES"},
        {2 * 3600, "GIFT IN 2 HOURS "},
        {3 * 3600 + 40, "GIFT IN 3 HOURS "},
        {14 * 60 + 10, "GIFT IN 14 MINUTES"},
        {42.7, "GIFT IN 42 SECONDS"},
        {59.9, "GIFT IN 59 SECONDS"},
        {0, "GIFT IN 0 SECONDS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PresentEvent::FormatPresentIn(c.seconds), c.text) << c.seconds << " s";
    }
    // The clock's reading: 14 min 10 s left of the 15-minute step.
    PresentEvent::SetDelayLvl(2);
    // 50 of the 900 s have passed, which leaves 850 s.
    PresentEvent::SetShownLastTime(kT0 - 50000);
    Scaffold_Mobile::SetWallTime(kT0);
    EXPECT_EQ(PresentEvent::GetPresentInString(), "GIFT IN 14 MINUTES");
}

TEST_F(PresentTimer, AmountsOfTheFirstAndOfLaterPresents) {
    struct Case {
        bool firstPrizeTaken;
        double lo;
        double hi;
        int amount;
    };
    // A first present pays 100 for draws below 0.5 and 110 from there on. Later ones split the
    // draw into five equal bands of 0.2, paying 20 to 60 in tens: 0.4 opens the third band and
    // pays 40.
    const Case cases[] = {
        {false, 0, 0.01, 100}, {false, 0.49, 0.5, 100}, {false, 0.5, 0.51, 110},
        {false, 0.99, 1, 110}, {true, 0, 0.01, 20},     {true, 0.19, 0.2, 20},
        {true, 0.2, 0.21, 30}, {true, 0.4, 0.41, 40},   {true, 0.6, 0.61, 50},
        {true, 0.8, 0.81, 60}, {true, 0.99, 1, 60},
    };
    for (const Case& c : cases) {
        NextDrawIn(c.lo, c.hi);
        EXPECT_EQ(PresentGUI::DrawAmount(c.firstPrizeTaken), c.amount)
            << (c.firstPrizeTaken ? "later" : "first") << ", draw in [" << c.lo << ", " << c.hi
            << ")";
    }
}

TEST_F(PresentTimer, AReadyStripOffersTheButtonAndRaisesTheStepToAtMostThree) {
    StartGame();
    // StartGame leaves the step at 0, so the first strip makes it 1; the repeated 3 shows the cap
    // holding.
    for (const int step : {1, 2, 3, 3}) {
        PresentEvent::SetShownLastTime(0);
        ScoresGUI& scores = EndRound();
        const PresentEvent* strip = PresentStrip(scores);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->GetText(), "GET YOUR GIFT!");
        ASSERT_NE(strip->GetButton(), nullptr);
        EXPECT_TRUE(strip->GetButton()->visible());
        EXPECT_EQ(PresentEvent::GetDelayLvl(), step) << "unused, the strip still counts";
        // Back to a local round, so that the next pass has one to end.
        Game::Self()->GameMode_(Game::LOCAL_PLAY);
        m_host->Frame();
    }
}

TEST_F(PresentTimer, AStripWithoutAReadyPresentShowsTheTimeLeftAndKeepsTheStep) {
    StartGame();
    PresentEvent::SetDelayLvl(1);
    PresentEvent::SetShownLastTime(kT0 - 60000);
    ScoresGUI& scores = EndRound();
    const PresentEvent* strip = PresentStrip(scores);
    ASSERT_NE(strip, nullptr);
    // 60 of the 300 s have passed, so 240 s are left.
    EXPECT_EQ(strip->GetText(), "GIFT IN 4 MINUTES");
    EXPECT_EQ(strip->GetButton(), nullptr);
    EXPECT_EQ(PresentEvent::GetDelayLvl(), 1);
    // It does not tick.
    m_host->SetWallClock(kT0 + 120000);
    // By now 120 s are left, which would read as 2 minutes if the text were built again.
    m_host->Frames(3);
    EXPECT_EQ(strip->GetText(), "GIFT IN 4 MINUTES");
}

TEST_F(PresentTimer, AStripDiscardedBeforeItsFirstUpdateLeavesTheStep) {
    StartGame();
    m_strips.m_offered = {Kind::Video, Kind::Lottery, Kind::Present};
    PresentEvent::SetShownLastTime(0);
    ScoresGUI& scores = EndRound();
    ASSERT_EQ(scores.GetEvents().size(), 3u);
    EXPECT_EQ(PresentEvent::GetDelayLvl(), 1);
    // A fourth strip finds no room, and changes nothing: not the step, nor the hidden screen.
    scores.Hide();
    // This present is ready as well, so if building the object alone raised the step, it would now
    // be 2.
    scores.AddEvent(std::make_shared<PresentEvent>());
    m_host->Frames(2);
    EXPECT_EQ(scores.GetEvents().size(), 3u);
    EXPECT_EQ(PresentEvent::GetDelayLvl(), 1);
    EXPECT_FALSE(scores.IsVisible());
}

} // namespace
