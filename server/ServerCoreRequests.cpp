#include "ServerCoreRequests.h"

#include "Saturate.h"

#include "network/codec/IdList.h"
#include "network/codec/PacketTypes.h"
#include "network/codec/ServerPackets.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kCharTableSize = 31;
constexpr int kPetTableSize = 11;
constexpr int kTableRows = 10;
constexpr int kLastFirstRow = 90;

} // namespace

void ServerCore::Requests::onSaveGame(const SaveGameRequest& request) {
    if (request.coins < 0 || request.crystals < 0) {
        Log("SAVE_GAME with coins " + std::to_string(request.coins) + " and crystals " +
            std::to_string(request.crystals) + ": a negative one is stored as 0");
    }
    Update([&](PlayerRecord& r) {
        r.chars = IdList::Join(r.chars, request.chars, kCharTableSize);
        r.pets = IdList::Join(r.pets, request.pets, kPetTableSize);
        r.bestScore = std::max<std::int64_t>(r.bestScore, request.bestScore);
        if (request.saveVersion > r.saveVersion) {
            r.saveVersion = request.saveVersion;
            r.coins = std::max(0, request.coins);
            r.crystals = std::max(0, request.crystals);
        }
    });
}

void ServerCore::Requests::onSaveStadium(const SaveStadiumRequest& request) {
    const bool kindsValid =
        std::all_of(request.seats.begin(), request.seats.end(),
                    [](const SeatEntry& seat) { return seat.kind >= 1 && seat.kind <= 5; });
    if (request.level < 1 || request.level > 5 || !kindsValid) {
        Log("SAVE_STADIUM with level " + std::to_string(request.level) +
            " or a seat kind outside 1-5 is dropped");
        return;
    }
    if (request.seats.size() > MAX_SEATS) {
        Log("SAVE_STADIUM with " + std::to_string(request.seats.size()) + " seats (more than " +
            std::to_string(MAX_SEATS) + ") is dropped");
        return;
    }
    Update([&](PlayerRecord& r) {
        if (request.version > r.stadiumVersion) {
            r.stadiumVersion = request.version;
            r.stadiumLevel = request.level;
            r.seats = request.seats;
        }
    });
}

void ServerCore::Requests::onSaveBannerParts(const SaveBannerPartsRequest& request) {
    Update([&](PlayerRecord& r) {
        r.bannerParts = IdList::JoinBannerParts(r.bannerParts, request.parts);
    });
}

void ServerCore::Requests::onChangeBaner(const ChangeBanerRequest& request) {
    Update([&](PlayerRecord& r) {
        r.look = request.look;
        for (std::uint32_t* colour :
             {&r.look.bgColor, &r.look.bgDecoColor, &r.look.iconColor, &r.look.outerColor}) {
            *colour &= 0xFFFFFFu;
        }
    });
}

void ServerCore::Requests::onScoresTable(const ScoresTableRequest& request) {
    ScoresTableReply reply;
    reply.table = static_cast<std::int8_t>(request.table);
    reply.firstRow = request.firstRow;
    const bool rowOk = request.firstRow >= 0 && request.firstRow <= kLastFirstRow &&
                       request.firstRow % kTableRows == 0;
    if (request.table < 1 || request.table > 3 || !rowOk) {
        reply.hasRows = false;
        m_core.Send(m_session, reply.encode());
        return;
    }
    PlayerStore& store = m_core.m_store;
    const auto rows =
        store.Rows(static_cast<PlayerStore::Table>(request.table), request.firstRow, kTableRows);
    if (store.Failed()) {
        m_core.m_log("store: " + store.LastError());
    }
    for (std::size_t i = 0; i < rows.size() && i < reply.rows.size(); ++i) {
        reply.rows[i] = {rows[i].name, saturate<std::int32_t>(rows[i].value)};
    }
    m_core.Send(m_session, reply.encode());
}

void ServerCore::Requests::onEmpty(std::int16_t type) {
    if (type == PacketTypes::GET_ONLINE) {
        m_core.Send(m_session, OnlineCountReply{saturate<std::int32_t>(
                                                    static_cast<std::int64_t>(m_core.LoggedIn()))}
                                   .encode());
    } else if (type == PacketTypes::BATTLE_LOADING_COMPLETE ||
               type == PacketTypes::ARROW_END_FLIGHT || type == PacketTypes::EXIT_SEARCH_BATTLE) {
        m_core.BattleReport(m_session, type);
    } else if (type == PacketTypes::GET_MY_SCORES && m_session.record) {
        const PlayerRecord& record = *m_session.record;
        const PlayerStore& store = m_core.m_store;
        MyScoresReply reply;
        reply.rankPos =
            saturate<std::int32_t>(store.Position(PlayerStore::Table::Rank, record.rank));
        reply.pvpScorePos =
            saturate<std::int32_t>(store.Position(PlayerStore::Table::PvpScore, record.pvpScore));
        reply.localScorePos =
            saturate<std::int32_t>(store.Position(PlayerStore::Table::BestScore, record.bestScore));
        reply.pvpScore = saturate<std::int32_t>(record.pvpScore);
        m_core.Send(m_session, reply.encode());
    }
}
