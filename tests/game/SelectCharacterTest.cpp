// The selection screen's carousel: where it opens, how drags, flings, the ends and page
// switches move it, what is on the display and the skeleton clock, and what choosing,
// sharing and going back do.

#include "SelectionTestField.h"

#include "gameplay/Players/BasePlayer.h"
#include "gui/IngameGUI.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"
#include "network/codec/PacketTypes.h"

#include "platform/services/RecordingSharing.h"
#include "platform/skeleton/SkeletonClock.h"

#include <cmath>
#include <vector>

namespace {

using platform::TouchPhase;
// The x of the centre line that the selected item stands on, half of the 960 px wide stage.
constexpr float CENTER = 480;

// Drives the carousel through real stage touches for most tests, and builds single touch events by
// hand where the exact length of a move matters.
class SelectCharacterTest : public SelectionTestField {
protected:
    /// Moves the carousel by `distance` through a drag whose last move is ±1, so that the
    /// release adds a fling of ±10 and the whole scroll is exactly `distance`.
    void ScrollBy(float distance) {
        // The 11 px held back are the last move of 1 and the fling of 10 times that move. For 250
        // the moves are 100, 100, 39 and 1, which make 240, and the release adds the last 10. The
        // distance must be at least 11 px either way, so that the rest starts out with its sign or
        // at zero.
        const float sign = distance < 0 ? -1.0f : 1.0f;
        float rest = distance - 11 * sign;
        std::vector<float> moves;
        while (std::abs(rest) > 0) {
            // Moves are cut into pieces of at most 100 px. The last piece equals the rest itself,
            // so the rest becomes exactly zero and the loop can compare floats without a
            // tolerance.
            const float move = sign * std::min(100.0f, std::abs(rest));
            moves.push_back(move);
            rest -= move;
        }
        moves.push_back(sign);
        // Drag takes an initializer list, which cannot be built from a vector at run time, so the
        // same sequence of touches is sent here.
        Touch(TouchPhase::Began, 480, DRAG_Y);
        float x = 480;
        for (const float move : moves) {
            x += move;
            Touch(TouchPhase::Moved, x, DRAG_Y);
        }
        Touch(TouchPhase::Ended, x, DRAG_Y);
    }
    /// Scrolls the open screen until item `id` stands on the centre line.
    void ScrollTo(SelectCharacterGUI& screen, int id) {
        // Items grow in x to the right, so an item right of the centre gives a negative distance.
        // On a new save item 4 stands at 1080, and 480 - 1080 scrolls by -600.
        ScrollBy(CENTER - screen.GetItemX(id));
        Settle(screen);
        // A failed ASSERT leaves only this helper; the calling test runs on, so its later checks
        // may fail as well.
        ASSERT_EQ(screen.GetSelectedCharId(), id);
    }

