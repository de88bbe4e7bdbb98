/*
 * Stores a copy of each decoded packet so that a test can compare whole sequences afterwards. One
 * handler takes replies and the other takes requests; both turn a typed callback into an element
 * of a variant vector, in call order. The request side also notes the packet type, since requests
 * with an empty body share one struct and differ just by that number. Nothing is cleared here, so
 * a handler reused for a second run keeps the earlier packets in front.
 */
#pragma once

// Handlers that keep every packet a decoder hands them, for tests and fuzzing.

#include "network/codec/PacketTypes.h"
#include "network/codec/ReplyHandler.h"
#include "network/codec/RequestHandler.h"

#include <cstdint>
#include <variant>
#include <vector>

using AnyReply =
    std::variant<LoginReply, ScoresTableReply, MyScoresReply, OnlineCountReply, BattleRoomReply,
                 ShowTargetReply, PlayerShootRelay, BattleResultReply>;

class RecordingReplyHandler : public ReplyHandler {
public:
    std::vector<AnyReply> replies;

    void onLoginReply(const LoginReply& reply) override { replies.emplace_back(reply); }
    void onScoresTable(const ScoresTableReply& reply) override { replies.emplace_back(reply); }
    void onMyScores(const MyScoresReply& reply) override { replies.emplace_back(reply); }
    void onOnlineCount(const OnlineCountReply& reply) override { replies.emplace_back(reply); }
    void onBattleRoom(const BattleRoomReply& reply) override { replies.emplace_back(reply); }
    void onShowTarget(const ShowTargetReply& reply) override { replies.emplace_back(reply); }
    void onPlayerShoot(const PlayerShootRelay& reply) override { replies.emplace_back(reply); }
    void onBattleResult(const BattleResultReply& reply) override { replies.emplace_back(reply); }
};

/// An empty request, by its type.
struct EmptyRequest {
    std::int16_t type = 0;

    // Takes part in comparing AnyRequest values: std::variant equality needs an operator== on each
    // alternative.
    bool operator==(const EmptyRequest&) const = default;
};

using AnyRequest = std::variant<LoginRequest, SaveGameRequest, SaveStadiumRequest,
                                SaveBannerPartsRequest, ChangeBanerRequest, ScoresTableRequest,
                                SearchBattleRequest, PlayerShootRequest, EmptyRequest>;

class RecordingRequestHandler : public RequestHandler {
public:
    std::vector<AnyRequest> requests;
    /// The type of each request, in order.
    std::vector<std::int16_t> types;

    void onLogin(const LoginRequest& r) override { Add(r, PacketTypes::LOGIN); }
    void onSaveGame(const SaveGameRequest& r) override { Add(r, PacketTypes::SAVE_GAME); }
    void onSaveStadium(const SaveStadiumRequest& r) override { Add(r, PacketTypes::SAVE_STADIUM); }
    void onSaveBannerParts(const SaveBannerPartsRequest& r) override {
        Add(r, PacketTypes::SAVE_BANNER_PARTS);
    }
    void onChangeBaner(const ChangeBanerRequest& r) override { Add(r, PacketTypes::CHANGE_BANER); }
    void onScoresTable(const ScoresTableRequest& r) override {
        Add(r, PacketTypes::GET_SCORES_TABLE);
    }
    void onSearchBattle(const SearchBattleRequest& r) override {
        Add(r, PacketTypes::SEARCH_BATLLE);
    }
    void onPlayerShoot(const PlayerShootRequest& r) override { Add(r, PacketTypes::PLAYER_SHOOT); }
    // The variant alternative alone can't tell two empty requests apart, so the type goes both
    // into the stored value and into types.
    void onEmpty(std::int16_t type) override { Add(EmptyRequest{type}, type); }

private:
    // The two vectors grow together, so types[i] belongs to requests[i]; push to both or the
    // pairing is lost. emplace_back picks the variant alternative from T, which works because the
    // alternatives are distinct types.
    template <typename T> void Add(const T& request, std::int16_t type) {
        requests.emplace_back(request);
        types.push_back(type);
    }
};
