// The scores screen: its offer choice, the strips' arrival and their list, the rising button
// row, the building alert's pulse, its buttons, and the great-score popup over it.

#include "ScoresTestField.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "dump/GameStateDump.h"
#include "gameplay/BaseSeat.h"
#include "gameplay/City.h"
#include "gameplay/GameSave.h"
#include "gameplay/SeatGrid.h"
#include "gameplay/Visitors/BaseVisitor.h"
#include "gameplay/Visitors/VisitorProfit.h"
#include "gui/Events/EventButton.h"
#include "gui/GreatScoreGUI.h"
#include "gui/IngameGUI.h"
#include "gui/ScreenParts.h"

#include "platform/display/TouchEvent.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>

#include <string>

namespace {

using Scores = ScoresTestField;

// Each case ends a round with a chosen set of available kinds, then compares the kinds the screen
// asked about, in order, with the strips it kept. The strips it made but did not keep are checked
// as well, since a dropped strip must be destroyed and not just left out of the list.
TEST_F(Scores, OfferChoice) {
    struct Case {
        const char* name;
        // The kinds the fake reports as available; a set, so the order expected in `asked` and
        // `shown` comes from the screen and not from this table.
        std::set<Kind> possible;
        bool inFreeTry;
        bool online;
        std::vector<Kind> asked;
        std::vector<Kind> shown;
    };
    // The full order of asking. It does not stop once three strips are found: with Video, Lottery,
    // Present and Rating available, Rating is still asked about, made and then dropped.
    const std::vector<Kind> allAsked = {Kind::BattleResult, Kind::FreeTry, Kind::Video,
                                        Kind::Lottery,      Kind::Present, Kind::Rating};
    // Two cases cut the asking short. An available free try ends it after BattleResult and
    // FreeTry, so Video and Lottery are not even asked about; a running free try ends it after
    // BattleResult.
    const std::vector<Case> cases = {
        {"a free try comes alone",
         {Kind::FreeTry, Kind::Video, Kind::Lottery},
         false,
         false,
         {Kind::BattleResult, Kind::FreeTry},
         {Kind::FreeTry}},
        {"four offers: the rating strip is dropped",
         {Kind::Video, Kind::Lottery, Kind::Present, Kind::Rating},
         false,
         false,
         allAsked,
         {Kind::Video, Kind::Lottery, Kind::Present}},
        {"two offers",
         {Kind::Present, Kind::Rating},
         false,
         false,
         allAsked,
         {Kind::Present, Kind::Rating}},
        {"during a free try no offer",
         {Kind::FreeTry, Kind::Video},
         true,
         false,
         {Kind::BattleResult},
         {}},
        {"online: the battle result first, two others after it",
         {Kind::BattleResult, Kind::Video, Kind::Lottery, Kind::Present},
         false,
         true,
         allAsked,
         {Kind::BattleResult, Kind::Video, Kind::Lottery}},
    };
    for (const Case& c : cases) {
        // A new fake clears the kinds asked and strips made in the previous case; otherwise the
        // exact comparisons below would see both rounds.
        m_kinds = FakeStripKinds{};
        m_kinds.m_possible = c.possible;
        if (c.inFreeTry) {
            FreeTry::StartTry(FreeTry::CHAR, 5);
        }
        if (c.online) {
            MultiplayerGUI::SetInOnlineGame();
        }
        // Read after StartTry and before the round ends, so the difference checked below is only
        // what the round's end adds: 1 during a free try, 0 otherwise.
        const int plays = FreeTry::GetFreeTryPlays();
        game().GameMode_(Game::LOCAL_PLAY);
        ScoresGUI& scores = EndRound();

        EXPECT_EQ(m_kinds.m_asked, c.asked) << c.name;
        EXPECT_EQ(Kinds(scores), c.shown) << c.name;
        EXPECT_EQ(FreeTry::GetFreeTryPlays(), plays + (c.inFreeTry ? 1 : 0)) << c.name;
        // Every strip made and not shown was destroyed at once and never updated.
        for (const auto& made : m_kinds.m_made) {
            // Looks for the very same strip object, not one of the same kind, so a replaced strip
            // would not pass for a shown one.
            const bool shown = std::find(scores.GetEvents().begin(), scores.GetEvents().end(),
                                         made) != scores.GetEvents().end();
            EXPECT_EQ(made->m_destroys, shown ? 0 : 1) << c.name;
            if (!shown) {
                EXPECT_EQ(made->m_updates, 0) << c.name;
                EXPECT_EQ(made->numChildren(), 0) << c.name;
            }
        }
        // The free try and the online flag are set through static calls and outlast the case.
        // Without these resets the online case, which follows the free-try case, would run inside
        // a free try and count a play it does not expect.
        FreeTry::ResetVars();
        MultiplayerGUI::ExitOnlineGame();
    }
}

// A free try is running and offers are available, so the empty strip list and the uncounted round
// come from the tutorial alone. The test never marks the tutorial as shown, and asserts below that
// it is still on.
TEST_F(Scores, InTheTutorialOnlyTheBestScoreAndACentredPlayButton) {
    m_kinds.m_possible = {Kind::FreeTry, Kind::Video};
    FreeTry::StartTry(FreeTry::CHAR, 5);
    game().End();
    Frame();
    ScoresGUI* scores = game().GetScoresGUI();
    ASSERT_NE(scores, nullptr);
    ASSERT_TRUE(game().GetInTutorial());

    EXPECT_TRUE(m_kinds.m_asked.empty());
    EXPECT_TRUE(scores->GetEvents().empty());
    EXPECT_EQ(FreeTry::GetFreeTryPlays(), 1) << "no round of the try is counted";
    EXPECT_TRUE(scores->GetTopScoreText()->visible());
    EXPECT_TRUE(scores->GetPlayB()->visible());
    // 480 is the middle of the 960-wide stage. Outside the tutorial the button's left edge is at
    // 490, to leave room for its neighbours in the row.
    EXPECT_FLOAT_EQ(scores->GetPlayB()->x() + scores->GetPlayB()->width() / 2, 480);
    for (const auto& hidden :
         {scores->GetBuildingB(), scores->GetShareB(), scores->GetSettingsB()}) {
        EXPECT_FALSE(hidden->visible());
    }
    EXPECT_FALSE(scores->GetBuildingAllert()->visible());
}

// Ending the round creates the screen empty; its content comes with the first frame. The test
// looks at both moments, so code that reads the screen's parts must wait for that first update.
TEST_F(Scores, ContentIsBuiltAtTheFirstUpdateWithTheRaisedBest) {
    // The old best of 4 is beaten by the 7 points below, so the text can read "TOP 7" only if the
    // best was raised before the content was built.
    game().SetTopScore(4);
    game().SetTutorialShown();
    for (int i = 0; i < 7; ++i) {
        game().IncScore();
    }
    // Coins without a visitor kind count towards the round's sum only, while those of T_COUNT also
    // go to that kind's entry: 250 + 300 gives the 550 below, and T_COUNT's entry shows 300.
    game().IncCoins(250, BaseVisitor::T_NONE);
    game().IncCoins(300, BaseVisitor::T_COUNT);
    game().End();
    ScoresGUI* scores = game().GetScoresGUI();
    ASSERT_NE(scores, nullptr);
    EXPECT_FALSE(scores->IsShown());
    EXPECT_EQ(scores->GetContainer().numChildren(), 0);

    Frame();
    EXPECT_TRUE(scores->IsShown());
    EXPECT_EQ(scores->GetTopScoreText()->text(), "TOP 7") << "a new record shows its own score";
    EXPECT_FLOAT_EQ(scores->GetTopScoreText()->y(),
                    static_cast<float>(Hud().GetScoreTextOffset()) + 5);
    // The band behind it ends 38 units right of the number.
    const platform::Rect band = scores->GetHighscoreBg()->bounds(&scores->GetContainer());
    // Measured in the container's own coordinates, the same space the text is laid out in; the
    // half unit of tolerance allows for rounding in the text's width.
    EXPECT_NEAR(band.right(), scores->GetTopScoreText()->textWidth() + 38, 0.5);
    // The statistics panel: the round coins read before the round's end moved them, one
    // entry per visitor kind 1 to 8; hidden.
    EXPECT_EQ(scores->GetSessionCoinsText()->text(), "550");
    ASSERT_EQ(scores->GetProfits().size(), 8u);
    // Kinds start at 1 and the list at 0, so a kind's entry is at its number minus one. The last
    // entry, index 7, is kind 8, which earned nothing and shows 0.
    EXPECT_EQ(scores->GetProfits()[BaseVisitor::T_COUNT - 1]->GetText()->text(), ": 300");
    EXPECT_EQ(scores->GetProfits()[7]->GetText()->text(), ": 0");
    EXPECT_FLOAT_EQ(scores->GetProfits()[4]->x(), 410);
    EXPECT_FLOAT_EQ(scores->GetProfits()[4]->y(), 170);
    EXPECT_FALSE(scores->GetStats()->visible());
}

TEST_F(Scores, ButtonRowOrderAndItsRise) {
    struct Case {
        std::set<Kind> possible;
        double wait;
    };
    for (const Case& c : {Case{{}, 0.4}, Case{{Kind::Video, Kind::Lottery, Kind::Present}, 0.76}}) {
        m_kinds = FakeStripKinds{};
        m_kinds.m_possible = c.possible;
        game().GameMode_(Game::LOCAL_PLAY);
        ScoresGUI& scores = EndRound();
        // Left to right, their tops 100 above the stage's bottom, 20 apart, play right of
        // the middle.
        EXPECT_FLOAT_EQ(scores.GetPlayB()->x(), 490);
        // Zero means no button has been measured yet, so the first one has no gap to check. With
        // play at 490, widths of 90 and gaps of 20, the left edges are 270, 380, 490 and 600.
        float right = 0;
        for (const auto& button : {scores.GetSettingsB(), scores.GetShareB(), scores.GetPlayB(),
                                   scores.GetBuildingB()}) {
            EXPECT_FLOAT_EQ(button->y(), 440);
            EXPECT_FLOAT_EQ(button->width(), 90);
            if (right > 0) {
                EXPECT_FLOAT_EQ(button->x(), right + 20);
            }
            right = button->x() + button->width();
        }
        EXPECT_NEAR(scores.GetButtonsWaitTime(), c.wait, 1e-9);

        double elapsed = 0;
        // Counts the time the row stands at its start position. The 2 s limit ends the loop if the
        // row never moves, and the upper bound on `elapsed` then reports the failure.
        while (scores.GetButtonsSprite()->y() == ScoresGUI::BUTTONS_START_Y && elapsed < 2) {
            Frame();
            elapsed += DT;
        }
        EXPECT_GE(elapsed, c.wait);
        // The wait is used up in whole updates, so the row may start a little after the exact time
        // but never before it.
        EXPECT_LT(elapsed, c.wait + 2 * DT);
        // Starts at 1 because the last frame of the loop above already made the first step of the
        // rise.
        int updates = 1;
        while (scores.GetButtonsSprite()->y() > 0) {
            Frame();
            ++updates;
        }
        EXPECT_EQ(updates, 23);
    }
}

TEST_F(Scores, StripsArriveOneUnderAnother) {
    m_kinds.m_possible = {Kind::Video, Kind::Lottery, Kind::Present};
    ScoresGUI& scores = EndRound();
    ASSERT_EQ(m_kinds.m_made.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(m_kinds.m_made[i]->y(), 90.0f * i);
        EXPECT_NEAR(m_kinds.m_made[i]->GetWaitTime(), 0.12 * i, 1e-9);
    }
    EXPECT_FLOAT_EQ(scores.GetEventsSprite()->y(),
                    200 + static_cast<float>(Scaffold_Mobile::GetYOffset()));

    // The first strip: full height at its 9th update, content at x 0 at its 32nd.
    const auto& first = m_kinds.m_made[0];
    const auto& third = m_kinds.m_made[2];
    for (int update = 1; update <= 32; ++update) {
        Frame();
        // Comparing two truth values checks both sides of the moment: full height must not come
        // before the 9th update and must hold from then on. The next line does the same for the
        // content's x and update 32.
        EXPECT_EQ(first->scaleY() == 1.0f, update >= 9) << "update " << update;
        EXPECT_EQ(first->GetSprite()->x() == 0.0f, update >= 32) << "update " << update;
        // The third waits 0.24 s: built at once, unseen until then.
        EXPECT_EQ(third->m_inits, 1);
        // At 60 updates a second this covers updates 1 to 14, as the 15th is already at 0.25 s.
        // After that the strip may have any height until the check below the loop.
        if (update * DT <= 0.24) {
            EXPECT_EQ(third->scaleY(), 0.0f) << "update " << update;
        }
    }
    EXPECT_GT(third->scaleY(), 0.0f);
    EXPECT_EQ(first->scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(first->pivotY(), 35);
}

TEST_F(Scores, StripListKeepsItsOrderWithoutGaps) {
    m_kinds.m_possible = {Kind::Video, Kind::Lottery, Kind::Present};
    ScoresGUI& scores = EndRound();
    Frames(40);
    // Holding the old strip keeps it alive after the list lets go of it, so its destroy count can
    // still be read and its address cannot be reused by the new one.
    const auto oldLottery = m_kinds.m_made[1];

    // A fourth strip is destroyed at once.
    auto extra = std::make_shared<FakeStrip>(Kind::Rating, false);
    // The list holds at most three strips. The surplus one is destroyed by AddEvent itself, and
    // the three already there keep their order.
    scores.AddEvent(extra);
    EXPECT_EQ(extra->m_destroys, 1);
    EXPECT_EQ(Kinds(scores), (std::vector<Kind>{Kind::Video, Kind::Lottery, Kind::Present}));

    // The present screen's play button: the present strip goes, the lottery strip comes back
    // last, and the strips close up.
    scores.DestroyEvent(Kind::Present);
    EXPECT_EQ(m_kinds.m_made[2]->m_destroys, 1);
    EXPECT_EQ(m_kinds.m_made[2]->parent(), nullptr);
    // A lottery strip is still in the list here. It is destroyed and a new one appended, so the
    // kind does not appear twice.
    scores.TryAddLoterryEvent();
    EXPECT_EQ(Kinds(scores), (std::vector<Kind>{Kind::Video, Kind::Lottery}));
    EXPECT_EQ(oldLottery->m_destroys, 1);
    const auto fresh = std::dynamic_pointer_cast<FakeStrip>(scores.GetEvents()[1]);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, oldLottery);
    // The strip that is put back differs from the one made at the round's end by this flag as well
    // as by being a new object.
    EXPECT_TRUE(fresh->m_shortfall);
    for (std::size_t i = 0; i < scores.GetEvents().size(); ++i) {
        EXPECT_FLOAT_EQ(scores.GetEvents()[i]->y(), 90.0f * static_cast<float>(i));
    }
    // The new strip arrives from its own first update, after one strip's wait.
    EXPECT_EQ(fresh->scaleY(), 0.0f);
    // The wait follows the place in the list, not the time the screen has been open: index 1 times
    // 0.12 s. The 40 frames below cover that wait and the growth to full height.
    EXPECT_NEAR(fresh->GetWaitTime(), 0.12, 1e-9);
    Frames(40);
    EXPECT_EQ(fresh->scaleY(), 1.0f);

    // Removing a kind that is not there only re-places; the video strip is found.
    scores.DestroyEvent(Kind::Rating);
    EXPECT_EQ(scores.GetEvents().size(), 2u);
    // The video strip is looked up in the current list, so the pointer turns null once the strip
    // is removed; a caller must not keep it across a removal.
    EXPECT_EQ(scores.GetVideoAdEvent(), scores.GetEvents()[0].get());
    scores.DestroyEvent(Kind::Video);
    EXPECT_EQ(scores.GetVideoAdEvent(), nullptr);
    EXPECT_FLOAT_EQ(fresh->y(), 0);
}

// Changes the strip list from inside a strip's own update, while the screen is walking through it.
// The walk must survive losing the current strip, a later strip and gaining a new one, all in the
// same frame.
TEST_F(Scores, StripsRemovedAndAddedDuringThePassKeepItWhole) {
    m_kinds.m_possible = {Kind::Video, Kind::Lottery, Kind::Present};
    ScoresGUI& scores = EndRound();
    // The first strip's update removes itself and the present strip and puts the lottery
    // strip back, as the strips' own screens do from their handlers.
    m_kinds.m_made[0]->m_onUpdate = [&scores] {
        scores.DestroyEvent(Kind::Video);
        scores.DestroyEvent(Kind::Present);
        scores.TryAddLoterryEvent();
    };
    // One frame runs the handler. Of the three strips only a lottery strip is left, and the
    // present strip, removed before its turn, must not be updated even though it was in the list
    // when the pass began.
    Frame();
    EXPECT_EQ(Kinds(scores), (std::vector<Kind>{Kind::Lottery}));
    EXPECT_EQ(m_kinds.m_made[0]->m_destroys, 1);
    EXPECT_EQ(m_kinds.m_made[2]->m_updates, 0) << "destroyed before its turn in the pass";
    // Time for the new strip to arrive. It now stands first, so it must also end at y 0.
    Frames(60);
    EXPECT_EQ(scores.GetEvents()[0]->scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(scores.GetEvents()[0]->y(), 0);
}

// Content is made by the first Update, so Destroy has two cases: a strip never updated, which has
// nothing to release, and a built one, whose sprite must be both detached and disposed.
TEST_F(Scores, ADestroyedStripReleasesWhatItHas) {
    FakeStrip unbuilt(Kind::Video, false);
    unbuilt.Destroy();
    EXPECT_EQ(unbuilt.numChildren(), 0);
    // A second call must do no harm.
    unbuilt.Destroy();

    FakeStrip built(Kind::Video, false);
    built.Update(DT);
    ASSERT_EQ(built.GetSprite()->numChildren(), 1);
    built.Destroy();
    EXPECT_EQ(built.numChildren(), 0);
    EXPECT_TRUE(built.GetSprite()->disposed());
}

TEST_F(Scores, EventButtonStaysPressedUntilItsTouchEndsWherever) {
    auto clip = [](const char* name) {
        return std::make_shared<platform::MovieClip>(
            std::vector<platform::PicturePtr>{ScreenParts::Picture(name)}, EventButton::FPS);
    };
    platform::Animator& animator = m_stage->animator();
    // The animator may already hold other clips, so the counts below are relative to this one. The
    // button adds both of its clips when it is constructed.
    const int clips = animator.size();
    auto button =
        std::make_shared<EventButton>(clip("b_play0000"), clip("b_play_down0000"), &animator);
    button->setPosition(100, 100);
    m_stage->root().addChild(button);
    EXPECT_EQ(button->GetSizeX(), 180);
    EXPECT_EQ(button->GetSizeY(), 180);
    EXPECT_EQ(animator.size(), clips + 2);
    EXPECT_EQ(button->GetState(), EventButton::OUT);

    m_sounds.clear();
    // The button covers 100 to 280 on both axes, so this is its middle, and the point (800, 500)
    // used below is well outside it.
    Touch(platform::TouchPhase::Began, 190, 190);
    EXPECT_EQ(button->GetState(), EventButton::OVER);
    Touch(platform::TouchPhase::Moved, 800, 500);
    EXPECT_EQ(button->GetState(), EventButton::OVER) << "sliding off keeps the pressed look";
    Touch(platform::TouchPhase::Ended, 800, 500);
    EXPECT_EQ(button->GetState(), EventButton::OUT);
    EXPECT_TRUE(m_sounds.playedNames().empty()) << "the button itself is silent";

    // Destroy takes both clips off the animator and empties the button, but the button itself
    // stays on the stage until it is removed from its parent below.
    button->Destroy();
    EXPECT_EQ(animator.size(), clips);
    EXPECT_EQ(button->numChildren(), 0);
    button->removeFromParent(true);
}

TEST_F(Scores, BuildingAlertPulsesTwiceThenRests) {
    // Enough coins for the alert to be shown; it is visible only when something in the building
    // screen can be paid for.
    game().SetTotalCoins(1000000);
    ScoresGUI& scores = EndRound();
    const auto& alert = scores.GetBuildingAllert();
    ASSERT_TRUE(alert->visible());
    EXPECT_FLOAT_EQ(alert->pivotY(), 40);
    // 90 is the building button's width, so the alert sits 5 units in from the button's top right
    // corner.
    EXPECT_FLOAT_EQ(alert->x(), scores.GetBuildingB()->x() + 90 - 5);
    EXPECT_FLOAT_EQ(alert->y(), scores.GetBuildingB()->y() + 5);

    // The lengths of the runs in which the scale falls, rises or stands, in updates; the
    // screen's first update (which built it) made the first step.
    std::vector<std::pair<char, int>> runs;
    // The scale before the first step. That step is already made, so the first reading is below 1
    // and counts as the first falling update.
    float last = 1;
    // Long enough for the runs checked below: 23 + 16 + 16 + 120 + 4 × 16 is 239 updates, and the
    // second rest starts after that.
    for (int update = 1; update < 480; ++update) {
        const float scale = alert->scaleX();
        const char way = scale < last ? 'd' : scale > last ? 'u' : 's';
        if (runs.empty() || runs.back().first != way) {
            runs.emplace_back(way, 0);
        }
        ++runs.back().second;
        last = scale;
        Frame();
    }
    ASSERT_GE(runs.size(), 8u);
    // Down from 1 (23 updates), up and down (16 each), a rest of 2 s, then two pulses.
    EXPECT_EQ(runs[0], (std::pair<char, int>{'d', 23}));
    EXPECT_EQ(runs[1], (std::pair<char, int>{'u', 16}));
    EXPECT_EQ(runs[2], (std::pair<char, int>{'d', 16}));
    EXPECT_EQ(runs[3].first, 's');
    // The rest is timed in seconds and the updates are summed fractions, so it may end one update
    // early or late.
    EXPECT_NEAR(runs[3].second, 120, 1);
    // The rest follows a fall, so the alert stands at its small size and the next pulse begins by
    // rising: runs 4 and 6 go up, 5 and 7 down.
    for (int i = 4; i < 8; ++i) {
        EXPECT_EQ(runs[i], (std::pair<char, int>{i % 2 == 0 ? 'u' : 'd', 16})) << "run " << i;
    }
    EXPECT_EQ(runs[8].first, 's');
}

// The alert means that coins can be spent: on a seat, if the grid has room for one, or on the
// city's upgrade. The cases stand on both sides of each price, one coin short and exact.
TEST_F(Scores, HaveMoneyForSeatOrCityAsksTheSeatPricesTheFreeSpotsAndTheUpgrade) {
    SeatGrid& grid = *game().GetSeatGrid();
    const int seat = grid.GetLvlXSeatCost(1, false); // the cheapest seat
    const int upgrade = game().GetCity()->UpgradePrice();
    // The full-grid case below relies on this. Its wallet of `upgrade - 1` must still pay for a
    // seat, so that only the lack of room can keep the alert off.
    ASSERT_LT(seat, upgrade);
    struct Case {
        const char* name;
        int level;
        bool fullGrid;
        int coins;
        bool alert;
    };
    // The cases with a free grid come first because nothing in the loop empties the grid again
    // once it has been filled.
    for (const Case c : {Case{"nothing within the wallet", 1, false, seat - 1, false},
                         Case{"one more seat, with room for it", 1, false, seat, true},
                         Case{"a full grid and no upgrade", 1, true, upgrade - 1, false},
                         Case{"a full grid and the upgrade", 1, true, upgrade, true},
                         Case{"at level 5 the upgrade costs nothing", 5, true, 0, true}}) {
        if (c.fullGrid) {
            // The probe is never added; it only asks whether a level 1 seat still fits somewhere.
            // The loop has no step of its own and ends when the grid refuses. The position inside
            // is dereferenced directly, which relies on that answer having been yes.
            for (auto probe = BaseSeat::CreateSeat(1, 0, 0); grid.CanCreateSeat(*probe);) {
                const platform::Point at = *grid.GetRandomWorldPosFromCanCreatSeatVec();
                grid.AddSeat(BaseSeat::CreateSeat(1, at.x, at.y));
            }
        }
        // Level and coins must be set before the round ends, because the alert's visibility is
        // checked on the screen built then.
        game().GetCity()->SetLvl(c.level);
        game().SetTotalCoins(c.coins);
        game().GameMode_(Game::LOCAL_PLAY);
        ScoresGUI& scores = EndRound();
        EXPECT_EQ(scores.HaveMoneyForSeatOrCity(), c.alert) << c.name;
        EXPECT_EQ(scores.GetBuildingAllert()->visible(), c.alert) << c.name;
    }
}

// Presses and releases each button on a newly opened screen. The press plays only its sound; the
// release plays the second sound, after which the open menus, the mode and what is visible are
// compared.
TEST_F(Scores, EachButtonsSoundsAndAction) {
    struct Case {
        const char* name;
        // A function rather than a button, since each case ends another round and must take the
        // button from the screen of that round.
        platform::ButtonPtr (*button)(const ScoresGUI&);
        // The ids of the open menus in their order. A screen can be listed and still be hidden:
        // settings leaves MENU_SCORES in the list but the scores screen is not visible.
        std::vector<int> screens;
        int mode;
        bool scoresShown;
        bool hudShown;
    };
    const std::vector<Case> cases = {
        {"play",
         [](const ScoresGUI& s) { return s.GetPlayB(); },
         {Game::MENU_INGAME},
         Game::GAME_MODE,
         false,
         true},
        {"building",
         [](const ScoresGUI& s) { return s.GetBuildingB(); },
         {Game::MENU_INGAME, Game::MENU_BUILDING},
         Game::BUILDING_MODE,
         false,
         true},
        {"share",
         [](const ScoresGUI& s) { return s.GetShareB(); },
         {Game::MENU_INGAME, Game::MENU_SCORES},
         Game::GAME_MODE,
         true,
         true},
        {"settings",
         [](const ScoresGUI& s) { return s.GetSettingsB(); },
         {Game::MENU_INGAME, Game::MENU_SCORES, Game::MENU_SETTINGS},
         Game::GAME_MODE,
         false,
         false},
    };
    for (const Case& c : cases) {
        game().GameMode_(Game::LOCAL_PLAY);
        ScoresGUI& scores = EndRound();
        Frames(60); // the row at rest
        m_sounds.clear();
        const platform::ButtonPtr button = c.button(scores);
        Touch(platform::TouchPhase::Began, button->bounds(nullptr).x + 20,
              button->bounds(nullptr).y + 20);
        EXPECT_EQ(m_sounds.playedNames(), std::vector<std::string>{"buttonDown"}) << c.name;
        Touch(platform::TouchPhase::Ended, button->bounds(nullptr).x + 20,
              button->bounds(nullptr).y + 20);
        EXPECT_EQ(m_sounds.playedNames(), (std::vector<std::string>{"buttonDown", "buttonUp"}))
            << c.name;
        EXPECT_EQ(game().GetMenuIds(), c.screens) << c.name;
        EXPECT_EQ(game().GetMode(), c.mode) << c.name;
        // Asked for again instead of using `scores`, because play and building take the scores
        // screen out of the menus. No screen counts as not shown.
        ScoresGUI* open = game().GetScoresGUI();
        EXPECT_EQ(open != nullptr && open->IsVisible(), c.scoresShown) << c.name;
        EXPECT_EQ(Hud().IsVisible(), c.hudShown) << c.name;
        Frame();
    }
}

TEST_F(Scores, StatisticsButtonsShowThePanelOnTopAndSendTheSave) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fletchwyn-scores-" + std::to_string(::getpid()));
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    std::filesystem::create_directories(dir);
    platform::Storage storage(dir);
    GameSave::SetStorage(&storage);
    ScoresGUI& scores = EndRound();
    // Read after the round has ended, so any saving done by the round's end is already in it and
    // the one step checked below belongs to the show button.
    const std::uint32_t version = game().GetSaveVersion();
    // The show button lies above the stage's top: only a touch sent to it reaches it.
    EXPECT_LE(scores.GetShowStatsB()->bounds(nullptr).bottom(), 0);
    // Hands the touch straight to the button without looking for what lies under a point. Both
    // phases are needed, as the buttons act on the release.
    platform::TouchEvent began;
    began.phase = platform::TouchPhase::Began;
    scores.GetShowStatsB()->dispatchTouch(began);
    platform::TouchEvent ended;
    ended.phase = platform::TouchPhase::Ended;
    scores.GetShowStatsB()->dispatchTouch(ended);
    EXPECT_TRUE(scores.GetStats()->visible());
    // The last child is drawn above its siblings, so the panel is not covered by the rest of the
    // screen.
    EXPECT_EQ(scores.GetContainer().childIndex(*scores.GetStats()),
              scores.GetContainer().numChildren() - 1);
    EXPECT_EQ(game().GetSaveVersion(), version + 1);

    m_sounds.clear();
    TapOn(*scores.GetHideStatsB());
    EXPECT_FALSE(scores.GetStats()->visible());
    EXPECT_EQ(m_sounds.playedNames(), (std::vector<std::string>{"buttonDown", "buttonUp"}));
    // The save code was given the address of a local object, so it must let go of it before this
    // function returns.
    GameSave::SetStorage(nullptr);
    std::filesystem::remove_all(dir);
}

// Hiding stops neither the updates nor the strips, only the drawing and the touches. The tap lands
// where the play button would be, and the same screen must still be open in the ended round.
TEST_F(Scores, HiddenScreenGoesOnButTakesNoTouch) {
    m_kinds.m_possible = {Kind::Video};
    ScoresGUI& scores = EndRound();
    Frames(60);
    scores.Hide();
    const int updates = m_kinds.m_made[0]->m_updates;
    Frame();
    EXPECT_EQ(m_kinds.m_made[0]->m_updates, updates + 1);
    TapOn(*scores.GetPlayB());
    EXPECT_EQ(game().GetScoresGUI(), &scores);
    EXPECT_TRUE(game().GetInEndGame());
}

TEST_F(Scores, OnlineGameHasNoBuildingButtonAndPlayOpensTheOnlineMenu) {
    // The wallet that shows the alert in a local game, so its absence here is due to the online
    // game and not to a lack of coins.
    game().SetTotalCoins(1000000);
    MultiplayerGUI::SetInOnlineGame();
    ScoresGUI& scores = EndRound();
    EXPECT_FALSE(scores.GetBuildingB()->visible());
    EXPECT_FALSE(scores.GetBuildingAllert()->visible());
    Frames(60);
    TapOn(*scores.GetPlayB());
    EXPECT_EQ(game().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME, Game::MENU_MULTIPLAYER}));
    EXPECT_EQ(game().GetPlayMode(), Game::LOCAL_PLAY);
}