    // A locked item is drawn through a filter on its armature's display; an opened one has none.
    static bool Grey(const SelectCharacterGUI& screen, int i) {
        return screen.GetArmatures()[static_cast<std::size_t>(i)]->display()->filter() != nullptr;
    }
    // The still picture stands on frame 1 for an opened item and on frame 0 for a locked one.
    static int StillFrame(const SelectCharacterGUI& screen, int i) {
        return screen.GetStaticClips()[static_cast<std::size_t>(i)]->currentFrame();
    }
    // The length of a move is stageX minus previousX, so setting both by hand gives a move of any
    // size without the stage or a frame in between.
    static platform::TouchEvent Report(TouchPhase phase, float x, float previousX) {
        platform::TouchEvent event;
        event.phase = phase;
        event.stageX = x;
        event.previousX = previousX;
        return event;
    }
};

TEST_F(SelectCharacterTest, NewSaveOpensEachPageCentredOnTheChoiceWithOnlyItInColour) {
    struct Case {
        int page;
        int items;
        int chosen;
        int randomEntry;
    };
    // The two pages differ in where the random entry stands: it is item 0 among the characters and
    // item 1 among the pets, while the choice on a new save is character 1 and pet 0.
    for (const Case c :
         {Case{SelectCharacterGUI::PLAYER, 31, 1, 0}, Case{SelectCharacterGUI::PET, 11, 0, 1}}) {
        SCOPED_TRACE(c.page);
        SelectCharacterGUI& screen = Open(c.page);
        ASSERT_EQ(screen.GetItemCount(), c.items);
        EXPECT_EQ(screen.GetSelectedCharId(), c.chosen);
        EXPECT_FLOAT_EQ(screen.GetItemX(c.chosen), CENTER);
        EXPECT_TRUE(screen.GetSelectB()->visible());
        EXPECT_TRUE(screen.GetShareB()->enabled());
        for (int i = 0; i < c.items; ++i) {
            // On a new save the chosen item is also the only opened one, so one flag decides both
            // the colour and the still frame.
            const bool opened = i == c.chosen;
            EXPECT_EQ(Grey(screen, i), !opened) << "item " << i;
            EXPECT_EQ(StillFrame(screen, i), opened ? 1 : 0) << "item " << i;
        }
        EXPECT_EQ(screen.GetNameText()->text(), c.page == SelectCharacterGUI::PET
                                                    ? SelectCharacterGUI::GetPetName(c.chosen)
                                                    : SelectCharacterGUI::GetCharName(c.chosen));
        // The pet page shows the character-page button and the other way round.
        EXPECT_EQ(screen.GetPetsB()->visible(), c.page == SelectCharacterGUI::PLAYER);
        EXPECT_EQ(screen.GetCharsB()->visible(), c.page == SelectCharacterGUI::PET);

        // The random entry cannot be chosen with one item of its kind opened.
        ScrollTo(screen, c.randomEntry);
        EXPECT_FALSE(screen.GetSelectB()->visible());
        EXPECT_FALSE(screen.GetShareB()->enabled());
        // Going back closes the screen, so the next case opens a new one. The reference from this
        // case must not be used after it.
        TapOn(*screen.GetBackB());
        Frames(1);
    }
}

TEST_F(SelectCharacterTest, AnUnlockWhileOpenShowsAtOnceButTheRandomEntryStaysGrey) {
    SelectCharacterGUI& screen = Open();
    // The screen stands on the random entry before the unlock, so the select button can appear
    // only through the unlock and not through scrolling.
    ScrollTo(screen, 0);
    ASSERT_FALSE(screen.GetSelectB()->visible());

    TheGame().OpenChar(5); // as the server's login reply does
    Frames(1);
    EXPECT_TRUE(screen.GetSelectB()->visible());
    EXPECT_FALSE(screen.GetShareB()->enabled()) << "the random entry is never shared";
    EXPECT_TRUE(Grey(screen, 0));
    EXPECT_FALSE(Grey(screen, 5));
    EXPECT_EQ(StillFrame(screen, 5), 1);

    ScrollTo(screen, 5);
    EXPECT_TRUE(screen.GetSelectB()->visible());
    EXPECT_TRUE(screen.GetShareB()->enabled());
    // A pet opened meanwhile is not on this page.
    TheGame().OpenPet(5);
    // Item 5 keeps the colour it got from OpenChar and its neighbour stays grey.
    EXPECT_FALSE(Grey(screen, 5));
    EXPECT_TRUE(Grey(screen, 6));
}

TEST_F(SelectCharacterTest, PastTheFirstItemTheScrollMeetsResistanceAndSpringsBack) {
    SelectCharacterGUI& screen = Open();
    // Item 0 starts at 280, one item width of 200 left of the centre, so 400 px of drag carry it
    // past the centre line. The closing move of 0 means that the later release adds no fling.
    Drag(400, {100, 100, 100, 100, 0}, false);
    ASSERT_GE(screen.GetItemX(0), CENTER);
    // Finger down, past the end: 0.6 of the pending scroll is left, then the glide takes 0.4.
    for (int frame = 0; frame < 5; ++frame) {
        // With 100 px pending, resistance leaves 60 and the glide uses 24 of them, so 36 are
        // pending after the frame.
        const float before = screen.GetScrollDelta();
        Frames(1);
        EXPECT_NEAR(screen.GetScrollDelta(), before * 0.6f * 0.6f, 1e-3f) << frame;
    }
    Touch(TouchPhase::Ended, 800, DRAG_Y);
    // Lifting the finger turns on the border check; until then only the resistance acts.
    EXPECT_TRUE(screen.GetCheckBorders());
    Settle(screen);
    // The spring stops short of the centre line: item 0 may rest up to 40 px beyond it and still
    // counts as selected.
    EXPECT_GT(screen.GetItemX(0), CENTER);
    EXPECT_LE(screen.GetItemX(0), CENTER + 40);
    EXPECT_EQ(screen.GetSelectedCharId(), 0);
}

TEST_F(SelectCharacterTest, PastTheLastItemTheSpringPullsBackWithinFortyPixels) {
    SelectCharacterGUI& screen = Open();
    // From item 1 to item 30 there are 29 widths of 200, or 5800 px, so this scroll aims 1200 px
    // past the end.
    ScrollBy(-7000); // 35 items' width: far past item 30
    Settle(screen);
    EXPECT_LT(screen.GetItemX(30), CENTER);
    EXPECT_GE(screen.GetItemX(30), CENTER - 40);
    EXPECT_EQ(screen.GetSelectedCharId(), 30);
}

TEST_F(SelectCharacterTest, TheReleaseFlingsTenTimesTheLastMoveCountingAtMostAHundred) {
    struct Case {
        float lastMove;
        float fling;
    };
    SelectCharacterGUI& screen = Open();
    for (const Case c : {Case{150, 1000}, Case{-150, -1000}, Case{30, 300}, Case{0, 0}}) {
        SCOPED_TRACE(c.lastMove);
        const platform::Container& root = screen.GetContainer();
        // No frame runs between these reports, so the glide takes nothing from the pending scroll
        // and it can be compared exactly.
        screen.ReportTouch(Report(TouchPhase::Began, 400, 400), root);
        screen.ReportTouch(Report(TouchPhase::Moved, 400 + c.lastMove, 400), root);
        const float before = screen.GetScrollDelta();
        // The first case leaves 1150 pending, yet the second reads -150 here, so a new touch must
        // drop what the earlier one left.
        EXPECT_FLOAT_EQ(before, c.lastMove);
        // The lifting event itself has no movement, so the fling comes from the last Moved event.
        // A move of 150 counts as 100 and gives 1000; one of 30 gives 300.
        screen.ReportTouch(Report(TouchPhase::Ended, 400 + c.lastMove, 400 + c.lastMove), root);
        EXPECT_FLOAT_EQ(screen.GetScrollDelta() - before, c.fling);
    }
}

TEST_F(SelectCharacterTest, ATapAfterASwipeDoesNotMoveTheCarousel) {
    SelectCharacterGUI& screen = Open();
    // The two moves give -120 and the fling -600, together 3.6 item widths.
    Drag(700, {-60, -60});
    Settle(screen);
    const float scroll = screen.GetScroll();
    const int selected = screen.GetSelectedCharId();
    ASSERT_NE(selected, 1) << "the swipe moved the carousel";
    // This touch has no move of its own. If the swipe's last move of -60 were still remembered,
    // the release would fling the carousel by another -600.
    Touch(TouchPhase::Began, 300, DRAG_Y);
    Touch(TouchPhase::Ended, 300, DRAG_Y);
    Settle(screen);
    EXPECT_FLOAT_EQ(screen.GetScroll(), scroll);
    EXPECT_EQ(screen.GetSelectedCharId(), selected);
}

TEST_F(SelectCharacterTest, TwoPageSwitchesGiveAFreshPageCentredOnTheChoice) {
    SelectCharacterGUI& screen = Open();
    // The copied pointer lets the test ask the old item whether it was disposed and compare it
    // with its successor after both switches.
    const platform::ArmaturePtr first = screen.GetArmatures()[1];
    ScrollTo(screen, 4);
    TapOn(*screen.GetPetsB());
    EXPECT_EQ(screen.GetMode(), SelectCharacterGUI::PET);
    EXPECT_EQ(screen.GetItemCount(), 11);
    EXPECT_EQ(screen.GetSelectedCharId(), 0);
    EXPECT_TRUE(first->disposed());
    TapOn(*screen.GetCharsB());
    EXPECT_EQ(screen.GetMode(), SelectCharacterGUI::PLAYER);
    // Item 4 was only scrolled to and never chosen, so the page returns to character 1.
    EXPECT_EQ(screen.GetSelectedCharId(), 1);
    EXPECT_NEAR(screen.GetItemX(1), CENTER, 0.5f);
    EXPECT_NE(screen.GetArmatures()[1], first);
}

TEST_F(SelectCharacterTest, OnlyItemsNearTheStageAreShownAndOnlyTheSelectedOneAnimates) {
    SelectCharacterGUI& screen = Open();
    const auto check = [&screen] {
        int onClock = 0;
        for (int i = 0; i < screen.GetItemCount(); ++i) {
            const float x = screen.GetItemX(i);
            // An item counts as near from 100 px left of the stage to 100 px right of it, that is
            // from -100 to 1060.
            const bool near = x >= -100 && x <= 960 + 100;
            const auto& arm = screen.GetArmatures()[static_cast<std::size_t>(i)];
            EXPECT_EQ(screen.GetStaticClips()[static_cast<std::size_t>(i)]->parent() != nullptr,
                      near)
                << "item " << i << " at " << x;
            EXPECT_EQ(arm->display()->parent() != nullptr, near) << "item " << i;
            // Only the selected armature is on the shared clock and visible. Other armatures near
            // the stage stay attached but hidden, with their still pictures attached too.
            if (platform::SkeletonClock::shared().contains(*arm)) {
                ++onClock;
                EXPECT_EQ(i, screen.GetSelectedCharId());
                EXPECT_TRUE(arm->display()->visible());
            } else {
                EXPECT_FALSE(arm->display()->visible()) << "item " << i;
            }
        }
        EXPECT_EQ(onClock, 1);
    };
    check();
    // Items 0 to 3 stand within 100 px of the stage, item 4 beyond it.
    EXPECT_FLOAT_EQ(screen.GetItemX(4), 1080);
    // The second check shows that the clock lets go of the old selection and that the attached
    // items follow the scroll.
    ScrollTo(screen, 12);
    check();
}

TEST_F(SelectCharacterTest, ChoosingACharacterEndsATrySavesWithoutUploadAndStartsARound) {
    TheGame().SetSkin(1);
    FreeTry::StartTry(FreeTry::CHAR, 2);
    // Version and send buffer are fixed after the try has started, so that only what choosing does
    // is measured.
    const std::uint32_t version = TheGame().GetSaveVersion();
    Net::ClearSendBuffer();
    SelectCharacterGUI& screen = Open();
    ASSERT_EQ(screen.GetSelectedCharId(), 2) << "the tried character is the choice";
    EXPECT_FALSE(screen.GetSelectB()->visible());
    // The tried character 2 is not opened and has no select button, so the test moves to character
    // 1, which a new save owns.
    ScrollTo(screen, 1);
    TapOn(*screen.GetSelectB());

    EXPECT_FALSE(FreeTry::IsInFreeTry());
    EXPECT_EQ(TheGame().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME}));
    EXPECT_EQ(TheGame().GetPlayedSkin(), 1);
    EXPECT_TRUE(TheGame().GetCanShoot());
    EXPECT_FALSE(TheGame().GetNeedTouchBegan());
    EXPECT_EQ(TheGame().GetSaveVersion(), version);
    for (const auto& packet : Net::GetSendBuffer().GetQueue()) {
        EXPECT_NE(packet.type, PacketTypes::SAVE_GAME);
    }
    // The choice does reach the local storage, though nothing was uploaded.
    EXPECT_EQ(m_storage->open("Fletchwyn_1.02")->getInt("selectedCharacter"), 1);
}

