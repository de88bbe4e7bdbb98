#include "dump/NetStateDump.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Game.h"
#include "gameplay/NetPlayers.h"
#include "gui/Events/BattleResult.h"
#include "gui/MultiplayerGUI.h"
#include "gui/ScoresGUI.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"
#include "network/NetStats.h"
#include "network/codec/PacketDecoder.h"

#include <nlohmann/json.hpp>

namespace {

const char* stateName(Net::State state) {
    switch (state) {
    case Net::State::Idle:
        return "idle";
    case Net::State::Waiting:
        return "waiting";
    case Net::State::Attempting:
        return "attempting";
    case Net::State::Connected:
        return "connected";
    }
    return "idle";
}

nlohmann::json countsByKind(const std::map<std::int16_t, std::size_t>& counts) {
    nlohmann::json byKind = nlohmann::json::object();
    for (const auto& [type, count] : counts) {
        byKind[PacketDecoder::KindName(type)] = count;
    }
    return byKind;
}

} // namespace

void NetStateDump::Add(nlohmann::json& state) {
    const NetStats& stats = Net::GetStats();
    const NetStats::Rate& rate = stats.LastSecond();
    state["net"] = {
        {"state", stateName(Net::GetState())},
        {"reconnect", Net::IsReconnecting()},
        {"queuedBytes", Net::GetSendBuffer().getMessageLen()},
        {"sent", countsByKind(stats.Sent())},
        {"received", countsByKind(stats.Received())},
        {"dropped", stats.Dropped()},
        {"loginReplies", stats.LoginReplies()},
        {"rate",
         {{"packetsOut", rate.packetsOut},
          {"bytesOut", rate.bytesOut},
          {"packetsIn", rate.packetsIn},
          {"bytesIn", rate.bytesIn}}},
    };
    state["online"] = {
        {"inOnlineGame", MultiplayerGUI::IsInOnlineGame()},
        {"searching", MultiplayerGUI::_IsInFindingGame()},
        {"battleIds", {MultiplayerGUI::GetBattleId1(), MultiplayerGUI::GetBattleId2()}},
        {"rank", MultiplayerGUI::GetMyRank()},
        {"playersOnline", nullptr},
    };
    nlohmann::json& online = state["online"];
    const char* lastResult = BattleResult::ModeName(BattleResult::GetMode());
    online["lastResult"] = *lastResult != '\0' ? nlohmann::json(lastResult) : nlohmann::json();
    online["opponent"] = nullptr;
    online["netPlayers"] = 0;
    online["netPets"] = 0;
    online["reportSent"] = false;
    state["battleResult"] = nullptr;
    if (Game* game = Game::Self()) {
        if (const MultiplayerGUI* menu = game->GetMultiplayerGUI();
            menu != nullptr && menu->GetOnlineCount() >= 0) {
            online["playersOnline"] = menu->GetOnlineCount();
        }
        const NetPlayers& net = game->GetNetPlayers();
        online["netPlayers"] = net.GetNetPlayers().size();
        online["netPets"] = net.GetNetPets().size();
        online["reportSent"] = net.GetReportSent();
        if (!net.GetNetPlayers().empty()) {
            const BattleResultPlayerStats& other = MultiplayerGUI::GetPlayer2Stats();
            online["opponent"] = {{"name", other.m_name},
                                  {"skin", other.m_skin},
                                  {"pet", other.m_petSkin},
                                  {"rank", other.m_rank}};
        }
        if (const ScoresGUI* scores = game->GetScoresGUI()) {
            for (const BaseEventPtr& strip : scores->GetEvents()) {
                if (const auto* result = dynamic_cast<const BattleResult*>(strip.get())) {
                    state["battleResult"] = {
                        {"mode", BattleResult::ModeName(BattleResult::GetMode())},
                        {"coinsShown", result->GetCoinsShown()},
                        {"crystalsShown", result->GetCrystalsShown()}};
                }
            }
        }
    }
    state["signedIn"] = Scaffold_Mobile::Logined();
}
