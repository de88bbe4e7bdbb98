#pragma once

#include "gameplay/StadiumSeatList.h"

#include "platform/display/Geometry.h"
#include "platform/display/Image.h"

#include <memory>
#include <optional>
#include <vector>

class BaseSeat;

/// The stadium's seat grid: a block of 50-pixel cells whose origin and size follow the
/// stadium level, the seats standing on it in stadium order (the order they were added, which
/// is the saved order), the fit and overlap tests, the seat prices, the filler tiles under the
/// seats and the draw order of their visitors. At every local round start each seat receives a
/// new visitor.
class SeatGrid {
public:
    /// One filler tile: its top-left pixel, its variant 1 to 3, and its picture (none when
    /// the texture folder lacks it).
    struct Holder {
        platform::Point pos;
        int k = 1;
        platform::ImagePtr image;
    };

    /// Rows of the largest grid; also the number of draw-order buckets.
    static constexpr int MAX_SIZE_Y = 6;
    static constexpr int MAX_LEVEL = 5;
    /// The cells of the level-5 grid: no stored or received list holds more seats.
    static constexpr int MAX_SEATS = 90;
    /// The achievement flag of seats of all five kinds.
    static constexpr int ALL_KINDS_FLAG = 8;

    /// No seats, the level-1 grid.
    SeatGrid();
    ~SeatGrid();
    SeatGrid(const SeatGrid&) = delete;
    SeatGrid& operator=(const SeatGrid&) = delete;

    /// Sets the level and sizes the grid for it; a level outside 1 to 5 (a damaged save or
    /// server reply) is taken as the nearer end, with a line in the log.
    void SetLevel(int lvl);
    int GetLevel() const { return m_lvl; }
    /// One level up, at most 5, and the grid of that level.
    void Upgrade();
    /// The top-left pixel of cell (0, 0).
    platform::Point GetPos() const { return m_pos; }
    int SizeX() const { return m_sizeX; }
    int SizeY() const { return m_sizeY; }

    /// The cell of a pixel position, as reals, each clamped into the grid.
    platform::Point WorldToLocalPos(platform::Point pixel) const;
    /// True when the seat's footprint, at `cell` or else at the cell of its own position,
    /// shares no cell with any other seat of the list (the seat itself is skipped).
    bool TestSeatHere(const BaseSeat& seat, std::optional<platform::Point> cell = {}) const;
    /// Finds every top-left cell where the seat lies wholly inside the grid and overlaps no
    /// other seat, column by column; true when there is one.
    bool CanCreateSeat(const BaseSeat& seat);
    /// The top-left pixel of a free cell of the last `CanCreateSeat`, each equally likely;
    /// none when that search found nothing.
    std::optional<platform::Point> GetRandomWorldPosFromCanCreatSeatVec() const;
    const std::vector<platform::Point>& GetCanBePlacedHere() const { return m_canBePlacedHereVec; }

    /// Appends the seat to the stadium and marks it placed; it is hidden while the grid is.
    /// The first time seats of all five kinds stand, the all-kinds achievement unlocks.
    void AddSeat(std::unique_ptr<BaseSeat> seat);
    /// True when at least one seat of every kind 1 to 5 stands.
    bool HasEveryKind() const;
    /// Destroys the seat and takes it off the list; a seat not in the list changes nothing.
    bool SellSeat(const BaseSeat* seat);
    /// Destroys every seat and empties the list; the tiles stay until `RecalcHolders`.
    void DestroySeats_();
    /// The coins of a seat of that kind: the next one when buying, the last one when selling.
    int GetLvlXSeatCost(int kind, bool selling) const;

    /// The seats as kind, x, y triples in stadium order.
    StadiumSeatList GetSaveData() const;
    /// One placed seat per triple, in order, at the position given. An entry whose kind is not
    /// 1 to 5, a cut-off last triple and every entry past the 90th seat make no seat and each
    /// add a line to the log.
    void CreateFromData(const StadiumSeatList& list);

    /// The building screen opens: every seat shows its main picture and takes touches;
    /// `ExitBuildingMode` stops the touches.
    void InitBuildingMode();
    void ExitBuildingMode();
    /// Show or hide every seat with its visitor, and every filler tile.
    void ShowSeats();
    void HideSeats();
    bool IsShown() const { return m_shown; }
    /// Every seat's visitor leaves; the hub drops them at its next pass.
    void EndGame();
    /// A local round starts: with no seats, they are first rebuilt from the save; then every
    /// seat seats a new visitor, all drawn for one favoured type drawn once, 1 to 8; then the
    /// tiles and the draw order are rebuilt.
    void NewGame();
    /// Rebuilds the filler tiles under the seats on top of the back layer, then raises the
    /// visitors row by row, left to right within a row.
    void RecalcHolders();

    const std::vector<std::unique_ptr<BaseSeat>>& GetSeats() const { return m_seats; }
    const std::vector<Holder>& GetHolders() const { return m_holders; }
    /// The filler tile variant of a cell: 1 to 3.
    int TileKind(int column, int row) const;

private:
    void InitSize();
    void RemoveHolders();

    platform::Point m_pos;
    int m_sizeX = 0;
    int m_sizeY = 0;
    int m_lvl = 1;
    bool m_shown = true;
    std::vector<std::unique_ptr<BaseSeat>> m_seats;
    std::vector<Holder> m_holders;
    std::vector<platform::Point> m_canBePlacedHereVec;
};
