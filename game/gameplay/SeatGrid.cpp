/*
 * Keeps the stadium's seats on a grid of square cells and works out where a further seat fits,
 * what it costs and what the save holds. The level picks a row of the grid table, which gives the
 * origin and size behind the cell conversions, the fit search and the filler tiles. Random
 * placement takes two calls in order: CanCreateSeat fills a list of free cells, and
 * GetRandomWorldPosFromCanCreatSeatVec draws from it, so the draw is only as fresh as the last
 * search. NewGame ends in RecalcHolders, which lays the tiles and sets the draw order for the
 * seats then standing.
 */
#include "gameplay/SeatGrid.h"

#include "Scaffold_Mobile.h"
#include "gameplay/BaseSeat.h"
#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Root.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include "platform/assets/TextureStore.h"
#include "platform/util/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace {

struct GridSize {
    float x;
    float y;
    int columns;
    int rows;
};

// Origin and size by level 1 to 5; every grid ends at y 400.
constexpr std::array<GridSize, SeatGrid::MAX_LEVEL> kGrids = {{
    {350, 300, 5, 2},
    {300, 250, 8, 3},
    {200, 200, 11, 4},
    {200, 150, 13, 5},
    {200, 100, 15, 6},
}};

// Indexed by kind minus 1. The array's size is also the upper limit for kinds in GetLvlXSeatCost.
constexpr std::array<int, 5> kSeatBasePrices = {2000, 7000, 20000, 39000, 96000};
constexpr float kCell = static_cast<float>(BaseSeat::CELL_SIZE);
// The bottom edge of the highest row a seat can end on.
constexpr float kTopBucketBottom = 150;

} // namespace

// The size fields start at 0, which would give WorldToLocalPos an upper bound of -1, below its
// lower bound of 0; std::clamp does not allow that.
SeatGrid::SeatGrid() {
    InitSize();
}

// The tile images were also added to the camera layer, so they have to be taken off it, not just
// dropped from the list.
SeatGrid::~SeatGrid() {
    RemoveHolders();
}

void SeatGrid::SetLevel(int lvl) {
    m_lvl = std::clamp(lvl, 1, MAX_LEVEL);
    if (m_lvl != lvl) {
        Scaffold_Mobile::LogS("Seat grid level " + std::to_string(lvl) + " has no grid; level " +
                              std::to_string(m_lvl) + " taken");
    }
    InitSize();
}

void SeatGrid::Upgrade() {
    m_lvl = std::min(m_lvl + 1, MAX_LEVEL);
    InitSize();
}

// Seats and tiles stay at their pixels; only their cells change. A seat at pixel (300, 250) is in
// cell (0, 0) at level 2 but in cell (2, 1) at level 3.
void SeatGrid::InitSize() {
    const GridSize& grid = kGrids[static_cast<std::size_t>(m_lvl - 1)];
    m_pos = {grid.x, grid.y};
    m_sizeX = grid.columns;
    m_sizeY = grid.rows;
}

// Fractions are kept: at level 1, pixel (425, 350) gives (1.5, 1). Pixel (1000, 0) gives (4, 0)
// after clamping. Only the top-left cell is clamped, so a wide seat can still reach past the last
// column.
platform::Point SeatGrid::WorldToLocalPos(platform::Point pixel) const {
    const float column = (pixel.x - m_pos.x) / kCell;
    const float row = (pixel.y - m_pos.y) / kCell;
    return {std::clamp(column, 0.0f, static_cast<float>(m_sizeX - 1)),
            std::clamp(row, 0.0f, static_cast<float>(m_sizeY - 1))};
}

