// The stadium's seat grid: its size by level, the cell of a pixel, the fit and overlap tests,
// the free-cell search, the seat prices, the filler tiles and the visitors' draw order.

#include "GameTestField.h"

#include "gameplay/BaseSeat.h"
#include "gameplay/SeatGrid.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include <cmath>
#include <vector>

namespace {

// Starts each test with an empty grid. The tiles are derived from the seats, so they are
// recomputed after the seats are destroyed, not before.
class SeatGridTest : public GameTestField {
protected:
    void SetUp() override {
        GameTestField::SetUp();
        Grid().DestroySeats_();
        Grid().RecalcHolders();
    }
    SeatGrid& Grid() { return *game().GetSeatGrid(); }
    std::unique_ptr<BaseSeat> Seat(int kind, float x = 0, float y = 0) {
        return BaseSeat::CreateSeat(kind, x, y);
    }
    // Hands the seat to the grid and returns a reference to the newest entry of its list, which
    // holds only until that seat is sold or destroyed. The position is in pixels, and tests use it
    // for places outside the grid too.
    BaseSeat& Place(int kind, float x, float y) {
        Grid().AddSeat(Seat(kind, x, y));
        return *Grid().GetSeats().back();
    }
};

// Cells are 50 pixels square, and the bottom edge stays at y = 400 on every level: level 1 gives
// 300 + 2 × 50, level 5 gives 100 + 6 × 50. A higher level therefore adds rows at the top and
// moves the origin up.
TEST_F(SeatGridTest, LevelsSizeTheGridAndAnyOtherLevelIsTheNearerEnd) {
    struct Case {
        int level;
        int stored;
        float x;
        float y;
        int columns;
        int rows;
    };
    for (const Case c :
         {Case{1, 1, 350, 300, 5, 2}, Case{2, 2, 300, 250, 8, 3}, Case{3, 3, 200, 200, 11, 4},
          Case{4, 4, 200, 150, 13, 5}, Case{5, 5, 200, 100, 15, 6}, Case{9, 5, 200, 100, 15, 6},
          Case{0, 1, 350, 300, 5, 2}, Case{-7, 1, 350, 300, 5, 2}}) {
        Grid().SetLevel(c.level);
        EXPECT_EQ(Grid().GetLevel(), c.stored) << "level " << c.level;
        EXPECT_FLOAT_EQ(Grid().GetPos().x, c.x) << "level " << c.level;
        EXPECT_FLOAT_EQ(Grid().GetPos().y, c.y);
        EXPECT_EQ(Grid().SizeX(), c.columns);
        EXPECT_EQ(Grid().SizeY(), c.rows);
    }
    // The second upgrade starts from the highest level and must change nothing.
    Grid().SetLevel(4);
    Grid().Upgrade();
    Grid().Upgrade();
    EXPECT_EQ(Grid().GetLevel(), 5);
    EXPECT_EQ(Grid().SizeX(), 15);
    EXPECT_EQ(Grid().SizeY(), 6);
}

// A cell is (pixel − origin) / 50 with the fraction kept, then clamped to the index of the last
// cell, not to the grid's width. At level 1 the pixel (565, 340) gives 4.3 and 0.8: the column is
// cut to 4 while the row stays 0.8.
TEST_F(SeatGridTest, PixelsMapToCellsClampedIntoTheGrid) {
    struct Case {
        float x;
        float y;
        float column;
        float row;
    };
    Grid().SetLevel(1);
    for (const Case c : {Case{350, 300, 0, 0}, Case{400, 350, 1, 1}, Case{375, 325, 0.5f, 0.5f},
                         Case{0, 0, 0, 0}, Case{5000, 5000, 4, 1}, Case{599, 399, 4, 1},
                         Case{565, 340, 4, 0.8f}, Case{-300, 380, 0, 1}}) {
        const platform::Point cell = Grid().WorldToLocalPos({c.x, c.y});
        EXPECT_NEAR(cell.x, c.column, 1e-4) << c.x << ", " << c.y;
        EXPECT_NEAR(cell.y, c.row, 1e-4) << c.x << ", " << c.y;
    }
}

TEST_F(SeatGridTest, OverlapTestSkipsTheSeatItselfAndBlocksNewSeatsOnPlacedOnes) {
    Grid().SetLevel(3);
    BaseSeat& big = Place(3, 200, 200); // cells (0..1, 0..1)
    Place(1, 350, 250);                 // cell (3, 1)
    EXPECT_TRUE(Grid().TestSeatHere(big)) << "not blocked by its own cells";
    // Moved to column 1, the 2 × 2 seat covers columns 1 and 2 and meets only cells it held
    // itself. Moved to column 2 it also covers (3, 1), where the other seat stands.
    EXPECT_TRUE(Grid().TestSeatHere(big, platform::Point{1, 0})) << "moved over its old cells";
    EXPECT_FALSE(Grid().TestSeatHere(big, platform::Point{2, 0})) << "onto the kind-1 seat";

    // This seat is not in the grid's list, so no placed seat is skipped for it. Cell (1, 1)
    // belongs to the big seat, (2, 1) is the gap between the two, and (3, 0) lies just above the
    // small one.
    const auto probe = Seat(1);
    EXPECT_FALSE(Grid().TestSeatHere(*probe, platform::Point{1, 1}));
    EXPECT_FALSE(Grid().TestSeatHere(*probe, platform::Point{3, 1}));
    EXPECT_TRUE(Grid().TestSeatHere(*probe, platform::Point{2, 1}));
    EXPECT_TRUE(Grid().TestSeatHere(*probe, platform::Point{3, 0}));
}

TEST_F(SeatGridTest, FreeCellsAreFoundColumnByColumnAndKindsFitFromTheirLevel) {
    // Kinds 4 and 5 never fit the level-1 grid, kind 5 not the level-2 one.
    const bool fits[5][5] = {{true, true, true, false, false},
                             {true, true, true, true, false},
                             {true, true, true, true, true},
                             {true, true, true, true, true},
                             {true, true, true, true, true}};
    // Height decides the table: kind 4 is three cells high and level 1 has two rows, while kind 5
    // is four cells high and first fits the four rows of level 3.
    for (int level = 1; level <= 5; ++level) {
        Grid().SetLevel(level);
        for (int kind = 1; kind <= 5; ++kind) {
            const auto probe = Seat(kind);
            EXPECT_EQ(Grid().CanCreateSeat(*probe), fits[level - 1][kind - 1])
                << "level " << level << " kind " << kind;
        }
    }

    Grid().SetLevel(1);
    const auto probe = Seat(1);
    // This call must come first: it collects the free cells that the list and the random pick
    // below read.
    ASSERT_TRUE(Grid().CanCreateSeat(*probe));
    std::vector<std::pair<float, float>> cells;
    for (const platform::Point cell : Grid().GetCanBePlacedHere()) {
        cells.emplace_back(cell.x, cell.y);
    }
    EXPECT_EQ(cells,
              (std::vector<std::pair<float, float>>{
                  {0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1}}));
    // The pick is random, so many draws are checked against the rule instead of one value: world
    // pixels, not cells, on the 50-pixel raster from the origin (350, 300).
    for (int i = 0; i < 20; ++i) {
        const auto pick = Grid().GetRandomWorldPosFromCanCreatSeatVec();
        ASSERT_TRUE(pick);
        EXPECT_EQ(std::fmod(pick->x - 350, 50.0f), 0.0f);
        EXPECT_TRUE(pick->x >= 350 && pick->x <= 550 && (pick->y == 300 || pick->y == 350));
    }

    // A full grid has no free cell and no pick.
    for (const auto& [column, row] : cells) {
        // Turns each free cell found above back into pixels, so the ten seats fill the 5 × 2 grid
        // exactly.
        Place(1, 350 + 50 * column, 300 + 50 * row);
    }
    EXPECT_FALSE(Grid().CanCreateSeat(*probe));
    EXPECT_FALSE(Grid().GetRandomWorldPosFromCanCreatSeatVec());
}

// The price is the kind's base times √(owned + 1), cut to a whole number: 2000 × √2 = 2828.4 gives
// 2828. Kind 5 shows that it is cut and not rounded, since 96000 × √2 is just above 135764.5.
// Selling counts one seat fewer, so selling one of two pays what the second cost; with none owned
// it stays at the base. Unknown kinds cost 0.
TEST_F(SeatGridTest, PricesRiseWithTheRootOfTheSeatsOfThatKind) {
    struct Case {
        int kind;
        int owned;
        bool selling;
        int price;
    };
    Grid().SetLevel(5);
    for (const Case c : {Case{1, 0, false, 2000}, Case{1, 1, false, 2828}, Case{1, 2, true, 2828},
                         Case{1, 1, true, 2000}, Case{1, 0, true, 2000}, Case{1, 2, false, 3464},
                         Case{2, 0, false, 7000}, Case{3, 0, false, 20000},
                         Case{4, 0, false, 39000}, Case{5, 0, false, 96000},
                         Case{5, 1, false, 135764}, Case{0, 0, false, 0}, Case{6, 0, true, 0}}) {
        // The price depends on the seats standing in the grid, so those of the previous case have
        // to go first.
        Grid().DestroySeats_();
        for (int i = 0; i < c.owned; ++i) {
            Place(c.kind, 200 + 150 * static_cast<float>(i), 100);
        }
        Place(c.kind == 2 ? 3 : 2, 800, 350); // another kind changes nothing
        EXPECT_EQ(Grid().GetLvlXSeatCost(c.kind, c.selling), c.price)
            << "kind " << c.kind << " owned " << c.owned << (c.selling ? " selling" : " buying");
    }
}

TEST_F(SeatGridTest, TilesFillTheColumnsUnderEverySeatOnce) {
    struct Tile {
        float x;
        float y;
        int k;
        bool operator==(const Tile&) const = default;
    };
    const auto tiles = [this] {
        std::vector<Tile> out;
        for (const SeatGrid::Holder& h : Grid().GetHolders()) {
            out.push_back({h.pos.x, h.pos.y, h.k});
            EXPECT_TRUE(h.image) << "tile picture bg_tile" << h.k;
        }
        return out;
    };
    Grid().SetLevel(1);
    Place(1, 400, 350); // the new save's seat stands on the last row
    Grid().RecalcHolders();
    EXPECT_TRUE(tiles().empty());

    Grid().DestroySeats_();
    Place(1, 400, 300); // cell (1, 0): (1 + 5 × 1) mod 3 = 0
    Grid().RecalcHolders();
    EXPECT_EQ(tiles(), (std::vector<Tile>{{400, 350, 1}}));

    // Levels 2 (8 × 3) and 3 (11 × 4): the row counts whole widths, not heights, and the
    // column is the one added on (levels 1 and 5 cannot tell these apart).
    Grid().DestroySeats_();
    Grid().SetLevel(2);
    Place(1, 400, 250); // cell (2, 0): (2 + 8) mod 3 = 1, (2 + 16) mod 3 = 0
    Grid().RecalcHolders();
    EXPECT_EQ(tiles(), (std::vector<Tile>{{400, 300, 2}, {400, 350, 1}}));
    Grid().DestroySeats_();
    Grid().SetLevel(3);
    Place(1, 250, 250); // cell (1, 1): (1 + 22) mod 3 = 2, (1 + 33) mod 3 = 1
    Grid().RecalcHolders();
    EXPECT_EQ(tiles(), (std::vector<Tile>{{250, 300, 3}, {250, 350, 2}}));

    // Level 5: a kind-2 seat on cells (0..1, 0) and a kind-1 seat on cell (1, 1) share the
    // column under it; the tiles are made once, in stadium order, k by (x + 15 y) mod 3.
    Grid().DestroySeats_();
    Grid().SetLevel(5);
    Place(2, 200, 100);
    Place(1, 250, 150);
    Grid().RecalcHolders();
    std::vector<Tile> expected;
    for (int x = 0; x < 2; ++x) {
        for (int y = 1; y < 6; ++y) {
            expected.push_back({200.0f + 50 * x, 100.0f + 50 * y, (x + 15 * y) % 3 + 1});
        }
    }
    EXPECT_EQ(tiles(), expected);
    const auto& back = GameCamera::Sprite1();
    EXPECT_EQ(back->childIndex(*Grid().GetHolders().back().image), back->numChildren() - 1)
        << "on top of the back layer";

    Grid().HideSeats();
    for (const SeatGrid::Holder& h : Grid().GetHolders()) {
        EXPECT_FALSE(h.image->visible());
    }
    Grid().AddSeat(Seat(1, 600, 350));
    EXPECT_FALSE(Grid().GetSeats().back()->IsShown()) << "a seat added while hidden";
    Grid().ShowSeats();
    EXPECT_TRUE(Grid().GetSeats().back()->IsShown());
    EXPECT_TRUE(Grid().GetHolders().front().image->visible());
}

// A higher child index is drawn later, thus in front. The seats are placed right before left on
// purpose, so that their own order differs from the order wanted for the visitors.
TEST_F(SeatGridTest, VisitorsStackRowByRowThenLeftToRightWhileSeatsKeepTheirOrder) {
    Grid().SetLevel(5);
    BaseSeat& right = Place(1, 450, 350); // bottom 400
    BaseSeat& left = Place(1, 300, 350);  // bottom 400, left of it
    BaseSeat& high = Place(2, 700, 250);  // bottom 300
    BaseSeat& offGrid = Place(1, 900, 0); // bottom 50: the top bucket
    BaseSeat& sunk = Place(1, 200, 4950); // bottom 5000: the bottom bucket, leftmost
    // Starting local play is what gives the seats their visitors; before it there is nothing to
    // compare.
    game().GameMode_(Game::LOCAL_PLAY);

    const auto& layer = GameCamera::Sprite3();
    const auto visitorAt = [&](const BaseSeat& seat) {
        return layer->childIndex(*seat.GetVisitor()->GetSprite());
    };
    EXPECT_LT(visitorAt(offGrid), visitorAt(high));
    EXPECT_LT(visitorAt(high), visitorAt(sunk));
    // The sunken seat shares the bottom row's bucket instead of getting one below it, so there
    // only x decides: 200, then 300, then 450.
    EXPECT_LT(visitorAt(sunk), visitorAt(left));
    EXPECT_LT(visitorAt(left), visitorAt(right));
    const auto seatAt = [&](const BaseSeat& seat) { return layer->childIndex(*seat.GetSprite()); };
    EXPECT_LT(seatAt(right), seatAt(left));
    EXPECT_LT(seatAt(left), seatAt(high));
    // The last seat placed is compared with the rearmost visitor, so this one check covers all the
    // other pairs.
    EXPECT_LT(seatAt(sunk), visitorAt(offGrid)) << "every visitor above every seat";
}

TEST_F(SeatGridTest, SellingDestroysOnlyASeatOfTheList) {
    Grid().SetLevel(2);
    BaseSeat& first = Place(1, 300, 250);
    Place(2, 400, 300);
    game().GameMode_(Game::LOCAL_PLAY);
    BaseVisitor* visitor = first.GetVisitor();
    ASSERT_NE(visitor, nullptr);
    // The sprite is taken before the sale, because `first` must not be used once its seat has left
    // the list.
    const auto sprite = first.GetSprite();
    // Has the same kind and place as the first seat, which shows that a seat is recognised by its
    // address and not by its values.
    const auto stranger = Seat(1, 300, 250);
    EXPECT_FALSE(Grid().SellSeat(stranger.get()));
    EXPECT_EQ(Grid().GetSeats().size(), 2u);
    EXPECT_TRUE(Grid().SellSeat(&first));
    EXPECT_TRUE(visitor->IsDead());
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(Grid().GetSaveData(), (StadiumSeatList{2, 400, 300}));
}

// A list is a row of triples: kind, x, y. Those of kind 0, 7 and -1 are dropped, while (600, 5000)
// is kept, so the kind is tested but not the position.
TEST_F(SeatGridTest, StoredListsLoadTheirValidSeatsInOrderAndNoMoreThanNinety) {
    StadiumSeatList list = {1, 400, 350, 0,   1,  1, 2, 300, 250, 7,   0,
                            0, 3,   450, 300, -1, 5, 5, 1,   600, 5000};
    for (int i = 0; i < 120; ++i) {
        // Walks the 15 × 6 cells row by row and starts over after 90. Some of these repeat places
        // taken above and still load, as overlap is not tested either.
        list.insert(list.end(), {1, 200 + 50 * (i % 15), 100 + 50 * (i / 15 % 6)});
    }
    Grid().CreateFromData(list);
    ASSERT_EQ(Grid().GetSeats().size(), static_cast<std::size_t>(SeatGrid::MAX_SEATS));
    const StadiumSeatList saved = Grid().GetSaveData();
    EXPECT_EQ(StadiumSeatList(saved.begin(), saved.begin() + 12),
              (StadiumSeatList{1, 400, 350, 2, 300, 250, 3, 450, 300, 1, 600, 5000}));
    // Four seats come from the first part, leaving room for 86 of the loop's. The last has i = 85,
    // column 10 and row 5, thus {1, 700, 350}.
    EXPECT_EQ(StadiumSeatList(saved.end() - 3, saved.end()),
              (StadiumSeatList{1, 200 + 50 * (85 % 15), 100 + 50 * (85 / 15)}));

    Grid().DestroySeats_();
    Grid().CreateFromData({2, 300, 250, 1, 400});
    EXPECT_EQ(Grid().GetSaveData(), (StadiumSeatList{2, 300, 250})) << "a cut-off triple";
}

} // namespace