TEST_F(SelectCharacterTest, ChoosingOverTheOnlineMenuStartsNoRoundAndKeepsTheTry) {
    TheGame().OpenChar(5);
    TheGame().CreateMenu(Game::MENU_MULTIPLAYER);
    // The online menu ends a try when it opens; one started after it runs on.
    FreeTry::StartTry(FreeTry::PET, 4);
    Frames(1);
    SelectCharacterGUI& screen = Open();
    ScrollTo(screen, 5);
    TapOn(*screen.GetSelectB());
    Frames(1);

    EXPECT_EQ(TheGame().GetPlayerSkinForSelectCharMenu(), 5);
    EXPECT_EQ(TheGame().GetMenuIds(),
              (std::vector<int>{Game::MENU_INGAME, Game::MENU_MULTIPLAYER}));
    EXPECT_TRUE(FreeTry::IsInFreeTry());
    EXPECT_EQ(FreeTry::GetFreeTryPlays(), 1);
    EXPECT_EQ(TheGame().GetPetSkin(), 4);
    EXPECT_FALSE(TheGame().GetCanShoot()) << "the online menu still holds shooting";
}

TEST_F(SelectCharacterTest, ShareSendsTheNameAndOnlyWhileEnabled) {
    SelectCharacterGUI& screen = Open();
    TapOn(*screen.GetShareB());
    ASSERT_EQ(m_services.sharing->shares().size(), 1u);
    EXPECT_EQ(m_services.sharing->shares()[0].title,
              SelectCharacterGUI::GetCharName(1) + "! #Fletchwyn");
    EXPECT_TRUE(m_services.sharing->shares()[0].picture.empty());
    // Character 3 is locked on a new save, so its share button is disabled and the tap must leave
    // the list at one entry.
    ScrollTo(screen, 3);
    TapOn(*screen.GetShareB());
    EXPECT_EQ(m_services.sharing->shares().size(), 1u) << "a locked item is not shared";
}