// Two footprints overlap only when they are apart on neither axis. Touching edges count as apart:
// 3-wide seats at columns 0 and 3 pass, since 0 + 3 <= 3. The grid's borders are not tested here;
// the loop limits in CanCreateSeat see to them.
bool SeatGrid::TestSeatHere(const BaseSeat& seat, std::optional<platform::Point> cell) const {
    const platform::Point at = cell ? *cell : WorldToLocalPos(seat.GetPos());
    const auto w = static_cast<float>(seat.SizeX());
    const auto h = static_cast<float>(seat.SizeY());
    for (const auto& other : m_seats) {
        // A seat already on the list would otherwise collide with itself when it is tested for a
        // move.
        if (other.get() == &seat) {
            continue;
        }
        const platform::Point o = WorldToLocalPos(other->GetPos());
        const bool apartX = at.x + w <= o.x || o.x + static_cast<float>(other->SizeX()) <= at.x;
        const bool apartY = at.y + h <= o.y || o.y + static_cast<float>(other->SizeY()) <= at.y;
        if (!apartX && !apartY) {
            return false;
        }
    }
    return true;
}

bool SeatGrid::CanCreateSeat(const BaseSeat& seat) {
    m_canBePlacedHereVec.clear();
    // The limits keep the whole footprint inside. A 3 × 4 seat on the 11 × 4 grid can try columns
    // 0 to 8 in row 0; on the 5 × 2 grid the row limit is -2, so nothing is tried and the list
    // stays empty.
    for (int column = 0; column <= m_sizeX - seat.SizeX(); ++column) {
        for (int row = 0; row <= m_sizeY - seat.SizeY(); ++row) {
            const platform::Point cell{static_cast<float>(column), static_cast<float>(row)};
            if (TestSeatHere(seat, cell)) {
                m_canBePlacedHereVec.push_back(cell);
            }
        }
    }
    return !m_canBePlacedHereVec.empty();
}

std::optional<platform::Point> SeatGrid::GetRandomWorldPosFromCanCreatSeatVec() const {
    if (m_canBePlacedHereVec.empty()) {
        return std::nullopt;
    }
    const double draw = platform::Random::shared().uniformReal();
    // With 9 free cells a draw of 0.5 gives 4.5, cut to index 4. The cap keeps the index valid
    // should the product ever reach the full size.
    const auto index =
        std::min(static_cast<std::size_t>(draw * static_cast<double>(m_canBePlacedHereVec.size())),
                 m_canBePlacedHereVec.size() - 1);
    const platform::Point cell = m_canBePlacedHereVec[index];
    return platform::Point{m_pos.x + kCell * cell.x, m_pos.y + kCell * cell.y};
}

void SeatGrid::AddSeat(std::unique_ptr<BaseSeat> seat) {
    if (!seat) {
        return;
    }
    if (!m_shown) {
        seat->Hide();
    }
    seat->AddInGame();
    m_seats.push_back(std::move(seat));
    Game* game = Game::Self();
    // The flag is tested first, so the seats are not scanned again once the achievement is open.
    if (game != nullptr && !game->IsAchievementOpened(ALL_KINDS_FLAG) && HasEveryKind()) {
        game->OpenAchievement(Game::ACH_9, ALL_KINDS_FLAG);
    }
}

// MAX_LEVEL serves here as the number of seat kinds; both are 5.
bool SeatGrid::HasEveryKind() const {
    for (int kind = 1; kind <= MAX_LEVEL; ++kind) {
        if (std::none_of(m_seats.begin(), m_seats.end(),
                         [kind](const auto& seat) { return seat->GetLvl() == kind; })) {
            return false;
        }
    }
    return true;
}

bool SeatGrid::SellSeat(const BaseSeat* seat) {
    const auto it = std::find_if(m_seats.begin(), m_seats.end(),
                                 [seat](const auto& placed) { return placed.get() == seat; });
    if (it == m_seats.end()) {
        return false;
    }
    (*it)->Destroy();
    // Erasing frees the seat, so the caller's pointer must not be used after a true result. Later
    // seats move up one place in the saved order.
    m_seats.erase(it);
    return true;
}

void SeatGrid::DestroySeats_() {
    for (const auto& seat : m_seats) {
        seat->Destroy();
    }
    m_seats.clear();
}

