#include "dump/StadiumDump.h"

#include "gameplay/BaseSeat.h"
#include "gameplay/City.h"
#include "gameplay/Game.h"
#include "gameplay/SeatGrid.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>
#include <vector>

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
        tiles.push_back({tile.pos.x, tile.pos.y, tile.k});
    }
    stadium["tiles"] = tiles;
    int banners = 0;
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
                            {"y", visitor->GetPos().y},
                            {"counter", visitor->GetCounter()},
                            {"lidOpen", visitor->IsLidOpen()}});
    }
    return visitors;
}

// The seats whose visitors stand on the seat layer, bottom to top, as stadium-list indices.
nlohmann::json VisitorStack(const SeatGrid& grid) {
    std::vector<std::pair<int, int>> stacked; // layer index, seat index
    const auto& seats = grid.GetSeats();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const BaseVisitor* visitor = seats[i]->GetVisitor();
        if (visitor == nullptr) {
            continue;
        }
        const platform::Container* layer = visitor->GetSprite()->parent();
        if (layer != nullptr) {
            stacked.emplace_back(layer->childIndex(*visitor->GetSprite()), static_cast<int>(i));
        }
    }
    std::sort(stacked.begin(), stacked.end());
    nlohmann::json order = nlohmann::json::array();
    for (const auto& entry : stacked) {
        order.push_back(entry.second);
    }
    return order;
}

} // namespace

void StadiumDump::AddTo(nlohmann::json& state, const Game* game) {
    const City* city = game != nullptr ? game->GetCity() : nullptr;
    const SeatGrid* grid = game != nullptr ? game->GetSeatGrid() : nullptr;
    if (city == nullptr || grid == nullptr) {
        for (const char* key :
             {"stadium", "visitors", "visitorProfits", "targetChances", "visitorStack"}) {
            state[key] = nullptr;
        }
        return;
    }
    state["stadium"] = Stadium(*city, *grid);
    state["visitors"] = Visitors(*grid);
    nlohmann::json profits = nlohmann::json::array();
    for (int type = BaseVisitor::T_NONE; type < BaseVisitor::T_MAX_ID; ++type) {
        profits.push_back(game->GetVisitorProfit(type));
    }
    state["visitorProfits"] = profits;
    state["targetChances"] = {{"gold", game->GetGoldTargetChance()},
                              {"invis", game->GetInvisTargetChance()},
                              {"timer", game->AnyTimerEvents()}};
    state["visitorStack"] = VisitorStack(*grid);
}
