// The building screen: its layout at opening, taking seats, dragging them with snapping and
// fit marks, the background and cancel touches, and leaving, which saves the stadium and
// queues its packet.

#include "GameTestField.h"

#include "gameplay/BaseSeat.h"
#include "gameplay/City.h"
#include "gameplay/GameCamera.h"
#include "gameplay/SeatGrid.h"
#include "gui/BuildingGUI.h"
#include "gui/IngameGUI.h"
#include "network/GameOnlineSaveHooks.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"
#include "network/codec/PacketTypes.h"

#include <utility>
#include <vector>

namespace {

using platform::TouchPhase;

// Drives the building screen through touches and frames on a stadium the test fills itself.
// Coordinates are field units and a cell is 50 wide and high. The level-1 grid is 5 x 2 cells with
// its corner at (350, 300), the level-5 grid 15 x 6 with its corner at (200, 100), so (400, 350)
// at level 1 is column 1, row 1. Touches take and release seats at once, while snapping and the
// marks and rows are checked only after a frame.
class BuildingGUITest : public GameTestField {
protected:
    void SetUp() override {
        GameTestField::SetUp();
        // Starts from an empty stadium, so seat indexes and the saved list hold only what a test
        // places. The holders are recalculated after the seats are gone, to match the empty grid.
        Grid().DestroySeats_();
        Grid().RecalcHolders();
    }
    SeatGrid& Grid() { return *game().GetSeatGrid(); }
    // Puts a seat straight into the grid, past the screen and its fit check, which lets a test
    // place one that is too large. It relies on AddSeat appending, as it returns the last seat.
    BaseSeat& Place(int kind, float x, float y) {
        Grid().AddSeat(BaseSeat::CreateSeat(kind, x, y));
        return *Grid().GetSeats().back();
    }
    // Enters building mode and runs one frame before handing out the screen. Seats placed earlier
    // are part of the opening layout. The check is an EXPECT because a fatal ASSERT cannot be used
    // in a function that returns a value.
    BuildingGUI& Open() {
        game().BuildingMode();
        Frame();
        BuildingGUI* screen = game().GetBuildingGUI();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    /// A drag by touches from one field point to another, with a frame after each phase.
    void Drag(float fromX, float fromY, float toX, float toY) {
        Touch(TouchPhase::Began, fromX, fromY);
        Frame();
        Touch(TouchPhase::Moved, toX, toY);
        Frame();
        Touch(TouchPhase::Ended, toX, toY);
        Frame();
    }
    // Returns a copy, so a position kept by a test stays where it was when the seat moves on.
    static platform::Point At(const BaseSeat& seat) { return seat.GetPos(); }
};

TEST_F(BuildingGUITest, OpeningLaysOutTheGridTheButtonsAndNoCurrentSeat) {
    Place(1, 400, 350);
    BuildingGUI& screen = Open();
    EXPECT_EQ(screen.GetMode(), BuildingGUI::M_PLACE_NEW);
    EXPECT_EQ(screen.GetCurrSeat(), nullptr);
    // One cell for each grid place: 5 x 2 gives 10 at level 1.
    EXPECT_EQ(screen.GetCellCount(), Grid().SizeX() * Grid().SizeY());
    EXPECT_EQ(screen.GetContainer().parent(), GameCamera::Sprite2().get()) << "ground layer";
    EXPECT_TRUE(screen.IsBuyRowShown());
    EXPECT_FALSE(screen.IsSellRowShown());
    EXPECT_TRUE(screen.IsBuyButtonShown(1));
    for (int kind = 2; kind <= 5; ++kind) {
        EXPECT_FALSE(screen.IsBuyButtonShown(kind)) << kind << " is above level 1";
    }
    EXPECT_TRUE(screen.HasUpgradeButton());
    const platform::Rect exit = screen.GetExitRect();
    EXPECT_FLOAT_EQ(exit.x, 20);
    EXPECT_FLOAT_EQ(exit.y, 20);
    const platform::Rect share = screen.GetShareRect();
    EXPECT_FLOAT_EQ(share.x, 20);
    EXPECT_FLOAT_EQ(share.y, exit.y + 20 + share.h);
    EXPECT_FALSE(screen.IsFitMarkShown());
    EXPECT_FALSE(screen.IsBuildRowShown());
    EXPECT_TRUE(Grid().GetSeats()[0]->IsInBuildingMode());
}

TEST_F(BuildingGUITest, APlacedSeatDraggedToAFreePlaceSnapsAndStays) {
    BaseSeat& seat = Place(1, 400, 350);
    BuildingGUI& screen = Open();
    // The touch alone takes the seat and works out whether it fits; the marks and rows follow in
    // the frame below. It lands 25 units inside the seat on both axes, and that grab is kept
    // through the drag.
    Touch(TouchPhase::Began, 425, 375);
    EXPECT_EQ(screen.GetCurrSeat(), &seat);
    EXPECT_EQ(screen.GetMode(), BuildingGUI::M_UPDATE_EXISTING);
    EXPECT_TRUE(seat.IsSelected());
    EXPECT_TRUE(screen.GetCanPlace()) << "a seat that fits where it stands";
    Frame();
    EXPECT_TRUE(screen.IsFitMarkShown());
    EXPECT_FALSE(screen.IsNoFitMarkShown());
    EXPECT_TRUE(screen.IsSellRowShown());
    EXPECT_FALSE(screen.IsBuyRowShown());
    EXPECT_FALSE(screen.IsBuildRowShown()) << "only for a new seat";
    // Less the grab of 25, this asks for (465, 315), which snaps to the cell at (450, 300).
    Touch(TouchPhase::Moved, 490, 340);
    Frame();
    EXPECT_FLOAT_EQ(At(seat).x, 450) << "snapped by whole cells";
    EXPECT_FLOAT_EQ(At(seat).y, 300);
    Touch(TouchPhase::Moved, 525, 325);
    Frame();
    Touch(TouchPhase::Ended, 525, 325);
    Frame();
    EXPECT_FLOAT_EQ(At(seat).x, 500);
    EXPECT_FLOAT_EQ(At(seat).y, 300);
    EXPECT_FALSE(seat.IsSelected());
    // The saved list holds three numbers per seat: kind, x and y.
    EXPECT_EQ(Grid().GetSaveData(), (StadiumSeatList{1, 500, 300}));
}

TEST_F(BuildingGUITest, ASeatLetGoOverAnotherGoesBackAndShowsTheNoFitMarkMeanwhile) {
    BaseSeat& moved = Place(1, 400, 350);
    Place(2, 450, 300);
    BuildingGUI& screen = Open();
    Touch(TouchPhase::Began, 410, 360);
    Frame();
    // With a grab of 10 this asks for exactly (450, 300), the place of the other seat, so the
    // dragged seat is shown there but may not stay.
    Touch(TouchPhase::Moved, 460, 310);
    Frame();
    EXPECT_FLOAT_EQ(At(moved).x, 450);
    EXPECT_FALSE(screen.GetCanPlace());
    EXPECT_TRUE(screen.IsNoFitMarkShown());
    EXPECT_FALSE(screen.IsFitMarkShown());
    // No frame runs before the next checks: the release itself must send the seat back and restore
    // the fit flag.
    Touch(TouchPhase::Ended, 460, 310);
    EXPECT_FLOAT_EQ(At(moved).x, 400) << "back where the touch began";
    EXPECT_FLOAT_EQ(At(moved).y, 350);
    EXPECT_TRUE(screen.GetCanPlace());
    // The finger was last at (460, 310). This frame must not snap the seat towards it again, and
    // the grab offset is back at zero.
    Frame();
    EXPECT_FLOAT_EQ(At(moved).x, 400) << "the next snap keeps it there";
    EXPECT_EQ(screen.GetTouchOffset().x, 0);
}

TEST_F(BuildingGUITest, GrabOffsetsAndTheClampKeepTheSeatInTheGrid) {
    // The kind 5 seat is 3 columns by 4 rows, so it needs the larger grid to have room to move.
    Grid().SetLevel(5);
    BaseSeat& big = Place(5, 200, 100);
    BuildingGUI& screen = Open();
    // Grabbed at its lower-right cell: it moves by whole cells with that grab kept.
    const platform::Point corner = At(big);
    const float w = static_cast<float>(big.SizeX() * 50);
    const float h = static_cast<float>(big.SizeY() * 50);
    // The seat is 150 x 200, so a touch 10 units inside its lower-right corner gives a grab of
    // (140, 190).
    Touch(TouchPhase::Began, corner.x + w - 10, corner.y + h - 10);
    EXPECT_FLOAT_EQ(screen.GetTouchOffset().x, w - 10);
    Frame();
    EXPECT_FLOAT_EQ(At(big).x, corner.x) << "no jump on grabbing";
    EXPECT_FLOAT_EQ(At(big).y, corner.y);
    // The finger moves 55 units right from the grab point, a little over one cell, so the seat
    // moves by exactly one.
    Touch(TouchPhase::Moved, corner.x + w + 45, corner.y + h - 10);
    Frame();
    EXPECT_FLOAT_EQ(At(big).x, corner.x + 50);
    // Far past every edge: columns 0 to 12 and rows 0 to 2 of the 15 x 6 grid.
    Touch(TouchPhase::Moved, 5000, 5000);
    Frame();
    EXPECT_FLOAT_EQ(At(big).x, 200 + 50 * 12);
    EXPECT_FLOAT_EQ(At(big).y, 100 + 50 * 2);
    Touch(TouchPhase::Moved, -5000, -5000);
    Frame();
    EXPECT_FLOAT_EQ(At(big).x, 200);
    EXPECT_FLOAT_EQ(At(big).y, 100);
    Touch(TouchPhase::Ended, -5000, -5000);
}

TEST_F(BuildingGUITest, ASeatLargerThanTheGridStandsAtCellZeroNeverBelow) {
    BaseSeat& big = Place(5, 350, 300); // more rows than the level-1 grid of 5 x 2
    ASSERT_GT(big.SizeY(), Grid().SizeY());
    BuildingGUI& screen = Open();
    Touch(TouchPhase::Began, 360, 310);
    Touch(TouchPhase::Moved, 900, 500);
    Frame();
    // The 5 columns leave room for a 3-wide seat at columns 0 to 2, so the far right is 350 + 50 *
    // 2 = 450. For the rows, 2 - 4 would give -2, which has to be held at 0.
    EXPECT_FLOAT_EQ(At(big).x, 350 + 50 * static_cast<float>(Grid().SizeX() - big.SizeX()));
    EXPECT_FLOAT_EQ(At(big).y, 300) << "row 0, not a negative row";
    Touch(TouchPhase::Ended, 900, 500);
    // A release where the seat does not fit still leaves it as the current seat.
    EXPECT_NE(screen.GetCurrSeat(), nullptr);
}

TEST_F(BuildingGUITest, OneTileRebuildPerFrameOfDragging) {
    BaseSeat& seat = Place(1, 400, 300);
    Grid().RecalcHolders();
    BuildingGUI& screen = Open();
    Touch(TouchPhase::Began, 425, 325);
    Frame();
    // A copy on purpose: it keeps the old tile images alive, so a rebuilt image cannot reuse the
    // same address and make the pointer comparisons below meaningless.
    const auto tilesBefore = Grid().GetHolders();
    ASSERT_FALSE(tilesBefore.empty());
    const platform::Image* firstTile = tilesBefore[0].image.get();
    // Four moves without a frame between them. Only the last one counts for the position: 520 less
    // the grab of 25 is 495, which ends on the cell at 500 rather than the one at 450.
    for (float x : {430.f, 440.f, 480.f, 520.f}) {
        Touch(TouchPhase::Moved, x, 325);
    }
    EXPECT_EQ(Grid().GetHolders()[0].image.get(), firstTile) << "moves only raise a flag";
    Frame();
    const platform::Image* rebuilt = Grid().GetHolders()[0].image.get();
    EXPECT_NE(rebuilt, firstTile) << "rebuilt in the frame";
    Frame();
    EXPECT_EQ(Grid().GetHolders()[0].image.get(), rebuilt) << "no move, no rebuild";
    EXPECT_FLOAT_EQ(At(seat).x, 500);
    static_cast<void>(screen);
}

TEST_F(BuildingGUITest, TakingSeatsAndTheBackgroundFollowTheModes) {
    BaseSeat& first = Place(1, 400, 350);
    BaseSeat& second = Place(1, 500, 350);
    BuildingGUI& screen = Open();
    Touch(TouchPhase::Began, 425, 375);
    Touch(TouchPhase::Ended, 425, 375);
    // Current and selected are separate: a release ends the selection, but the seat stays current
    // until another seat or the background is touched.
    EXPECT_EQ(screen.GetCurrSeat(), &first);
    Touch(TouchPhase::Began, 525, 375);
    EXPECT_EQ(screen.GetCurrSeat(), &second) << "another placed seat is taken";
    EXPECT_FALSE(first.IsSelected());
    Touch(TouchPhase::Ended, 525, 375);
    // The background lets a placed seat go and brings the buy row back.
    Tap(FIELD_X, FIELD_Y);
    EXPECT_EQ(screen.GetCurrSeat(), nullptr);
    EXPECT_EQ(screen.GetMode(), BuildingGUI::M_PLACE_NEW);
    Frame();
    EXPECT_TRUE(screen.IsBuyRowShown());
    EXPECT_FALSE(screen.IsFitMarkShown());

    // A new seat: the background keeps it, other seats are refused, the seat itself is taken.
    screen.PlaceNewSeat(BaseSeat::CreateSeat(1, 0, 0), {450, 300});
    BaseSeat* fresh = screen.GetCurrSeat();
    ASSERT_NE(fresh, nullptr);
    Frame();
    EXPECT_FLOAT_EQ(At(*fresh).x, 450);
    EXPECT_FLOAT_EQ(At(*fresh).y, 300);
    EXPECT_TRUE(screen.IsBuildRowShown());
    EXPECT_TRUE(screen.IsBuyRowShown());
    Tap(FIELD_X, FIELD_Y);
    EXPECT_EQ(screen.GetCurrSeat(), fresh);
    // This point lies on the first placed seat, which could be taken in the earlier mode.
    Touch(TouchPhase::Began, 425, 375);
    EXPECT_EQ(screen.GetCurrSeat(), fresh) << "refused while a new seat is placed";
    EXPECT_FALSE(first.IsSelected());
    Touch(TouchPhase::Ended, 425, 375);
    Touch(TouchPhase::Began, 460, 310);
    EXPECT_TRUE(fresh->IsSelected());
    Touch(TouchPhase::Ended, 460, 310);
    EXPECT_EQ(Grid().GetSeats().size(), 2u) << "not part of the stadium";
}

// The lodges' back walls are opaque: marks under a held seat would not be seen.
TEST_F(BuildingGUITest, TheMarksLieOverTheHeldSeatWhetherTakenOrNew) {
    Grid().SetLevel(5);
    BaseSeat& lodge = Place(4, 200, 100);
    BuildingGUI& screen = Open();
    Touch(TouchPhase::Began, 210, 110);
    Frame();
    ASSERT_EQ(screen.GetCurrSeat(), &lodge);
    EXPECT_TRUE(screen.AreMarksOver(lodge));
    Touch(TouchPhase::Ended, 210, 110);
    Frame();
    // Placed after the marks were made, a new seat would lie on top of them.
    screen.PlaceNewSeat(BaseSeat::CreateSeat(5, 0, 0), {300, 200});
    Frame();
    ASSERT_NE(screen.GetCurrSeat(), nullptr);
    EXPECT_TRUE(screen.IsFitMarkShown());
    EXPECT_TRUE(screen.AreMarksOver(*screen.GetCurrSeat()));
    EXPECT_TRUE(screen.AreMarksOver(lodge));
}

TEST_F(BuildingGUITest, TheBuildRowSitsAboveTheSeatAndStaysInsideTheScreen) {
    Grid().SetLevel(5);
    BuildingGUI& screen = Open();
    screen.PlaceNewSeat(BaseSeat::CreateSeat(2, 0, 0), {300, 200});
    Frame();
    // The row is centred over the seat: kind 2 is 100 wide, so its middle is 50 right of its
    // corner.
    EXPECT_FLOAT_EQ(screen.GetBuildRowPos().x, 300 + 50);
    EXPECT_FLOAT_EQ(screen.GetBuildRowPos().y, 200);
    // Column 14, the last one of the level-5 grid. Centred at 925 the row would run past its
    // margin at the 960-wide screen's right edge, so it is pushed left.
    screen.PlaceNewSeat(BaseSeat::CreateSeat(1, 0, 0), {900, 200});
    Frame();
    const platform::Rect build = screen.GetBuildRect();
    EXPECT_NEAR(build.right(), 960 - BuildingGUI::BUILD_ROW_MARGIN, 0.5);
    EXPECT_LT(screen.GetBuildRowPos().x, 900 + 25);
}

TEST_F(BuildingGUITest, WhereAboveTheSeatIsTakenTheBuildRowGoesUnderIt) {
    Grid().SetLevel(5);
    BuildingGUI& screen = Open();
    const IngameGUI* hud = game().GetIngameGUI();
    ASSERT_NE(hud, nullptr);
    // Over a seat of the first row's right end stands the coin counter; at its left end the
    // room above is free.
    for (const auto& [spot, under] : {std::pair{platform::Point{900, 100}, true},
                                      std::pair{platform::Point{200, 100}, false}}) {
        screen.PlaceNewSeat(BaseSeat::CreateSeat(1, 0, 0), spot);
        Frame();
        ASSERT_TRUE(screen.IsBuildRowShown()) << spot.x;
        for (const platform::Rect& button : {screen.GetBuildRect(), screen.GetCancelRect()}) {
            EXPECT_EQ(button.y >= spot.y + BuildingGUI::cellSize, under) << spot.x;
            EXPECT_LT(button.bottom(), spot.y + (under ? 400 : 0)) << spot.x;
            const platform::Rect coins = hud->GetCoinsCounterRect();
            EXPECT_FALSE(button.y < coins.bottom() && coins.y < button.bottom() &&
                         button.x < coins.right() && coins.x < button.right())
                << spot.x;
        }
    }
}

TEST_F(BuildingGUITest, ABoughtSeatStandsAtItsSpotFromTheFirstFrame) {
    game().SetTotalCoins(100000);
    BuildingGUI& screen = Open();
    const platform::Rect exit = screen.GetExitRect();
    const platform::Rect share = screen.GetShareRect();
    screen.reportTouchBuySeat(1, TouchPhase::Began);
    const BaseSeat* seat = screen.GetCurrSeat();
    ASSERT_NE(seat, nullptr);
    // Before any frame snaps it: the frame that draws the press shows it on the grid.
    const platform::Point at = seat->GetPos();
    const platform::Point grid = Grid().GetPos();
    EXPECT_GE(at.x, grid.x);
    EXPECT_GE(at.y, grid.y);
    const platform::Rect drawn = seat->GetSprite()->bounds(nullptr);
    for (const platform::Rect& button : {exit, share}) {
        EXPECT_FALSE(drawn.x < button.right() && button.x < drawn.right() &&
                     drawn.y < button.bottom() && button.y < drawn.bottom());
    }
}

TEST_F(BuildingGUITest, CancelDropsTheNewSeatUnpaid) {
    BuildingGUI& screen = Open();
    const int coins = game().GetTotalCoins();
    screen.PlaceNewSeat(BaseSeat::CreateSeat(1, 0, 0), {350, 300});
    // Taken before the cancel, because afterwards there is no current seat left to ask for its
    // sprite.
    const auto sprite = screen.GetCurrSeat()->GetSprite();
    Frame();
    ASSERT_TRUE(screen.IsBuildRowShown());
    const platform::Rect cancel = screen.GetCancelRect();
    Tap(cancel.x + cancel.w / 2, cancel.y + cancel.h / 2);
    EXPECT_EQ(screen.GetCurrSeat(), nullptr);
    EXPECT_EQ(sprite->parent(), nullptr) << "its pictures are gone";
    EXPECT_EQ(game().GetTotalCoins(), coins);
    // Calls for a seat no longer there do nothing.
    screen.CanMoveSeat();
    screen.StopMoveSeat();
    Frame();
    EXPECT_FALSE(screen.IsFitMarkShown());
}

TEST_F(BuildingGUITest, AHeldSeatDestroyedGetsNoMoreTouches) {
    BaseSeat& placed = Place(1, 450, 350);
    BuildingGUI& screen = Open();
    screen.PlaceNewSeat(BaseSeat::CreateSeat(1, 0, 0), {350, 300});
    Frame();
    Touch(TouchPhase::Began, 360, 310);
    ASSERT_TRUE(screen.GetCurrSeat()->IsSelected());
    screen.reportCancelSeat();
    Touch(TouchPhase::Moved, 420, 310);
    Touch(TouchPhase::Ended, 420, 310);
    Frame();
    EXPECT_EQ(screen.GetCurrSeat(), nullptr);

    // A seat already off its layer is not disposed when destroyed, so only the seat itself
    // can drop the touch handler that points back at it.
    Touch(TouchPhase::Began, 460, 360);
    ASSERT_EQ(screen.GetCurrSeat(), &placed);
    placed.GetSprite()->removeFromParent();
    placed.Destroy();
    EXPECT_FALSE(placed.IsInBuildingMode());
    EXPECT_FALSE(placed.GetSprite()->hasTouchListeners());
    Touch(TouchPhase::Moved, 560, 310);
    Frame();
    Touch(TouchPhase::Ended, 560, 310);
    Frame();
    EXPECT_FLOAT_EQ(At(placed).x, 450) << "the finger dragged a destroyed seat";
    EXPECT_FLOAT_EQ(At(placed).y, 350);
}

TEST_F(BuildingGUITest, ClosingDropsANewSeatKeepsAPlacedOneAndQueuesTheStadium) {
    game().SetSaveVersion(4);
    game().SetCitySaveVersion(7);
    Place(1, 400, 350);
    Place(1, 450, 350);
    Place(2, 350, 300);
    BuildingGUI& screen = Open();
    screen.PlaceNewSeat(BaseSeat::CreateSeat(1, 0, 0), {500, 300});
    Frame();
    // Emptied after opening, so the first entry in the queue comes from leaving the screen.
    Net::ClearSendBuffer();
    // Changing the mode closes the screen: the unpaid seat is dropped, the city version goes from
    // 7 to 8, and the packet carries the new version.
    game().GameMode_(Game::LOCAL_PLAY, 1, 1);
    EXPECT_EQ(game().GetBuildingGUI(), nullptr);
    EXPECT_EQ(Grid().GetSeats().size(), 3u) << "the new seat dropped";
    EXPECT_FALSE(Grid().GetSeats()[0]->IsInBuildingMode());
    EXPECT_EQ(game().GetCitySaveVersion(false), 8u);
    const auto& queue = Net::GetSendBuffer().GetQueue();
    ASSERT_GE(queue.size(), 1u);
    EXPECT_EQ(queue[0].type, PacketTypes::SAVE_STADIUM);
    // Numbers are written high byte first. The count is of list values, not seats: 3 seats of 3
    // values make 9. A kind takes one byte and a coordinate two, so the body is 4 + 1 + 2 + 15 =
    // 22 bytes.
    const std::vector<std::uint8_t> stadium = {0x00, 0x17, 0x00, 0x16,        // type 23, body 22
                                               0x00, 0x00, 0x00, 0x08, 0x01,  // version 8, level 1
                                               0x00, 0x09,                    // count 9
                                               0x01, 0x01, 0x90, 0x01, 0x5E,  // 1, 400, 350
                                               0x01, 0x01, 0xC2, 0x01, 0x5E,  // 1, 450, 350
                                               0x02, 0x01, 0x5E, 0x01, 0x2C}; // 2, 350, 300
    EXPECT_EQ(queue[0].bytes, stadium);
}

TEST_F(BuildingGUITest, TheServersStadiumClosesTheScreenWithoutUploadingTheOldOne) {
    game().SetSaveVersion(4);
    game().SetCitySaveVersion(7);
    Place(1, 400, 350);
    Open();
    Net::ClearSendBuffer();
    GameOnlineSaveHooks(game()).CloseBuildingScreen();
    EXPECT_EQ(game().GetBuildingGUI(), nullptr);
    // The version stays at 7, since this way of closing must not count as a change made by the
    // player.
    EXPECT_EQ(game().GetCitySaveVersion(false), 7u);
    // Only stadium packets are ruled out; the queue may be empty or hold others.
    for (const auto& entry : Net::GetSendBuffer().GetQueue()) {
        EXPECT_NE(entry.type, PacketTypes::SAVE_STADIUM);
    }
}

TEST_F(BuildingGUITest, ClosingWhileAPlacedSeatIsHeldWhereItDoesNotFitSendsItBack) {
    game().SetSaveVersion(1);
    BaseSeat& moved = Place(1, 400, 350);
    Place(1, 450, 350);
    Open();
    Touch(TouchPhase::Began, 410, 360);
    // Asks for (450, 350), which the second seat occupies. The finger is still down when the mode
    // changes, so closing has to undo the move without a release.
    Touch(TouchPhase::Moved, 460, 360);
    Frame();
    ASSERT_FLOAT_EQ(At(moved).x, 450);
    game().GameMode_(Game::LOCAL_PLAY, 1, 1);
    EXPECT_FLOAT_EQ(At(moved).x, 400);
    EXPECT_EQ(Grid().GetSaveData(), (StadiumSeatList{1, 400, 350, 1, 450, 350}));
    // The finger lifts only after the screen is gone, and this late release has to pass without
    // effect.
    Touch(TouchPhase::Ended, 460, 360);
}

TEST_F(BuildingGUITest, TheStadiumPacketSaturatesCoordinatesBeyondSixteenBits) {
    Place(1, 400, 350);
    game().SetSaveVersion(2);
    Net::ClearSendBuffer();
    // Sets the position directly, as dragging would clamp it to the grid.
    Grid().GetSeats()[0]->SetPos(70000, -70000);
    Net::sendSaveCity();
    const auto& queue = Net::GetSendBuffer().GetQueue();
    ASSERT_EQ(queue.size(), 1u);
    // The last four bytes are x and y of the only seat. 70000 is held at 32767 (7F FF) and -70000
    // at -32768 (80 00); merely dropping the high bits would give 4464 and -4464.
    const std::vector<std::uint8_t> tail(queue[0].bytes.end() - 4, queue[0].bytes.end());
    EXPECT_EQ(tail, (std::vector<std::uint8_t>{0x7F, 0xFF, 0x80, 0x00}));
}

} // namespace
