#pragma once

#include "ServerCore.h"

#include "network/codec/RequestHandler.h"

/// Acts on one logged-in connection's requests: uploads are checked, then change the
/// session's record; queries are answered from the record and the store.
class ServerCore::Requests : public RequestHandler {
public:
    Requests(ServerCore& core, ServerSession& session) : m_core(core), m_session(session) {}

    void onLogin(const LoginRequest&) override {}
    void onSaveGame(const SaveGameRequest& request) override;
    void onSaveStadium(const SaveStadiumRequest& request) override;
    void onSaveBannerParts(const SaveBannerPartsRequest& request) override;
    void onChangeBaner(const ChangeBanerRequest& request) override;
    void onScoresTable(const ScoresTableRequest& request) override;
    void onSearchBattle(const SearchBattleRequest& request) override {
        m_core.SearchBattle(m_session, request);
    }
    void onPlayerShoot(const PlayerShootRequest& request) override {
        m_core.Shoot(m_session, request);
    }
    void onEmpty(std::int16_t type) override;

private:
    template <typename Change> void Update(Change change) {
        if (m_session.record) {
            change(*m_session.record);
            m_core.Changed(m_session);
        }
    }
    /// Refused or repaired uploads count as bad packets for the log's limit.
    void Log(const std::string& line) { m_core.LogBad(m_session, line); }

    ServerCore& m_core;
    ServerSession& m_session;
};
