/*
 * Takes one framed packet, picks the struct for its type number, decodes the body and calls the
 * matching handler method. Each direction has its own switch because the two share numbers but not
 * fields: LOGIN is a `LoginReply` from the server and a `LoginRequest` from the client. Packets
 * with fields go through `decodeWith`, which calls the handler only after the decoder has answered
 * true. The handler runs inside the decode call, before the outcome is returned.
 */
#include "network/codec/PacketDecoder.h"

#include "network/codec/PacketReader.h"
#include "network/codec/PacketTypes.h"
#include "network/codec/ReplyHandler.h"
#include "network/codec/RequestHandler.h"

namespace {

// Decodes `frame` as a `Packet` and hands it on with `deliver`, or reports it dropped.
template <typename Packet, typename Decode, typename Deliver>
DecodeOutcome decodeWith(const Frame& frame, Decode decode, Deliver deliver) {
    // The reader is bounded to this frame's body, so a wrong count inside it cannot reach into the
    // next packet's bytes.
    PacketReader in(frame.body);
    Packet packet;
    DecodeOutcome outcome;
    const bool ok = decode(in, packet);
    // Copied before the verdict is looked at, so a dropped packet still carries its notes, for
    // example the one about a seat count that does not fit the body.
    outcome.notes = in.notes();
    if (!ok) {
        outcome.status = DecodeOutcome::Status::Dropped;
        // The size is the whole declared body, not what was left when reading failed; the notes
        // may tell more closely which field was at fault.
        outcome.reason = PacketDecoder::KindName(frame.type) + " with a body of " +
                         std::to_string(frame.body.size()) +
                         " bytes is short of its fields or inconsistent";
        return outcome;
    }
    // `packet` is a local, so the reference given to the handler ends with this call; a handler
    // has to copy what it wants to keep.
    deliver(packet);
    return outcome;
}

// Serves the structs whose static `decode` takes just the reader and the target. Overloading
// `decode` in such a struct would make `&Packet::decode` ambiguous here.
template <typename Packet, typename Deliver>
DecodeOutcome decodePlain(const Frame& frame, Deliver deliver) {
    return decodeWith<Packet>(frame, &Packet::decode, deliver);
}

// The frame was already cut out by its declared length, so skipping it leaves the stream in step
// and the next packet can be decoded as usual.
DecodeOutcome unknown(const Frame& frame) {
    DecodeOutcome outcome;
    outcome.status = DecodeOutcome::Status::Unknown;
    outcome.reason = "packet type " + std::to_string(frame.type) + " with a body of " +
                     std::to_string(frame.body.size()) + " bytes is not read here";
    return outcome;
}

} // namespace

// The lambdas capture `handler` and `frame` by reference, which holds because `decodeWith` calls
// them before it returns and stores neither.
DecodeOutcome PacketDecoder::DecodeReply(const Frame& frame, ReplyHandler& handler) {
    switch (frame.type) {
    case PacketTypes::LOGIN:
        return decodePlain<LoginReply>(frame, [&](const auto& p) { handler.onLoginReply(p); });
    case PacketTypes::GET_SCORES_TABLE:
        // This decoder also wants the size of the whole body. The reader tells only what remains,
        // so a lambda passes the size from the frame in place of `decodePlain`.
        return decodeWith<ScoresTableReply>(
            frame,
            [&](PacketReader& in, ScoresTableReply& out) {
                return ScoresTableReply::decode(in, frame.body.size(), out);
            },
            [&](const auto& p) { handler.onScoresTable(p); });
    case PacketTypes::GET_MY_SCORES:
        return decodePlain<MyScoresReply>(frame, [&](const auto& p) { handler.onMyScores(p); });
    case PacketTypes::GET_ONLINE:
        return decodePlain<OnlineCountReply>(frame,
                                             [&](const auto& p) { handler.onOnlineCount(p); });
    case PacketTypes::LOAD_BATTLE_ROOM:
        return decodePlain<BattleRoomReply>(frame, [&](const auto& p) { handler.onBattleRoom(p); });
    case PacketTypes::BATTLE_SHOW_TARGET:
        return decodePlain<ShowTargetReply>(frame, [&](const auto& p) { handler.onShowTarget(p); });
    case PacketTypes::PLAYER_SHOOT:
        return decodePlain<PlayerShootRelay>(frame,
                                             [&](const auto& p) { handler.onPlayerShoot(p); });
    case PacketTypes::BATTLE_RESULT:
        return decodePlain<BattleResultReply>(frame,
                                              [&](const auto& p) { handler.onBattleResult(p); });
    default:
        // A kind that only clients send, such as SAVE_GAME, also ends here when it arrives as a
        // reply.
        return unknown(frame);
    }
}

