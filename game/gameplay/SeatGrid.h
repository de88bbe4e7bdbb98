#pragma once

#include "gameplay/StadiumSeatList.h"

#include "platform/display/Geometry.h"

#include <memory>
#include <vector>

class BaseSeat;

/// The stadium's seat grid: a block of 50-pixel cells whose origin and size follow the
/// stadium level, and the seats standing on it in stadium order (the order they were added,
/// which is the saved order). At every local round start each seat receives a new visitor.
class SeatGrid {
public:
    /// Rows of the largest grid.
    static constexpr int MAX_SIZE_Y = 6;

    /// No seats, the level-1 grid.
    SeatGrid();
    ~SeatGrid();
    SeatGrid(const SeatGrid&) = delete;
    SeatGrid& operator=(const SeatGrid&) = delete;

    /// Stores the level and sizes the grid for it; a level outside 1 to 5 is stored and
    /// keeps the previous origin and size.
    void SetLevel(int lvl);
    int GetLevel() const { return m_lvl; }
    /// The top-left pixel of cell (0, 0).
    platform::Point GetPos() const { return m_pos; }
    int SizeX() const { return m_sizeX; }
    int SizeY() const { return m_sizeY; }

    /// Show or hide every seat with its visitor (local and online round starts).
    void ShowSeats();
    void HideSeats();
    /// Every seat's visitor leaves; the hub drops them at its next pass.
    void EndGame();
    /// A local round starts: with no seats, they are first rebuilt from the save; then every
    /// seat seats a new visitor, all drawn for one favoured type drawn once, 1 to 8.
    void NewGame();

    /// The seats as kind, x, y triples in stadium order.
    StadiumSeatList GetSaveData() const;
    /// One placed seat per triple, in order; an entry whose kind is not 1 to 5, and a last
    /// incomplete triple, make no seat. No fit or overlap test is made.
    void CreateFromData(const StadiumSeatList& list);
    /// Appends the seat to the stadium and marks it placed.
    void AddSeat(std::unique_ptr<BaseSeat> seat);
    const std::vector<std::unique_ptr<BaseSeat>>& GetSeats() const { return m_seats; }

private:
    void InitSize();

    platform::Point m_pos;
    int m_sizeX = 0;
    int m_sizeY = 0;
    int m_lvl = 1;
    std::vector<std::unique_ptr<BaseSeat>> m_seats;
};