TEST_F(SelectCharacterTest, BackForgetsTheWaitingTouchAndGivesTheHudItsButtons) {
    SelectCharacterGUI& screen = Open();
    ASSERT_FALSE(TheGame().GetIngameGUI()->GetContainer().visible());
    ASSERT_FALSE(TheGame().GetCanShoot());
    const platform::Rect back = screen.GetBackB()->bounds(nullptr);
    Touch(TouchPhase::Began, back.x + back.w / 2, back.y + back.h / 2);
    ASSERT_TRUE(TheGame().GetNeedTouchBegan()) << "a touch waits while shooting is blocked";
    Touch(TouchPhase::Ended, back.x + back.w / 2, back.y + back.h / 2);
    Frames(1);
    EXPECT_EQ(TheGame().GetSelectCharacterGUI(), nullptr);
    EXPECT_FALSE(TheGame().GetNeedTouchBegan());
    EXPECT_TRUE(TheGame().GetCanShoot());
    IngameGUI& hud = *TheGame().GetIngameGUI();
    EXPECT_TRUE(hud.GetContainer().visible());
    EXPECT_TRUE(hud.GetChangeSkin()->visible());
    EXPECT_EQ(TheGame().GetPlayerSkinForSelectCharMenu(), 1) << "nothing chosen";

    // A tap whose end the game never sees (the pictures were being rebuilt meanwhile, so the
    // field took no touches) is forgotten by Back itself: no shot starts after the rebuild.
    SelectCharacterGUI& again = Open();
    const platform::Rect at = again.GetBackB()->bounds(nullptr);
    Touch(TouchPhase::Began, at.x + at.w / 2, at.y + at.h / 2);
    ASSERT_TRUE(TheGame().GetNeedTouchBegan());
    m_host->LoseContext();
    Touch(TouchPhase::Ended, at.x + at.w / 2, at.y + at.h / 2);
    ASSERT_TRUE(RunUntil([this] { return !m_app->IsRestoringContext(); }));
    Frames(2);
    EXPECT_EQ(TheGame().GetSelectCharacterGUI(), nullptr);
    EXPECT_FALSE(TheGame().GetNeedTouchBegan());
    ASSERT_NE(TheGame().GetPlayer(), nullptr);
    EXPECT_FALSE(TheGame().GetPlayer()->IsInAim()) << "a shot started with no finger down";
}

} // namespace
