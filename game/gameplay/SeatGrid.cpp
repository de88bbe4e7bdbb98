#include "gameplay/SeatGrid.h"

#include "Scaffold_Mobile.h"
#include "gameplay/BaseSeat.h"
#include "gameplay/Game.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include "platform/util/Random.h"

#include <array>
#include <string>

namespace {

struct GridSize {
    float x;
    float y;
    int columns;
    int rows;
};

// Origin and size by level 1 to 5; every grid ends at y 400.
constexpr std::array<GridSize, 5> kGrids = {{
    {350, 300, 5, 2},
    {300, 250, 8, 3},
    {200, 200, 11, 4},
    {200, 150, 13, 5},
    {200, 100, 15, 6},
}};

} // namespace

SeatGrid::SeatGrid() {
    InitSize();
}

SeatGrid::~SeatGrid() = default;

void SeatGrid::SetLevel(int lvl) {
    m_lvl = lvl;
    InitSize();
}

void SeatGrid::InitSize() {
    if (m_lvl < 1 || m_lvl > static_cast<int>(kGrids.size())) {
        return;
    }
    const GridSize& grid = kGrids[static_cast<std::size_t>(m_lvl - 1)];
    m_pos = {grid.x, grid.y};
    m_sizeX = grid.columns;
    m_sizeY = grid.rows;
}

void SeatGrid::ShowSeats() {
    for (const auto& seat : m_seats) {
        seat->Show();
    }
}

void SeatGrid::HideSeats() {
    for (const auto& seat : m_seats) {
        seat->Hide();
    }
}

void SeatGrid::EndGame() {
    for (const auto& seat : m_seats) {
        seat->EndGame();
    }
}

void SeatGrid::NewGame() {
    const double draw = platform::Random::shared().uniformReal();
    const int favoured = static_cast<int>(draw * (BaseVisitor::T_MAX_ID - 1) + 1);
    if (m_seats.empty() && Game::Self() != nullptr) {
        Game::Self()->CreateSeatsFromSave();
    }
    for (const auto& seat : m_seats) {
        seat->StartGame(favoured);
    }
}

StadiumSeatList SeatGrid::GetSaveData() const {
    StadiumSeatList list;
    list.reserve(m_seats.size() * 3);
    for (const auto& seat : m_seats) {
        const platform::Point pos = seat->GetPos();
        list.push_back(seat->GetLvl());
        list.push_back(static_cast<int>(pos.x));
        list.push_back(static_cast<int>(pos.y));
    }
    return list;
}

void SeatGrid::CreateFromData(const StadiumSeatList& list) {
    for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
        auto seat = BaseSeat::CreateSeat(list[i], static_cast<float>(list[i + 1]),
                                         static_cast<float>(list[i + 2]));
        if (!seat) {
            Scaffold_Mobile::LogS("Seat list: no seat kind " + std::to_string(list[i]) +
                                  "; entry skipped");
            continue;
        }
        AddSeat(std::move(seat));
    }
}

void SeatGrid::AddSeat(std::unique_ptr<BaseSeat> seat) {
    if (!seat) {
        return;
    }
    seat->AddInGame();
    m_seats.push_back(std::move(seat));
}