// The price is the base times the square root of the seat's number within its kind. With three
// seats of kind 1, the fourth costs 2000 × 2 = 4000, and selling it again yields the same 4000.
// When selling, ask before SellSeat, because the count includes the seat to be sold.
int SeatGrid::GetLvlXSeatCost(int kind, bool selling) const {
    if (kind < 1 || kind > static_cast<int>(kSeatBasePrices.size())) {
        return 0;
    }
    const auto owned = std::count_if(m_seats.begin(), m_seats.end(),
                                     [kind](const auto& seat) { return seat->GetLvl() == kind; });
    // With none owned, a sale is priced as the first seat instead of at 0.
    const std::ptrdiff_t n = std::max<std::ptrdiff_t>(selling ? owned : owned + 1, 1);
    const int base = kSeatBasePrices[static_cast<std::size_t>(kind - 1)];
    return static_cast<int>(std::sqrt(static_cast<double>(n)) * base);
}

StadiumSeatList SeatGrid::GetSaveData() const {
    StadiumSeatList list;
    list.reserve(m_seats.size() * 3);
    for (const auto& seat : m_seats) {
        const platform::Point pos = seat->GetPos();
        list.push_back(seat->GetLvl());
        // The list holds whole numbers, so any fraction of a pixel is cut off.
        list.push_back(static_cast<int>(pos.x));
        list.push_back(static_cast<int>(pos.y));
    }
    return list;
}

// Adds to the seats already standing and does not clear them first. AddSeat makes no fit test, so
// positions are taken as listed.
void SeatGrid::CreateFromData(const StadiumSeatList& list) {
    std::size_t i = 0;
    // Only complete triples enter the loop. A list of 7 values yields the entries at 0 and 3, then
    // stops at i = 6 with one value left over for the message below.
    for (; i + 2 < list.size(); i += 3) {
        // Seats that stood before the call count towards the limit too.
        if (m_seats.size() >= static_cast<std::size_t>(MAX_SEATS)) {
            Scaffold_Mobile::LogS("Seat list: " + std::to_string((list.size() - i) / 3) +
                                  " entries past seat " + std::to_string(MAX_SEATS) + " dropped");
            return;
        }
        auto seat = BaseSeat::CreateSeat(list[i], static_cast<float>(list[i + 1]),
                                         static_cast<float>(list[i + 2]));
        if (!seat) {
            Scaffold_Mobile::LogS("Seat list: entry " + std::to_string(i / 3) +
                                  " has no seat kind " + std::to_string(list[i]) + "; skipped");
            continue;
        }
        AddSeat(std::move(seat));
    }
    if (i < list.size()) {
        Scaffold_Mobile::LogS("Seat list: a cut-off last entry of " +
                              std::to_string(list.size() - i) + " values skipped");
    }
}

void SeatGrid::InitBuildingMode() {
    for (const auto& seat : m_seats) {
        seat->InitForBuildingMode();
    }
}

void SeatGrid::ExitBuildingMode() {
    for (const auto& seat : m_seats) {
        seat->ExitBuildingMode();
    }
}

void SeatGrid::ShowSeats() {
    // Remembered so that seats added and tiles rebuilt later start with the same visibility.
    m_shown = true;
    for (const auto& seat : m_seats) {
        seat->Show();
    }
    for (const Holder& tile : m_holders) {
        if (tile.image) {
            tile.image->setVisible(true);
        }
    }
}

void SeatGrid::HideSeats() {
    m_shown = false;
    for (const auto& seat : m_seats) {
        seat->Hide();
    }
    for (const Holder& tile : m_holders) {
        if (tile.image) {
            tile.image->setVisible(false);
        }
    }
}

void SeatGrid::EndGame() {
    for (const auto& seat : m_seats) {
        seat->EndGame();
    }
}

