#include "dump/ServicesDump.h"

#include "Scaffold_Mobile.h"

#include <nlohmann/json.hpp>

void ServicesDump::AddTo(nlohmann::json& state) {
    state["debugKeys"] = Scaffold_Mobile::DebugKeysEnabled();
    state["playerId"] = Scaffold_Mobile::GetPlayerId();
    state["playerName"] = Scaffold_Mobile::GetPlayerName();
    state["videoShowing"] = Scaffold_Mobile::IsRewardedVideoShowing();
}
