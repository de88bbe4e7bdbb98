#include "dump/BuildingDump.h"

#include "gameplay/BaseSeat.h"
#include "gameplay/Game.h"
#include "gui/BuildSeatButton.h"
#include "gui/BuildingGUI.h"
#include "gui/UpCityButton.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

namespace {

/// A packet header is its type and its body length, two bytes each.
constexpr std::size_t kHeader = 4;

nlohmann::json rect(const platform::Rect& r) {
    if (r.w <= 0 && r.h <= 0) {
        return nullptr;
    }
    return nlohmann::json::array({r.x, r.y, r.w, r.h});
}

std::string hex(const std::vector<std::uint8_t>& bytes, std::size_t from) {
    std::string out;
    char digits[3];
    for (std::size_t i = from; i < bytes.size(); ++i) {
        std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
        out += digits;
    }
    return out;
}

nlohmann::json building(const BuildingGUI& screen) {
    nlohmann::json out;
    out["mode"] = screen.GetMode();
    const BaseSeat* seat = screen.GetCurrSeat();
    if (seat != nullptr) {
        out["seat"] = {{"kind", seat->GetLvl()},
                       {"x", seat->GetPos().x},
                       {"y", seat->GetPos().y},
                       {"placed", seat->GetAddedInGame()}};
    } else {
        out["seat"] = nullptr;
    }
    out["fit"] = screen.GetCanPlace();
    out["mark"] = screen.IsFitMarkShown() ? "fit" : screen.IsNoFitMarkShown() ? "noFit" : "none";
    out["buildRow"] = screen.IsBuildRowShown();
    nlohmann::json buy = nlohmann::json::array();
    nlohmann::json buyRects = nlohmann::json::array();
    for (int kind = 1; kind <= 5; ++kind) {
        buy.push_back(screen.IsBuyButtonShown(kind));
        buyRects.push_back(rect(screen.GetBuyRect(kind)));
    }
    out["buyShown"] = buy;
    nlohmann::json prices = nlohmann::json::array();
    nlohmann::json enabled = nlohmann::json::array();
    for (int kind = 1; kind <= 5; ++kind) {
        const BuildSeatButton* button = screen.GetBuySeatButton(kind);
        prices.push_back(button->Price());
        enabled.push_back(button->GetEnable());
    }
    out["prices"] = prices;
    out["buyEnabled"] = enabled;
    const UpCityButton* upgrade = screen.GetUpCityButton();
    out["upgradePrice"] = upgrade != nullptr ? nlohmann::json(upgrade->Price()) : nullptr;
    out["upgradeEnabled"] =
        upgrade != nullptr ? nlohmann::json(upgrade->GetButton().enabled()) : nullptr;
    out["sellShown"] = screen.IsSellRowShown();
    out["cells"] = screen.GetCellCount();
    out["buttons"] = {{"exit", rect(screen.GetExitRect())},
                      {"share", rect(screen.GetShareRect())},
                      {"sell", rect(screen.GetSellRect())},
                      {"build", rect(screen.GetBuildRect())},
                      {"cancel", rect(screen.GetCancelRect())},
                      {"upgrade", rect(screen.GetUpgradeRect())},
                      {"buy", buyRects}};
    return out;
}

} // namespace

void BuildingDump::AddTo(nlohmann::json& state, const Game* game) {
    const BuildingGUI* screen = game != nullptr ? game->GetBuildingGUI() : nullptr;
    state["building"] = screen != nullptr ? building(*screen) : nlohmann::json(nullptr);
    nlohmann::json packets = nlohmann::json::array();
    for (const NetSendBuffer::Entry& entry : Net::GetSendBuffer().GetQueue()) {
        packets.push_back({{"type", entry.type}, {"body", hex(entry.bytes, kHeader)}});
    }
    state["queuedPackets"] = packets;
}