// Both screens open at the round's end, the popup on top and the scores screen hidden under it.
// Back must reveal that same screen with the strips it already has, not build a new one.
TEST_F(Scores, GreatScorePopupHidesTheScoresScreenAndBackShowsItWithItsStrips) {
    m_kinds.m_possible = {Kind::Video, Kind::Lottery};
    game().SetTutorialShown();
    for (int i = 0; i < 10; ++i) {
        game().IncScore();
    }
    game().End();
    ScoresGUI* scores = game().GetScoresGUI();
    auto* popup = dynamic_cast<GreatScoreGUI*>(game().GetMenu(Game::MENU_GREAT_SCORE));
    ASSERT_NE(scores, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(scores->IsVisible());
    EXPECT_EQ(popup->GetScore()->text(), "10");
    EXPECT_EQ(popup->GetContainer().parent()->childIndex(popup->GetContainer()),
              popup->GetContainer().parent()->numChildren() - 1);

    // The scores screen builds and its strips arrive unseen.
    Frames(60);
    EXPECT_EQ(Kinds(*scores), (std::vector<Kind>{Kind::Video, Kind::Lottery}));
    EXPECT_FALSE(scores->IsVisible());
    // The second strip waits 0.12 s before it grows, so its full height shows that the hidden
    // screen went on running the arrivals.
    EXPECT_EQ(m_kinds.m_made[1]->scaleY(), 1.0f);
    // The state dump names the popup's buttons; the hidden screen's are not there to tap.
    const nlohmann::json withPopup = nlohmann::json::parse(GameStateDump::ToJson(&game()));
    EXPECT_TRUE(withPopup["buttons"].contains("great.back")) << withPopup["buttons"];
    EXPECT_TRUE(withPopup["buttons"].contains("great.share"));
    EXPECT_FALSE(withPopup["buttons"].contains("scores.play"));
    // Compared as parsed JSON, so spacing and the order of keys do not matter, but the order of
    // the strips does.
    EXPECT_EQ(withPopup["strips"], nlohmann::json::parse(R"([{"kind": "video", "text": ""},
                                                              {"kind": "lottery", "text": ""}])"));
    // The best score has already been raised to this round's 10 by the time the popup is open.
    EXPECT_EQ(withPopup["oldBestScore"], 10);

    m_sounds.clear();
    TapOn(*popup->GetBackB());
    EXPECT_EQ(m_sounds.playedNames(), (std::vector<std::string>{"buttonDown", "buttonUp"}));
    Frame();
    EXPECT_EQ(game().GetMenu(Game::MENU_GREAT_SCORE), nullptr);
    EXPECT_TRUE(scores->IsVisible());
    EXPECT_EQ(Kinds(*scores), (std::vector<Kind>{Kind::Video, Kind::Lottery}));
    const nlohmann::json afterBack = nlohmann::json::parse(GameStateDump::ToJson(&game()));
    for (const char* name : {"scores.play", "scores.building", "scores.share", "scores.settings"}) {
        EXPECT_TRUE(afterBack["buttons"].contains(name)) << name << " " << afterBack["buttons"];
    }
    EXPECT_FALSE(afterBack["buttons"].contains("great.back"));
}

TEST_F(Scores, GreatScorePopupLayout) {
    ScoresGUI& scores = EndRound(0);
    static_cast<void>(scores);
    auto* popup = dynamic_cast<GreatScoreGUI*>(game().CreateMenu(Game::MENU_GREAT_SCORE));
    ASSERT_NE(popup, nullptr);
    const platform::Container& root = popup->GetContainer();
    const platform::Rect bg = popup->GetBg()->bounds(&root);
    EXPECT_FLOAT_EQ(bg.x + bg.w / 2, 480);
    EXPECT_FLOAT_EQ(bg.y + bg.h / 2, 270);
    const platform::Rect back = popup->GetBackB()->bounds(&root);
    EXPECT_FLOAT_EQ(back.x + back.w / 2, bg.x);
    EXPECT_FLOAT_EQ(back.y + back.h / 2, bg.y);
    const platform::Rect share = popup->GetShareB()->bounds(&root);
    EXPECT_FLOAT_EQ(share.x + share.w / 2, 480);
    EXPECT_FLOAT_EQ(share.bottom(), bg.bottom() - 20);
    // Score, title and share button stacked down the card, none over the next.
    const platform::Rect score = popup->GetScore()->bounds(&root);
    const platform::Rect title = popup->GetTitle()->bounds(&root);
    EXPECT_GE(score.y, bg.y);
    EXPECT_GE(title.y, score.bottom());
    EXPECT_LE(title.bottom(), share.y);
    EXPECT_FLOAT_EQ(bg.h, GreatScoreGUI::CARD_HEIGHT);
    EXPECT_EQ(popup->GetTitle()->text(), TextManager::getText("great_score"));
    // Bottom to top: veil, background, title, score, back, share.
    const std::vector<platform::DisplayObject*> order = {
        popup->GetQuad().get(),  popup->GetBg().get(),    popup->GetTitle().get(),
        popup->GetScore().get(), popup->GetBackB().get(), popup->GetShareB().get()};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(root.childIndex(*order[i]), static_cast<int>(i));
    }
}

} // namespace
