#pragma once

// The whole application on fakes, with a wall clock the test sets, in UTC, past the tutorial:
// the scores screen after a round offers the strips the test chooses (real strips of the
// game's own kinds), and touches go through the stage as a player's would.

#include "ParsedPush.h"
#include "ScaffoldTestSupport.h"

#include "gameplay/Game.h"
#include "gui/Events/PresentEvent.h"
#include "gui/Events/StripKinds.h"
#include "gui/PresentGUI.h"
#include "gui/ScoresGUI.h"
#include "network/Net.h"

#include "platform/display/TouchEvent.h"
#include "platform/services/PushRequest.h"
#include "platform/util/Random.h"

#include "support/TimeZoneGuard.h"

#include <set>
#include <string>
#include <variant>

/// The game's own strips, offered exactly when the test says so, without draws.
class ChosenStrips : public StripKinds {
public:
    bool IsPossible(BaseEvent::Kind kind) override { return m_offered.count(kind) > 0; }
    BaseEventPtr Make(BaseEvent::Kind kind, bool showCrystalsShortfall) override {
        return StripKinds::Game().Make(kind, showCrystalsShortfall);
    }
    std::set<BaseEvent::Kind> m_offered;
};

class PresentTestField : public ScaffoldTest {
protected:
    // Fri Jul 14 02:40:00 UTC 2017.
    static constexpr double kT0 = 1.5e12;

    void SetUp() override {
        ScaffoldTest::SetUp();
        ScoresGUI::SetStripKinds(&m_strips);
        m_strips.m_offered = {BaseEvent::Kind::Present};
    }
    void TearDown() override {
        ScoresGUI::SetStripKinds(nullptr);
        ScaffoldTest::TearDown();
    }

    /// Starts the application on the field at `kT0`, past the tutorial, with the present timer
    /// of a fresh process (a fresh install does not load it).
    Game& StartGame() {
        PresentEvent::SetShownLastTime(0);
        PresentEvent::SetDelayLvl(0);
        Start();
        m_host->SetWallClock(kT0);
        RunToField();
        Net::StopReconnect();
        Game& game = *Game::Self();
        game.SetTutorialShown();
        return game;
    }
    /// Ends a local round and runs the scores screen's first update and its strips' arrival.
    ScoresGUI& EndRound() {
        Game& game = *Game::Self();
        game.End();
        m_host->Frames(60);
        ScoresGUI* scores = game.GetScoresGUI();
        EXPECT_NE(scores, nullptr);
        return *scores;
    }
    /// The scores screen's present strip, or none.
    static PresentEvent* PresentStrip(const ScoresGUI& scores) {
        for (const BaseEventPtr& strip : scores.GetEvents()) {
            if (auto* present = dynamic_cast<PresentEvent*>(strip.get())) {
                return present;
            }
        }
        return nullptr;
    }

    void Touch(platform::TouchPhase phase, float x, float y) {
        m_host->stage().queueStageTouch(phase, x, y, 0);
        m_host->Frame();
    }
    /// A touch that begins and ends on the middle of `object`, a frame apart.
    void TapOn(const platform::DisplayObject& object) {
        const platform::Rect box = object.bounds(nullptr);
        Touch(platform::TouchPhase::Began, box.x + box.w / 2, box.y + box.h / 2);
        Touch(platform::TouchPhase::Ended, box.x + box.w / 2, box.y + box.h / 2);
    }
    /// From the field: a round's end with a ready present, its strip's button; the open
    /// present screen.
    PresentGUI& OpenPresentScreen() {
        ScoresGUI& scores = EndRound();
        PresentEvent* strip = PresentStrip(scores);
        EXPECT_NE(strip, nullptr);
        EXPECT_NE(strip->GetButton(), nullptr);
        TapOn(*strip->GetButton());
        PresentGUI* screen = Game::Self()->GetPresentGUI();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    /// Runs frames until the present screen has paid, at most three seconds.
    bool RunUntilOpened(const PresentGUI& screen) {
        return RunUntil([&screen] { return screen.GetState() == PresentGUI::State::Opened; }, 180);
    }

    /// Restarts the shared random source so that its next uniform draw lies in [lo, hi).
    static void NextDrawIn(double lo, double hi) {
        for (std::uint64_t seed = 1; seed < 100000; ++seed) {
            platform::Random probe(seed);
            const double r = probe.uniformReal();
            if (r >= lo && r < hi) {
                platform::Random::shared().reseed(seed);
                return;
            }
        }
        ADD_FAILURE() << "no seed draws in [" << lo << ", " << hi << ")";
    }

    ChosenStrips m_strips;
    TimeZoneGuard m_zone{"UTC"};
};