void SeatGrid::NewGame() {
    const double draw = platform::Random::shared().uniformReal();
    // A draw from 0 up to but not including 1 becomes a type from 1 to T_MAX_ID - 1, each equally
    // likely.
    const int favoured = static_cast<int>(draw * (BaseVisitor::T_MAX_ID - 1) + 1);
    // Refilled before the loop below, so that rebuilt seats get their visitors in this same round.
    if (m_seats.empty() && Game::Self() != nullptr) {
        Game::Self()->CreateSeatsFromSave();
    }
    for (const auto& seat : m_seats) {
        seat->StartGame(favoured);
    }
    RecalcHolders();
}

// Numbers the cells row by row and cycles through the three variants. With 5 columns, cell (2, 1)
// is number 7, and 7 % 3 + 1 = 2. With 15 columns each column keeps a single variant.
int SeatGrid::TileKind(int column, int row) const {
    return ((column + m_sizeX * row) % 3) + 1;
}

void SeatGrid::RemoveHolders() {
    for (const Holder& tile : m_holders) {
        if (tile.image) {
            tile.image->removeFromParent(true);
        }
    }
    m_holders.clear();
}

void SeatGrid::RecalcHolders() {
    RemoveHolders();
    platform::TextureStore* store = Root::assets();
    const platform::ContainerPtr& layer = GameCamera::Sprite1();
    // Seats one above the other both reach the cells below the lower one; the set lets each cell
    // get just one tile.
    std::set<std::pair<int, int>> taken;
    for (const auto& seat : m_seats) {
        const platform::Point cell = WorldToLocalPos(seat->GetPos());
        const int c = static_cast<int>(cell.x);
        const int r = static_cast<int>(cell.y);
        // Only cells inside the grid: a seat off the grid (a damaged list) is clamped onto it.
        for (int x = c; x < std::min(c + seat->SizeX(), m_sizeX); ++x) {
            // Fills each column from just below the seat to the last row. A 3 × 4 seat at row 0 of
            // a 6-row grid gets rows 4 and 5 under three columns, six tiles.
            for (int y = r + seat->SizeY(); y < m_sizeY; ++y) {
                if (!taken.insert({x, y}).second) {
                    continue;
                }
                Holder tile;
                tile.k = TileKind(x, y);
                tile.pos = {m_pos.x + kCell * static_cast<float>(x),
                            m_pos.y + kCell * static_cast<float>(y)};
                const std::string name = "bg_tile" + std::to_string(tile.k) + "0000";
                platform::PicturePtr picture = store != nullptr ? store->getPicture(name) : nullptr;
                if (picture && layer) {
                    tile.image = std::make_shared<platform::Image>(std::move(picture));
                    tile.image->setPosition(tile.pos.x, tile.pos.y);
                    tile.image->setVisible(m_shown);
                    layer->addChild(tile.image);
                }
                // Stored even without a picture, which is why other code here tests the image
                // before using it.
                m_holders.push_back(std::move(tile));
            }
        }
    }

    // Visitors of seats whose bottom edge lies lower cover those above; within a row, left
    // before right. A bottom edge off the rows goes into the nearer end bucket.
    std::array<std::vector<BaseSeat*>, MAX_SIZE_Y> buckets;
    for (const auto& seat : m_seats) {
        const float bottom = seat->GetBottomPos().y;
        // A bottom edge at 300 gives (300 - 150) / 50 = 3, and one at 400 gives 5, the last
        // bucket.
        const float slot = std::floor((bottom - kTopBucketBottom) / kCell);
        // A position that is not finite goes to bucket 0, since converting it to an index would be
        // undefined.
        const auto bucket = static_cast<std::size_t>(std::clamp(
            std::isfinite(slot) ? slot : 0.0f, 0.0f, static_cast<float>(MAX_SIZE_Y - 1)));
        buckets[bucket].push_back(seat.get());
    }
    for (auto& bucket : buckets) {
        // The stable sort leaves seats with equal x in stadium order.
        std::stable_sort(bucket.begin(), bucket.end(), [](const BaseSeat* a, const BaseSeat* b) {
            return a->GetPos().x < b->GetPos().x;
        });
        for (BaseSeat* seat : bucket) {
            seat->ReAddOnScene();
        }
    }
}