DecodeOutcome PacketDecoder::DecodeRequest(const Frame& frame, RequestHandler& handler) {
    switch (frame.type) {
    case PacketTypes::LOGIN:
        return decodePlain<LoginRequest>(frame, [&](const auto& p) { handler.onLogin(p); });
    case PacketTypes::SAVE_GAME:
        return decodePlain<SaveGameRequest>(frame, [&](const auto& p) { handler.onSaveGame(p); });
    case PacketTypes::SAVE_STADIUM:
        return decodePlain<SaveStadiumRequest>(frame,
                                               [&](const auto& p) { handler.onSaveStadium(p); });
    case PacketTypes::SAVE_BANNER_PARTS:
        return decodePlain<SaveBannerPartsRequest>(
            frame, [&](const auto& p) { handler.onSaveBannerParts(p); });
    case PacketTypes::CHANGE_BANER:
        return decodePlain<ChangeBanerRequest>(frame,
                                               [&](const auto& p) { handler.onChangeBaner(p); });
    case PacketTypes::GET_SCORES_TABLE:
        return decodePlain<ScoresTableRequest>(frame,
                                               [&](const auto& p) { handler.onScoresTable(p); });
    case PacketTypes::SEARCH_BATLLE:
        return decodePlain<SearchBattleRequest>(frame,
                                                [&](const auto& p) { handler.onSearchBattle(p); });
    case PacketTypes::PLAYER_SHOOT:
        return decodePlain<PlayerShootRequest>(frame,
                                               [&](const auto& p) { handler.onPlayerShoot(p); });
    // These kinds have no fields, so no reader is made and bytes in the body are ignored, not
    // reported. One method receives them all and tells them apart by the type.
    case PacketTypes::GET_MY_SCORES:
    case PacketTypes::GET_ONLINE:
    case PacketTypes::BATTLE_LOADING_COMPLETE:
    case PacketTypes::ARROW_END_FLIGHT:
    case PacketTypes::EXIT_SEARCH_BATTLE:
        handler.onEmpty(frame.type);
        // A default outcome means handled, with no reason and no notes.
        return {};
    default:
        return unknown(frame);
    }
}

// Covers the kinds of both directions. A new kind needs its constant, a case in the switch of each
// end that reads it, and a name here; without the name, drop reasons show only its number.
std::string PacketDecoder::KindName(std::int16_t type) {
    switch (type) {
    case PacketTypes::CHANGE_BANER:
        return "CHANGE_BANER";
    case PacketTypes::LOGIN:
        return "LOGIN";
    case PacketTypes::SAVE_GAME:
        return "SAVE_GAME";
    case PacketTypes::GET_SCORES_TABLE:
        return "GET_SCORES_TABLE";
    case PacketTypes::GET_MY_SCORES:
        return "GET_MY_SCORES";
    case PacketTypes::SAVE_BANNER_PARTS:
        return "SAVE_BANNER_PARTS";
    case PacketTypes::SAVE_STADIUM:
        return "SAVE_STADIUM";
    case PacketTypes::GET_ONLINE:
        return "GET_ONLINE";
    case PacketTypes::SEARCH_BATLLE:
        return "SEARCH_BATLLE";
    case PacketTypes::LOAD_BATTLE_ROOM:
        return "LOAD_BATTLE_ROOM";
    case PacketTypes::BATTLE_LOADING_COMPLETE:
        return "BATTLE_LOADING_COMPLETE";
    case PacketTypes::BATTLE_SHOW_TARGET:
        return "BATTLE_SHOW_TARGET";
    case PacketTypes::PLAYER_SHOOT:
        return "PLAYER_SHOOT";
    case PacketTypes::BATTLE_RESULT:
        return "BATTLE_RESULT";
    case PacketTypes::ARROW_END_FLIGHT:
        return "ARROW_END_FLIGHT";
    case PacketTypes::EXIT_SEARCH_BATTLE:
        return "EXIT_SEARCH_BATTLE";
    default:
        return std::to_string(type);
    }
}
