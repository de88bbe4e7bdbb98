#include "StadiumDump.h"

#include "gameplay/BaseSeat.h"
#include "gameplay/City.h"
#include "gameplay/Game.h"
#include "gameplay/SeatGrid.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include <nlohmann/json.hpp>

namespace {

nlohmann::json Stadium(const City& city, const SeatGrid& grid) {
    nlohmann::json stadium;
    stadium["level"] = city.GetLevel();
    stadium["look"] = city.IsArenaLook() ? "arena" : "level";
    stadium["grid"] = {{"level", grid.GetLevel()},
                       {"x", grid.GetPos().x},
                       {"y", grid.GetPos().y},
                       {"columns", grid.SizeX()},
                       {"rows", grid.SizeY()}};
    stadium["seats"] = grid.GetSaveData();
    stadium["shown"] = grid.IsShown();
    nlohmann::json tiles = nlohmann::json::array();
    for (const SeatGrid::Holder& tile : grid.GetHolders()) {
        // Three plain numbers become the JSON array [x, y, k]; the library makes an object only
        // from pairs that start with a string.
        tiles.push_back({tile.pos.x, tile.pos.y, tile.k});
    }
    stadium["tiles"] = tiles;
    int banners = 0;
    // Either pointer may be null, so the count is 0, 1 or 2.
    for (const PlayerBaner* baner : {city.GetBaner1(), city.GetBaner2()}) {
        banners += baner != nullptr ? 1 : 0;
    }
    stadium["banners"] = banners;
    nlohmann::json pictures = nlohmann::json::array();
    for (const auto& seat : grid.GetSeats()) {
        pictures.push_back(seat->GetShownPictureNames());
    }
    stadium["seatPictures"] = pictures;
    return stadium;
}

nlohmann::json Visitors(const SeatGrid& grid) {
    nlohmann::json visitors = nlohmann::json::array();
    for (const auto& seat : grid.GetSeats()) {
        const BaseVisitor* visitor = seat->GetVisitor();
        if (visitor == nullptr) {
            visitors.push_back(nullptr);
            continue;
        }
        visitors.push_back({{"type", visitor->GetType()},
                            {"level", visitor->GetLvl()},
                            {"x", visitor->GetPos().x},
                            {"y", visitor->GetPos().y}});
    }
    return visitors;
}

} // namespace

void StadiumDump::AddTo(nlohmann::json& state, const Game* game) {
    const City* city = game != nullptr ? game->GetCity() : nullptr;
    const SeatGrid* grid = game != nullptr ? game->GetSeatGrid() : nullptr;
    if (city == nullptr || grid == nullptr) {
        state["stadium"] = nullptr;
        state["visitors"] = nullptr;
        return;
    }
    state["stadium"] = Stadium(*city, *grid);
    state["visitors"] = Visitors(*grid);
}
