#pragma once

#include "network/codec/ClientPackets.h"

/// Receives the client's packets, decoded and checked, one call per packet.
class RequestHandler {
public:
    virtual ~RequestHandler() = default;

    virtual void onLogin(const LoginRequest& request) = 0;
    virtual void onSaveGame(const SaveGameRequest& request) = 0;
    virtual void onSaveStadium(const SaveStadiumRequest& request) = 0;
    virtual void onSaveBannerParts(const SaveBannerPartsRequest& request) = 0;
    virtual void onChangeBaner(const ChangeBanerRequest& request) = 0;
    virtual void onScoresTable(const ScoresTableRequest& request) = 0;
    virtual void onSearchBattle(const SearchBattleRequest& request) = 0;
    virtual void onPlayerShoot(const PlayerShootRequest& request) = 0;
    /// One of the empty requests: GET_MY_SCORES, GET_ONLINE, BATTLE_LOADING_COMPLETE,
    /// ARROW_END_FLIGHT, EXIT_SEARCH_BATTLE.
    virtual void onEmpty(std::int16_t type) = 0;
};
