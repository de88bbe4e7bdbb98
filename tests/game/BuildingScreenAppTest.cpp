// The building screen inside the whole application: leaving writes the save after queuing
// the stadium packet, and on a screen wider than 16:9 a grabbed seat keeps its row.

#include "ScaffoldTestSupport.h"

#include "gameplay/BaseSeat.h"
#include "gameplay/Game.h"
#include "gameplay/SeatGrid.h"
#include "gui/BuildingGUI.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"
#include "network/codec/PacketTypes.h"

#include <algorithm>

namespace {

using platform::TouchPhase;

// Drives the real application from start to field to building screen, then checks the screen
// through touches and the rectangles it reports. OpenBuilding() does the way in, and each test
// reads its positions from the running game, so a finger lands where the seat or button really is.
// After m_app.reset() a test must fetch Game::Self() again.
class BuildingScreenAppTest : public ScaffoldTest {
protected:
    Game& OpenBuilding(int width = 960, int height = 540) {
        Start(width, height);
        RunToField();
        Game& game = *Game::Self();
        game.BuildingMode();
        m_host->Frame();
        // Only an EXPECT, because a gtest ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_NE(game.GetBuildingGUI(), nullptr);
        return game;
    }
};

TEST_F(BuildingScreenAppTest, ExitQueuesTheStadiumThenTheSaveAndStoresTheMovedSeat) {
    Game& game = OpenBuilding();
    ASSERT_FALSE(game.AreUploadsHeld());
    const auto& seats = game.GetSeatGrid()->GetSeats();
    ASSERT_EQ(seats.size(), 1u);
    const platform::Point start = seats[0]->GetPos();
    const std::uint32_t cityVersion = game.GetCitySaveVersion(false);
    const std::uint32_t saveVersion = game.GetSaveVersion();
    // Emptied after the versions are read and before the touches, so the first two queue entries
    // below come from leaving the screen.
    Net::ClearSendBuffer();

    // The finger goes 100 right and 50 up, whole 50-pixel cells, so snapping to the grid does not
    // alter the distance.
    Touch(TouchPhase::Began, start.x + 25, start.y + 25);
    Touch(TouchPhase::Moved, start.x + 125, start.y - 25);
    Touch(TouchPhase::Ended, start.x + 125, start.y - 25);
    const platform::Rect exit = game.GetBuildingGUI()->GetExitRect();
    Touch(TouchPhase::Began, exit.x + exit.w / 2, exit.y + exit.h / 2);
    Touch(TouchPhase::Ended, exit.x + exit.w / 2, exit.y + exit.h / 2);

    EXPECT_EQ(game.GetBuildingGUI(), nullptr);
    EXPECT_EQ(game.GetCitySaveVersion(false), cityVersion + 1);
    EXPECT_EQ(game.GetSaveVersion(), saveVersion + 1);
    const auto& queue = Net::GetSendBuffer().GetQueue();
    ASSERT_GE(queue.size(), 2u);
    EXPECT_EQ(queue[0].type, PacketTypes::SAVE_STADIUM);
    EXPECT_EQ(queue[1].type, PacketTypes::SAVE_GAME);
    // Kind, x and y of the one seat: from (400, 350) it lands on (500, 300).
    const StadiumSeatList moved = {1, static_cast<int>(start.x) + 100,
                                   static_cast<int>(start.y) - 50};
    EXPECT_EQ(game.GetSeatGrid()->GetSaveData(), moved);
    EXPECT_TRUE(m_storage->open("Fletchwyn_1.02")->has("seatsVec"));
}

TEST_F(BuildingScreenAppTest, PlacesAtOpeningHoldForEveryFieldOffset) {
    struct Case {
        int width;
        int height;
        double offset;
    };
    for (const Case c : {Case{960, 540, 0}, Case{1080, 540, -30}, Case{960, 720, 90}}) {
        m_app.reset();
        OpenBuilding(c.width, c.height);
        ASSERT_DOUBLE_EQ(Scaffold_Mobile::GetYOffset(), c.offset) << c.width << "x" << c.height;
        const BuildingGUI& screen = *Game::Self()->GetBuildingGUI();
        const auto stageH = static_cast<float>(Scaffold_Mobile::GetStageHeight());
        const platform::Rect exit = screen.GetExitRect();
        EXPECT_FLOAT_EQ(exit.x, 20) << c.offset;
        EXPECT_FLOAT_EQ(exit.y, 20) << c.offset;
        EXPECT_FLOAT_EQ(screen.GetShareRect().y, exit.y + 20 + screen.GetShareRect().h) << c.offset;
        const platform::Rect buy = screen.GetBuyRect(1);
        const platform::Rect up = screen.GetUpgradeRect();
        if (c.offset >= 0) {
            EXPECT_FLOAT_EQ(buy.x, 20) << c.offset;
            EXPECT_NEAR(buy.y, stageH - 120, 0.01) << c.offset;
            EXPECT_NEAR(up.right(), 960 - 20, 0.01) << c.offset;
            EXPECT_NEAR(up.bottom(), stageH - 20, 0.01) << c.offset;
            continue;
        }
        // A short stage: the row drawn smaller under the grid's last row, its bottom kept.
        const SeatGrid& grid = *Game::Self()->GetSeatGrid();
        const auto gridBottom =
            static_cast<float>(grid.GetPos().y + BuildingGUI::cellSize * grid.SizeY() + c.offset);
        EXPECT_NEAR(std::min(buy.y, up.y), gridBottom + BuildingGUI::ROW_GAP, 0.01) << c.offset;
        EXPECT_GT(buy.x, 20) << c.offset;
        EXPECT_LT(up.right(), 960 - 20) << c.offset;
        EXPECT_LE(std::max(buy.bottom(), up.bottom()), stageH) << c.offset;
    }
}

TEST_F(BuildingScreenAppTest, OnAWideScreenASeatGrabbedNearItsTopKeepsItsRow) {
    Game& game = OpenBuilding(1080, 540);
    // Stage y is field y plus the offset. For a seat at y 350 the finger is at 350 + 10 - 30 = 330
    // on the stage, which is 360 in the field, 10 below the seat's top. Taken as a field position,
    // 330 would lie above the seat.
    const double offset = Scaffold_Mobile::GetYOffset();
    ASSERT_LT(offset, 0);
    BaseSeat& seat = *game.GetSeatGrid()->GetSeats()[0];
    const platform::Point start = seat.GetPos();
    const auto stageY = static_cast<float>(start.y + 10 + offset);
    Touch(TouchPhase::Began, start.x + 10, stageY);
    Touch(TouchPhase::Moved, start.x + 12, stageY);
    EXPECT_FLOAT_EQ(seat.GetPos().y, start.y);
    // Read while the finger is still down: the grab point's distance from the seat's top, in field
    // pixels.
    EXPECT_FLOAT_EQ(game.GetBuildingGUI()->GetTouchOffset().y, 10);
    Touch(TouchPhase::Ended, start.x + 12, stageY);
    EXPECT_FLOAT_EQ(seat.GetPos().y, start.y);
}

} // namespace
